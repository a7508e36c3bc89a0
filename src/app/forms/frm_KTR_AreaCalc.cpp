// The area calculator's widgets, the forwarding of their events to app::AreaCalc and the copying of its
// view. Sizes follow the font's line height.

#include "app/forms/frm_KTR_AreaCalc.h"

#include "app/Help.h"
#include "app/forms/FormText.h"
#include "app/forms/ListFill.h"
#include "widgets/Drawing.h"
#include "widgets/EntryBox.h"
#include "widgets/KeyedBars.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace ponderix::forms {

namespace {

using widgets::EntryBox;

// The tool bar by position (a key, or null for a separator) and the menus with their entries.
constexpr const char* kToolBar[] = {"btnExit",    nullptr,       "btnApply", nullptr,
                                    "btnDecPlus", "btnDecMinus", nullptr,    "btnHelp"};
constexpr const char* kToolKeys[] = {"btnExit", "btnApply", "btnDecPlus", "btnDecMinus", "btnHelp"};

} // namespace

frm_KTR_AreaCalc::frm_KTR_AreaCalc(app::AreaCalc& calc, const std::filesystem::path& programFolder,
                                   const app::Help* help, QWidget* parent)
    : QDialog(parent), calc_(calc), help_(help) {
    setObjectName(QStringLiteral("frm_KTR_AreaCalc"));
    build(programFolder);
    apply();
    const int figure = calc_.view().figure;
    if (figure >= 0 && figure < app::kFigureCount) figures_[static_cast<std::size_t>(figure)]->setFocus();
}

frm_KTR_AreaCalc::~frm_KTR_AreaCalc() {
    // The widgets go first: while they are destroyed they may still report a focus change, and their
    // handlers need this dialog.
    applying_ = true;
    qDeleteAll(findChildren<QObject*>(Qt::FindDirectChildrenOnly));
}

