/*
 * Copies the session's view state onto a table and four totals, and passes the user's actions back
 * to the session. The model works on its own copy of the rows and columns, which refresh() brings
 * up to date. An edited cell goes through setData to the session, then edited() makes the panel
 * run apply() and emit changed(). While apply() writes to the widgets, applying_ is set, so that
 * the signals this raises are not taken for user input. The grid stays empty until the first
 * apply(), the captions until applyTexts().
 */
#include "app/forms/PartsListPanel.h"

#include "app/CalcView.h"
#include "app/LanguageTexts.h"
#include "app/PartsListSession.h"
#include "app/Workspace.h"
#include "app/forms/FormText.h"
#include "base/Twips.h"
#include "widgets/GridModel.h"

#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

namespace ponderix::forms {

namespace {

// The totals in the order of their unit selectors.
constexpr units::UnitSelector kTotalSelectors[] = {units::UnitSelector::TrzVol, units::UnitSelector::TrzMass,
                                                   units::UnitSelector::TrzArea,
                                                   units::UnitSelector::TrzPrice};
// Entry k belongs to kTotalSelectors[k], totals_[k] and units_[k]: volume, mass, area, price. The
// arrays in buildTotals() and apply() follow the same order and have to change together.
constexpr int kTotalCaptions[] = {14, 16, 34, 9}; // txtMainField
constexpr QColor kUnitBoxColour(210, 213, 221);

} // namespace

// ---------------------------------------------------------------------------------------------------
// Model

PartsListModel::PartsListModel(app::PartsListSession& session, QObject* parent)
    : QAbstractTableModel(parent), session_(session) {}

// Emits no signal, so a grid already showing rows would not repaint; the panel calls it before the
// grid gets the model.
void PartsListModel::setPictures(std::vector<QIcon> pictures) {
    pictures_ = std::move(pictures);
}

void PartsListModel::refresh() {
    const app::PartsListViewState& view = session_.view();
    // Entries are matched by id and position: ids 3, 5, 8 becoming 3, 8, 5 lead to a reset, while
    // new texts under the same ids do not. Different columns also need a reset, since their number
    // may have changed.
    bool sameEntries = view.columns == columns_ && view.rows.size() == rows_.size();
    for (std::size_t r = 0; sameEntries && r < rows_.size(); ++r)
        sameEntries = rows_[r].grid.id == view.rows[r].grid.id;
    if (!sameEntries) {
        // Both copies are swapped inside the reset, because views drop their indexes and selection
        // here and then ask for the new counts.
        beginResetModel();
        columns_ = view.columns;
        rows_ = view.rows;
        endResetModel();
        return;
    }
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        if (rows_[r] == view.rows[r]) continue;
        rows_[r] = view.rows[r];
        const int row = static_cast<int>(r);
        // The comparison tells that a row differs, not in which cell, so the whole row is
        // announced.
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
}

// Gives 0 for a row outside the table, the same value selectionChanged() sends when there is no
// current row.
int PartsListModel::idAt(int row) const {
    return row >= 0 && row < rowCount() ? rows_[static_cast<std::size_t>(row)].grid.id : 0;
}

// Searches from the top and gives -1 when no row has the id.
int PartsListModel::rowOf(int id) const {
    for (std::size_t r = 0; r < rows_.size(); ++r)
        if (rows_[r].grid.id == id) return static_cast<int>(r);
    return -1;
}

std::vector<int> PartsListModel::rowOrder() const {
    std::vector<int> order;
    order.reserve(rows_.size());
    for (const app::PartsListRow& row : rows_)
        order.push_back(row.grid.id);
    return order;
}

int PartsListModel::rowCount(const QModelIndex& parent) const {
    // Cells have no children, so a valid parent has no rows; a table model must answer this way.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PartsListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant PartsListModel::data(const QModelIndex& index, int role) const {
    // Reads the model's copies, not the session's view: the session may already have moved on,
    // while the grid still counts by the last refresh().
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const app::PartsListRow& row = rows_[static_cast<std::size_t>(index.row())];
    const auto c = static_cast<std::size_t>(index.column());
    const app::GridColumn& column = columns_[c];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // A row's cells, tool tips, pictures and colours may each be shorter than the column list,
        // so each is checked against its own size before use.
        if (column.picture || c >= row.grid.cells.size()) return {};
        return qs(row.grid.cells[c]);
    case Qt::ToolTipRole:
        if (c < row.toolTips.size() && !row.toolTips[c].empty()) return qs(row.toolTips[c]);
        if (column.picture || c >= row.grid.cells.size()) return {};
        return qs(row.grid.cells[c]); // a text cut by a narrow column is read in full
    case Qt::DecorationRole: {
        // Picture numbers count from 1 and 0 means none: 9 shows pictures_[8], and with 17
        // pictures the number 18 shows nothing.
        const int picture = c < row.pictures.size() ? row.pictures[c] : 0;
        if (column.picture && picture >= 1 && picture <= static_cast<int>(pictures_.size()))
            return pictures_[static_cast<std::size_t>(picture - 1)];
        return {};
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(widgets::cellAlignment(column.align));
    case Qt::BackgroundRole:
        // A cell's own colour wins over the colour of its row.
        if (c < row.cellColours.size() && row.cellColours[c]) return QBrush(colour(*row.cellColours[c]));
        if (row.grid.coloured) return QBrush(colour(row.grid.background));
        return {};
    case Qt::ForegroundRole:
        // a coloured cell is light: its text stays dark whatever the desktop's colour scheme
        if (row.grid.coloured || (c < row.cellColours.size() && row.cellColours[c])) return QBrush(Qt::black);
        return {};
    default:
        return {};
    }
}

QVariant PartsListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    const app::GridColumn& column = columns_[static_cast<std::size_t>(section)];
    // A picture column is too narrow for words: its header stays blank and the caption appears as
    // the tool tip.
    if (role == Qt::DisplayRole) return column.picture ? QString() : qs(column.caption);
    if (role == Qt::ToolTipRole) return qs(column.caption);
    return {};
}

