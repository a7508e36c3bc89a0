// The material editor's widgets, its events and the copying of the editor's state. Every decision is
// app::MaterialEditor's: this file forwards what the user did, with the texts the boxes hold, and copies
// the resulting state onto the widgets.

#include "app/forms/frm_KTR_MaterialEdit.h"

#include "app/Workspace.h"
#include "app/forms/FormText.h"
#include "widgets/EntryBox.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ponderix::forms {

using app::MaterialBox;
using widgets::EntryBox;

namespace {

QComboBox* comboOf(EntryBox* box) {
    return qobject_cast<QComboBox*>(box->field());
}

// A drop-down whose open list shows `rows` rows and scrolls (styles that open the list over the box
// would otherwise show every row).
void setVisibleRows(EntryBox* box, int rows) {
    QComboBox* combo = comboOf(box);
    combo->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    combo->setMaxVisibleItems(rows);
}

void setTextIfChanged(EntryBox* box, const std::string& text) {
    const QString shown = qs(text);
    if (box->text() != shown) box->setText(shown);
}

// How many characters a multi-line box holds beyond what the editor stores (the text's length in UTF-16
// units is never less than its number of characters, so the editor's own limit never cuts what the box
// took).
qsizetype overLimit(const QPlainTextEdit* edit) {
    return edit->toPlainText().size() - static_cast<qsizetype>(app::kMultiLineMaxLength);
}

void setTextIfChanged(QPlainTextEdit* edit, const std::string& text) {
    const QString shown = qs(text);
    if (edit->toPlainText() != shown) edit->setPlainText(shown);
}

void fillList(EntryBox* box, const app::ListView& list) {
    box->clearItems();
    for (const app::ListItem& item : list.items) {
        QStringList cells;
        for (const std::string& cell : item.cells)
            cells << qs(cell);
        box->addRow(cells, item.value, item.icon.empty() ? QIcon() : QIcon(qs(item.icon.string())));
    }
    box->fitColumns();
    box->setCurrentIndex(list.current);
}

} // namespace

