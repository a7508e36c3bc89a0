/*
 * Shows the material list as a dialog and forwards what the user does to the selection view
 * `view_`, which holds the state and decides what follows. Menu entries, tool buttons and push
 * buttons arrive as string keys in command(), and perform() carries out the action the view
 * returns. After a change in the view, applyState() copies its state back into the widgets, with
 * `applying_` set so that the widgets' signals don't feed that copy back in. The view outlives the
 * dialog, which is how run() can read the applied material after the window has closed. Size and
 * maximised state go to ws_.settings in twips, independent of the screen's resolution.
 */
#include "app/forms/frm_KTR_MaterialAuswahl.h"

#include "app/CalcView.h"
#include "app/MaterialEditor.h"
#include "app/Workspace.h"
#include "app/forms/FormText.h"
#include "app/forms/frm_KTR_MaterialEdit.h"
#include "base/Twips.h"
#include "widgets/EntryBox.h"
#include "widgets/GridModel.h"
#include "widgets/KeyedBars.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace ponderix::forms {

namespace {

// The smallest size of the dialog, twips.
constexpr int kMinWidthTwips = 12555;
constexpr int kMinHeightTwips = 8370;

// The boxes of the search mode in use and of the other one.
const QColor kActiveBox(240, 240, 245);
const QColor kInactiveBox(217, 218, 227);

struct MenuSpec {
    const char* key;
    std::vector<const char*> entries; // nullptr: a separator
};

// The strings are more than labels: build() registers the entries under them, command() hands them
// to the view, and applyTexts() and applyState() look up captions and enabled states by them. A
// key changed here must change in the view's state too, otherwise the entry gets neither caption
// nor state.
const MenuSpec kMenus[] = {
    {"mnuMat", {"mnuMatApply", nullptr, "mnuMatExit"}},
    {"mnuRec", {"mnuRecAdd", "mnuRecCopy", "mnuRecEdit", nullptr, "mnuRecDel"}},
    {"mnuView",
     {"mnuViewAll", nullptr, "mnuView1", "mnuView2", "mnuView3", "mnuView4", "mnuView5", "mnuView6",
      "mnuView7", nullptr, "mnuViewSearchResult"}},
    {"mnuHelp", {"mnuHelpContents"}},
};

// Keys starting with "btnView" are treated specially in build(), as is their length: eight
// characters select a class icon. nullptr makes a separator.
const char* const kToolBar[] = {
    "btnExit",
    "btnApply",
    nullptr,
    "btnRecAdd",
    "btnRecCopy",
    "btnRecEdit",
    "btnRecDel",
    nullptr,
    "btnViewAll",
    "btnView1",
    "btnView2",
    "btnView3",
    "btnView4",
    "btnView5",
    "btnView6",
    "btnView7",
    "btnViewSearchResult",
    nullptr,
    "btnHelp",
};

} // namespace

// The order matters: build() creates the widgets the apply functions write to, and view_.open()
// comes before the state is read for texts, columns and rows. `sized_` stays false until the
// stored geometry is in place, so resizeEvent() and changeEvent() can't overwrite the settings
// while they are still being applied.
frm_KTR_MaterialAuswahl::frm_KTR_MaterialAuswahl(app::Workspace& ws, app::MaterialSelection& selection,
                                                 base::Asker& asker, QWidget* parent)
    : QDialog(parent), ws_(ws), view_(selection), asker_(asker) {
    setObjectName(QStringLiteral("frm_KTR_MaterialAuswahl"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setSizeGripEnabled(true);
    build();
    view_.open(asker_);
    applyTexts();
    applyColumns();
    applyState();

    // At 96 dots per inch a pixel is 15 twips, so the minimum is 12555 / 15 = 837 by 8370 / 15 =
    // 558 pixels. A stored size below that, zero included, is raised to the minimum.
    setMinimumSize(px(kMinWidthTwips), px(kMinHeightTwips));
    resize(std::max(px(ws_.settings.matwidth), minimumWidth()),
           std::max(px(ws_.settings.matheight), minimumHeight()));
    // The normal size is set first, so that leaving the maximised state returns to it.
    if (ws_.settings.matmax) setWindowState(windowState() | Qt::WindowMaximized);
    sized_ = true;
    searchText_->field()->setFocus();
}

// The result of exec() is ignored: what counts is the material the selection reports as applied,
// however the dialog was closed.
int frm_KTR_MaterialAuswahl::run(QWidget* parent, app::Workspace& ws, app::MaterialSelection& selection,
                                 base::Asker& asker) {
    frm_KTR_MaterialAuswahl dialog(ws, selection, asker, parent);
    dialog.exec();
    return selection.appliedMaterial();
}

// Falls back to 96 dots per inch when no screen is known, as twipsOf() does; the two must use the
// same resolution, or a stored size would drift with each opening.
int frm_KTR_MaterialAuswahl::px(int twips) const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return base::twipsToPixels(twips, s ? s->logicalDotsPerInch() : 96.0);
}

// The inverse of px(), for values that go into the settings or the view: 837 pixels at 96 dots per
// inch become 12555 twips.
int frm_KTR_MaterialAuswahl::twipsOf(int pixels) const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return base::pixelsToTwips(pixels, s ? s->logicalDotsPerInch() : 96.0);
}