Qt::ItemFlags PartsListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (!index.isValid()) return flags;
    const std::string& key = columns_[static_cast<std::size_t>(index.column())].key;
    // The panel's eventFilter() reads this flag too, to decide whether a typed character opens the
    // cell's editor or loads the entry.
    if (session_.cellEdit(idAt(index.row()), key) == partslist::CellEdit::Edit) flags |= Qt::ItemIsEditable;
    return flags;
}

bool PartsListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid()) return false;
    const std::string& key = columns_[static_cast<std::size_t>(index.column())].key;
    // When the session refuses the text, nothing is refreshed and edited() is not emitted, so the
    // cell keeps its old content.
    if (!session_.cellEdited(idAt(index.row()), key, value.toString().toStdString())) return false;
    // key refers into columns_, which refresh() may replace, so it must not be used after this
    // call.
    refresh();
    emit edited();
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Panel

PartsListPanel::PartsListPanel(app::Workspace& workspace, app::PartsListSession& session, QWidget* parent)
    : QFrame(parent), ws_(workspace), session_(session) {
    setObjectName("pic_Main_TRZ");
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(twips(150), twips(60), twips(115), twips(60));

    model_ = new PartsListModel(session_, this);
    const auto icons = ws_.folders.programFolder / "gfx" / "icons";
    std::vector<QIcon> pictures;
    // The order of these additions defines the picture numbers: cat_0 becomes 1 and cat_7 becomes
    // 8, material class c becomes 8 + c, and the last two are 16 and 17. Inserting one in the
    // middle would shift the numbers after it.
    for (int c = 0; c < 8; ++c)
        pictures.emplace_back(qs((icons / ("cat_" + std::to_string(c) + ".svg")).string()));
    for (int c = 1; c <= 7; ++c)
        pictures.emplace_back(qs(app::materialClassIcon(ws_.folders.programFolder / "gfx", c).string()));
    pictures.emplace_back(qs((icons / "hgw.svg").string()));
    pictures.emplace_back(qs((icons / "btnAreaCalc.svg").string()));
    model_->setPictures(std::move(pictures));

    grid_ = new QTableView(this);
    grid_->setObjectName("sevGrid_PartsList");
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // With these triggers the table itself opens the editor of an editable cell; eventFilter() and
    // cellActivated() deal with the other cells.
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    grid_->setWordWrap(false);
    grid_->setAlternatingRowColors(false);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    grid_->horizontalHeader()->setHighlightSections(false);
    grid_->horizontalHeader()->setStretchLastSection(false);
    grid_->installEventFilter(this);
    layout->addWidget(grid_, 1);
    buildTotals();

    // setModel() creates the selection model, so these connections must come after it, and would
    // have to be made again after another setModel(). Both signals are needed, as the current row
    // can move without the selection changing.
    connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PartsListPanel::selectionChanged);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &PartsListPanel::selectionChanged);
    connect(grid_, &QTableView::doubleClicked, this, &PartsListPanel::cellActivated);
    connect(grid_->horizontalHeader(), &QHeaderView::sectionResized, this, &PartsListPanel::columnResized);
    connect(model_, &PartsListModel::edited, this, [this] {
        // setData has already refreshed the rows; this brings the totals and the status text in
        // line before the commands are told.
        apply();
        emit changed();
    });
}

