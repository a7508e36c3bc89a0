/*
 * Shows the state of a CombinationEditor in a modal dialog and passes the user's actions back to
 * it. The constructor creates the widgets, then sets the language texts, then copies the state;
 * this order matters because the later steps use pointers that build() fills. After that, a
 * typical event reads the widgets with typed(), calls the editor and lets applyState() write the
 * result back. The flag applying_ is set during that writing, so that signals caused by the form
 * itself do not reach the editor as user input.
 */
#include "wizard/forms/frm_KTR_WizardTypEdit.h"

#include "app/LanguageTexts.h"
#include "widgets/EntryBox.h"
#include "wizard/forms/WizardFormParts.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

namespace ponderix::forms {

namespace {

using widgets::EntryBox;
using T = app::TextTable;

// Entries of txtWizType.
constexpr int kCaption = 1, kAvailable = 2, kFavourite = 3, kApply = 11, kExit = 12, kHgw = 19,
              kOptimiser = 25, kDeliveryLengths = 26, kUserLength = 27, kPcoTip = 28, kFirstTip = 29,
              kHeadingPrefix = 33, kStatusTip = 34, kConfirmationOff = 35, kMm = 36, kSeconds = 37;
// The captions of inputs 1 to 4 and 12 and of the price unit list and the date box.
constexpr int kDesignation = 4, kErp = 5, kSupplier = 6, kPrice = 7, kPriceUnit = 8, kRemarks = 9, kDate = 10;
// Inputs 7 to 11: caption entries 20 to 24.
constexpr int kFirstOptimiserCaption = 20;

} // namespace

// The editor, texts and asker are held by reference and must outlive the dialog. The focus is set
// last, so input 1 has it on opening even if the state applied just before names another input.
frm_KTR_WizardTypEdit::frm_KTR_WizardTypEdit(wizard::CombinationEditor& editor,
                                             const app::LanguageTexts& texts, base::Asker& asker,
                                             QWidget* parent)
    : QDialog(parent), editor_(editor), texts_(texts), asker_(asker) {
    setObjectName(QStringLiteral("frm_KTR_WizardTypEdit"));
    build();
    applyTexts();
    applyState();
    inputs_[1]->field()->setFocus();
}

// The result of exec() is not used: the answer comes from the editor, so a dialog left with Escape
// still returns true when the editor reports a change.
bool frm_KTR_WizardTypEdit::run(QWidget* parent, wizard::CombinationEditor& editor,
                                const app::LanguageTexts& texts, base::Asker& asker) {
    frm_KTR_WizardTypEdit dialog(editor, texts, asker, parent);
    dialog.exec();
    return editor.changed();
}

std::string frm_KTR_WizardTypEdit::text(int entry) const {
    return texts_.text(T::txtWizType, entry);
}

// Creates the widgets and connects them, without the language texts apart from the menu's, which
// are set here. The signals of the entry fields are connected near the end, after the price unit
// list is filled, so filling it calls no handler.
void frm_KTR_WizardTypEdit::build() {
    const double em = fontMetrics().height();
    // Sizes are given in multiples of the font height, so the layout follows the font: at a height
    // of 16 pixels, ems(4.6) is 73.6, rounded to 74.
    const auto ems = [em](double n) { return static_cast<int>(std::lround(em * n)); };
    const wizard::CombinationEditorState& s = editor_.state();
    auto* outer = new QVBoxLayout(this);

    // The maintenance functions: a menu of the dialog's menu bar.
    menus_ = new QMenuBar(this);
    menus_->setObjectName(QStringLiteral("mnuMaintenance"));
    QMenu* maintenance = menus_->addMenu(qs(text(wizard::kMaintenanceMenuHeadingEntry)));
    maintenance->setObjectName(QStringLiteral("mnuMaintenanceFunctions"));
    for (const wizard::MaintenanceMenuItem& item : wizard::maintenanceMenu()) {
        QAction* action = maintenance->addAction(qs(text(item.captionEntry)));
        action->setObjectName(qs(item.key));
        // Copied because the handler runs long after the loop variable is gone. The command gets
        // no typed inputs, and the dialog closes after it.
        const int command = item.command;
        connect(action, &QAction::triggered, this, [this, command] {
            editor_.runMaintenanceCommand(command, asker_);
            accept();
        });
    }
    outer->setMenuBar(menus_);

    auto* head = new QHBoxLayout;
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("img_Status"));
    // A QLabel has no double-click signal, so eventFilter() watches for the event instead.
    status_->installEventFilter(this);
    head->addWidget(status_);
    heading_ = wizardHeading(this);
    head->addWidget(heading_, 1);
    outer->addLayout(head);

