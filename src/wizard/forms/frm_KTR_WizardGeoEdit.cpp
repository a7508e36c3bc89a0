#include "wizard/forms/frm_KTR_WizardGeoEdit.h"

#include "base/Twips.h"
#include "widgets/Drawing.h"
#include "widgets/EntryBox.h"
#include "wizard/forms/WizardFormParts.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ponderix::forms {

namespace {

using widgets::EntryBox;

// From ten information columns on the inputs stand in two columns.
constexpr std::size_t kInputsInOneColumn = 9;

} // namespace

frm_KTR_WizardGeoEdit::frm_KTR_WizardGeoEdit(wizard::SizeEditor& editor, base::Asker& asker, QWidget* parent)
    : QDialog(parent), editor_(editor), asker_(asker) {
    setObjectName(QStringLiteral("frm_KTR_WizardGeoEdit"));
    const double em = fontMetrics().height();
    const auto ems = [em](double n) { return static_cast<int>(std::lround(em * n)); };
    const wizard::SizeEditorState& s = editor_.state();

    auto* layout = new QVBoxLayout(this);
    heading_ = wizardHeading(this);
    layout->addWidget(heading_);

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* designationRow = new QHBoxLayout;
    designation_ = new EntryBox(EntryBox::Kind::Text, this);
    designation_->setObjectName(QStringLiteral("sevText_sInput_0"));
    designation_->setMinimumWidth(ems(14));
    designationRow->addWidget(designation_, 1);
    addPreShort_ = new QPushButton(this);
    addPreShort_->setObjectName(QStringLiteral("cmd_AddPreShort"));
    addPreShort_->setAutoDefault(false);
    designationRow->addWidget(addPreShort_, 0, Qt::AlignBottom);
    left->addLayout(designationRow);

    // The value inputs, one per information column, in a scroll area that shows them all unless the
    // screen is too small for them.
    auto* values = new QWidget;
    auto* grid = new QGridLayout(values);
    grid->setContentsMargins(0, 0, 0, 0);
    const std::size_t count = s.inputs.size();
    const std::size_t rows = count > kInputsInOneColumn ? (count + 1) / 2 : count;
    for (std::size_t k = 0; k < count; ++k) {
        const bool numeric = s.inputs[k].numeric;
        auto* box = new EntryBox(numeric ? EntryBox::Kind::Numeric : EntryBox::Kind::Text, values);
        box->setObjectName(QStringLiteral("sevText_%1Input_%2").arg(numeric ? 'd' : 's').arg(k + 1));
        box->setMinimumWidth(ems(12));
        grid->addWidget(box, static_cast<int>(k % rows), static_cast<int>(k / rows));
        inputs_.push_back(box);
    }
    grid->setRowStretch(static_cast<int>(rows), 1);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("pic_Inputs"));
    scroll_->setWidget(values);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    left->addWidget(scroll_, 1);
    body->addLayout(left, 1);

    auto* picture = new QGridLayout;
    drawing_ = new QLabel(this);
    drawing_->setObjectName(QStringLiteral("pic_GFX"));
    drawing_->setFixedSize(ems(15), ems(11.25));
    drawing_->setAutoFillBackground(true);
    QPalette white = drawing_->palette();
    white.setColor(QPalette::Window, Qt::white);
    drawing_->setPalette(white);
    drawing_->setFrameShape(QFrame::StyledPanel);
    picture->addWidget(drawing_, 0, 0);
    noDrawing_ = new QLabel(this);
    noDrawing_->setObjectName(QStringLiteral("lbl_NoDrawing"));
    noDrawing_->setAlignment(Qt::AlignCenter);
    noDrawing_->setWordWrap(true);
    noDrawing_->setMaximumWidth(ems(13));
    picture->addWidget(noDrawing_, 0, 0, Qt::AlignCenter);
    auto* pictureColumn = new QVBoxLayout;
    pictureColumn->addLayout(picture);
    pictureColumn->addStretch(1);
    body->addLayout(pictureColumn);
    layout->addLayout(body, 1);

    auto* buttons = new QHBoxLayout;
    navigation_ = navigationButtons(this, buttons, [this](wizard::Move where) { move(where); });
    const ApplyExit closing = applyExitButtons(this, buttons);
    apply_ = closing.apply;
    exit_ = closing.exit;
    // The button bar keeps 390 twips below the last input.
    layout->addSpacing(std::max(0, base::twipsToPixels(390, logicalDpiY()) - layout->spacing()));
    layout->addLayout(buttons);

    for (int k = 0; k <= static_cast<int>(inputs_.size()); ++k) {
        EntryBox* input = box(k);
        connect(input, &EntryBox::left, this, [this, k] {
            if (applying_) return;
            editor_.inputLeft(k, typed());
            applyState();
        });
        connect(input, &EntryBox::enterPressed, apply_, &QPushButton::click);
    }
    connect(addPreShort_, &QPushButton::clicked, this, [this] {
        editor_.addPreShort(typed());
        applyState();
        if (auto* line = qobject_cast<QLineEdit*>(designation_->field())) line->end(false);
    });
    connect(apply_, &QPushButton::clicked, this, [this] {
        if (editor_.apply(typed(), asker_))
            accept();
        else
            applyState();
    });

    // Tab order: the designation and its button, the inputs column by column, then the buttons.
    std::vector<QWidget*> order = {designation_->field(), addPreShort_};
    for (EntryBox* input : inputs_)
        order.push_back(input->field());
    order.insert(order.end(),
                 {apply_, exit_, navigation_[0], navigation_[1], navigation_[2], navigation_[3]});
    for (std::size_t k = 1; k < order.size(); ++k)
        setTabOrder(order[k - 1], order[k]);
    applyState();
}

