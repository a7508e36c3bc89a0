// Construction of the calculation view: widgets, layouts, texts, colours and tab order. Sizes are
// multiples of the font's line height, so the panel keeps its proportions with a larger font or a
// screen of more dots per inch; sizes the program states in twips are converted with the screen's dpi.

#include "app/forms/CalcPanelImpl.h"

#include "app/Workspace.h"
#include "base/Twips.h"
#include "engine/DrawingFile.h"
#include "engine/EntrySetup.h"
#include "prices/PriceUnits.h"
#include "storage/FamilyFile.h"
#include "widgets/EntryBox.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ponderix::forms {

using app::TextTable;

namespace {

// The panel's own ground is dark and the input areas lie on it in the scheme's colour. The type
// caption is written straight on the dark ground, which is why applyColours() gives it the light
// text colour.
const QColor kPanelColour(46, 47, 52);
const QColor kPanelTextColour(236, 238, 242);
// Input areas by colour scheme 0..5 ("imc_bgcol:,").
const std::array<QColor, 6> kSchemeColours{QColor(210, 213, 221), QColor(157, 187, 97),
                                           QColor(181, 165, 213), QColor(229, 170, 122),
                                           QColor(188, 210, 227), QColor(232, 232, 232)};

// Object names of the type buttons by category, completed by name() with the place in the
// category: button 3 of category 1 is "cmd_Solid_3". A rebuilt button gets the name its place had
// before.
const std::array<const char*, 8> kTypeButtonNames{"cmd_Trans", "cmd_Solid",    "cmd_Profile", "cmd_Sheets",
                                                  "cmd_Extra", "cmd_CProfile", "cmd_CSheets", "cmd_CParts"};
// Buttons per row of the type panels.
constexpr std::array<int, 8> kTypeColumns{16, 12, 16, 9, 6, 14, 14, 14};

QString name(const char* base, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(index);
}

// Null for a box whose field is no combo box. The callers here use the result unchecked, so they
// pass boxes of the kind DropDown.
QComboBox* comboOf(EntryBox* box) {
    return qobject_cast<QComboBox*>(box->field());
}

// The label is found by its object name, as the "unit" label is elsewhere in this file; both names
// have to match those the EntryBox gives its parts.
QLabel* captionOf(EntryBox* box) {
    return box->findChild<QLabel*>(QStringLiteral("caption"));
}

} // namespace

// Creates no widgets yet: build() does that once the panel's d_ is set, which the panel's event
// filter reads. The core view gets the same workspace and asker as the panel.
CalcPanel::Impl::Impl(CalcPanel* panel, app::Workspace& workspace, base::Asker& messageAsker)
    : q(panel), ws(workspace), asker(messageAsker), view(workspace, messageAsker) {}

// The line height in fractions of a pixel; callers multiply first and round once. With a height of
// 16 a gap of 0.4 becomes 6 pixels (6.4) and a button of 2.2 becomes 35 (35.2).
double CalcPanel::Impl::em() const {
    return QFontMetricsF(q->font()).height();
}

QString CalcPanel::Impl::text(TextTable table, int index) const {
    return QString::fromStdString(ws.texts.text(table, index));
}

std::filesystem::path CalcPanel::Impl::gfx() const {
    return engine::drawingFolder(ws.folders.programFolder);
}

// The cache is keyed by the path, and copies of a QIcon share their data. A path once asked for
// gives the same icon again even if its file has changed since; rebuildFamilyButtons() clears the
// map for that reason.
QIcon CalcPanel::Impl::icon(const std::filesystem::path& file) const {
    const auto known = icons.find(file);
    if (known != icons.end()) return known->second;
    return icons.emplace(file, QIcon(QString::fromStdString(file.string()))).first->second;
}

