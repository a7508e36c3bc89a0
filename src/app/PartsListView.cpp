#include "app/PartsListView.h"

#include "app/LanguageTexts.h"
#include "app/Settings.h"
#include "base/NumberText.h"
#include "engine/EntrySetup.h"
#include "units/UnitTable.h"

#include <algorithm>
#include <array>

namespace ponderix::app {

namespace {

using partslist::ColumnKind;

constexpr int kCategoryPictureWidth = 350;
constexpr int kHiddenWidth = 1;
constexpr int kStatusCountText = 0;      // txtListColumn 0: the caption of the entry count
constexpr int kFirstCategoryTip = 14;    // txtMainButton 14..21: the category names
constexpr int kCommercialWeightTip = 22; // txtMainButton 22
constexpr int kSurfaceTip = 23;          // txtMainButton 23

std::string unitOf(const partslist::GridColumnSpec& column, const units::UnitTables& units,
                   const partslist::DisplayChoice& display) {
    switch (column.unit) {
    case 'v':
        return units.volume.unit(display.volumeUnit);
    case 'm':
        return units.mass.unit(display.massUnit);
    case 'a':
        return units.area.unit(display.areaUnit);
    default:
        return {};
    }
}

std::string toolTip(const partslist::PartsListEntry& entry, std::string_view key, int picture,
                    const LanguageTexts& texts) {
    if (key == "ico")
        return picture > 0 ? texts.text(TextTable::txtMainButton, kFirstCategoryTip + picture - 1) : "";
    if (key == "matico")
        return picture > 0 ? texts.text(TextTable::txtMatClass,
                                        base::readInteger(entry[partslist::field::kMatico]) - 1)
                           : "-";
    if (key == "hg_ico" && picture > 0) return texts.text(TextTable::txtMainButton, kCommercialWeightTip);
    if (key == "surface_ico" && picture > 0) return texts.text(TextTable::txtMainButton, kSurfaceTip);
    return {};
}

// The output fields of copy and print, in output order: their grid column and whether their "." is shown
// as ",".
struct OutputField {
    std::string_view key;
    bool decimalComma;
};
constexpr std::array<OutputField, 19> kOutputFields{{{"pos", false},
                                                     {"stck", false},
                                                     {"sachnr", false},
                                                     {"benennung", false},
                                                     {"auswahlbez", false},
                                                     {"abmessungen", true},
                                                     {"matbez", false},
                                                     {"rho", true},
                                                     {"erp", false},
                                                     {"ve", true},
                                                     {"vg", true},
                                                     {"me", true},
                                                     {"mg", true},
                                                     {"ae", true},
                                                     {"ag", true},
                                                     {"pricebase", true},
                                                     {"pe", true},
                                                     {"pg", true},
                                                     {"bem", false}}};
constexpr std::size_t kHeaderChoice = 19; // character 20 of "trzsetcopy:,"

bool chosen(std::string_view choice, std::size_t k) {
    return k < choice.size() && choice[k] == '1';
}

// One line of the clipboard text: each text followed by a TAB (the last field, "bem", without), one
// trailing TAB removed, line breaks inside as " | ".
std::string copyLine(const std::vector<std::string>& texts, bool lastFieldChosen) {
    std::string line;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        line += texts[k];
        if (!(lastFieldChosen && k + 1 == texts.size())) line += '\t';
    }
    if (!line.empty() && line.back() == '\t') line.pop_back();
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\r' || line[i] == '\n') {
            if (line[i] == '\r' && i + 1 < line.size() && line[i + 1] == '\n') ++i;
            out += " | ";
        } else {
            out += line[i];
        }
    }
    return out;
}

} // namespace

std::string partsListCopyText(const PartsListViewState& state, std::string_view choice) {
    std::vector<std::size_t> fields;
    for (std::size_t k = 0; k < kOutputFields.size(); ++k)
        if (chosen(choice, k)) fields.push_back(k);
    const bool lastChosen = chosen(choice, kOutputFields.size() - 1);
    std::string text;
    std::vector<std::string> texts;
    if (chosen(choice, kHeaderChoice)) {
        for (const std::size_t k : fields)
            texts.push_back(
                state.columns[static_cast<std::size_t>(partslist::gridColumnIndex(kOutputFields[k].key))]
                    .caption);
        text += copyLine(texts, lastChosen) + "\r\n";
    }
    for (std::size_t r = 0; r < state.rows.size(); ++r) {
        texts.clear();
        for (const std::size_t k : fields) {
            std::string cell =
                state.rows[r]
                    .grid.cells[static_cast<std::size_t>(partslist::gridColumnIndex(kOutputFields[k].key))];
            if (kOutputFields[k].decimalComma) std::replace(cell.begin(), cell.end(), '.', ',');
            texts.push_back(std::move(cell));
        }
        if (r > 0) text += "\r\n";
        text += copyLine(texts, lastChosen);
    }
    return text;
}