void frm_KTR_AreaCalc::build(const std::filesystem::path& programFolder) {
    const double em = QFontMetricsF(font()).height();
    const auto ems = [em](double n) { return static_cast<int>(std::lround(em * n)); };
    const std::filesystem::path gfx = programFolder / "gfx";
    auto* outer = new QVBoxLayout(this);

    menu_ = new widgets::KeyedMenuBar(this);
    menu_->setObjectName(QStringLiteral("CoolbarACMenu"));
    QMenu* calculator = menu_->addKeyedMenu(QStringLiteral("mnuAC"));
    menu_->addEntry(calculator, QStringLiteral("mnuACApply"));
    menu_->addSeparatorEntry(calculator);
    menu_->addEntry(calculator, QStringLiteral("mnuACExit"));
    QMenu* help = menu_->addKeyedMenu(QStringLiteral("mnuHelp"));
    QAction* contents = menu_->addEntry(help, QStringLiteral("mnuHelpContents"));
    contents->setShortcut(Qt::Key_F1);
    contents->setEnabled(help_ != nullptr);
    connect(menu_, &widgets::KeyedMenuBar::command, this, &frm_KTR_AreaCalc::command);
    outer->setMenuBar(menu_);

    bar_ = new widgets::KeyedToolBar(QStringLiteral("CoolbarAC"), this);
    for (const char* key : kToolBar) {
        if (!key) {
            bar_->addSeparatorItem();
            continue;
        }
        bar_->addButton(QLatin1String(key), QIcon(QString::fromStdString(
                                                (gfx / "icons" / (std::string(key) + ".svg")).string())));
    }
    bar_->setEnabledKey(QStringLiteral("btnHelp"), help_ != nullptr);
    connect(bar_, &widgets::KeyedToolBar::command, this, &frm_KTR_AreaCalc::command);
    outer->addWidget(bar_);

    // the figure buttons, two rows of ten
    auto* figureGrid = new QGridLayout;
    figureGrid->setSpacing(ems(0.2));
    figureGroup_ = new QButtonGroup(this);
    figureGroup_->setExclusive(true);
    for (int f = 0; f < app::kFigureCount; ++f) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("cmd_AC_%1").arg(f));
        button->setCheckable(true);
        char name[] = "99_00.svg";
        name[3] = static_cast<char>('0' + f / 10);
        name[4] = static_cast<char>('0' + f % 10);
        button->setIcon(QIcon(QString::fromStdString((gfx / "buttons" / name).string())));
        button->setIconSize(QSize(ems(1.9), ems(1.9)));
        figureGroup_->addButton(button, f);
        figureGrid->addWidget(button, f / 10, f % 10);
        figures_[static_cast<std::size_t>(f)] = button;
    }
    connect(figureGroup_, &QButtonGroup::idClicked, this, [this](int figure) {
        if (applying_) return;
        calc_.selectFigure(figure, typed());
        apply();
    });
    auto* figureRow = new QHBoxLayout;
    figureRow->addLayout(figureGrid);
    figureRow->addStretch(1);
    outer->addLayout(figureRow);

    caption_ = new QLabel(this);
    caption_->setObjectName(QStringLiteral("lbl_AuswahlInfo"));
    QFont bold = caption_->font();
    bold.setBold(true);
    caption_->setFont(bold);
    outer->addWidget(caption_);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(ems(1));
    outer->addLayout(middle);
    auto* picture = new QGridLayout;
    drawing_ = new QLabel(this);
    drawing_->setObjectName(QStringLiteral("pic_GFX"));
    drawing_->setFixedSize(ems(15), ems(11.25));
    drawing_->setAlignment(Qt::AlignCenter);
    drawing_->setAutoFillBackground(true);
    QPalette white = drawing_->palette();
    white.setColor(QPalette::Window, Qt::white);
    drawing_->setPalette(white);
    picture->addWidget(drawing_, 0, 0);
    noDrawing_ = new QLabel(this);
    noDrawing_->setObjectName(QStringLiteral("lbl_GFX"));
    noDrawing_->setWordWrap(true);
    noDrawing_->setAlignment(Qt::AlignCenter);
    picture->addWidget(noDrawing_, 0, 0, Qt::AlignBottom | Qt::AlignHCenter);
    middle->addLayout(picture);

    auto* inputs = new QVBoxLayout;
    inputs->setSpacing(ems(0.15));
    middle->addLayout(inputs, 1);
    lengthUnit_ = new EntryBox(EntryBox::Kind::DropDown, this);
    lengthUnit_->setObjectName(QStringLiteral("sevText_Unit_LInput"));
    areaUnit_ = new EntryBox(EntryBox::Kind::DropDown, this);
    areaUnit_->setObjectName(QStringLiteral("sevText_Unit_AResults"));
    for (EntryBox* box : {lengthUnit_, areaUnit_}) {
        // symbol and description, 750 and 1600 twips
        box->setColumns({750, 1600});
        if (auto* combo = qobject_cast<QComboBox*>(box->field())) combo->setMinimumWidth(ems(5));
        box->findChild<QLabel*>(QStringLiteral("unit"))->hide();
    }
    inputs->addWidget(lengthUnit_);
    for (int k = 0; k < app::kFigureEntryCount; ++k) {
        auto* box = new EntryBox(EntryBox::Kind::Numeric, this);
        box->setObjectName(QStringLiteral("sevText_dInput_%1").arg(k));
        box->field()->setMinimumWidth(ems(7));
        entries_[static_cast<std::size_t>(k)] = box;
        inputs->addWidget(box);
        connect(box, &EntryBox::focused, this, [this, k] {
            if (applying_) return;
            calc_.entryFocused(k, typed());
            apply();
        });
        connect(box, &EntryBox::left, this, [this] {
            if (applying_) return;
            calc_.entryLeft(typed());
            apply();
        });
        connect(box, &EntryBox::enterPressed, this, &frm_KTR_AreaCalc::calculate);
    }
    pieces_ = new EntryBox(EntryBox::Kind::Numeric, this);
    pieces_->setObjectName(QStringLiteral("sevText_dAnzahl"));
    pieces_->setAllowMinus(true);
    pieces_->field()->setMinimumWidth(ems(7));
    connect(pieces_, &EntryBox::left, this, [this] {
        if (applying_) return;
        calc_.entryLeft(typed());
        apply();
    });
    connect(pieces_, &EntryBox::enterPressed, this, &frm_KTR_AreaCalc::calculate);
    inputs->addSpacing(ems(0.5));
    inputs->addWidget(pieces_);
    inputs->addStretch(1);

    auto* results = new QHBoxLayout;
    results->setSpacing(ems(0.6));
    for (std::size_t k = 0; k < results_.size(); ++k) {
        auto* box = new EntryBox(EntryBox::Kind::Display, this);
        box->setObjectName(QStringLiteral("sevText_AResult_%1").arg(k));
        box->field()->setMinimumWidth(ems(8));
        results_[k] = box;
        results->addWidget(box);
    }
    results->addWidget(areaUnit_);
    results->addStretch(1);
    outer->addLayout(results);
    connect(lengthUnit_, &EntryBox::currentIndexChanged, this, [this](int index) {
        if (applying_ || index < 0) return;
        calc_.lengthUnitChosen(lengthUnit_->currentValue(), typed());
        apply();
    });
    connect(areaUnit_, &EntryBox::currentIndexChanged, this, [this](int index) {
        if (applying_ || index < 0) return;
        calc_.areaUnitChosen(areaUnit_->currentValue(), typed());
        apply();
    });

    auto* buttons = new QHBoxLayout;
    decimals_ = new QLabel(this);
    decimals_->setObjectName(QStringLiteral("sevText_DS"));
    decimals_->setFrameShape(QFrame::StyledPanel);
    buttons->addWidget(decimals_);
    buttons->addStretch(1);
    calculate_ = new QPushButton(this);
    calculate_->setObjectName(QStringLiteral("cmd_Berechnung"));
    calculate_->setDefault(true);
    applyButton_ = new QPushButton(this);
    applyButton_->setObjectName(QStringLiteral("cmd_Apply"));
    exit_ = new QPushButton(this);
    exit_->setObjectName(QStringLiteral("cmd_Exit"));
    for (QPushButton* button : {calculate_, applyButton_, exit_}) {
        if (button != calculate_) button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    outer->addLayout(buttons);
    connect(calculate_, &QPushButton::clicked, this, &frm_KTR_AreaCalc::calculate);
    connect(applyButton_, &QPushButton::clicked, this, [this] {
        if (applying_) return;
        const bool close = calc_.applyButton(typed());
        apply();
        if (close) accept();
    });
    connect(exit_, &QPushButton::clicked, this, &QDialog::reject);
}