namespace {

// A picture that shows nothing, standing in for one that is read later.
QIcon blankPicture() {
    // Filled explicitly, because a new pixmap's content is undefined. It has to be a real picture,
    // not an empty QIcon: a tool button with a text and a null icon lays itself out as text alone.
    QPixmap blank(1, 1);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

} // namespace

// Makes a frame in the scheme's input colour. The parent is the panel for the moment; callers move
// the frame to its place through a parent or a layout. Entering it in inputAreas is what lets
// applyColours() find it, and the filled background is what makes the palette's window colour
// show.
QFrame* CalcPanel::Impl::inputArea(const QString& objectName) {
    auto* area = new QFrame(q);
    area->setObjectName(objectName);
    area->setFrameShape(QFrame::StyledPanel);
    area->setAutoFillBackground(true);
    inputAreas.append(area);
    return area;
}

// Builds one unit drop-down and enters it in unitBoxes, from which applyLists() fills and shows
// it. It starts as a child of the panel, and the caller moves it into its column.
EntryBox* CalcPanel::Impl::unitSelector(const QString& objectName, units::UnitSelector selector) {
    auto* box = new EntryBox(EntryBox::Kind::DropDown, q);
    box->setObjectName(objectName);
    // unit and description; the currencies also show the date of their rate
    if (selector == units::UnitSelector::PResults)
        box->setColumns({500, 1500, 1100});
    else
        box->setColumns({500, 1500});
    QComboBox* combo = comboOf(box);
    // The width follows from five characters, not from the longest row, so refilling the list does
    // not change the layout.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(5);
    box->setUnitText(QString());
    box->findChild<QLabel*>(QStringLiteral("unit"))->hide();
    unitBoxes.push_back({selector, box});
    QObject::connect(box, &EntryBox::currentIndexChanged, q, [this, selector, box](int index) {
        // Clearing the list while it is refilled reports index -1, and a refill during apply() is
        // no choice of the user's. What goes to the view is the row's value, not its index.
        if (applying || index < 0) return;
        view.unitChosen(selector, box->currentValue(), typed());
        apply();
    });
    return box;
}

void CalcPanel::Impl::build() {
    q->setObjectName(QStringLiteral("pic_Ponderix"));
    q->setAutoFillBackground(true);
    auto* outer = new QVBoxLayout(q);
    const int gap = static_cast<int>(std::lround(em() * 0.4));
    outer->setContentsMargins(gap, gap, gap, gap);
    outer->setSpacing(gap);
    outer->addWidget(buildHeader());
    auto* columns = new QHBoxLayout;
    columns->setSpacing(gap);
    columns->addWidget(buildDrawingColumn(), 0, Qt::AlignTop);
    columns->addWidget(buildEntryColumn());
    columns->addWidget(buildResultColumn());
    outer->addLayout(columns, 1);
    // Needs the widgets of the three columns, so it comes after them, and so does the loop below,
    // which connects to calcButton and finds the numeric boxes among the panel's children.
    setTabOrder();
    // Enter in a numeric entry does what the calculate button does (nothing while it is disabled).
    for (EntryBox* box : q->findChildren<EntryBox*>())
        if (box->kind() == EntryBox::Kind::Numeric)
            QObject::connect(box, &EntryBox::enterPressed, calcButton, &QPushButton::click);
}

QWidget* CalcPanel::Impl::buildHeader() {
    auto* header = new QWidget(q);
    auto* layout = new QVBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(static_cast<int>(std::lround(em() * 0.3)));

    // Category buttons and the type caption
    auto* top = new QHBoxLayout;
    top->setSpacing(2);
    // The button's id in the group is the category number, the same that indexes categoryButtons,
    // the pages of typeStack and the state's category.
    categoryGroup = new QButtonGroup(q);
    categoryGroup->setExclusive(true);
    const int catSize = static_cast<int>(std::lround(em() * 2.4));
    const int catIcon = static_cast<int>(std::lround(em() * 1.8));
    for (int k = 0; k < 8; ++k) {
        auto* button = new QToolButton(header);
        button->setObjectName(name("cmd_HAuswahl", k));
        button->setCheckable(true);
        button->setAutoRaise(false);
        button->setIcon(icon(gfx() / "icons" / ("cat_" + std::to_string(k) + ".svg")));
        button->setIconSize(QSize(catIcon, catIcon));
        button->setFixedSize(catSize, catSize);
        categoryGroup->addButton(button, k);
        categoryButtons[static_cast<std::size_t>(k)] = button;
        top->addWidget(button);
    }
    QObject::connect(categoryGroup, &QButtonGroup::idClicked, q, [this](int id) {
        view.selectCategory(id, typed());
        apply();
    });
    top->addSpacing(static_cast<int>(std::lround(em())));
    typeCaption = new QLabel(header);
    typeCaption->setObjectName(QStringLiteral("lbl_AuswahlInfo_0"));
    QFont captionFont = typeCaption->font();
    captionFont.setBold(true);
    typeCaption->setFont(captionFont);
    typeCaption->setWordWrap(true);
    typeCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    top->addWidget(typeCaption, 1);
    // what the calculation is for, and the way to the parts list
    statusImage = new QLabel(header);
    statusImage->setObjectName(QStringLiteral("img_KTR_Status"));
    statusImage->setFixedSize(catIcon, catIcon);
    top->addWidget(statusImage);
    partsListIcon = new QToolButton(header);
    partsListIcon->setObjectName(QStringLiteral("cmd_Berechnung_3"));
    partsListIcon->setIcon(icon(gfx() / "icons" / "btnPartsList.svg"));
    partsListIcon->setIconSize(QSize(catIcon, catIcon));
    partsListIcon->setFixedSize(catSize, catSize);
    // The panel just reports the wish; opening the parts list is up to whoever is connected. The
    // wizard, material, area calculator, rates and take-over buttons are handled the same way.
    QObject::connect(partsListIcon, &QToolButton::clicked, q, [this] { emit q->partsListRequested(); });
    top->addWidget(partsListIcon);
    layout->addLayout(top);

    // Type panels, one per category, with the tip panel over them
    auto* typeArea = new QGridLayout;
    typeArea->setContentsMargins(0, 0, 0, 0);
    typeStack = new QStackedWidget(header);
    typeStack->setObjectName(QStringLiteral("pic_AuswahlStack"));
    for (int k = 0; k < 8; ++k) {
        // inputArea() makes the frame a child of the panel, so it is moved into the stack. Its
        // grid stays empty here: buildTypeButtons() fills it during apply(), when the view's
        // buttons are known.
        QFrame* panel = inputArea(name("pic_Auswahl", k));
        panel->setParent(typeStack);
        auto* grid = new QGridLayout(panel);
        const int m = static_cast<int>(std::lround(em() * 0.25));
        grid->setContentsMargins(m, m, m, m);
        grid->setSpacing(2);
        typePanels[static_cast<std::size_t>(k)] = panel;
        auto* group = new QButtonGroup(panel);
        group->setExclusive(true);
        typeGroups[static_cast<std::size_t>(k)] = group;
        QObject::connect(group, &QButtonGroup::idClicked, q, [this](int id) {
            view.selectType(id, typed());
            apply();
        });
        // Pages are added in the order of the categories, as apply() selects them by category
        // number.
        typeStack->addWidget(panel);
    }
    typeArea->addWidget(typeStack, 0, 0);

    tipPanel = inputArea(QStringLiteral("pic_Tipp"));
    tipPanel->setParent(header);
    auto* tipLayout = new QHBoxLayout(tipPanel);
    tipLabel = new QLabel(tipPanel);
    tipLabel->setObjectName(QStringLiteral("lbl_Tipp"));
    tipLabel->setWordWrap(true);
    tipLayout->addWidget(tipLabel, 1);
    wizardButton = new QPushButton(tipPanel);
    wizardButton->setObjectName(QStringLiteral("cmd_Wiz"));
    wizardButton->setIcon(icon(gfx() / "icons" / "btnWizard.svg"));
    tipLayout->addWidget(wizardButton, 0, Qt::AlignVCenter);
    QObject::connect(wizardButton, &QPushButton::clicked, q, [this] { emit q->wizardRequested(); });
    tipPanel->hide();
    // The same cell as typeStack, so the tip lies over the type buttons instead of taking room of
    // its own. apply() shows it and raises it above the stack.
    typeArea->addWidget(tipPanel, 0, 0);
    layout->addLayout(typeArea);
    return header;
}

// Replaces the buttons of one category by as many as views has, without text or picture;
// applyTypeButtons() styles them right after. An empty views leaves the category without buttons.
void CalcPanel::Impl::buildTypeButtons(int category, const std::vector<app::TypeButtonView>& views) {
    const auto k = static_cast<std::size_t>(category);
    QFrame* panel = typePanels[k];
    auto* grid = static_cast<QGridLayout*>(panel->layout());
    QButtonGroup* group = typeGroups[k];
    // Taken out of the group before the ids are given again from 0. Deleting a button also removes
    // it from the grid layout, so the cells are free for the new ones.
    for (QToolButton* button : typeButtons[k]) {
        group->removeButton(button);
        delete button;
    }
    typeButtons[k].clear();
    const int columns = kTypeColumns[k];
    for (int i = 0; i < static_cast<int>(views.size()); ++i) {
        auto* button = new QToolButton(panel);
        button->setObjectName(name(kTypeButtonNames[k], i));
        button->setCheckable(true);
        group->addButton(button, i);
        typeButtons[k].push_back(button);
        // Filled row by row: with 16 columns, button 18 lands in row 1, column 2.
        grid->addWidget(button, i / columns, i % columns);
    }
    // The empty column behind the last takes the spare width and keeps the buttons together on the
    // left.
    grid->setColumnStretch(columns, 1);
}

// Gives a button one of three forms, chosen by what the view has: text alone when there is no
// picture, picture and text side by side, or the picture alone. It also serves buttons already in
// use, so each form sets its sizes anew. With a line height of 16 the forms are at least 35 by 35,
// at least 48 wide and 23 high, and exactly 35 by 35.
void CalcPanel::Impl::styleTypeButton(QToolButton* button, const app::TypeButtonView& view) {
    const double e = em();
    const int size = static_cast<int>(std::lround(e * 2.2));
    button->setText(QString::fromStdString(view.text));
    button->setToolTip(QString::fromStdString(view.toolTip));
    // Reading a picture file is most of what a button costs, and the panels hold some 250 of them: a
    // picture is read when its category is shown. Until then the button holds a blank picture, so that
    // it takes the same room.
    const QString file = QString::fromStdString(view.icon.string());
    const QVariant shown = button->property("pictureFile");
    // A new button has no pictureFile property yet. That has to be told apart from an empty file
    // name, since both read as an empty string and the button would be passed over without its
    // pictureLoaded mark.
    if (!shown.isValid() || shown.toString() != file) {
        button->setProperty("pictureFile", file);
        button->setProperty("pictureLoaded", false);
        button->setIcon(file.isEmpty() ? QIcon() : blankPicture());
    }
    // Lifts the limits of an earlier form. Without this a button that was fixed to the size of a
    // picture could not grow with a text.
    button->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (view.icon.empty()) {
        // a family named by its text
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setMinimumSize(size, size);
    } else if (!view.text.empty()) {
        // a numbered family beside the default picture
        const int iconSize = static_cast<int>(std::lround(e * 1.0));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIconSize(QSize(iconSize, iconSize));
        button->setMinimumSize(static_cast<int>(std::lround(e * 3.0)), 0);
        // Fixes just the height; the width may grow from the minimum of three line heights to what
        // the text needs.
        button->setFixedHeight(static_cast<int>(std::lround(e * 1.45)));
    } else {
        // a picture of its own: a body type or a family
        const int iconSize = static_cast<int>(std::lround(e * 1.6));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setIconSize(QSize(iconSize, iconSize));
        button->setFixedSize(size, size);
    }
    // A hidden button keeps its id and its grid cell, so the others stay at the index of their
    // type.
    button->setVisible(view.visible);
}

void CalcPanel::Impl::loadTypeButtonPictures(int category) {
    for (QToolButton* button : typeButtons[static_cast<std::size_t>(category)]) {
        // A picture is set once per button and file, so switching back to a category costs just
        // this test. Families with the same default picture share one icon through the cache, and
        // a button without a file is marked as well and stays without a picture.
        if (button->property("pictureLoaded").toBool()) continue;
        const QString file = button->property("pictureFile").toString();
        if (!file.isEmpty()) button->setIcon(icon(file.toStdString()));
        button->setProperty("pictureLoaded", true);
    }
}

QWidget* CalcPanel::Impl::buildDrawingColumn() {
    const double e = em();
    auto* column = new QWidget(q);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(static_cast<int>(std::lround(e * 0.4)));

    auto* picture = new QGridLayout;
    drawing = new QLabel(column);
    drawing->setObjectName(QStringLiteral("pic_GFX"));
    // At a line height of 16 this is 240 by 180 pixels, a ratio of 4 to 3. The size does not
    // depend on the drawing shown.
    drawing->setFixedSize(static_cast<int>(std::lround(e * 15)), static_cast<int>(std::lround(e * 11.25)));
    // The column is as wide as the drawing, so the material and quantity areas below line up with
    // it. setFixedSize() has already resized the label, hence width() is valid before anything is
    // shown.
    column->setFixedWidth(drawing->width());
    drawing->setAlignment(Qt::AlignCenter);
    drawing->setAutoFillBackground(true);
    // White comes from a palette of the label's own, and the colour scheme does not reach it: the
    // label is not among inputAreas.
    QPalette white = drawing->palette();
    white.setColor(QPalette::Window, Qt::white);
    drawing->setPalette(white);
    picture->addWidget(drawing, 0, 0);
    noDrawing = new QLabel(column);
    noDrawing->setObjectName(QStringLiteral("lbl_GFX"));
    noDrawing->setWordWrap(true);
    noDrawing->setAlignment(Qt::AlignCenter);
    noDrawing->setMaximumWidth(drawing->width() - static_cast<int>(e));
    noDrawing->hide();
    picture->addWidget(noDrawing, 0, 0, Qt::AlignHCenter | Qt::AlignBottom);
    layout->addLayout(picture);

    QFrame* material = inputArea(QStringLiteral("pic_Material"));
    material->setParent(column);
    auto* mat = new QVBoxLayout(material);
    matFav = new EntryBox(EntryBox::Kind::DropDown, material);
    matFav->setObjectName(QStringLiteral("sevText_MatFav"));
    comboOf(matFav)->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    comboOf(matFav)->setMinimumContentsLength(12);
    comboOf(matFav)->setMaxVisibleItems(5);
    matFav->findChild<QLabel*>(QStringLiteral("unit"))->hide();
    QObject::connect(matFav, &EntryBox::currentIndexChanged, q, [this](int index) {
        if (applying || index < 0) return;
        view.materialChosen(matFav->currentValue(), typed());
        apply();
    });
    mat->addWidget(matFav);
    rho = new EntryBox(EntryBox::Kind::Numeric, material);
    rho->setObjectName(QStringLiteral("sevText_Rho"));
    mat->addWidget(rho);
    matButton = new QPushButton(material);
    matButton->setObjectName(QStringLiteral("cmd_MatAuswahl"));
    QObject::connect(matButton, &QPushButton::clicked, q, [this] { emit q->materialSelectionRequested(); });
    mat->addWidget(matButton, 0, Qt::AlignRight);
    layout->addWidget(material);

    QFrame* choice = inputArea(QStringLiteral("pic_Anzahl"));
    choice->setParent(column);
    auto* qty = new QGridLayout(choice);
    quantity = new EntryBox(EntryBox::Kind::Numeric, choice);
    quantity->setObjectName(QStringLiteral("sevText_dAnzahl"));
    quantity->setAllowMinus(true);
    qty->addWidget(quantity, 0, 0);
    calcButton = new QPushButton(choice);
    calcButton->setObjectName(QStringLiteral("cmd_Berechnung_0"));
    calcButton->setDefault(false);
    calcButton->setAutoDefault(true); // Enter on the focused button calculates, as Space does
    // Both the mouse and Enter in a numeric entry end up here, the latter through click(), so both
    // show the pressed button.
    QObject::connect(calcButton, &QPushButton::clicked, q, [this] { calculateWithButton(); });
    qty->addWidget(calcButton, 0, 1, Qt::AlignBottom);
    // calculate and take into the parts list; the parts list without taking anything
    takeOverButton = new QPushButton(choice);
    takeOverButton->setObjectName(QStringLiteral("cmd_Berechnung_1"));
    QObject::connect(takeOverButton, &QPushButton::clicked, q, [this] { emit q->takeOverRequested(); });
    qty->addWidget(takeOverButton, 1, 0, 1, 2);
    partsListButton = new QPushButton(choice);
    partsListButton->setObjectName(QStringLiteral("cmd_Berechnung_2"));
    QObject::connect(partsListButton, &QPushButton::clicked, q, [this] { emit q->partsListRequested(); });
    qty->addWidget(partsListButton, 2, 0, 1, 2);
    qty->setColumnStretch(0, 1);
    qty->setColumnStretch(1, 1);
    layout->addWidget(choice);
    layout->addStretch(1);
    return column;
}

QWidget* CalcPanel::Impl::buildEntryColumn() {
    const double e = em();
    QFrame* area = inputArea(QStringLiteral("pic_Input"));
    area->setFixedWidth(static_cast<int>(std::lround(e * 14)));
    auto* layout = new QVBoxLayout(area);
    layout->setSpacing(static_cast<int>(std::lround(e * 0.25)));
    using units::UnitSelector;
    auto* unitRow = new QHBoxLayout;
    unitLInput = unitSelector(QStringLiteral("sevText_Unit_LInput"), UnitSelector::LInput);
    unitLInput1 = unitSelector(QStringLiteral("sevText_Unit_LInput1"), UnitSelector::LInput1);
    unitLInput2 = unitSelector(QStringLiteral("sevText_Unit_LInput2"), UnitSelector::LInput2);
    unitAInput = unitSelector(QStringLiteral("sevText_Unit_AInput"), UnitSelector::AInput);
    unitAInput2 = unitSelector(QStringLiteral("sevText_Unit_AInput2"), UnitSelector::AInput2);
    unitVInput = unitSelector(QStringLiteral("sevText_Unit_VInput"), UnitSelector::VInput);
    unitMInput = unitSelector(QStringLiteral("sevText_Unit_MInput"), UnitSelector::MInput);
    unitMInput2 = unitSelector(QStringLiteral("sevText_Unit_MInput2"), UnitSelector::MInput2);
    for (EntryBox* box : {unitLInput, unitLInput1, unitLInput2, unitAInput, unitAInput2, unitVInput,
                          unitMInput, unitMInput2}) {
        // unitSelector() made these as children of the panel. All eight share one row, and
        // applyLists() shows those that the current type uses, so the visible ones move together
        // at the left.
        box->setParent(area);
        unitRow->addWidget(box);
    }
    unitRow->addStretch(1);
    layout->addWidget(buildHeadPanel(area));
    layout->addLayout(unitRow);
    // the area calculator beside the area entries of the extra bodies
    areaCalcButtons[1] = new QToolButton(area);
    areaCalcButtons[1]->setObjectName(QStringLiteral("cmd_AreaCalc_1"));
    areaCalcButtons[1]->setIcon(icon(gfx() / "icons" / "btnAreaCalc.svg"));
    areaCalcButtons[1]->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    areaCalcButtons[1]->hide();
    QObject::connect(areaCalcButtons[1], &QToolButton::clicked, q,
                     [this] { emit q->areaCalculatorRequested(); });
    layout->addWidget(areaCalcButtons[1], 0, Qt::AlignLeft);

    sizeList = new EntryBox(EntryBox::Kind::DropDown, area);
    sizeList->setObjectName(QStringLiteral("sevText_GeoAuswahl"));
    comboOf(sizeList)->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    comboOf(sizeList)->setMinimumContentsLength(10);
    sizeList->findChild<QLabel*>(QStringLiteral("unit"))->hide();
    // The filter sits on the inner field because that has the keyboard focus and gets the keys.
    // sizeField is set first, as the panel's eventFilter() compares the watched object with it.
    sizeField = sizeList->field();
    sizeField->installEventFilter(q);
    QObject::connect(sizeList, &EntryBox::currentIndexChanged, q, [this](int index) {
        if (applying || index < 0) return;
        view.sizeChosen(sizeList->currentValue(), typed());
        apply();
    });
    layout->addWidget(sizeList);

    // The nine boxes are created once and start hidden; applyEntries() gives them caption, unit
    // and text and shows those the type uses. The index k goes to the view with the events, so it
    // has to match the place in entries.
    for (int k = 0; k < 9; ++k) {
        auto* box = new EntryBox(EntryBox::Kind::Numeric, area);
        box->setObjectName(name("sevText_dInput", k));
        captionOf(box)->setWordWrap(true);
        box->hide();
        QObject::connect(box, &EntryBox::focused, q, [this, k] {
            // Hiding a box that has the focus moves the focus on, so apply() can cause this report
            // itself.
            if (applying) return;
            view.entryFocused(k, typed());
            apply();
        });
        QObject::connect(box, &EntryBox::left, q, [this, k] {
            if (applying) return;
            view.entryLeft(k, typed());
            apply();
        });
        entries[static_cast<std::size_t>(k)] = box;
        layout->addWidget(box);
    }
    layout->addStretch(1);
    return area;
}

// The head panel of the table categories: the area calculator, favourites only, the favourite mark of the
// chosen size and the commercial weight with its mark.
QFrame* CalcPanel::Impl::buildHeadPanel(QWidget* parent) {
    const double e = em();
    headPanel = new QFrame(parent);
    headPanel->setObjectName(QStringLiteral("pic_Head_Input"));
    auto* row = new QHBoxLayout(headPanel);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(static_cast<int>(std::lround(e * 0.25)));
    const int iconSize = static_cast<int>(std::lround(e * 1.1));
    // Each call adds its button to the row, so the calls below fix the order from left to right. A
    // null iconFile leaves the button without a picture, as for cmd_HG, which gets its text from
    // applyTexts().
    auto button = [&](const QString& objectName, const char* iconFile, bool checkable) {
        auto* b = new QToolButton(headPanel);
        b->setObjectName(objectName);
        b->setCheckable(checkable);
        if (iconFile) {
            b->setIcon(icon(gfx() / "icons" / iconFile));
            b->setIconSize(QSize(iconSize, iconSize));
        }
        row->addWidget(b);
        return b;
    };
    areaCalcButtons[0] = button(QStringLiteral("cmd_AreaCalc_0"), "btnAreaCalc.svg", false);
    areaCalcButtons[0]->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QObject::connect(areaCalcButtons[0], &QToolButton::clicked, q,
                     [this] { emit q->areaCalculatorRequested(); });
    favouritesOnlyButton = button(QStringLiteral("cmd_ShowFavsOnly"), "favourite.svg", true);
    // toggled also comes from the setChecked() in apply(), so the guard is needed to keep a copied
    // state from being sent back to the view.
    QObject::connect(favouritesOnlyButton, &QToolButton::toggled, q, [this](bool on) {
        if (applying) return;
        view.favouritesOnlyToggled(on, typed());
        apply();
    });
    setFavouriteButton = button(QStringLiteral("cmd_SetFav"), "favourite.svg", false);
    // forward() does the same as the lambdas here for events that need nothing but the typed
    // texts: test the flag, call the view, copy the state.
    QObject::connect(setFavouriteButton, &QToolButton::clicked, q, forward(&app::CalcView::toggleFavourite));
    setFavouriteButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setFavouriteButton->setText(QStringLiteral("±"));
    hgButton = button(QStringLiteral("cmd_HG"), nullptr, true);
    QObject::connect(hgButton, &QToolButton::toggled, q, [this](bool on) {
        if (applying) return;
        view.hgToggled(on, typed());
        apply();
    });
    hgMark = new QLabel(headPanel);
    hgMark->setObjectName(QStringLiteral("img_HGW"));
    hgMark->setPixmap(icon(gfx() / "icons" / "hgw.svg").pixmap(QSize(iconSize, iconSize)));
    row->addWidget(hgMark);
    row->addStretch(1);
    return headPanel;
}

QWidget* CalcPanel::Impl::buildResultColumn() {
    const double e = em();
    auto* column = new QWidget(q);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(static_cast<int>(std::lround(e * 0.4)));
    using units::UnitSelector;

    auto resultField = [&](QWidget* parent, const QString& objectName) {
        auto* box = new EntryBox(EntryBox::Kind::Display, parent);
        box->setObjectName(objectName);
        return box;
    };
    // Lays out one quantity's two result fields with equal shares of the width and its unit
    // selector behind them. fields is a reference, so the member arrays that applyResults() writes
    // to are filled here.
    auto resultRow = [&](QFrame* area, std::array<EntryBox*, 2>& fields, const char* base, EntryBox* unit) {
        auto* row = new QHBoxLayout(area);
        for (int k = 0; k < 2; ++k) {
            fields[static_cast<std::size_t>(k)] = resultField(area, name(base, k));
            row->addWidget(fields[static_cast<std::size_t>(k)], 1);
        }
        unit->setParent(area);
        row->addWidget(unit);
    };

    const int m = static_cast<int>(std::lround(e * 0.2));
    const int iconSize = static_cast<int>(std::lround(e * 1.2));
    auto toggle = [&](QWidget* parent, const QString& objectName, const char* iconFile) {
        auto* button = new QToolButton(parent);
        button->setObjectName(objectName);
        button->setCheckable(true);
        button->setIcon(icon(gfx() / "icons" / iconFile));
        button->setIconSize(QSize(iconSize, iconSize));
        return button;
    };

    // Whether the surface goes into the parts list's total (marked by the surface picture), and the
    // switch between the surface and the volume results
    QFrame* avArea = inputArea(QStringLiteral("pic_AV"));
    avArea->setParent(column);
    auto* avRow = new QHBoxLayout(avArea);
    avRow->setContentsMargins(m, m, m, m);
    checkSurface = new EntryBox(EntryBox::Kind::Check, avArea);
    checkSurface->setObjectName(QStringLiteral("sevText_Check_Surface"));
    avRow->addWidget(checkSurface);
    picSurface = new QLabel(avArea);
    picSurface->setObjectName(QStringLiteral("pic_Surface"));
    picSurface->setPixmap(icon(gfx() / "icons" / "btnAreaCalc.svg").pixmap(QSize(iconSize, iconSize)));
    picSurface->setFixedSize(iconSize, iconSize);
    picSurface->hide();
    avRow->addWidget(picSurface);
    QObject::connect(checkSurface, &EntryBox::toggled, q, [this](bool on) {
        if (applying) return;
        view.setSurfaceChecked(on, typed());
        apply();
    });
    avRow->addStretch(1);
    // Place 0 is the surface and place 1 the volume, for the icons, avButtons, the tool tips and
    // the k == 0 in the handler.
    const char* avIcons[] = {"btnAreaCalc.svg", "cat_1.svg"};
    for (int k = 0; k < 2; ++k) {
        QToolButton* button = toggle(avArea, name("cmd_Ansicht_AV", k), avIcons[k]);
        avButtons[static_cast<std::size_t>(k)] = button;
        avRow->addWidget(button);
        QObject::connect(button, &QToolButton::clicked, q, [this, k] {
            view.showSurfaceView(k == 0, typed());
            apply();
        });
    }
    layout->addWidget(avArea);

    avStack = new QStackedWidget(column);
    avStack->setObjectName(QStringLiteral("pic_AVStack"));
    picArea = inputArea(QStringLiteral("pic_Area"));
    picVolumen = inputArea(QStringLiteral("pic_Volumen"));
    unitAResults = unitSelector(QStringLiteral("sevText_Unit_AResults"), UnitSelector::AResults);
    unitVResults = unitSelector(QStringLiteral("sevText_Unit_VResults"), UnitSelector::VResults);
    resultRow(picArea, aResult, "sevText_AResult", unitAResults);
    resultRow(picVolumen, vResult, "sevText_VResult", unitVResults);
    avStack->addWidget(picArea);
    avStack->addWidget(picVolumen);
    layout->addWidget(avStack);

    picMasse = inputArea(QStringLiteral("pic_Masse"));
    picMasse->setParent(column);
    unitMResults = unitSelector(QStringLiteral("sevText_Unit_MResults"), UnitSelector::MResults);
    resultRow(picMasse, mResult, "sevText_MResult", unitMResults);
    layout->addWidget(picMasse);

    // The view switch: description, price or results grid
    QFrame* viewArea = inputArea(QStringLiteral("pic_Ansicht"));
    viewArea->setParent(column);
    auto* viewRow = new QHBoxLayout(viewArea);
    viewRow->setContentsMargins(m, m, m, m);
    // The order is that of the ResultsPanel values the handler casts k to and of the pages added
    // to viewStack below; a new panel needs the same place in all of them.
    const char* viewIcons[] = {"btnProjectInfo.svg", "view_price.svg", "btnPartsList.svg"};
    for (int k = 0; k < 3; ++k) {
        QToolButton* button = toggle(viewArea, name("cmd_Ansicht", k), viewIcons[k]);
        viewButtons[static_cast<std::size_t>(k)] = button;
        viewRow->addWidget(button);
        QObject::connect(button, &QToolButton::clicked, q, [this, k] {
            view.showPanel(static_cast<app::ResultsPanel>(k), typed());
            apply();
        });
    }
    viewRow->addStretch(1);
    layout->addWidget(viewArea);

    viewStack = new QStackedWidget(column);
    viewStack->setObjectName(QStringLiteral("pic_ViewStack"));
    viewStack->addWidget(buildDescriptionPanel());
    viewStack->addWidget(buildPricePanel());
    viewStack->addWidget(buildResultsPanel());
    layout->addWidget(viewStack, 1);
    // as wide as the results grid needs
    const int gridWidth = grid->minimumWidth() +
                          2 * grid->parentWidget()->layout()->contentsMargins().left() +
                          2 * picResults->frameWidth();
    // gridWidth is what the grid needs with its columns at their nominal widths, plus the margins
    // and frame around it, so buildResultsPanel() has to have run. The column takes that or 26
    // line heights, whichever is more: with gridWidth 400 and a line height of 16 it is 416 wide.
    column->setFixedWidth(std::max(gridWidth, static_cast<int>(std::lround(e * 26))));
    // The spare room goes to the grid's columns: in that example the grid is 16 pixels wider than
    // its minimum. Its own frame and the permanent scroll bar are taken off, and applyResults()
    // shares out the rest.
    gridColumnsWidth = grid->minimumWidth() + column->width() - gridWidth - 2 * grid->frameWidth() -
                       grid->verticalScrollBar()->sizeHint().width();
    return column;
}

// The picture beside a store button that says the typed value differs from the family table's.
static QLabel* attentionMark(QWidget* parent, const QString& objectName, const QIcon& picture, int size) {
    auto* mark = new QLabel(parent);
    mark->setObjectName(objectName);
    mark->setPixmap(picture.pixmap(QSize(size, size)));
    mark->hide();
    return mark;
}

QFrame* CalcPanel::Impl::buildDescriptionPanel() {
    picDescription = inputArea(QStringLiteral("pic_Description"));
    // Here grid is the layout of this panel and hides the member grid, which is the results table.
    auto* grid = new QGridLayout(picDescription);
    position = new EntryBox(EntryBox::Kind::Text, picDescription);
    position->setObjectName(QStringLiteral("sevText_Pos"));
    grid->addWidget(position, 0, 0);
    for (int k = 0; k < 4; ++k) {
        // the remarks take several lines
        auto* box = new EntryBox(k == 3 ? EntryBox::Kind::MultiLine : EntryBox::Kind::Text, picDescription);
        box->setObjectName(name("sevText_sInput", k));
        sInput[static_cast<std::size_t>(k)] = box;
    }
    grid->addWidget(sInput[0], 0, 1);
    grid->addWidget(sInput[1], 1, 0, 1, 2);
    grid->addWidget(sInput[2], 2, 0);
    // Reported on editing, so the store button and the attention mark follow the typed text. The
    // texts that apply() puts into the box are kept out by forward().
    QObject::connect(sInput[2], &EntryBox::edited, q, forward(&app::CalcView::erpEdited));
    auto* erpRow = new QHBoxLayout;
    setErpButton = new QPushButton(picDescription);
    setErpButton->setObjectName(QStringLiteral("cmd_SetERP"));
    setErpButton->hide();
    QObject::connect(setErpButton, &QPushButton::clicked, q, forward(&app::CalcView::storeErp));
    erpRow->addWidget(setErpButton);
    erpAttention =
        attentionMark(picDescription, QStringLiteral("img_ERP_Attention"),
                      icon(gfx() / "icons" / "attention.svg"), static_cast<int>(std::lround(em())));
    erpRow->addWidget(erpAttention);
    erpRow->addStretch(1);
    grid->addLayout(erpRow, 2, 1, Qt::AlignBottom | Qt::AlignLeft);
    grid->addWidget(sInput[3], 3, 0, 1, 2);
    sInput[3]->field()->setMaximumHeight(static_cast<int>(std::lround(em() * 4.5)));
    grid->setRowStretch(4, 1);
    for (EntryBox* box : {position, sInput[0], sInput[1], sInput[2], sInput[3]})
        box->findChild<QLabel*>(QStringLiteral("unit"))->hide();
    return picDescription;
}

QFrame* CalcPanel::Impl::buildPricePanel() {
    picPrice = inputArea(QStringLiteral("pic_Price"));
    auto* grid = new QGridLayout(picPrice);
    priceInput = new EntryBox(EntryBox::Kind::Numeric, picPrice);
    priceInput->setObjectName(QStringLiteral("sevText_dPriceInput"));
    grid->addWidget(priceInput, 0, 0);
    QObject::connect(priceInput, &EntryBox::edited, q, forward(&app::CalcView::priceEdited));
    // Leaving the box is an event of its own beside editing, so the view can tell a price in the
    // making from a finished one.
    QObject::connect(priceInput, &EntryBox::left, q, forward(&app::CalcView::priceLeft));
    unitPrice = new EntryBox(EntryBox::Kind::DropDown, picPrice);
    unitPrice->setObjectName(QStringLiteral("sevText_Unit_Price"));
    unitPrice->setColumns({850, 3700});
    comboOf(unitPrice)->setMaxVisibleItems(5);
    comboOf(unitPrice)->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    comboOf(unitPrice)->setMinimumContentsLength(7);
    unitPrice->findChild<QLabel*>(QStringLiteral("unit"))->hide();
    QObject::connect(unitPrice, &EntryBox::currentIndexChanged, q, [this](int index) {
        // Unlike in the other lists an index below 0 is passed on, as a choice of no unit. That
        // makes the guard matter more: clearing the list in fillList() must not arrive as such a
        // choice.
        if (applying) return;
        view.priceUnitChosen(index < 0 ? std::nullopt : std::optional<int>(unitPrice->currentValue()),
                             typed());
        apply();
    });
    grid->addWidget(unitPrice, 0, 1);
    auto* priceRow = new QHBoxLayout;
    setPriceButton = new QPushButton(picPrice);
    setPriceButton->setObjectName(QStringLiteral("cmd_SetPrice"));
    setPriceButton->hide();
    QObject::connect(setPriceButton, &QPushButton::clicked, q, forward(&app::CalcView::storePrice));
    priceRow->addWidget(setPriceButton);
    priceAttention =
        attentionMark(picPrice, QStringLiteral("img_Price_Attention"),
                      icon(gfx() / "icons" / "attention.svg"), static_cast<int>(std::lround(em())));
    priceRow->addWidget(priceAttention);
    grid->addLayout(priceRow, 0, 2, Qt::AlignBottom);

    for (int k = 0; k < 2; ++k) {
        auto* box = new EntryBox(EntryBox::Kind::Display, picPrice);
        box->setObjectName(name("sevText_PResult", k));
        pResult[static_cast<std::size_t>(k)] = box;
        grid->addWidget(box, 1, k);
    }
    // In unitBoxes like the other selectors, so applyLists() fills it; its caption is set apart
    // from theirs in applyTexts().
    unitPResults = unitSelector(QStringLiteral("sevText_Unit_PResults"), units::UnitSelector::PResults);
    unitPResults->setParent(picPrice);
    grid->addWidget(unitPResults, 1, 2);

    dateGP = new EntryBox(EntryBox::Kind::Display, picPrice);
    dateGP->setObjectName(QStringLiteral("sevText_dDateGP"));
    dateGP->hide();
    grid->addWidget(dateGP, 2, 0);
    dateCashExchange = new EntryBox(EntryBox::Kind::Display, picPrice);
    dateCashExchange->setObjectName(QStringLiteral("sevText_dDateCashExchange"));
    grid->addWidget(dateCashExchange, 2, 1);
    setCashExchangeButton = new QPushButton(picPrice);
    setCashExchangeButton->setObjectName(QStringLiteral("cmd_SetCashExchange"));
    QObject::connect(setCashExchangeButton, &QPushButton::clicked, q,
                     [this] { emit q->exchangeRatesRequested(); });
    grid->addWidget(setCashExchangeButton, 2, 2, Qt::AlignBottom);
    for (EntryBox* box : {dateGP, dateCashExchange})
        box->findChild<QLabel*>(QStringLiteral("unit"))->hide();
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return picPrice;
}

QFrame* CalcPanel::Impl::buildResultsPanel() {
    picResults = inputArea(QStringLiteral("pic_Results"));
    auto* layout = new QVBoxLayout(picResults);
    const int m = static_cast<int>(std::lround(em() * 0.2));
    layout->setContentsMargins(m, m, m, m);
    grid = new QTableWidget(0, 3, picResults);
    grid->setObjectName(QStringLiteral("sevGrid_Results"));
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    // No focus, no selection and no editing: the grid is for reading, and Tab passes it by.
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setWordWrap(true);
    // The widths are computed in applyResults(), so the header must not stretch a column on its
    // own.
    grid->horizontalHeader()->setStretchLastSection(false);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 4);
    const int dpi = q->logicalDpiX();
    const int widths[] = {3500, 1350, 600};
    // Starts with what the columns cannot use, the frame on both sides and the scroll bar. At 96
    // dpi the columns add about 233, 90 and 40 pixels.
    int total = 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < 3; ++c) {
        grid->setColumnWidth(c, base::twipsToPixels(widths[c], dpi));
        total += base::twipsToPixels(widths[c], dpi);
    }
    grid->setMinimumWidth(total);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The vertical bar stays visible so that its width is a constant part of the sum above;
    // otherwise the room for the columns would change with the number of rows. The horizontal bar
    // is off, as the description column gives way when the others need more.
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(grid);
    return picResults;
}