// A twip is 1/1440 inch, so 150 twips are 10 pixels at 96 dots per inch. Without a screen 96 is
// assumed.
int PartsListPanel::twips(int value) const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return base::twipsToPixels(value, s ? s->logicalDotsPerInch() : 96.0);
}

void PartsListPanel::buildTotals() {
    auto* totals = new QGridLayout;
    totals->setHorizontalSpacing(twips(60));
    const char* names[] = {"sevText_TRZ_GesVol", "sevText_TRZ_GesMass", "sevText_TRZ_GesArea",
                           "sevText_TRZ_GesPrice"};
    const char* unitNames[] = {"sevText_Unit_TRZ_Vol", "sevText_Unit_TRZ_Mass", "sevText_Unit_TRZ_Area",
                               "sevText_Unit_TRZ_Price"};
    for (int k = 0; k < 4; ++k) {
        const auto i = static_cast<std::size_t>(k);
        totalCaptions_[i] = new QLabel(this);
        totals_[i] = new QLineEdit(this);
        totals_[i]->setObjectName(names[k]);
        totals_[i]->setReadOnly(true);
        totals_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totals_[i]->setMinimumWidth(twips(2200));
        totalCaptions_[i]->setBuddy(totals_[i]);
        units_[i] = new QComboBox(this);
        units_[i]->setObjectName(unitNames[k]);
        QPalette palette = units_[i]->palette();
        palette.setColor(QPalette::Base, kUnitBoxColour);
        palette.setColor(QPalette::Button, kUnitBoxColour);
        units_[i]->setPalette(palette);
        units_[i]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // activated comes only from a choice by the user, not from setCurrentIndex() in apply().
        // The row of the unit is read from the item data, so it need not equal the position in the
        // list.
        connect(units_[i], &QComboBox::activated, this, [this, k](int index) {
            if (applying_ || index < 0) return;
            const auto box = static_cast<std::size_t>(k);
            session_.unitChosen(kTotalSelectors[k], units_[box]->itemData(index).toInt());
            apply();
            emit changed();
        });
        // volume and area in the first row, mass and price in the second
        const int row = k == 0 || k == 2 ? 0 : 1;
        // Each total takes three columns: volume and mass start at column 0, area and price at 4.
        // For example, k = 2 (area) fills columns 4 to 6 of row 0.
        const int column = k < 2 ? 0 : 4;
        totals->addWidget(totalCaptions_[i], row, column);
        totals->addWidget(totals_[i], row, column + 1);
        totals->addWidget(units_[i], row, column + 2);
    }
    auto* area = new QLabel(this);
    area->setObjectName("pic_TRZ_Surface");
    area->setPixmap(QIcon(qs((ws_.folders.programFolder / "gfx" / "icons" / "btnAreaCalc.svg").string()))
                        .pixmap(QSize(twips(240), twips(240))));
    // Column 3 is the gap between the two groups and holds the area picture; the empty column 7
    // takes the spare width.
    totals->addWidget(area, 0, 3, Qt::AlignRight);
    totals->setColumnMinimumWidth(3, twips(600));
    totals->setColumnStretch(7, 1);
    // The cast relies on the constructor having installed a QVBoxLayout, and the totals land below
    // the grid because that was added first.
    static_cast<QVBoxLayout*>(layout())->addLayout(totals);
}

void PartsListPanel::applyTexts() {
    for (std::size_t k = 0; k < totalCaptions_.size(); ++k)
        totalCaptions_[k]->setText(qs(ws_.texts.text(app::TextTable::txtMainField, kTotalCaptions[k])));
}