app::AreaTexts frm_KTR_AreaCalc::typed() const {
    app::AreaTexts t;
    for (std::size_t k = 0; k < entries_.size(); ++k)
        t.entries[k] = entries_[k]->text().toStdString();
    t.pieces = pieces_->text().toStdString();
    return t;
}

void frm_KTR_AreaCalc::command(const QString& key) {
    if (applying_) return;
    if (key == QLatin1String("btnExit") || key == QLatin1String("mnuACExit")) {
        reject();
    } else if (key == QLatin1String("btnApply") || key == QLatin1String("mnuACApply")) {
        calc_.applyLast();
        if (calc_.state().applied) accept();
    } else if (key == QLatin1String("btnHelp") || key == QLatin1String("mnuHelpContents")) {
        if (help_) help_->openDocument();
    } else if (key == QLatin1String("btnDecPlus") || key == QLatin1String("btnDecMinus")) {
        calc_.changeDecimals(key == QLatin1String("btnDecPlus") ? 1 : -1);
        apply();
    }
}

void frm_KTR_AreaCalc::calculate() {
    if (applying_) return;
    // shown pressed for a moment, as a key pressed on a keyboard
    const app::AreaTexts texts = typed();
    calculate_->setDown(true);
    QTimer::singleShot(50, this, [this, texts] {
        calc_.calculateButton(texts);
        apply();
        calculate_->setDown(false);
    });
}