// Sets the order of the Tab key by hand, since it would otherwise follow the order in which the
// widgets were created. The inner fields are chained, not the boxes, because they take the focus.
void CalcPanel::Impl::setTabOrder() {
    std::vector<QWidget*> order;
    for (EntryBox* box : {unitLInput, unitLInput1, unitLInput2, unitAInput, unitAInput2, unitVInput,
                          unitMInput, unitMInput2, sizeList})
        order.push_back(box->field());
    // Hidden and inactive entries stay in the chain; Qt skips them while they are hidden or have
    // no tab stop.
    for (EntryBox* box : entries)
        order.push_back(box->field());
    for (QWidget* w : std::initializer_list<QWidget*>{
             matFav->field(), rho->field(), matButton, quantity->field(), calcButton, takeOverButton,
             partsListButton, unitAResults->field(), unitVResults->field(), unitMResults->field(),
             checkSurface->field(), position->field()})
        order.push_back(w);
    for (EntryBox* box : sInput)
        order.push_back(box->field());
    for (QWidget* w :
         std::initializer_list<QWidget*>{priceInput->field(), unitPrice->field(), unitPResults->field()})
        order.push_back(w);
    // Links each field to the one before it: fields A, B, C need the calls (A, B) and (B, C).
    for (std::size_t k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);
}

