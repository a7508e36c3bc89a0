#include "app/forms/frm_KTR_ProjectInfo.h"

#include "app/forms/FormText.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ponderix::forms {

frm_KTR_ProjectInfo::frm_KTR_ProjectInfo(app::ProjectInfoView& view, QWidget* parent)
    : QDialog(parent), view_(view) {
    setObjectName("frm_KTR_ProjectInfo");
    const app::ProjectInfoState& s = view.state();
    setWindowTitle(qs(s.caption));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(qs(s.heading), this);
    heading->setObjectName("lbl_Heading");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);

    auto* form = new QFormLayout;
    QPalette locked = palette();
    locked.setColor(QPalette::Base, colour(s.background));
    locked.setColor(QPalette::Text, Qt::black);
    for (std::size_t k = 0; k < lines_.size(); ++k) {
        auto* box = new QLineEdit(qs(s.texts[k]), this);
        box->setObjectName(QStringLiteral("sevText_sInput_%1").arg(k));
        box->setMaxLength(s.maxLength[k]);
        box->setReadOnly(s.locked);
        box->setPalette(locked);
        box->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
        auto* caption = new QLabel(qs(s.captions[k]), this);
        caption->setBuddy(box);
        form->addRow(caption, box);
        lines_[k] = box;
    }
    remarks_ = new QPlainTextEdit(qs(s.texts.back()), this);
    remarks_->setObjectName(QStringLiteral("sevText_sInput_%1").arg(lines_.size()));
    remarks_->setReadOnly(s.locked);
    remarks_->setPalette(locked);
    remarks_->setTabChangesFocus(true);
    remarks_->setFixedHeight(remarks_->fontMetrics().lineSpacing() * 5 + 12);
    // the remarks hold no more than their stored length
    const int maxRemarks = s.maxLength.back();
    connect(remarks_, &QPlainTextEdit::textChanged, this, [this, maxRemarks] {
        const QString text = remarks_->toPlainText();
        if (text.size() <= maxRemarks) return;
        QTextCursor cursor = remarks_->textCursor();
        remarks_->setPlainText(text.left(maxRemarks));
        cursor.setPosition(maxRemarks);
        remarks_->setTextCursor(cursor);
    });
    auto* remarksCaption = new QLabel(qs(s.captions.back()), this);
    remarksCaption->setBuddy(remarks_);
    form->addRow(remarksCaption, remarks_);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* apply = buttons->addButton(qs(s.applyCaption), QDialogButtonBox::AcceptRole);
    apply->setObjectName("cmd_Apply");
    apply->setEnabled(s.applyEnabled);
    apply->setDefault(s.applyEnabled);
    QPushButton* exit = buttons->addButton(qs(s.exitCaption), QDialogButtonBox::RejectRole);
    exit->setObjectName("cmd_Exit");
    connect(apply, &QPushButton::clicked, this, [this] {
        view_.apply(typed());
        accept();
    });
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
}

std::array<std::string, partslist::kProjectLineCount> frm_KTR_ProjectInfo::typed() const {
    std::array<std::string, partslist::kProjectLineCount> texts;
    for (std::size_t k = 0; k < lines_.size(); ++k)
        texts[k] = lines_[k]->text().toStdString();
    texts.back() = remarks_->toPlainText().toStdString();
    return texts;
}

} // namespace ponderix::forms
