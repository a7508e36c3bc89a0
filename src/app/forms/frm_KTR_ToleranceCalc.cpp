#include "app/forms/frm_KTR_ToleranceCalc.h"

#include "app/Help.h"
#include "app/forms/FormText.h"
#include "widgets/EntryBox.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace ponderix::forms {

namespace {

using widgets::EntryBox;

constexpr const char* kToolKeys[] = {"btnLength", "btnRadius", "btnAngle", "btnHelp", "btnExit"};

} // namespace

frm_KTR_ToleranceCalc::frm_KTR_ToleranceCalc(app::ToleranceCalc& calc, const QString& iconFolder,
                                             const app::Help* help, QWidget* parent)
    : QDialog(parent), calc_(calc) {
    setObjectName(QStringLiteral("frm_KTR_ToleranceCalc"));
    auto* outer = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("Toolbar1"));
    auto* modes = new QActionGroup(this);
    for (std::size_t k = 0; k < tools_.size(); ++k) {
        QAction* tool =
            bar->addAction(QIcon(iconFolder + QLatin1Char('/') + kToolKeys[k] + ".svg"), QString());
        tool->setObjectName(QLatin1String(kToolKeys[k]));
        tools_[k] = tool;
        if (k < 3) {
            tool->setCheckable(true);
            modes->addAction(tool);
            const auto mode = static_cast<engine::ToleranceMode>(k + 1);
            connect(tool, &QAction::triggered, this, [this, mode] {
                if (applying_) return;
                calc_.chooseMode(mode, typed());
                apply();
            });
        }
        if (k == 2) bar->addSeparator();
    }
    tools_[3]->setShortcut(Qt::Key_F1);
    tools_[3]->setEnabled(help != nullptr);
    if (help) connect(tools_[3], &QAction::triggered, this, [help] { help->openDocument(); });
    connect(tools_[4], &QAction::triggered, this, &QDialog::reject);
    outer->addWidget(bar);

    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("lbl_Heading"));
    heading_->setWordWrap(true);
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    outer->addWidget(heading_);

    auto* inputs = new QHBoxLayout;
    nominal_ = new EntryBox(EntryBox::Kind::Numeric, this);
    nominal_->setObjectName(QStringLiteral("sevText_dInput_0"));
    angle_ = new EntryBox(EntryBox::Kind::Numeric, this);
    angle_->setObjectName(QStringLiteral("sevText_dInput_1"));
    classes_ = new EntryBox(EntryBox::Kind::DropDown, this);
    classes_->setObjectName(QStringLiteral("sevText_Class"));
    for (EntryBox* box : {nominal_, angle_, classes_})
        inputs->addWidget(box);
    inputs->addStretch(1);
    outer->addLayout(inputs);

    auto* results = new QHBoxLayout;
    for (std::size_t k = 0; k < results_.size(); ++k) {
        auto* box = new EntryBox(EntryBox::Kind::Display, this);
        box->setObjectName(QStringLiteral("sevText_Result_%1").arg(k));
        results_[k] = box;
        results->addWidget(box);
    }
    results->addStretch(1);
    outer->addLayout(results);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    calculate_ = new QPushButton(this);
    calculate_->setObjectName(QStringLiteral("cmd_Calc"));
    calculate_->setDefault(true);
    exit_ = new QPushButton(this);
    exit_->setObjectName(QStringLiteral("cmd_Exit"));
    exit_->setAutoDefault(false);
    buttons->addWidget(calculate_);
    buttons->addWidget(exit_);
    outer->addLayout(buttons);

    for (EntryBox* box : {nominal_, angle_}) {
        connect(box, &EntryBox::left, this, [this] {
            if (applying_) return;
            calc_.inputLeft(typed());
            apply();
        });
        connect(box, &EntryBox::enterPressed, this, &frm_KTR_ToleranceCalc::calculate);
    }
    connect(classes_, &EntryBox::currentIndexChanged, this, [this](int index) {
        if (applying_ || index < 0) return;
        calc_.chooseClass(index + 1, typed());
        apply();
    });
    connect(calculate_, &QPushButton::clicked, this, &frm_KTR_ToleranceCalc::calculate);
    connect(exit_, &QPushButton::clicked, this, &QDialog::reject);
    apply();
    nominal_->field()->setFocus();
}

app::ToleranceTexts frm_KTR_ToleranceCalc::typed() const {
    return {nominal_->text().toStdString(), angle_->text().toStdString()};
}

void frm_KTR_ToleranceCalc::calculate() {
    if (applying_) return;
    // shown pressed for a moment, as a key pressed on a keyboard
    const app::ToleranceTexts texts = typed();
    calculate_->setDown(true);
    QTimer::singleShot(50, this, [this, texts] {
        calc_.calculate(texts);
        apply();
        calculate_->setDown(false);
    });
}

void frm_KTR_ToleranceCalc::apply() {
    applying_ = true;
    const app::ToleranceCalcState& s = calc_.state();
    setWindowTitle(qs(s.title));
    heading_->setText(qs(s.heading));
    for (std::size_t k = 0; k < tools_.size(); ++k)
        tools_[k]->setToolTip(qs(s.toolTips[k]));
    tools_[static_cast<std::size_t>(s.mode) - 1]->setChecked(true);
    nominal_->setCaption(qs(s.nominalCaption));
    nominal_->setUnitText(qs(s.nominalUnit));
    nominal_->setText(qs(s.nominalText));
    angle_->setVisible(s.angleShown);
    angle_->setCaption(qs(s.angleCaption));
    angle_->setUnitText(qs(s.angleUnit));
    angle_->setText(qs(s.angleText));
    classes_->setCaption(qs(s.classCaption));
    classes_->clearItems();
    for (std::size_t k = 0; k < s.classes.size(); ++k)
        classes_->addItem(qs(s.classes[k]), static_cast<int>(k) + 1);
    classes_->setCurrentIndex(s.cls - 1);
    const std::array<const std::string*, 4> captions = {&s.toleranceCaption, &s.minimumCaption,
                                                        &s.maximumCaption, &s.endCaption};
    const std::array<const std::string*, 4> texts = {&s.toleranceText, &s.minimumText, &s.maximumText,
                                                     &s.endText};
    for (std::size_t k = 0; k < results_.size(); ++k) {
        results_[k]->setCaption(qs(*captions[k]));
        results_[k]->setText(qs(*texts[k]));
        results_[k]->setUnitText(qs(k == 3 ? s.endUnit : s.resultUnit));
    }
    results_[3]->setVisible(s.endShown);
    calculate_->setText(qs(s.calculateCaption));
    exit_->setText(qs(s.exitCaption));
    applying_ = false;
}

} // namespace ponderix::forms