    auto* body = new QHBoxLayout;
    auto* main = new QGridLayout;
    available_ = new QCheckBox(this);
    available_->setObjectName(QStringLiteral("chk_Aktiv"));
    favourite_ = new QCheckBox(this);
    favourite_->setObjectName(QStringLiteral("chk_Fav"));
    main->addWidget(available_, 0, 0);
    main->addWidget(favourite_, 0, 1);

    // Stores the box under its input number, which is also its index in typed(), applyState() and
    // CombinationInputs::text. The number says nothing about the place in the grid: input 12
    // stands in row 5, above the optimiser check box.
    const auto makeInput = [&](int number, EntryBox::Kind kind) {
        auto* box = new EntryBox(kind, this);
        box->setObjectName(QStringLiteral("sevText_%1Input_%2")
                               .arg(kind == EntryBox::Kind::Numeric ? 'd' : 's')
                               .arg(number));
        inputs_[static_cast<std::size_t>(number)] = box;
        return box;
    };
    main->addWidget(makeInput(1, EntryBox::Kind::Text), 1, 0, 1, 2);
    main->addWidget(makeInput(2, EntryBox::Kind::Text), 2, 0);
    main->addWidget(makeInput(3, EntryBox::Kind::Text), 2, 1);
    main->addWidget(makeInput(4, EntryBox::Kind::Numeric), 3, 0);
    priceUnits_ = new EntryBox(EntryBox::Kind::DropDown, this);
    priceUnits_->setObjectName(QStringLiteral("sevText_PriceUnit"));
    priceUnits_->setColumns({900, 2600});
    // The list is filled only here, and its rows follow the order of s.priceUnits. The handler and
    // applyState() both convert between row and unit by position, so the editor's list must keep
    // its order while the dialog is open.
    for (const wizard::PriceUnitItem& unit : s.priceUnits)
        priceUnits_->addRow({qs(unit.unit), qs(unit.description)}, unit.number);
    priceUnits_->fitColumns();
    main->addWidget(priceUnits_, 3, 1);
    main->addWidget(makeInput(5, EntryBox::Kind::Numeric), 4, 0);
    main->addWidget(makeInput(6, EntryBox::Kind::Numeric), 4, 1);
    main->addWidget(makeInput(12, EntryBox::Kind::MultiLine), 5, 0, 1, 2);
    inputs_[12]->field()->setFixedHeight(ems(4.6)); // four lines
    optimiser_ = new QCheckBox(this);
    optimiser_->setObjectName(QStringLiteral("chk_PCO"));
    main->addWidget(optimiser_, 6, 0, 1, 2);
    date_ = new EntryBox(EntryBox::Kind::Text, this);
    date_->setObjectName(QStringLiteral("sevText_Date"));
    if (auto* line = qobject_cast<QLineEdit*>(date_->field())) {
        line->setMaxLength(10);
        // Measured on eleven characters, one more than the ten that can be typed, plus a small
        // margin, so that a full date is not cut off.
        line->setFixedWidth(line->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + ems(0.8));
    }
    main->addWidget(date_, 7, 0);
    main->setColumnMinimumWidth(0, ems(12));
    main->setColumnMinimumWidth(1, ems(12));
    // Rows 0 to 7 hold the entries; the empty row 8 takes up spare height and keeps them together
    // at the top.
    main->setRowStretch(8, 1);
    body->addLayout(main, 1);