// Runs once, from the constructor, and leaves the captions empty for applyTexts(). Objects are
// parented to the dialog or to a widget inside it, so Qt deletes them along with it.
void frm_KTR_MaterialAuswahl::build() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    menu_ = new widgets::KeyedMenuBar(this);
    menu_->setObjectName(QStringLiteral("Coolbar1"));
    for (const MenuSpec& spec : kMenus) {
        QMenu* menu = menu_->addKeyedMenu(spec.key);
        for (const char* key : spec.entries) {
            if (key)
                menu_->addEntry(menu, key);
            else
                menu_->addSeparatorEntry(menu);
        }
    }
    if (QAction* help = menu_->entry(QStringLiteral("mnuHelpContents"))) help->setShortcut(Qt::Key_F1);
    connect(menu_, &widgets::KeyedMenuBar::command, this, &frm_KTR_MaterialAuswahl::command);
    layout->setMenuBar(menu_);

    bar_ = new widgets::KeyedToolBar(QStringLiteral("Coolbar2"), this);
    const auto icons = ws_.folders.programFolder / "gfx" / "icons";
    for (const char* key : kToolBar) {
        if (!key) {
            bar_->addSeparatorItem();
            continue;
        }
        const std::string name(key);
        const bool viewButton = name.rfind("btnView", 0) == 0;
        // "btnView3" has eight characters, so its icon is "class_3.svg"; "btnViewAll" is longer
        // and keeps its own name, "btnViewAll.svg".
        const std::string file = name.size() == 8 && viewButton ? "class_" + name.substr(7) : name;
        bar_->addButton(key, QIcon(qs((icons / (file + ".svg")).string())), viewButton);
    }
    connect(bar_, &widgets::KeyedToolBar::command, this, &frm_KTR_MaterialAuswahl::command);
    layout->addWidget(bar_);

    auto* body = new QWidget(this);
    auto* content = new QVBoxLayout(body);
    heading_ = new QLabel(body);
    QFont headingFont = heading_->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.2);
    heading_->setFont(headingFont);
    content->addWidget(heading_);

    // The search: a radio button per mode in front of its boxes, the search button at the right.
    auto* searchRow = new QHBoxLayout;
    textMode_ = new QRadioButton(body);
    textMode_->setObjectName(QStringLiteral("pic_Opt_0"));
    searchText_ = new widgets::EntryBox(widgets::EntryBox::Kind::Text, body);
    searchText_->setObjectName(QStringLiteral("sevText_sInput"));
    densityMode_ = new QRadioButton(body);
    densityMode_->setObjectName(QStringLiteral("pic_Opt_1"));
    from_ = new widgets::EntryBox(widgets::EntryBox::Kind::Numeric, body);
    from_->setObjectName(QStringLiteral("sevText_dInput_0"));
    to_ = new widgets::EntryBox(widgets::EntryBox::Kind::Numeric, body);
    to_->setObjectName(QStringLiteral("sevText_dInput_1"));
    search_ = new QPushButton(body);
    search_->setObjectName(QStringLiteral("cmd_Search"));
    searchRow->addWidget(textMode_, 0, Qt::AlignBottom);
    searchRow->addWidget(searchText_, 3);
    searchRow->addSpacing(12);
    searchRow->addWidget(densityMode_, 0, Qt::AlignBottom);
    searchRow->addWidget(from_, 1);
    searchRow->addWidget(to_, 1);
    searchRow->addWidget(search_, 0, Qt::AlignBottom);
    content->addLayout(searchRow);

    viewText_ = new QLabel(body);
    viewText_->setObjectName(QStringLiteral("lbl_View"));
    content->addWidget(viewText_);

    model_ = new widgets::GridModel(this);
    std::vector<QIcon> classIcons;
    // Classes count from 1 but the vector from 0: the icon of class k is at index k - 1.
    for (int k = 1; k <= app::kMaterialClasses; ++k)
        classIcons.emplace_back(qs(app::materialClassIcon(ws_.folders.programFolder / "gfx", k).string()));
    model_->setIcons(std::move(classIcons));
    grid_ = new QTableView(body);
    grid_->setObjectName(QStringLiteral("sevGrid_Material"));
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The view knows one selected material, so the grid must not offer more than one row.
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setAlternatingRowColors(true);
    grid_->setWordWrap(false);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    grid_->horizontalHeader()->setSectionsClickable(true);
    grid_->horizontalHeader()->setHighlightSections(false);
    grid_->horizontalHeader()->setStretchLastSection(true);
    content->addWidget(grid_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    apply_ = new QPushButton(body);
    apply_->setObjectName(QStringLiteral("cmd_Apply"));
    exit_ = new QPushButton(body);
    exit_->setObjectName(QStringLiteral("cmd_Exit"));
    buttons->addWidget(apply_);
    buttons->addWidget(exit_);
    content->addLayout(buttons);
    layout->addWidget(body, 1);

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("pic_StatusBar"));
    status->setSizeGripEnabled(false);
    for (int i = 0; i < 4; ++i) {
        status_[i] = new QLabel(status);
        status_[i]->setObjectName(QStringLiteral("lbl_SB_%1").arg(i));
        // Selection and count share the free width 2 to 1 at the left; date and time are permanent
        // widgets and stay at the right edge.
        if (i < 2)
            status->addWidget(status_[i], i == 0 ? 2 : 1);
        else
            status->addPermanentWidget(status_[i]);
    }
    layout->addWidget(status);

    clock_ = new QTimer(this);
    clock_->setInterval(1000);
    // Only the two clock labels are refreshed. A full applyState() here would set the grid's rows
    // again every second.
    connect(clock_, &QTimer::timeout, this, [this] {
        view_.tick();
        status_[2]->setText(qs(view_.state().date));
        status_[3]->setText(qs(view_.state().time));
    });
    clock_->start();

    // Events
    connect(search_, &QPushButton::clicked, this, [this] { command(QStringLiteral("cmd_Search")); });
    connect(apply_, &QPushButton::clicked, this, [this] { command(QStringLiteral("cmd_Apply")); });
    connect(exit_, &QPushButton::clicked, this, [this] { command(QStringLiteral("cmd_Exit")); });
    // The typed texts go along because applyState() then writes the view's texts back into the
    // boxes; input the view hadn't received would be lost. The connections below copy this lambda,
    // so it stays usable after build() returns.
    const auto focusMode = [this](app::MaterialSearchMode mode) {
        if (applying_) return;
        view_.boxFocused(mode, typed());
        applyState();
    };
    connect(searchText_, &widgets::EntryBox::focused, this,
            [focusMode] { focusMode(app::MaterialSearchMode::Text); });
    connect(from_, &widgets::EntryBox::focused, this,
            [focusMode] { focusMode(app::MaterialSearchMode::Density); });
    connect(to_, &widgets::EntryBox::focused, this,
            [focusMode] { focusMode(app::MaterialSearchMode::Density); });
    // `fromBox` tells the view which limit was left. If the view changes the text in response,
    // applyState() puts the new one into the box.
    const auto densityLeft = [this](bool fromBox) {
        if (applying_) return;
        view_.densityLeft(fromBox, typed());
        applyState();
    };
    connect(from_, &widgets::EntryBox::left, this, [densityLeft] { densityLeft(true); });
    connect(to_, &widgets::EntryBox::left, this, [densityLeft] { densityLeft(false); });
    // Return in a density box searches (the text box reaches the default button by itself).
    connect(from_, &widgets::EntryBox::enterPressed, this, [this] { command(QStringLiteral("cmd_Search")); });
    connect(to_, &widgets::EntryBox::enterPressed, this, [this] { command(QStringLiteral("cmd_Search")); });
    // A click on a radio button only moves the focus; the box's focused signal then changes the
    // mode through focusMode, the same path as clicking into the box.
    connect(textMode_, &QRadioButton::clicked, this, [this] { searchText_->field()->setFocus(); });
    connect(densityMode_, &QRadioButton::clicked, this, [this] { from_->field()->setFocus(); });

    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        view_.sortBy(column);
        applyState();
    });
    // Must come after setModel(), which gives the grid a new selection model; a connection made
    // earlier would hang on the old one.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { rowChosen(); });
    // Row numbers change with sorting and filtering, so the material is passed by its id.
    connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        perform(view_.doubleClicked(model_->idAt(index.row()), typed(), asker_));
    });
}

