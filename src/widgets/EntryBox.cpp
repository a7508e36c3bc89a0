#include "widgets/EntryBox.h"

#include "base/NumberText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace ponderix::widgets {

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
        if (kind_ == Kind::Numeric) line_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(line_, 1);
        connect(line_, &QLineEdit::textEdited, this, [this] { emit edited(); });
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
    if (line_) line_->setText(text);
}

QString EntryBox::text() const {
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
                line_->setText(QString::fromStdString(normalised));
            }
            emit left();
        } else if (event->type() == QEvent::KeyPress && kind_ == Kind::Numeric && line_) {
            auto* key = static_cast<QKeyEvent*>(event);
            const QString typed = key->text();
            if (typed.size() == 1 && typed.at(0).isPrint()) {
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