bool frm_KTR_MaterialEdit::run(QWidget* parent, app::Workspace& ws, base::Asker& asker,
                               app::MaterialEditorMode mode, storage::MaterialRecord& record) {
    frm_KTR_MaterialEdit dialog(ws, asker, mode, record, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    record = dialog.editor().record();
    return true;
}

frm_KTR_MaterialEdit::frm_KTR_MaterialEdit(app::Workspace& ws, base::Asker& asker,
                                           app::MaterialEditorMode mode,
                                           const storage::MaterialRecord& source, QWidget* parent)
    : QDialog(parent), asker_(asker), editor_(ws.texts, ws.units, mode, source, ws.folders.programFolder) {
    setObjectName(QStringLiteral("frm_KTR_MaterialEdit"));
    setModal(true);
    build();
    copyState();
    setKeyboardOrder();
}

frm_KTR_MaterialEdit::~frm_KTR_MaterialEdit() {
    // The widgets go first, while the editor still exists: as they are destroyed they may still report a
    // lost focus, which is then no event.
    applying_ = true;
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

// ---------------------------------------------------------------------------------------------------
// Construction

void frm_KTR_MaterialEdit::build() {
    const double em = QFontMetricsF(font()).height();
    const auto ems = [em](double n) { return static_cast<int>(std::lround(em * n)); };

    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(ems(0.6));
    outer->setContentsMargins(ems(1), ems(0.8), ems(1), ems(0.8));

    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("lbl_Heading"));
    QFont headingFont = heading_->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.25);
    heading_->setFont(headingFont);
    outer->addWidget(heading_);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(ems(1));
    grid->setVerticalSpacing(ems(0.5));
    outer->addLayout(grid);

    const auto multiLine = [&](const QString& captionName, const QString& name, double lines,
                               QLabel*& caption) {
        caption = new QLabel(this);
        caption->setObjectName(captionName);
        auto* edit = new QPlainTextEdit(this);
        edit->setObjectName(name);
        edit->setTabChangesFocus(true);
        edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        edit->setFixedHeight(ems(lines + 0.6));
        caption->setBuddy(edit);
        QObject::connect(edit, &QPlainTextEdit::textChanged, this, [this, edit] { limitLength(edit); });
        return edit;
    };
    const auto numeric = [&](const QString& name, MaterialBox box) {
        auto* entry = new EntryBox(EntryBox::Kind::Numeric, this);
        entry->setObjectName(name);
        QObject::connect(
            entry, &EntryBox::left, this,
            forward([this, box](const app::MaterialEditorTexts& t) { editor_.boxLeft(box, t); }));
        return entry;
    };

    int row = 0;
    bez1_ = new EntryBox(EntryBox::Kind::Text, this);
    bez1_->setObjectName(QStringLiteral("sevText_sInput_0"));
    bez1_->findChild<QLabel*>(QStringLiteral("unit"))->hide();
    if (auto* line = qobject_cast<QLineEdit*>(bez1_->field()))
        line->setMaxLength(static_cast<int>(app::kBez1MaxLength));
    grid->addWidget(bez1_, row++, 0, 1, 3);

    bez2_ = multiLine(QStringLiteral("lbl_sInput_1"), QStringLiteral("sevText_sInput_1"), 3, bez2Caption_);
    grid->addWidget(bez2Caption_, row++, 0, 1, 3);
    grid->addWidget(bez2_, row++, 0, 1, 3);

    matClass_ = new EntryBox(EntryBox::Kind::DropDown, this);
    matClass_->setObjectName(QStringLiteral("sevText_MatClass"));
    matClass_->findChild<QLabel*>(QStringLiteral("unit"))->hide();
    setVisibleRows(matClass_, 5);
    comboOf(matClass_)->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    QObject::connect(matClass_, &EntryBox::currentIndexChanged, this, [this](int index) {
        if (index < 0) return;
        forward([this](const app::MaterialEditorTexts& t) {
            editor_.classChosen(matClass_->currentValue(), t);
        })();
    });
    grid->addWidget(matClass_, row++, 0, 1, 3);

    rho_ = numeric(QStringLiteral("sevText_dInput_0"), MaterialBox::Rho);
    grid->addWidget(rho_, row, 0);
    unit_ = new EntryBox(EntryBox::Kind::DropDown, this);
    unit_->setObjectName(QStringLiteral("sevText_Unit_Input"));
    unit_->findChild<QLabel*>(QStringLiteral("unit"))->hide();
    setVisibleRows(unit_, 5); // (before the columns: the list view takes its scroll bar from it)
    unit_->setColumns({750, 1600});
    comboOf(unit_)->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    comboOf(unit_)->setMinimumContentsLength(6);
    QObject::connect(unit_, &EntryBox::currentIndexChanged, this, [this](int index) {
        if (index < 0) return;
        forward(
            [this](const app::MaterialEditorTexts& t) { editor_.unitChosen(unit_->currentValue(), t); })();
    });
    grid->addWidget(unit_, row++, 1, Qt::AlignLeft | Qt::AlignBottom);

    emodul_ = numeric(QStringLiteral("sevText_dInput_1"), MaterialBox::Emodul);
    gmodul_ = numeric(QStringLiteral("sevText_dInput_2"), MaterialBox::Gmodul);
    wKoeff_ = numeric(QStringLiteral("sevText_dInput_3"), MaterialBox::WKoeff);
    grid->addWidget(emodul_, row, 0);
    grid->addWidget(gmodul_, row, 1);
    grid->addWidget(wKoeff_, row++, 2);

    bem_ = multiLine(QStringLiteral("lbl_sInput_2"), QStringLiteral("sevText_sInput_2"), 4, bemCaption_);
    grid->addWidget(bemCaption_, row++, 0, 1, 3);
    grid->addWidget(bem_, row++, 0, 1, 3);
    for (int c = 0; c < 3; ++c) {
        grid->setColumnStretch(c, 1);
        grid->setColumnMinimumWidth(c, ems(9));
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    apply_ = new QPushButton(this);
    apply_->setObjectName(QStringLiteral("cmd_Apply"));
    apply_->setDefault(true);
    apply_->setMinimumWidth(ems(6));
    QObject::connect(apply_, &QPushButton::clicked, this, [this] { applyClicked(); });
    exit_ = new QPushButton(this);
    exit_->setObjectName(QStringLiteral("cmd_Exit"));
    exit_->setAutoDefault(false);
    exit_->setMinimumWidth(ems(6));
    QObject::connect(exit_, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(apply_);
    buttons->addWidget(exit_);
    outer->addSpacing(ems(0.2));
    outer->addLayout(buttons);
    outer->setSizeConstraint(QLayout::SetMinimumSize);
}

void frm_KTR_MaterialEdit::setKeyboardOrder() {
    QWidget* const order[] = {bez1_->field(),
                              bez2_,
                              matClass_->field(),
                              rho_->field(),
                              unit_->field(),
                              emodul_->field(),
                              gmodul_->field(),
                              wKoeff_->field(),
                              bem_,
                              apply_,
                              exit_};
    for (std::size_t k = 1; k < std::size(order); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);
}

void frm_KTR_MaterialEdit::limitLength(QPlainTextEdit* edit) {
    if (applying_ || overLimit(edit) <= 0) return;
    // The document is not changed again while it reports a change: the cut follows at once after it,
    // when the cursor stands behind what the user brought in (typed, pasted or dropped).
    QMetaObject::invokeMethod(
        edit,
        [edit] {
            const qsizetype over = overLimit(edit);
            if (over <= 0) return;
            QTextCursor cursor = edit->textCursor();
            cursor.clearSelection();
            const int end = cursor.position();
            cursor.setPosition(static_cast<int>(std::max<qsizetype>(0, end - over)), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            edit->setTextCursor(cursor);
        },
        Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------------------------------
// Events

app::MaterialEditorTexts frm_KTR_MaterialEdit::typed() const {
    app::MaterialEditorTexts t;
    t.bez1 = bez1_->text().toStdString();
    t.bez2 = bez2_->toPlainText().toStdString();
    t.rho = rho_->text().toStdString();
    t.emodul = emodul_->text().toStdString();
    t.gmodul = gmodul_->text().toStdString();
    t.wKoeff = wKoeff_->text().toStdString();
    t.bem = bem_->toPlainText().toStdString();
    return t;
}

void frm_KTR_MaterialEdit::applyClicked() {
    if (applying_) return;
    // While a message is shown the boxes lose the focus: that is no event of the editor.
    applying_ = true;
    const bool applied = editor_.apply(typed(), asker_);
    applying_ = false;
    if (applied) {
        accept();
        return;
    }
    copyState();
}

// ---------------------------------------------------------------------------------------------------
// Copying the state

QWidget* frm_KTR_MaterialEdit::boxWidget(MaterialBox box) const {
    switch (box) {
    case MaterialBox::Bez1:
        return bez1_->field();
    case MaterialBox::Bez2:
        return bez2_;
    case MaterialBox::Rho:
        return rho_->field();
    case MaterialBox::Emodul:
        return emodul_->field();
    case MaterialBox::Gmodul:
        return gmodul_->field();
    case MaterialBox::WKoeff:
        return wKoeff_->field();
    case MaterialBox::Bem:
        return bem_;
    }
    return nullptr;
}

void frm_KTR_MaterialEdit::copyState() {
    const app::MaterialEditorState& s = editor_.state();
    applying_ = true;
    setWindowTitle(qs(s.windowTitle));
    heading_->setText(qs(s.heading));
    bez1_->setCaption(qs(s.bez1Caption));
    bez2Caption_->setText(qs(s.bez2Caption));
    matClass_->setCaption(qs(s.classCaption));
    rho_->setCaption(qs(s.rhoCaption));
    unit_->setCaption(qs(s.unitCaption));
    emodul_->setCaption(qs(s.emodulCaption));
    gmodul_->setCaption(qs(s.gmodulCaption));
    wKoeff_->setCaption(qs(s.wKoeffCaption));
    bemCaption_->setText(qs(s.bemCaption));
    emodul_->setUnitText(qs(s.modulusUnit));
    gmodul_->setUnitText(qs(s.modulusUnit));
    wKoeff_->setUnitText(qs(s.coefficientUnit));
    apply_->setText(qs(s.applyCaption));
    exit_->setText(qs(s.exitCaption));

    setTextIfChanged(bez1_, s.texts.bez1);
    setTextIfChanged(bez2_, s.texts.bez2);
    setTextIfChanged(rho_, s.texts.rho);
    setTextIfChanged(emodul_, s.texts.emodul);
    setTextIfChanged(gmodul_, s.texts.gmodul);
    setTextIfChanged(wKoeff_, s.texts.wKoeff);
    setTextIfChanged(bem_, s.texts.bem);

    const auto copyList = [&](EntryBox* box, const app::ListView& list, const app::ListView& before) {
        if (!appliedOnce_ || list.items != before.items)
            fillList(box, list);
        else if (box->currentIndex() != list.current)
            box->setCurrentIndex(list.current);
    };
    copyList(matClass_, s.classes, applied_.classes);
    copyList(unit_, s.densityUnits, applied_.densityUnits);
    rho_->setUnitText(qs(s.rhoUnit));
    for (EntryBox* box : {emodul_, gmodul_, wKoeff_})
        box->setEnabled(s.modulusEnabled);

    applied_ = s;
    appliedOnce_ = true;
    applying_ = false;

    if (s.focus) {
        // the box to correct (or the first box at the start), its text selected so that typing replaces it
        QWidget* target = boxWidget(*s.focus);
        target->setFocus(Qt::OtherFocusReason);
        if (auto* line = qobject_cast<QLineEdit*>(target)) line->selectAll();
        if (auto* edit = qobject_cast<QPlainTextEdit*>(target)) edit->selectAll();
    }
}

} // namespace ponderix::forms