// Sets the texts that stay the same while the dialog is open; those that change with the selection
// belong to applyState().
void frm_KTR_MaterialAuswahl::applyTexts() {
    const app::MaterialSelectionState& s = view_.state();
    setWindowTitle(qs(s.title));
    heading_->setText(qs(s.heading));
    search_->setText(qs(s.searchCaption));
    apply_->setText(qs(s.applyCaption));
    exit_->setText(qs(s.exitCaption));
    searchText_->setCaption(qs(s.textBoxCaption));
    from_->setCaption(qs(s.fromCaption));
    to_->setCaption(qs(s.toCaption));
    textMode_->setToolTip(qs(s.textModeTip));
    densityMode_->setToolTip(qs(s.densityModeTip));
    status_[2]->setToolTip(qs(s.dateTip));
    status_[3]->setToolTip(qs(s.timeTip));
    // A key can name a menu or an entry, so both are tried; a lookup that finds nothing gives null
    // and is skipped.
    for (const auto& [key, caption] : s.captions) {
        if (QMenu* menu = menu_->menu(qs(key))) menu->setTitle(qs(caption));
        if (QAction* entry = menu_->entry(qs(key))) entry->setText(qs(caption));
    }
    for (const auto& [key, tip] : s.tips)
        if (QAction* button = bar_->button(qs(key))) button->setToolTip(qs(tip));
}