void frm_KTR_AreaCalc::apply() {
    applying_ = true;
    const app::AreaCalcView& v = calc_.view();
    setWindowTitle(qs(v.title));
    if (QMenu* menu = menu_->menu(QStringLiteral("mnuAC"))) menu->setTitle(qs(v.menuCalculator));
    if (QMenu* menu = menu_->menu(QStringLiteral("mnuHelp"))) menu->setTitle(qs(v.menuHelp));
    menu_->entry(QStringLiteral("mnuACExit"))->setText(qs(v.menuExit));
    menu_->entry(QStringLiteral("mnuACApply"))->setText(qs(v.menuApply));
    menu_->entry(QStringLiteral("mnuHelpContents"))->setText(qs(v.menuHelpContents));
    menu_->entry(QStringLiteral("mnuACApply"))->setEnabled(v.applyEnabled);
    for (std::size_t k = 0; k < v.toolTips.size(); ++k)
        if (QAction* tool = bar_->button(QLatin1String(kToolKeys[k]))) tool->setToolTip(qs(v.toolTips[k]));
    bar_->setEnabledKey(QStringLiteral("btnApply"), v.applyEnabled);
    bar_->setEnabledKey(QStringLiteral("btnDecPlus"), v.decimalsPlusEnabled);
    bar_->setEnabledKey(QStringLiteral("btnDecMinus"), v.decimalsMinusEnabled);

    for (std::size_t f = 0; f < figures_.size(); ++f) {
        figures_[f]->setToolTip(qs(v.figureTips[f]));
        figures_[f]->setChecked(static_cast<int>(f) == v.figure);
    }
    caption_->setText(qs(v.figureCaption));
    if (v.drawing != shownDrawing_) {
        drawing_->setPixmap(
            widgets::renderDrawing(v.drawing, drawing_->size(), drawing_->devicePixelRatioF()));
        drawing_->setProperty("drawingFile", qs(v.drawing.string()));
        shownDrawing_ = v.drawing;
    }
    noDrawing_->setText(qs(v.noDrawingText));
    noDrawing_->setVisible(v.noDrawing);

    showList(lengthUnit_, v.lengthUnits);
    showList(areaUnit_, v.areaUnits);
    lengthUnit_->setCaption(qs(v.unitCaption));
    areaUnit_->setCaption(qs(v.unitCaption));
    for (std::size_t k = 0; k < entries_.size(); ++k) {
        const app::AreaEntryView& e = v.entries[k];
        EntryBox* box = entries_[k];
        box->setVisible(e.visible);
        box->setCaption(qs(e.caption));
        box->setUnitText(qs(e.unitText));
        if (box->text() != qs(e.text)) box->setText(qs(e.text));
        box->setBackColour(colour(e.background));
        box->setTabStop(e.tabStop);
    }
    pieces_->setCaption(qs(v.piecesCaption));
    if (pieces_->text() != qs(v.piecesText)) pieces_->setText(qs(v.piecesText));
    for (std::size_t k = 0; k < results_.size(); ++k) {
        results_[k]->setCaption(qs(v.resultCaptions[k]));
        results_[k]->setText(qs(v.resultTexts[k]));
        results_[k]->setUnitText(qs(v.resultUnit));
    }
    decimals_->setText(qs(v.decimalsText));
    calculate_->setText(qs(v.calculateCaption));
    applyButton_->setText(qs(v.applyCaption));
    applyButton_->setEnabled(v.applyEnabled);
    exit_->setText(qs(v.exitCaption));
    applying_ = false;

    if (v.focusEntry && *v.focusEntry >= 0 && *v.focusEntry < app::kFigureEntryCount) {
        QWidget* field = entries_[static_cast<std::size_t>(*v.focusEntry)]->field();
        field->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
    }
}

} // namespace ponderix::forms