void CalcPanel::Impl::fillList(EntryBox* box, const app::ListView& list) {
    // Clearing and adding rows changes the current index and is reported, so this runs inside
    // apply() while the handlers are held off.
    box->clearItems();
    for (const app::ListItem& item : list.items) {
        QStringList cells;
        for (const std::string& cell : item.cells)
            cells << QString::fromStdString(cell);
        // The value is what currentValue() gives back and what the handlers send to the view, so a
        // row is known by it and not by its place in the list.
        box->addRow(cells, item.value, item.icon.empty() ? QIcon() : icon(item.icon));
    }
    box->fitColumns();
    // After the rows, because a combo box selects its first row as soon as one is added to an
    // empty list. An index of -1 leaves nothing selected.
    box->setCurrentIndex(list.current);
}

// Sets the captions and tool tips that depend on the language alone. What also depends on the body
// or the units, such as the entries' captions, comes with the state through apply(), so a language
// change needs both.
void CalcPanel::Impl::applyTexts() {
    using T = TextTable;
    calcButton->setText(text(T::txtMainButton, 1));
    calcButton->setToolTip(text(T::txtMainButton, 1));
    takeOverButton->setText(text(T::txtMainButton, 2));
    takeOverButton->setToolTip(text(T::txtMainButton, 2));
    partsListButton->setText(text(T::txtMainButton, 3));
    partsListButton->setToolTip(text(T::txtMainButton, 3));
    partsListIcon->setToolTip(text(T::txtMainButton, 3));
    matButton->setText(text(T::txtMainButton, 4));
    matButton->setToolTip(text(T::txtMainButton, 4));
    setErpButton->setText(text(T::txtMainButton, 5));
    setErpButton->setToolTip(text(T::txtMainButton, 5));
    setPriceButton->setText(text(T::txtMainButton, 6));
    setPriceButton->setToolTip(text(T::txtMainButton, 6));
    for (QToolButton* button : areaCalcButtons) {
        if (!button) continue;
        button->setText(text(T::txtMainButton, 7));
        button->setToolTip(text(T::txtBarCalc, 10));
    }
    hgButton->setText(text(T::txtMainButton, 24));
    hgButton->setToolTip(text(T::txtMainButton, 25));
    favouritesOnlyButton->setToolTip(text(T::txtMainButton, 26));
    setFavouriteButton->setToolTip(text(T::txtMainButton, 27));
    erpAttention->setToolTip(text(T::txtMainField, 27));
    priceAttention->setToolTip(text(T::txtMainField, 28));
    hgMark->setToolTip(text(T::txtMainField, 31));
    // Runs of texts follow the order of the widgets: 8 to 10 for the three views, 14 to 21 for the
    // categories, 28 and 29 for the surface and volume switch.
    for (int k = 0; k < 3; ++k)
        viewButtons[static_cast<std::size_t>(k)]->setToolTip(text(T::txtMainButton, 8 + k));
    wizardButton->setText(text(T::txtMainButton, 11));
    wizardButton->setToolTip(text(T::txtMainButton, 12));
    setCashExchangeButton->setText(text(T::txtMainButton, 13));
    setCashExchangeButton->setToolTip(text(T::txtMainButton, 13));
    for (int k = 0; k < 8; ++k)
        categoryButtons[static_cast<std::size_t>(k)]->setToolTip(text(T::txtMainButton, 14 + k));
    for (int k = 0; k < 2; ++k)
        avButtons[static_cast<std::size_t>(k)]->setToolTip(text(T::txtMainButton, 28 + k));

    position->setCaption(text(T::txtMainField, 1));
    for (int k = 0; k < 4; ++k)
        sInput[static_cast<std::size_t>(k)]->setCaption(text(T::txtMainField, 2 + k));
    priceInput->setCaption(text(T::txtMainField, 6));
    unitPResults->setCaption(text(T::txtMainField, 7));
    pResult[0]->setCaption(text(T::txtMainField, 8));
    pResult[1]->setCaption(text(T::txtMainField, 9));
    matFav->setCaption(text(T::txtMainField, 10));
    rho->setCaption(text(T::txtMainField, 11));
    // The currency selector is left out, as it has its own caption from text 7 above.
    for (const UnitBox& u : unitBoxes)
        if (u.selector != units::UnitSelector::PResults) u.box->setCaption(text(T::txtMainField, 12));
    unitPrice->setCaption(text(T::txtMainField, 12));
    vResult[0]->setCaption(text(T::txtMainField, 13));
    vResult[1]->setCaption(text(T::txtMainField, 14));
    mResult[0]->setCaption(text(T::txtMainField, 15));
    mResult[1]->setCaption(text(T::txtMainField, 16));
    sizeList->setCaption(text(T::txtMainField, 17));
    quantity->setCaption(text(T::txtMainField, 18));
    noDrawing->setText(text(T::txtMainField, 26));
    dateGP->setCaption(text(T::txtMainField, 29));
    tipLabel->setText(text(T::txtMainField, 30));
    checkSurface->setCaption(text(T::txtMainField, 32) + QLatin1Char(' '));
    aResult[0]->setCaption(text(T::txtMainField, 33));
    aResult[1]->setCaption(text(T::txtMainField, 34));
    dateCashExchange->setCaption(text(T::txtMainField, 35));
    grid->setHorizontalHeaderLabels(
        {text(T::txtResultHead, 0), text(T::txtResultHead, 1), text(T::txtResultHead, 2)});
}