    // The cut optimiser's data (profiles): shown beside the others while cmd_PCO is pressed.
    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("pic_PCO"));
    auto* panel = new QVBoxLayout(panel_);
    panel->setContentsMargins(ems(0.6), 0, 0, 0);
    // These boxes are children of panel_, unlike those of makeInput, so that they are hidden and
    // shown together with it.
    for (int number = 7; number <= 11; ++number) {
        auto* box = new EntryBox(EntryBox::Kind::Numeric, panel_);
        box->setObjectName(QStringLiteral("sevText_dInput_%1").arg(number));
        inputs_[static_cast<std::size_t>(number)] = box;
        panel->addWidget(box);
    }
    deliveryCaption_ = new QLabel(panel_);
    panel->addWidget(deliveryCaption_);
    auto* lengths = new QGridLayout;
    for (std::size_t k = 0; k < deliveryLengths_.size(); ++k) {
        auto* check = new QCheckBox(panel_);
        check->setObjectName(QStringLiteral("chk_LL_%1").arg(k));
        // Three to a row: index 4 goes to row 1, column 1.
        lengths->addWidget(check, static_cast<int>(k / 3), static_cast<int>(k % 3));
        deliveryLengths_[k] = check;
    }
    panel->addLayout(lengths);
    userLength_ = new EntryBox(EntryBox::Kind::Numeric, panel_);
    userLength_->setObjectName(QStringLiteral("sevText_dLLUser"));
    panel->addWidget(userLength_);
    panel->addStretch(1);
    body->addWidget(panel_);
    outer->addLayout(body, 1);

    auto* buttons = new QHBoxLayout;
    navigation_ = navigationButtons(this, buttons, [this](wizard::Move where) { move(where); });
    buttons->addSpacing(ems(1));
    pco_ =
        new QPushButton(style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton), QString(), this);
    pco_->setObjectName(QStringLiteral("cmd_PCO"));
    pco_->setCheckable(true);
    pco_->setAutoDefault(false);
    buttons->addWidget(pco_);
    const ApplyExit closing = applyExitButtons(this, buttons);
    apply_ = closing.apply;
    exit_ = closing.exit;
    outer->addSpacing(ems(0.4));
    outer->addLayout(buttons);

    // Events, each forwarded with what the widgets hold.
    const auto forward = [this](auto&& event) {
        return [this, event] {
            if (applying_) return;
            event(typed());
            applyState();
        };
    };
    connect(available_, &QCheckBox::toggled, this,
            forward([this](const wizard::CombinationInputs& in) { editor_.availabilityToggled(in); }));
    // Not made with forward because the row must first become a unit number: row 2 gives the
    // number of the third unit, whatever that is. An index of -1 or beyond the list gives an empty
    // optional.
    connect(priceUnits_, &EntryBox::currentIndexChanged, this, [this](int index) {
        if (applying_) return;
        const auto& units = editor_.state().priceUnits;
        std::optional<int> number;
        if (index >= 0 && index < static_cast<int>(units.size()))
            number = units[static_cast<std::size_t>(index)].number;
        editor_.priceUnitChosen(number, typed());
        applyState();
    });
    // Starts at 1 because inputs_[0] is null. Enter in one of these boxes acts as a click on the
    // apply button.
    for (int number = 1; number <= 12; ++number) {
        EntryBox* box = inputs_[static_cast<std::size_t>(number)];
        connect(box, &EntryBox::left, this, forward([this, number](const wizard::CombinationInputs& in) {
                    editor_.inputLeft(number, in);
                }));
        connect(box, &EntryBox::enterPressed, apply_, &QPushButton::click);
    }
    // The width is fitted after applyState(), since only then is the panel shown or hidden and the
    // size hint right.
    connect(pco_, &QPushButton::toggled, this, [this](bool open) {
        if (applying_) return;
        editor_.optimiserPanelToggled(open, typed());
        applyState();
        fitWidth();
    });
    // The dialog closes only if the editor accepts the inputs. Otherwise the state is shown again,
    // including the input it wants focused.
    connect(apply_, &QPushButton::clicked, this, [this] {
        if (editor_.apply(typed(), asker_))
            accept();
        else
            applyState();
    });

    // Tab order: the check boxes, the inputs as they stand, the optimiser data, the buttons.
    const std::vector<QWidget*> order = {available_,
                                         favourite_,
                                         inputs_[1]->field(),
                                         inputs_[2]->field(),
                                         inputs_[3]->field(),
                                         inputs_[4]->field(),
                                         priceUnits_->field(),
                                         inputs_[5]->field(),
                                         inputs_[6]->field(),
                                         inputs_[12]->field(),
                                         optimiser_,
                                         date_->field(),
                                         inputs_[7]->field(),
                                         inputs_[8]->field(),
                                         inputs_[9]->field(),
                                         inputs_[10]->field(),
                                         inputs_[11]->field(),
                                         deliveryLengths_[0],
                                         deliveryLengths_[1],
                                         deliveryLengths_[2],
                                         deliveryLengths_[3],
                                         deliveryLengths_[4],
                                         userLength_->field(),
                                         apply_,
                                         exit_,
                                         navigation_[0],
                                         navigation_[1],
                                         navigation_[2],
                                         navigation_[3],
                                         pco_};
    // Each call puts one widget directly behind another, so the pairs are linked from front to
    // back. For the entry boxes the list names the inner field(), the widget that is given the
    // focus elsewhere in this form.
    for (std::size_t k = 1; k < order.size(); ++k)
        setTabOrder(order[k - 1], order[k]);
}