bool frm_KTR_WizardGeoEdit::run(QWidget* parent, wizard::SizeEditor& editor, base::Asker& asker) {
    frm_KTR_WizardGeoEdit dialog(editor, asker, parent);
    dialog.exec();
    return editor.applied();
}

EntryBox* frm_KTR_WizardGeoEdit::box(int input) const {
    return input == 0 ? designation_ : inputs_[static_cast<std::size_t>(input - 1)];
}

wizard::SizeTexts frm_KTR_WizardGeoEdit::typed() const {
    wizard::SizeTexts texts{designation_->text().toStdString()};
    for (EntryBox* input : inputs_)
        texts.push_back(input->text().toStdString());
    return texts;
}

void frm_KTR_WizardGeoEdit::move(wizard::Move where) {
    if (applying_) return;
    editor_.move(where, typed(), asker_);
    applyState();
}

void frm_KTR_WizardGeoEdit::applyState() {
    applying_ = true;
    const wizard::SizeEditorState& s = editor_.state();
    setWindowTitle(qs(s.title));
    heading_->setText(qs(s.heading));
    designation_->setCaption(qs(s.designationCaption));
    designation_->setText(qs(s.designation));
    for (std::size_t k = 0; k < inputs_.size() && k < s.inputs.size(); ++k) {
        inputs_[k]->setCaption(qs(s.inputs[k].caption));
        inputs_[k]->setUnitText(qs(s.inputs[k].unit));
        inputs_[k]->setText(qs(s.inputs[k].text));
    }
    addPreShort_->setText(qs(s.addPreShortCaption));
    addPreShort_->setEnabled(s.addPreShortEnabled);
    const std::array<bool, 4> enabled = {s.firstEnabled, s.previousEnabled, s.nextEnabled, s.lastEnabled};
    for (std::size_t k = 0; k < navigation_.size(); ++k) {
        navigation_[k]->setVisible(s.navigationShown);
        navigation_[k]->setEnabled(enabled[k]);
        if (k < s.navigationTips.size()) navigation_[k]->setToolTip(qs(s.navigationTips[k]));
    }
    apply_->setText(qs(s.applyCaption));
    exit_->setText(qs(s.exitCaption));
    noDrawing_->setText(qs(s.noDrawingText));
    showDrawing();
    if (s.focus) {
        QWidget* field = box(*s.focus)->field();
        field->setFocus();
        if (isVisible()) scroll_->ensureWidgetVisible(field);
    }
    applying_ = false;
}

void frm_KTR_WizardGeoEdit::showDrawing() {
    const std::filesystem::path& file = editor_.state().drawingFile;
    drawing_->setPixmap(widgets::renderDrawing(file, drawing_->size(), drawing_->devicePixelRatioF()));
    drawing_->setProperty("drawingFile", qs(file.string()));
    noDrawing_->setVisible(file.empty());
}

void frm_KTR_WizardGeoEdit::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    fitHeight();
}

void frm_KTR_WizardGeoEdit::fitHeight() {
    // The dialog grows with the inputs, as far as the screen allows; beyond that the inputs scroll.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const int available = screen ? screen->availableGeometry().height() : 768;
    const int inputs = scroll_->widget()->sizeHint().height();
    const int others = sizeHint().height() - scroll_->sizeHint().height();
    const int room = available - others - fontMetrics().height() * 4;
    scroll_->setMinimumHeight(std::max(0, std::min(inputs, room)));
    scroll_->setMinimumWidth(scroll_->widget()->sizeHint().width() +
                             scroll_->verticalScrollBar()->sizeHint().width());
    adjustSize();
}

} // namespace ponderix::forms
