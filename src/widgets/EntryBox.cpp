#include "widgets/EntryBox.h"

#include "base/NumberText.h"
#include "base/Twips.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>

namespace ponderix::widgets {

// Every change of a numeric box's text passes here before it shows (typing, pasting, dropping, input
// methods, undo). The change is found by comparing with the text before it: the inserted part is kept
// as far as typing it would have been, the rest of the text stays as it was. A change whose inserted
// text is refused completely is undone, as a refused key leaves the box unchanged.
class EntryBox::InsertionFilter : public QValidator {
public:
    InsertionFilter(const EntryBox* box, QLineEdit* line) : QValidator(line), box_(box) {
        connect(line, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
    }

    // Set while the program writes the text: that text is taken as it is.
    bool programText = false;

    State validate(QString& input, int& pos) const override {
        if (programText || input == before_) return Acceptable;
        const qsizetype oldSize = before_.size();
        const qsizetype newSize = input.size();
        // The text after the cursor is unchanged after an insertion; otherwise the common end.
        qsizetype suffix = newSize - pos;
        if (suffix < 0 || suffix > oldSize || !before_.endsWith(QStringView(input).mid(pos))) {
            suffix = 0;
            while (suffix < oldSize && suffix < newSize &&
                   before_.at(oldSize - 1 - suffix) == input.at(newSize - 1 - suffix))
                ++suffix;
        }
        qsizetype prefix = 0;
        while (prefix < oldSize - suffix && prefix < newSize - suffix &&
               before_.at(prefix) == input.at(prefix))
            ++prefix;
        const QString inserted = input.mid(prefix, newSize - suffix - prefix);
        if (inserted.isEmpty()) return Acceptable; // only removed
        const QString head = before_.left(prefix);
        const QString tail = before_.right(suffix);
        const std::string kept = base::filterEntryInsertion((head + tail).toStdString(),
                                                            inserted.toStdString(), box_->allowMinus_);
        if (kept.empty()) return Invalid;
        const QString accepted = QString::fromStdString(kept);
        if (accepted != inserted) {
            input = head + accepted + tail;
            pos = static_cast<int>(head.size() + accepted.size());
        }
        return Acceptable;
    }

private:
    const EntryBox* box_;
    QString before_;
};

EntryBox::EntryBox(Kind kind, QWidget* parent) : QFrame(parent), kind_(kind) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(1);
    caption_ = new QLabel(this);
    caption_->setObjectName("caption");
    outer->addWidget(caption_);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    outer->addLayout(row);
    switch (kind_) {
    case Kind::Numeric:
    case Kind::Text:
    case Kind::Display:
        line_ = new QLineEdit(this);
        line_->setObjectName("value");
        line_->installEventFilter(this);
        if (kind_ == Kind::Display) {
            line_->setReadOnly(true);
            line_->setFocusPolicy(Qt::NoFocus);
            line_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        if (kind_ == Kind::Numeric) {
            line_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            filter_ = new InsertionFilter(this, line_);
            line_->setValidator(filter_);
            connect(line_, &QLineEdit::returnPressed, this, [this] { emit enterPressed(); });
        }
        row->addWidget(line_, 1);
        connect(line_, &QLineEdit::textEdited, this, [this] { emit edited(); });
        break;
    case Kind::MultiLine:
        lines_ = new QPlainTextEdit(this);
        lines_->setObjectName("value");
        lines_->setTabChangesFocus(true);
        lines_->installEventFilter(this);
        row->addWidget(lines_, 1);
        connect(lines_, &QPlainTextEdit::textChanged, this, [this] {
            if (!programText_) emit edited();
        });
        break;
    case Kind::DropDown:
        combo_ = new QComboBox(this);
        combo_->setObjectName("value");
        combo_->installEventFilter(this);
        row->addWidget(combo_, 1);
        connect(combo_, &QComboBox::currentIndexChanged, this,
                [this](int index) { emit currentIndexChanged(index); });
        break;
    case Kind::Check:
        check_ = new QCheckBox(this);
        check_->setObjectName("value");
        caption_->hide();
        row->addWidget(check_, 1);
        connect(check_, &QCheckBox::toggled, this, [this](bool on) { emit toggled(on); });
        break;
    }
    unit_ = new QLabel(this);
    unit_->setObjectName("unit");
    unit_->setMinimumWidth(unit_->fontMetrics().horizontalAdvance(QStringLiteral("mm²__")));
    row->addWidget(unit_);
    if (kind_ == Kind::Check) unit_->hide();
}

void EntryBox::setCaption(const QString& caption) {
    if (check_) check_->setText(caption);
    caption_->setText(caption);
}

QString EntryBox::caption() const {
    return check_ ? check_->text() : caption_->text();
}

void EntryBox::setUnitText(const QString& unit) {
    unit_->setText(unit);
}
QString EntryBox::unitText() const {
    return unit_->text();
}

void EntryBox::setText(const QString& text) {
    if (lines_) {
        programText_ = true;
        lines_->setPlainText(text);
        programText_ = false;
        return;
    }
    if (!line_) return;
    setFieldText(text);
    if (kind_ == Kind::Display) {
        // A value too long for the field shows its leading digits; the whole value is the tool tip.
        line_->setCursorPosition(0);
        line_->setToolTip(text);
    }
}

void EntryBox::setFieldText(const QString& text) {
    if (filter_) filter_->programText = true;
    line_->setText(text);
    if (filter_) filter_->programText = false;
}

QString EntryBox::text() const {
    if (lines_) return lines_->toPlainText();
    return line_ ? line_->text() : QString();
}

void EntryBox::setBackColour(const QColor& colour) {
    QWidget* target = field();
    if (!target) return;
    QPalette palette = target->palette();
    palette.setColor(QPalette::Base, colour);
    target->setPalette(palette);
    target->setAutoFillBackground(true);
}

void EntryBox::setTabStop(bool on) {
    if (QWidget* target = field()) target->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void EntryBox::setReadOnly(bool on) {
    if (line_) line_->setReadOnly(on);
    if (lines_) lines_->setReadOnly(on);
}

void EntryBox::clearItems() {
    if (combo_) combo_->clear();
}

void EntryBox::addItem(const QString& text, int value, const QIcon& icon) {
    if (!combo_) return;
    QString shown = text;
    shown.replace(QLatin1Char('\t'), QStringLiteral("   "));
    combo_->addItem(icon, shown, value);
}

void EntryBox::setColumns(const std::vector<int>& twips) {
    if (!combo_) return;
    auto* model = new QStandardItemModel(0, static_cast<int>(twips.size()), combo_);
    combo_->setModel(model);
    auto* view = new QTableView(combo_);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->setShowGrid(false);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setWordWrap(false);
    combo_->setView(view);
    columnTwips_ = twips;
}

void EntryBox::addRow(const QStringList& cells, int value, const QIcon& icon) {
    addItem(cells.value(0), value, icon);
    auto* model = combo_ ? qobject_cast<QStandardItemModel*>(combo_->model()) : nullptr;
    if (!model) return;
    const int row = count() - 1;
    for (int c = 1; c < cells.size() && c < model->columnCount(); ++c) {
        auto* item = new QStandardItem(cells[c]);
        item->setEditable(false);
        model->setItem(row, c, item);
    }
}

void EntryBox::fitColumns() {
    auto* view = combo_ ? qobject_cast<QTableView*>(combo_->view()) : nullptr;
    if (!view) return;
    const int dpi = logicalDpiX();
    view->resizeColumnsToContents();
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
    int width = 2 * view->frameWidth();
    for (int c = 0; c < static_cast<int>(columnTwips_.size()); ++c) {
        const int w = std::max(view->columnWidth(c) + 8,
                               base::twipsToPixels(columnTwips_[static_cast<std::size_t>(c)], dpi));
        view->setColumnWidth(c, w);
        width += w;
    }
    if (combo_->count() > combo_->maxVisibleItems()) width += view->verticalScrollBar()->sizeHint().width();
    view->setMinimumWidth(width);
}

int EntryBox::currentIndex() const {
    return combo_ ? combo_->currentIndex() : -1;
}

void EntryBox::setCurrentIndex(int index) {
    if (combo_) combo_->setCurrentIndex(index);
}

int EntryBox::currentValue() const {
    if (!combo_ || combo_->currentIndex() < 0) return 0;
    return combo_->currentData().toInt();
}

int EntryBox::count() const {
    return combo_ ? combo_->count() : 0;
}

QString EntryBox::itemText(int index) const {
    return combo_ ? combo_->itemText(index) : QString();
}

void EntryBox::setChecked(bool on) {
    if (check_) check_->setChecked(on);
}

bool EntryBox::isChecked() const {
    return check_ && check_->isChecked();
}

QWidget* EntryBox::field() const {
    if (line_) return line_;
    if (lines_) return lines_;
    if (combo_) return combo_;
    return check_;
}

bool EntryBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field()) {
        if (event->type() == QEvent::FocusIn) {
            emit focused();
        } else if (event->type() == QEvent::FocusOut) {
            if (kind_ == Kind::Numeric && line_) {
                const std::string normalised = base::normaliseEntryText(line_->text().toStdString());
                setFieldText(QString::fromStdString(normalised));
            }
            emit left();
        } else if (event->type() == QEvent::KeyPress && kind_ == Kind::Numeric && line_) {
            auto* key = static_cast<QKeyEvent*>(event);
            const QString typed = key->text();
            // Keys with Ctrl, Alt or Meta are commands (Ctrl+V pastes), not characters.
            const bool command =
                key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
            if (!command && typed.size() == 1 && typed.at(0).isPrint()) {
                // The text that stays beside the insertion decides whether a "." is still allowed.
                QString remaining = line_->text();
                if (line_->hasSelectedText())
                    remaining.remove(line_->selectionStart(), line_->selectedText().size());
                const char c = typed.at(0).toLatin1();
                const auto accepted = base::acceptEntryKey(remaining.toStdString(), c, allowMinus_);
                if (!accepted) return true; // refused
                if (*accepted != c) {
                    line_->insert(QString(QLatin1Char(*accepted)));
                    emit edited();
                    return true;
                }
            }
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace ponderix::widgets