// Sets the texts that do not depend on the combination. The heading, the caption and unit of input
// 5 and the unit of input 4 change with it and are set in applyState().
void frm_KTR_WizardTypEdit::applyTexts() {
    setWindowTitle(qs(text(kCaption)));
    available_->setText(qs(text(kAvailable)));
    favourite_->setText(qs(text(kFavourite)));
    const std::array<std::pair<int, int>, 4> captions = {
        {{1, kDesignation}, {2, kErp}, {3, kSupplier}, {4, kPrice}}};
    for (const auto& [number, entry] : captions)
        inputs_[static_cast<std::size_t>(number)]->setCaption(qs(text(entry)));
    inputs_[12]->setCaption(qs(text(kRemarks)));
    priceUnits_->setCaption(qs(text(kPriceUnit)));
    date_->setCaption(qs(text(kDate)));
    inputs_[6]->setCaption(qs(text(kHgw)));
    inputs_[6]->setUnitText(qs(text(14))); // kg/m
    for (int number = 7; number <= 11; ++number) {
        EntryBox* box = inputs_[static_cast<std::size_t>(number)];
        // Input 8, for example, takes entry 20 + 8 - 7 = 21. Inputs 7 to 9 are in millimetres, 10
        // is in seconds and 11 has no unit.
        box->setCaption(qs(text(kFirstOptimiserCaption + number - 7)));
        box->setUnitText(number <= 9 ? qs(text(kMm)) : number == 10 ? qs(text(kSeconds)) : QString());
    }
    optimiser_->setText(qs(text(kOptimiser)));
    deliveryCaption_->setText(qs(text(kDeliveryLengths)));
    // Box k stands for wizard::kDeliveryLengths[k], and typed() and applyState() use the same
    // index for its check mark, so the order must be the same in all three.
    for (std::size_t k = 0; k < deliveryLengths_.size(); ++k)
        deliveryLengths_[k]->setText(QString::number(wizard::kDeliveryLengths[k]) + QLatin1Char(' ') +
                                     qs(text(kMm)));
    userLength_->setCaption(qs(text(kUserLength)));
    userLength_->setUnitText(qs(text(kMm)));
    pco_->setToolTip(qs(text(kPcoTip)));
    // The tips are four consecutive entries, 29 to 32, in the order of the buttons.
    for (std::size_t k = 0; k < navigation_.size(); ++k)
        navigation_[k]->setToolTip(qs(text(kFirstTip + static_cast<int>(k))));
    status_->setToolTip(qs(text(kStatusTip)));
    apply_->setText(qs(text(kApply)));
    exit_->setText(qs(text(kExit)));
}

// Takes a snapshot of the widgets, hidden and disabled ones included. Numbers are passed as the
// text typed, with no conversion here. The price unit is not part of it; the editor learns of that
// through priceUnitChosen().
wizard::CombinationInputs frm_KTR_WizardTypEdit::typed() const {
    wizard::CombinationInputs in;
    in.available = available_->isChecked();
    in.favourite = favourite_->isChecked();
    for (std::size_t k = 1; k < inputs_.size(); ++k)
        in.text[k] = inputs_[k]->text().toStdString();
    in.optimiser = optimiser_->isChecked();
    for (std::size_t k = 0; k < deliveryLengths_.size(); ++k)
        in.deliveryLengths[k] = deliveryLengths_[k]->isChecked();
    in.userLength = userLength_->text().toStdString();
    in.date = date_->text().toStdString();
    return in;
}