// The model gets its columns first, because the header only has the sections its model reports.
void frm_KTR_MaterialAuswahl::applyColumns() {
    const auto& columns = view_.state().columns;
    model_->setColumns(columns);
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        const app::GridColumn& column = columns[static_cast<std::size_t>(c)];
        grid_->setColumnHidden(c, column.hidden);
        if (!column.hidden) grid_->setColumnWidth(c, px(column.widthTwips));
    }
    // The user can't drag column 1. The section must exist at this point, so the view has to
    // supply at least two columns.
    grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
}

// Writes the complete changing state, so callers needn't know what a view call altered. While
// `applying_` is set, focusMode, densityLeft and rowChosen() return at once; without it, selecting
// a row here would call rowChosen(), which calls applyState() again.
void frm_KTR_MaterialAuswahl::applyState() {
    applying_ = true;
    const app::MaterialSelectionState& s = view_.state();
    for (const auto& [key, command] : s.commands) {
        const QString k = qs(key);
        if (QAction* entry = menu_->entry(k)) {
            entry->setEnabled(command.enabled);
            // Qt toggles a checkable entry by itself when it is clicked, so the tick is set again
            // from the state after a command.
            entry->setCheckable(key.rfind("mnuView", 0) == 0);
            entry->setChecked(command.checked);
        }
        bar_->setEnabledKey(k, command.enabled);
        bar_->setCheckedKey(k, command.checked);
    }
    // at() throws for a missing key, hence count() first; a missing "cmd_Apply" leaves the button
    // disabled.
    apply_->setEnabled(s.commands.count("cmd_Apply") && s.commands.at("cmd_Apply").enabled);
    // Exactly one of the two buttons is the default, which decides whether Return applies or
    // searches.
    apply_->setDefault(s.applyIsDefault);
    search_->setDefault(!s.applyIsDefault);

    const bool textMode = s.mode == app::MaterialSearchMode::Text;
    // Radio buttons with the same parent exclude each other, and Qt refuses to uncheck the checked
    // one directly. On a change from text to density the first call therefore does nothing, and
    // the second checks density and thereby unchecks text. Neither emits clicked, so the focus
    // stays put.
    textMode_->setChecked(textMode);
    densityMode_->setChecked(!textMode);
    searchText_->setBackColour(textMode ? kActiveBox : kInactiveBox);
    from_->setBackColour(textMode ? kInactiveBox : kActiveBox);
    to_->setBackColour(textMode ? kInactiveBox : kActiveBox);
    // Boxes that already show the right text are left alone, so the cursor doesn't jump while the
    // user is typing.
    if (searchText_->text() != qs(s.boxes.text)) searchText_->setText(qs(s.boxes.text));
    if (from_->text() != qs(s.boxes.from)) from_->setText(qs(s.boxes.from));
    if (to_->text() != qs(s.boxes.to)) to_->setText(qs(s.boxes.to));

    viewText_->setText(qs(s.viewText));
    model_->setRows(s.rows);
    // A negative sort column means unsorted, and the arrow is hidden.
    grid_->horizontalHeader()->setSortIndicatorShown(s.sort.column >= 0);
    grid_->horizontalHeader()->setSortIndicator(s.sort.column,
                                                s.sort.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    // Looked up only after setRows(), since the selected material may have moved to another row or
    // dropped out of the list, which gives a negative row.
    const int row = model_->rowOf(s.selected);
    if (row < 0) {
        grid_->selectionModel()->clearSelection();
        // clearSelection() leaves the current cell in place, so that is reset separately.
        grid_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    } else if (grid_->currentIndex().row() != row) {
        grid_->selectionModel()->setCurrentIndex(model_->index(row, 2), QItemSelectionModel::ClearAndSelect |
                                                                            QItemSelectionModel::Rows);
    }
    status_[0]->setText(qs(s.statusSelection));
    status_[1]->setText(qs(s.statusCount));
    status_[2]->setText(qs(s.date));
    status_[3]->setText(qs(s.time));
    applying_ = false;
}

// The order is text, lower limit, upper limit, matching the fields of SearchTexts.
app::SearchTexts frm_KTR_MaterialAuswahl::typed() const {
    return {searchText_->text().toStdString(), from_->text().toStdString(), to_->text().toStdString()};
}

// Reacts to the user's row changes only, not to those made by applyState(). An invalid index, as
// after the current cell is reset, selects nothing.
void frm_KTR_MaterialAuswahl::rowChosen() {
    if (applying_) return;
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid()) return;
    view_.select(model_->idAt(current.row()));
    applyState();
}

