/*
 * Builds a modal row of four buttons from a StartDialogState and turns the index of the pressed
 * button into a StartAction. The static run() creates the dialog, places it, blocks in exec() and
 * then reads action_, which keeps its initial Cancel when no button was pressed.
 */
#include "wizard/forms/frm_KTR_WizardStart.h"

#include "base/Twips.h"
#include "wizard/forms/WizardFormParts.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace ponderix::forms {

frm_KTR_WizardStart::frm_KTR_WizardStart(const wizard::StartDialogState& state, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frm_KTR_WizardStart"));
    setWindowTitle(qs(state.title));
    auto* layout = new QVBoxLayout(this);
    QLabel* heading = wizardHeading(this);
    heading->setText(qs(state.heading));
    layout->addWidget(heading);

    auto* row = new QHBoxLayout;
    for (std::size_t k = 0; k < buttons_.size(); ++k) {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("cmd_WizStart_%1").arg(k));
        // The state's lists may be shorter than the row: a missing caption or tip stays empty, a
        // missing enabled flag disables the button.
        if (k < state.buttonCaptions.size()) button->setText(qs(state.buttonCaptions[k]));
        if (k < state.buttonTips.size()) button->setToolTip(qs(state.buttonTips[k]));
        button->setEnabled(k < state.buttonEnabled.size() && state.buttonEnabled[k]);
        button->setAutoDefault(false);
        // The index is the action's value, so the order of StartAction and that of the buttons
        // must agree.
        const auto action = static_cast<wizard::StartAction>(k);
        connect(button, &QPushButton::clicked, this, [this, action] {
            action_ = action;
            if (action == wizard::StartAction::Cancel)
                reject();
            else
                accept();
        });
        if (k == buttons_.size() - 1) row->addSpacing(fontMetrics().averageCharWidth() * 3);
        row->addWidget(button);
        buttons_[k] = button;
    }
    layout->addLayout(row);
    // The first button the category offers takes the focus.
    for (QPushButton* button : buttons_)
        if (button->isEnabled()) {
            button->setFocus();
            break;
        }
}

wizard::StartAction frm_KTR_WizardStart::run(QWidget* mainWindow, const wizard::StartDialogState& state) {
    frm_KTR_WizardStart dialog(state, mainWindow);
    if (mainWindow) {
        const QScreen* screen =
            mainWindow->screen() ? mainWindow->screen() : QGuiApplication::primaryScreen();
        // A twip is 1/1440 inch: at 96 dpi, 4100 and 1300 twips are about 273 and 87 pixels.
        const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
        const QPoint corner = mainWindow->window()->frameGeometry().topLeft();
        dialog.move(corner + QPoint(base::twipsToPixels(4100, dpi), base::twipsToPixels(1300, dpi)));
    }
    dialog.exec();
    return dialog.action();
}

} // namespace ponderix::forms