// Passes on the inputs as they stand before the move, because the applyState() that follows
// overwrites the widgets with the editor's state.
void frm_KTR_WizardTypEdit::move(wizard::Move where) {
    if (applying_) return;
    editor_.move(where, typed(), asker_);
    applyState();
}

// Copies the editor's state onto the widgets. Setting a check box or the list can emit the same
// signals as a user's action; without applying_ the handlers would call the editor with a mix of
// old and new values and enter this method again. The flag is cleared only at the end, so an early
// return must not be added without resetting it.
void frm_KTR_WizardTypEdit::applyState() {
    applying_ = true;
    const wizard::CombinationEditorState& s = editor_.state();
    heading_->setText(qs(text(kHeadingPrefix) + s.position));
    const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize);
    const QIcon status = style()->standardIcon(QStyle::SP_MessageBoxQuestion);
    // The icon is drawn greyed while the editor is not confirming.
    status_->setPixmap(
        status.pixmap(iconSize, iconSize, editor_.confirming() ? QIcon::Normal : QIcon::Disabled));

    const wizard::CombinationInputs& in = s.inputs;
    available_->setChecked(in.available);
    favourite_->setChecked(in.favourite);
    for (std::size_t k = 1; k < inputs_.size(); ++k) {
        inputs_[k]->setText(qs(in.text[k]));
        inputs_[k]->setEnabled(s.inputsEnabled);
    }
    // Each kind of mass has a caption entry followed directly by its unit entry: per metre uses 13
    // and 14, per square metre 15 and 16, the remaining case 17 and 18.
    const int massEntry = s.massKind == wizard::MassKind::PerMetre         ? 13
                          : s.massKind == wizard::MassKind::PerSquareMetre ? 15
                                                                           : 17;
    inputs_[5]->setCaption(qs(text(massEntry)));
    inputs_[5]->setUnitText(qs(text(massEntry + 1)));
    inputs_[4]->setUnitText(qs(s.priceUnitCaption));
    priceUnits_->setEnabled(s.inputsEnabled);
    // Stays -1, meaning no row, if no unit has the state's number; if several had it, the last
    // would win.
    int unitIndex = -1;
    for (std::size_t k = 0; k < s.priceUnits.size(); ++k)
        if (s.priceUnits[k].number == s.priceUnit) unitIndex = static_cast<int>(k);
    priceUnits_->setCurrentIndex(unitIndex);
    optimiser_->setChecked(in.optimiser);
    optimiser_->setVisible(s.optimiserShown);
    inputs_[6]->setVisible(s.profile);
    pco_->setVisible(s.profile);
    pco_->setChecked(s.panelOpen);
    // The panel needs both conditions: for a combination that is not a profile it stays hidden
    // even if panelOpen is set.
    panel_->setVisible(s.profile && s.panelOpen);
    for (std::size_t k = 0; k < deliveryLengths_.size(); ++k)
        deliveryLengths_[k]->setChecked(in.deliveryLengths[k]);
    userLength_->setText(qs(in.userLength));
    date_->setText(qs(in.date));
    // Same order as navigation_: first, previous, next, last.
    const std::array<bool, 4> enabled = {s.firstEnabled, s.previousEnabled, s.nextEnabled, s.lastEnabled};
    for (std::size_t k = 0; k < navigation_.size(); ++k)
        navigation_[k]->setEnabled(enabled[k]);
    // The range check keeps out the null entry 0 and indexes past the array. The focus moves while
    // applying_ is still set, so a left signal raised by the move is not forwarded.
    if (s.focus && *s.focus >= 1 && *s.focus <= 12)
        inputs_[static_cast<std::size_t>(*s.focus)]->field()->setFocus();
    applying_ = false;
}

void frm_KTR_WizardTypEdit::fitWidth() {
    // The dialog widens for the optimiser panel and narrows again without it.
    adjustSize();
}

// Handles a double click on the status icon: the editor is asked to switch confirmation off, and
// applyState() redraws the icon to match. Returning true ends the event there; other events go on
// to QDialog.
bool frm_KTR_WizardTypEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == status_ && event->type() == QEvent::MouseButtonDblClick) {
        editor_.switchConfirmationOff(asker_, text(kConfirmationOff));
        applyState();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ponderix::forms