// Does not emit changed(); callers that altered an entry or a unit do so afterwards.
void PartsListPanel::apply() {
    applying_ = true;
    const app::PartsListViewState& view = session_.view();
    // the current row and the selection survive a refresh that keeps the rows
    model_->refresh();
    // Comes after the refresh, since the header has sections only for columns the model reports.
    // While the columns stay equal, a width the user dragged is left alone.
    if (view.columns != appliedColumns_) {
        QHeaderView* header = grid_->horizontalHeader();
        for (std::size_t c = 0; c < view.columns.size(); ++c) {
            const app::GridColumn& column = view.columns[c];
            const int section = static_cast<int>(c);
            grid_->setColumnHidden(section, column.hidden);
            if (column.hidden) continue;
            header->resizeSection(section, twips(column.widthTwips));
            // the picture columns keep their width
            header->setSectionResizeMode(section,
                                         column.picture ? QHeaderView::Fixed : QHeaderView::Interactive);
        }
        appliedColumns_ = view.columns;
    }
    const std::array<const std::string*, 4> totalTexts = {&view.totals.volume, &view.totals.mass,
                                                          &view.totals.surface, &view.totals.price};
    const std::array<const units::UnitTable*, 4> tables = {&ws_.units.volume, &ws_.units.mass,
                                                           &ws_.units.area, &ws_.units.currency};
    for (std::size_t k = 0; k < totals_.size(); ++k) {
        totals_[k]->setText(qs(*totalTexts[k]));
        const int selected = ws_.selection.row(kTotalSelectors[k]);
        const app::ListView list = app::unitList(*tables[k], selected);
        QComboBox* box = units_[k];
        if (box->count() != static_cast<int>(list.items.size())) {
            box->clear();
            for (const app::ListItem& item : list.items) {
                // The first cell is the text shown and the second, if there is one, the tool tip;
                // the value goes along as item data for the activated handler.
                box->addItem(qs(item.cells.empty() ? std::string() : item.cells[0]), item.value);
                if (item.cells.size() > 1)
                    box->setItemData(box->count() - 1, qs(item.cells[1]), Qt::ToolTipRole);
            }
        }
        box->setCurrentIndex(list.current);
    }
    applying_ = false;
    emit statusText(qs(view.status));
}

void PartsListPanel::selectionChanged() {
    if (applying_) return;
    std::vector<int> selected;
    for (const QModelIndex& index : grid_->selectionModel()->selectedRows())
        selected.push_back(model_->idAt(index.row()));
    // The current row is reported apart from the selection because it may lie outside it, for
    // instance after a Ctrl+click that deselects a row.
    const QModelIndex current = grid_->selectionModel()->currentIndex();
    const int currentId = current.isValid() ? model_->idAt(current.row()) : 0;
    session_.selectionChanged(selected, currentId);
    emit changed();
}

void PartsListPanel::cellActivated(const QModelIndex& index) {
    if (!index.isValid()) return;
    const std::string& key = session_.view().columns[static_cast<std::size_t>(index.column())].key;
    // Only LoadEntry asks for the entry; a cell that can be edited in place is opened by the
    // grid's own double-click trigger.
    if (session_.cellEdit(model_->idAt(index.row()), key) == partslist::CellEdit::LoadEntry)
        emit editEntryRequested();
}

void PartsListPanel::columnResized(int column, int, int newSize) {
    // Widths set by apply() are not the user's and must not reach the settings.
    if (applying_ || column < 0 || column >= app::kPartsListColumns) return;
    const auto c = static_cast<std::size_t>(column);
    const app::GridColumn& shown = session_.view().columns[c];
    if (shown.hidden || shown.picture) return;
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const int width = base::pixelsToTwips(newSize, s ? s->logicalDotsPerInch() : 96.0);
    // The settings arrays are used from index 1, so grid column 0 has its minimum in trz_gcwmin[1]
    // and its width in trz_gcw[1].
    const int minimum = ws_.settings.trz_gcwmin[c + 1];
    if (width < minimum) {
        // narrower than its minimum: back to the minimum
        grid_->horizontalHeader()->resizeSection(column, twips(minimum));
        return;
    }
    ws_.settings.trz_gcw[c + 1] = width;
}

bool PartsListPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Returning true keeps the key from the table. Delete with a modifier such as Shift or
        // Ctrl passes on.
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            emit deleteRequested();
            return true;
        }
        // typing into a cell that is not edited in place loads its entry, as a double click does
        const QModelIndex current = grid_->currentIndex();
        // Arrow keys have no text, and Enter and Tab give no printable character, so they still
        // navigate. Ctrl and Alt combinations are left to shortcuts, while Shift is allowed for
        // capitals.
        const bool typing = !key->text().isEmpty() && key->text().at(0).isPrint() &&
                            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        // An editable cell falls through to the table, which opens its editor on the same key
        // press.
        if (typing && current.isValid() && !(model_->flags(current) & Qt::ItemIsEditable)) {
            cellActivated(current);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace ponderix::forms