base::Message copiedMessage() {
    return base::Message(118, base::MessageIcon::Information).line(1).lineBreak().line(2);
}

std::vector<GridColumn> partsListColumns(const PartsListSources& sources,
                                         const partslist::DisplayChoice& display) {
    std::vector<GridColumn> columns;
    const auto& specs = partslist::gridColumns();
    for (std::size_t c = 0; c < specs.size(); ++c) {
        const partslist::GridColumnSpec& spec = specs[c];
        GridColumn column;
        column.key = std::string(spec.key);
        if (spec.caption > 0) column.caption = sources.texts.text(TextTable::txtListColumn, spec.caption);
        if (spec.unit) column.caption += " [" + unitOf(spec, sources.units, display) + "]";
        column.hidden = spec.kind == ColumnKind::Hidden;
        column.picture = spec.kind == ColumnKind::Picture;
        column.align = column.picture ? CellAlign::Centre : CellAlign::Left;
        const int minimum = sources.settings.trz_gcwmin[c + 1];
        column.widthTwips = std::max(sources.settings.trz_gcw[c + 1], minimum);
        if (column.hidden) column.widthTwips = kHiddenWidth;
        if (column.key == "ico") column.widthTwips = kCategoryPictureWidth;
        // The other picture columns are never wider than their minimum.
        else if (column.picture && minimum > 0)
            column.widthTwips = minimum;
        columns.push_back(std::move(column));
    }
    return columns;
}

PartsListViewState PartsListView::build(partslist::PartsList& list, const PartsListSources& sources,
                                        const partslist::DisplayChoice& display, int accessMode) {
    PartsListViewState state;
    partslist::checkConsistency(list, sources.data);
    state.columns = partsListColumns(sources, display);
    const partslist::GridSources grid{sources.data, sources.descriptions, sources.units};
    const int erpColumn = partslist::gridColumnIndex("erp");
    const int priceColumn = partslist::gridColumnIndex("pricebase");
    std::vector<PartsListRow> built;
    built.reserve(list.entries.size());
    for (const partslist::PartsListEntry& entry : list.entries) {
        PartsListRow row;
        row.grid.id = static_cast<int>(built.size()) + 1; // the entry number
        row.grid.cells = partslist::entryCells(entry, grid, display);
        row.pictures.resize(row.grid.cells.size());
        row.toolTips.resize(row.grid.cells.size());
        row.cellColours.resize(row.grid.cells.size());
        for (std::size_t c = 0; c < state.columns.size(); ++c) {
            if (!state.columns[c].picture) continue;
            row.pictures[c] = partslist::entryPicture(entry, state.columns[c].key);
            row.toolTips[c] = toolTip(entry, state.columns[c].key, row.pictures[c], sources.texts);
        }
        row.grid.coloured = entry.editable != '1';
        if (entry.editable == '0') row.grid.background = kGoneColour;
        if (entry.editable == '2') row.grid.background = kChangedColour;
        if (entry.erpcheck == '0') row.cellColours[static_cast<std::size_t>(erpColumn)] = kChangedColour;
        if (entry.pricecheck == '0') row.cellColours[static_cast<std::size_t>(priceColumn)] = kChangedColour;
        built.push_back(std::move(row));
    }
    // Sorted by position; each row's pictures, tool tips and cell colours follow its grid row.
    std::vector<GridRow> grids;
    grids.reserve(built.size());
    for (PartsListRow& row : built)
        grids.push_back(std::move(row.grid));
    sortGridRows(grids, partslist::gridColumnIndex("pos"), false, false);
    state.rows.reserve(built.size());
    for (GridRow& grid : grids) {
        PartsListRow& row = built[static_cast<std::size_t>(grid.id - 1)];
        row.grid = std::move(grid);
        state.rows.push_back(std::move(row));
    }
    state.totals = partslist::totalTexts(partslist::computeTotals(list), sources.units, display);
    state.volumeUnit = sources.units.volume.unit(display.volumeUnit);
    state.massUnit = sources.units.mass.unit(display.massUnit);
    state.areaUnit = sources.units.area.unit(display.areaUnit);
    state.currency = sources.units.currency.unit(display.currency);
    state.status =
        sources.texts.text(TextTable::txtListColumn, kStatusCountText) + std::to_string(list.count());
    list.current = 0;
    state.commands = partslist::commandStates(list, accessMode, display.decimals, 0);
    state.warning = warning_.due(list);
    return state;
}

} // namespace ponderix::app
