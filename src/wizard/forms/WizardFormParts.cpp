/*
 * Builds the recurring pieces of the wizard's editors as children of the dialog, so Qt frees them
 * together with it. Heading, apply and exit come back without text, left for the caller to fill.
 * The navigation buttons and exit are already connected; apply is not, so its click does nothing
 * until the caller connects it.
 */
#include "wizard/forms/WizardFormParts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace ponderix::forms {

QLabel* wizardHeading(QDialog* dialog) {
    auto* heading = new QLabel(dialog);
    heading->setObjectName(QStringLiteral("lbl_Heading"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    return heading;
}

std::array<QPushButton*, 4> navigationButtons(QDialog* dialog, QHBoxLayout* bar,
                                              const std::function<void(wizard::Move)>& move) {
    struct Button {
        const char* key;
        QStyle::StandardPixmap icon;
        wizard::Move where;
    };
    constexpr std::array<Button, 4> kButtons{{
        {"cmd_First", QStyle::SP_MediaSkipBackward, wizard::Move::First},
        {"cmd_Previous", QStyle::SP_MediaSeekBackward, wizard::Move::Previous},
        {"cmd_Next", QStyle::SP_MediaSeekForward, wizard::Move::Next},
        {"cmd_Last", QStyle::SP_MediaSkipForward, wizard::Move::Last},
    }};
    std::array<QPushButton*, 4> buttons{};
    for (std::size_t k = 0; k < kButtons.size(); ++k) {
        auto* button = new QPushButton(dialog->style()->standardIcon(kButtons[k].icon), QString(), dialog);
        button->setObjectName(QLatin1String(kButtons[k].key));
        // Otherwise a focused navigation button would take over as default, and Enter would step
        // instead of pressing cmd_Apply.
        button->setAutoDefault(false);
        const wizard::Move where = kButtons[k].where;
        // The lambda keeps copies of `move` and `where`, because clicks come long after this
        // function has returned.
        QObject::connect(button, &QPushButton::clicked, dialog, [move, where] { move(where); });
        bar->addWidget(button);
        buttons[k] = button;
    }
    return buttons;
}

ApplyExit applyExitButtons(QDialog* dialog, QHBoxLayout* bar) {
    ApplyExit buttons;
    bar->addStretch(1);
    buttons.apply = new QPushButton(dialog);
    buttons.apply->setObjectName(QStringLiteral("cmd_Apply"));
    buttons.apply->setDefault(true);
    buttons.exit = new QPushButton(dialog);
    buttons.exit->setObjectName(QStringLiteral("cmd_Exit"));
    buttons.exit->setAutoDefault(false);
    // reject is virtual, so a dialog that overrides it gets the click in its own version.
    QObject::connect(buttons.exit, &QPushButton::clicked, dialog, &QDialog::reject);
    bar->addWidget(buttons.apply);
    bar->addWidget(buttons.exit);
    return buttons;
}

} // namespace ponderix::forms