void CalcPanel::Impl::fixSize() {
    // The panel has one size for every type: measure it with the entry area of the type that needs the
    // most, as many entries as the longest input list, each with the longest caption of any type, whatever
    // the current type shows.
    int most = 3;
    // The widest in pixels, not in characters: with a proportional font "WWW" can need more room
    // than "iiiii".
    std::string longest;
    const engine::Descriptions descriptions = ws.descriptions();
    const QFontMetrics metrics(entries[0]->font());
    for (int category = 0; category < base::kCategoryCount; ++category) {
        const engine::BodyDescription* description = descriptions.of(category);
        if (!description) continue; // the formula categories have descriptions
        for (const auto& type : description->types) {
            most = std::max(most, static_cast<int>(type.inputs.size()));
            for (const auto& line : type.inputs) {
                const std::string caption = engine::entryCaption(line);
                if (metrics.horizontalAdvance(QString::fromStdString(caption)) >
                    metrics.horizontalAdvance(QString::fromStdString(longest)))
                    longest = caption;
            }
        }
    }
    most = std::min(most, static_cast<int>(entries.size()));
    struct Kept {
        bool hidden;
        QString caption;
    };
    std::vector<Kept> kept;
    for (int k = 0; k < static_cast<int>(entries.size()); ++k) {
        EntryBox* box = entries[static_cast<std::size_t>(k)];
        // isHidden() tells whether the box itself was hidden. isVisible() would be false for every
        // box while the window is not yet shown, as it is when the constructor calls this.
        kept.push_back({box->isHidden(), box->caption()});
        // From here the panel is set up for measuring: with most at 6, boxes 0 to 5 are shown, and
        // the longest caption goes into every box.
        box->setVisible(k < most);
        box->setCaption(QString::fromStdString(longest));
    }
    // the entry area of a prismatic or solid body: one unit selector, no size list; the result column
    // with its surface switch
    std::vector<std::pair<QWidget*, bool>> shown{{sizeList, false}, {unitLInput, true}};
    for (EntryBox* box :
         {unitLInput1, unitLInput2, unitAInput, unitAInput2, unitVInput, unitMInput, unitMInput2})
        shown.emplace_back(box, false);
    shown.emplace_back(avButtons[0]->parentWidget(), true);
    std::vector<bool> wasHidden;
    for (auto& [widget, visible] : shown) {
        wasHidden.push_back(widget->isHidden());
        widget->setVisible(visible);
    }
    // The type caption wraps within the height of the category buttons; its own guess of a wrapped
    // height would make the panel depend on the caption shown while measuring.
    const QString caption = typeCaption->text();
    typeCaption->clear();
    q->setMinimumSize(0, 0);
    q->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // every layout forgets the sizes it cached for the widgets as they were shown before
    for (QWidget* widget : q->findChildren<QWidget*>())
        widget->updateGeometry();
    for (QLayout* layout : q->findChildren<QLayout*>())
        layout->invalidate();
    q->layout()->invalidate();
    // Done at once instead of waiting for the event loop, because the size hint is read in the
    // next line.
    q->layout()->activate();
    const QSize size = q->sizeHint();
    for (std::size_t k = 0; k < entries.size(); ++k) {
        entries[k]->setCaption(kept[k].caption);
        entries[k]->setVisible(!kept[k].hidden);
    }
    for (std::size_t k = 0; k < shown.size(); ++k)
        shown[k].first->setVisible(!wasHidden[k]);
    typeCaption->setText(caption);
    // Fixed after captions and visibility are as before, so the panel keeps this size for
    // whichever type is shown.
    q->setFixedSize(size);
}

void CalcPanel::Impl::applyColours() {
    QPalette dark = q->palette();
    dark.setColor(QPalette::Window, kPanelColour);
    // Child widgets take over the dark window colour unless they have set one of their own.
    q->setPalette(dark);
    for (QLabel* label : {typeCaption}) {
        QPalette light = label->palette();
        light.setColor(QPalette::WindowText, kPanelTextColour);
        label->setPalette(light);
    }
    // A stored number outside 0 to 5 falls to the nearest scheme: -1 becomes 0 and 9 becomes 5.
    const QColor input = kSchemeColours[static_cast<std::size_t>(std::clamp(colourScheme, 0, 5))];
    // Works on the areas built so far, so it has to run after build().
    for (QFrame* area : inputAreas) {
        QPalette palette = area->palette();
        palette.setColor(QPalette::Window, input);
        palette.setColor(QPalette::WindowText, QColor(0, 17, 31));
        area->setPalette(palette);
    }
}

} // namespace ponderix::forms
