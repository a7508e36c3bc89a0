#include "wizard/forms/frm_KTR_WizardInfoEdit.h"

#include "widgets/EntryBox.h"
#include "wizard/forms/WizardFormParts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace ponderix::forms {

namespace {

using widgets::EntryBox;

} // namespace

frm_KTR_WizardInfoEdit::frm_KTR_WizardInfoEdit(wizard::InfoColumnEditor& editor, QWidget* parent)
    : QDialog(parent), editor_(editor) {
    setObjectName(QStringLiteral("frm_KTR_WizardInfoEdit"));
    const double em = fontMetrics().height();
    auto* layout = new QVBoxLayout(this);
    heading_ = wizardHeading(this);
    layout->addWidget(heading_);

    typeCaption_ = new QLabel(this);
    layout->addWidget(typeCaption_);
    types_ = new QTreeWidget(this);
    types_->setObjectName(QStringLiteral("lst_Typ"));
    types_->setRootIsDecorated(false);
    types_->setColumnCount(2);
    types_->setAllColumnsShowFocus(true);
    types_->setMinimumSize(static_cast<int>(std::lround(em * 24)), static_cast<int>(std::lround(em * 14)));
    typeCaption_->setBuddy(types_);
    layout->addWidget(types_, 1);

    auto* inputs = new QHBoxLayout;
    for (std::size_t k = 0; k < inputs_.size(); ++k) {
        auto* box = new EntryBox(EntryBox::Kind::Text, this);
        box->setObjectName(QStringLiteral("sevText_sInput_%1").arg(k + 1));
        inputs->addWidget(box, k == 0 ? 3 : 1);
        inputs_[k] = box;
    }
    layout->addLayout(inputs);

    auto* buttons = new QHBoxLayout;
    const ApplyExit closing = applyExitButtons(this, buttons);
    apply_ = closing.apply;
    exit_ = closing.exit;
    layout->addLayout(buttons);

    const wizard::InfoColumnEditorState& s = editor_.state();
    for (const wizard::InfoTypeItem& type : s.types)
        types_->addTopLevelItem(new QTreeWidgetItem(QStringList{qs(type.text), qs(type.unit)}));
    types_->resizeColumnToContents(0);
    types_->setColumnWidth(0, types_->columnWidth(0) + static_cast<int>(std::lround(em)));

    connect(types_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (applying_ || !item) return;
        editor_.typeChosen(types_->indexOfTopLevelItem(item), typed());
        applyState();
    });
    connect(apply_, &QPushButton::clicked, this, [this] {
        column_ = editor_.apply(typed());
        accept();
    });
    applyState();
    types_->setFocus();
}

std::optional<storage::InfoColumn> frm_KTR_WizardInfoEdit::run(QWidget* parent,
                                                               wizard::InfoColumnEditor& editor) {
    frm_KTR_WizardInfoEdit dialog(editor, parent);
    dialog.exec();
    return dialog.column();
}

wizard::InfoColumnTexts frm_KTR_WizardInfoEdit::typed() const {
    return {inputs_[0]->text().toStdString(), inputs_[1]->text().toStdString(),
            inputs_[2]->text().toStdString()};
}

void frm_KTR_WizardInfoEdit::applyState() {
    applying_ = true;
    const wizard::InfoColumnEditorState& s = editor_.state();
    setWindowTitle(qs(s.title));
    heading_->setText(qs(s.heading));
    typeCaption_->setText(qs(s.typeCaption));
    if (s.listCaptions.size() == 2) types_->setHeaderLabels({qs(s.listCaptions[0]), qs(s.listCaptions[1])});
    types_->setCurrentItem(s.selected >= 0 ? types_->topLevelItem(s.selected) : nullptr);
    const std::array<const std::string*, 3> captions = {&s.nameCaption, &s.symbolCaption, &s.unitCaption};
    const std::array<const std::string*, 3> texts = {&s.name, &s.symbol, &s.unit};
    for (std::size_t k = 0; k < inputs_.size(); ++k) {
        inputs_[k]->setCaption(qs(*captions[k]));
        inputs_[k]->setText(qs(*texts[k]));
        inputs_[k]->setEnabled(s.inputsEnabled);
    }
    apply_->setText(qs(s.applyCaption));
    exit_->setText(qs(s.exitCaption));
    applying_ = false;
}

} // namespace ponderix::forms