void frm_KTR_MaterialAuswahl::command(const QString& key) {
    perform(view_.command(key.toStdString(), typed(), asker_));
}

// Close returns without applyState(), since the dialog is ending; the column widths are read
// before that. None still refreshes, because a command such as a search or a sort can change the
// view's state without asking the dialog for anything.
void frm_KTR_MaterialAuswahl::perform(app::SelectionAction action) {
    switch (action) {
    case app::SelectionAction::Close:
        rememberWidths();
        if (view_.applied())
            accept();
        else
            reject();
        return;
    case app::SelectionAction::Add:
    case app::SelectionAction::Copy:
    case app::SelectionAction::Edit:
        runEditor(action);
        break;
    case app::SelectionAction::None:
        break;
    }
    applyState();
}

// Works on a copy of the selected record, so the view's own data stays untouched until the editor
// is confirmed. With nothing selected the editor starts from an empty record. Copy ends in
// recordAdded() like Add, as both create a new material; only Edit replaces one.
void frm_KTR_MaterialAuswahl::runEditor(app::SelectionAction action) {
    storage::MaterialRecord record;
    if (const storage::MaterialRecord* selected = view_.selectedRecord()) record = *selected;
    const app::MaterialEditorMode mode = action == app::SelectionAction::Add ? app::MaterialEditorMode::Add
                                         : action == app::SelectionAction::Copy
                                             ? app::MaterialEditorMode::Copy
                                             : app::MaterialEditorMode::Edit;
    if (!frm_KTR_MaterialEdit::run(this, ws_, asker_, mode, record)) {
        view_.editorCancelled();
        return;
    }
    if (mode == app::MaterialEditorMode::Edit)
        view_.recordEdited(record, asker_);
    else
        view_.recordAdded(record, asker_);
}

// The list has one width per model column, so positions match the column numbers; Qt reports 0 for
// a hidden column.
void frm_KTR_MaterialAuswahl::rememberWidths() {
    std::vector<int> widths;
    for (int c = 0; c < model_->columnCount(); ++c)
        widths.push_back(twipsOf(grid_->columnWidth(c)));
    view_.rememberColumnWidths(widths);
}

void frm_KTR_MaterialAuswahl::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The size is remembered after every resize by the user, never the maximised one.
    if (!sized_ || isMaximized()) return;
    ws_.settings.matwidth = twipsOf(width());
    ws_.settings.matheight = twipsOf(height());
}

// Only the flag is stored here. As resizeEvent() skips the maximised size, the settings keep the
// normal size next to it.
void frm_KTR_MaterialAuswahl::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && sized_) ws_.settings.matmax = isMaximized();
}

} // namespace ponderix::forms
