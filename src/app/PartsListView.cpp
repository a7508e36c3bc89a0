/*
 * Turns a parts list into the complete state of its grid, and turns that state into clipboard text
 * or an HTML table. The build checks the entries first, then makes columns and rows in the same
 * column order, sorts the rows, and adds totals, status and commands. The copy functions read only
 * the finished state, so they give what is shown and never go back to the list. Between builds the
 * view keeps nothing but the state of its warning.
 */
#include "app/PartsListView.h"

#include "app/LanguageTexts.h"
#include "app/Settings.h"
#include "base/MarkupText.h"
#include "base/NumberText.h"
#include "engine/EntrySetup.h"
#include "partslist/OutputFields.h"
#include "storage/CellText.h"
#include "units/UnitTable.h"

#include <algorithm>

namespace ponderix::app {

namespace {

using partslist::ColumnKind;

constexpr int kCategoryPictureWidth = 350;
constexpr int kHiddenWidth = 1;
constexpr int kStatusCountText = 0;      // txtListColumn 0: the caption of the entry count
constexpr int kFirstCategoryTip = 14;    // txtMainButton 14..21: the category names
constexpr int kCommercialWeightTip = 22; // txtMainButton 22
constexpr int kSurfaceTip = 23;          // txtMainButton 23

// The unit letter of a column selects the table, and the display choice selects the row in it.
// Other letters give an empty text.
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
    // Pictures count from 1 and 0 means none, so picture 1 has text 14 and picture 8 text 21.
    if (key == "ico")
        return picture > 0 ? texts.text(TextTable::txtMainButton, kFirstCategoryTip + picture - 1) : "";
    // The picture only decides whether there is a material tip. Its text comes from the number
    // stored in the entry, which also counts from 1: a stored 3 reads text 2. Without a picture
    // the tip is "-", not empty as in the other columns.
    if (key == "matico")
        return picture > 0 ? texts.text(TextTable::txtMatClass,
                                        base::readInteger(entry[partslist::field::kMatico]) - 1)
                           : "-";
    if (key == "hg_ico" && picture > 0) return texts.text(TextTable::txtMainButton, kCommercialWeightTip);
    if (key == "surface_ico" && picture > 0) return texts.text(TextTable::txtMainButton, kSurfaceTip);
    return {};
}

using partslist::kOutputFields;
constexpr std::size_t kHeaderChoice = 19; // character 20 of "trzsetcopy:,"

// One line of the clipboard text: each text followed by a TAB (the last field, "bem", without), one
// trailing TAB removed, line breaks inside as " | ".
std::string copyLine(const std::vector<std::string>& texts, bool lastFieldChosen) {
    // Without the last field, "a" and "b" first give "a", TAB, "b", TAB, and the final TAB is
    // removed. With it, no TAB follows the last text, but if that text is empty the TAB before it
    // is the one removed, so the line ends after the field before.
    std::string line;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        line += texts[k];
        if (!(lastFieldChosen && k + 1 == texts.size())) line += '\t';
    }
    if (!line.empty() && line.back() == '\t') line.pop_back();
    std::string out;
    storage::appendJoinedCellsContent(out, line);
    return out;
}

// The header texts of the copy: the captions of the chosen grid columns.
std::vector<std::string> copyCaptions(const PartsListViewState& state,
                                      const std::vector<std::size_t>& fields) {
    // The numbers in fields count output fields, not grid columns, so outputColumn() has to
    // translate them. The captions carry their unit in brackets, as in the grid.
    std::vector<std::string> texts;
    for (const std::size_t k : fields)
        texts.push_back(state.columns[partslist::outputColumn(k)].caption);
    return texts;
}

// outputText() gets all cells of the row and the field number, so the choice of the cell and its
// form in the copy are settled there.
std::vector<std::string> copyCells(const PartsListRow& row, const std::vector<std::size_t>& fields) {
    std::vector<std::string> texts;
    for (const std::size_t k : fields)
        texts.push_back(partslist::outputText(row.grid.cells, k));
    return texts;
}

// The tag is written as it is and must be a plain element name. The texts are escaped.
void appendHtmlRow(std::string& out, const std::vector<std::string>& texts, std::string_view tag) {
    out += "<tr>";
    for (const std::string& text : texts) {
        out += '<';
        out += tag;
        out += '>';
        std::string cell;
        storage::appendCellContent(cell, text);
        // Escaping is the last step, so it covers the cell text in its final form and a "<" in it
        // cannot start an element.
        base::appendMarkupEscaped(out, cell);
        out += "</";
        out += tag;
        out += '>';
    }
    out += "</tr>\r\n";
}

} // namespace

std::string partsListCopyText(const PartsListViewState& state, std::string_view choice) {
    const std::vector<std::size_t> fields = partslist::chosenOutputFields(choice);
    const bool lastChosen = partslist::outputChosen(choice, kOutputFields.size() - 1);
    std::string text;
    // The header brings its own CR LF, while rows are separated only between each other. A header
    // with two rows gives header, CR LF, row, CR LF, row. With no rows the header line and its CR
    // LF remain, and without a header the text is empty.
    if (partslist::outputChosen(choice, kHeaderChoice))
        text += copyLine(copyCaptions(state, fields), lastChosen) + "\r\n";
    for (std::size_t r = 0; r < state.rows.size(); ++r) {
        if (r > 0) text += "\r\n";
        text += copyLine(copyCells(state.rows[r], fields), lastChosen);
    }
    return text;
}

std::string partsListCopyHtml(const PartsListViewState& state, std::string_view choice) {
    // Each text has its own cell element here, so an empty last field keeps its column, and the
    // special treatment of the last field in the plain text is not needed.
    const std::vector<std::size_t> fields = partslist::chosenOutputFields(choice);
    std::string html = "<html><head><meta charset=\"utf-8\"></head><body><table>\r\n";
    if (partslist::outputChosen(choice, kHeaderChoice))
        appendHtmlRow(html, copyCaptions(state, fields), "th");
    for (const PartsListRow& row : state.rows)
        appendHtmlRow(html, copyCells(row, fields), "td");
    html += "</table></body></html>";
    return html;
}

base::Message copiedMessage() {
    return base::Message(118, base::MessageIcon::Information).line(1).lineBreak().line(2);
}

std::vector<GridColumn> partsListColumns(const PartsListSources& sources,
                                         const partslist::DisplayChoice& display) {
    std::vector<GridColumn> columns;
    const auto& specs = partslist::gridColumns();
    // The columns keep the order of the column table. The cell texts, pictures, tool tips and cell
    // colours of a row are all found by this same index.
    for (std::size_t c = 0; c < specs.size(); ++c) {
        const partslist::GridColumnSpec& spec = specs[c];
        GridColumn column;
        column.key = std::string(spec.key);
        if (spec.caption > 0) column.caption = sources.texts.text(TextTable::txtListColumn, spec.caption);
        if (spec.unit) column.caption += " [" + unitOf(spec, sources.units, display) + "]";
        column.hidden = spec.kind == ColumnKind::Hidden;
        column.picture = spec.kind == ColumnKind::Picture;
        column.align = column.picture ? CellAlign::Centre : CellAlign::Left;
        // The width settings count columns from 1, so column 0 reads slot 1 and both arrays need
        // one slot more than there are columns. A remembered width of 200 with a minimum of 300
        // gives 300.
        const int minimum = sources.settings.trz_gcwmin[c + 1];
        column.widthTwips = std::max(sources.settings.trz_gcw[c + 1], minimum);
        // From here on the later rule wins over the remembered width. A picture column whose
        // minimum is 0 keeps the width worked out above.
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
    // This has to come first: the cell texts, row colours and totals below are read from the
    // entries, and the check writes to them.
    partslist::checkConsistency(list, sources.data);
    state.columns = partsListColumns(sources, display);
    const partslist::GridSources grid{sources.data, sources.descriptions, sources.units};
    // Both keys must exist in the column table, because the indexes are used below without a
    // check.
    const int erpColumn = partslist::gridColumnIndex("erp");
    const int priceColumn = partslist::gridColumnIndex("pricebase");
    std::vector<PartsListRow> built;
    built.reserve(list.entries.size());
    for (const partslist::PartsListEntry& entry : list.entries) {
        PartsListRow row;
        // Taken before the row is added, so the first entry gets 1. The number is the place in the
        // list, not the position shown in the grid.
        row.grid.id = static_cast<int>(built.size()) + 1; // the entry number
        row.grid.cells = partslist::entryCells(entry, grid, display);
        // Sized like the cells, so that one column index fits all four. The defaults mean no
        // picture, no tip and no colour of its own.
        row.pictures.resize(row.grid.cells.size());
        row.toolTips.resize(row.grid.cells.size());
        row.cellColours.resize(row.grid.cells.size());
        for (std::size_t c = 0; c < state.columns.size(); ++c) {
            if (!state.columns[c].picture) continue;
            row.pictures[c] = partslist::entryPicture(entry, state.columns[c].key);
            row.toolTips[c] = toolTip(entry, state.columns[c].key, row.pictures[c], sources.texts);
        }
        // Any mark other than '1' makes the row coloured, but only '0' and '2' choose a background
        // here. The cell colours are set independently, so a coloured row can have a marked cell
        // as well.
        row.grid.coloured = entry.editable != '1';
        if (entry.editable == '0') row.grid.background = kGoneColour;
        if (entry.editable == '2') row.grid.background = kChangedColour;
        if (entry.erpcheck == '0') row.cellColours[static_cast<std::size_t>(erpColumn)] = kChangedColour;
        if (entry.pricecheck == '0') row.cellColours[static_cast<std::size_t>(priceColumn)] = kChangedColour;
        built.push_back(std::move(row));
    }
    // Sorted by position; each row's pictures, tool tips and cell colours follow its grid row.
    std::vector<GridRow> grids;
    // Only the grid parts are sorted, and the entry number in each leads back to the rest of its
    // row: number 3 belongs to built[2]. Each number occurs once, so each row is moved out once.
    // Sorting must therefore leave the numbers unchanged.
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
    // Cleared before the command states are worked out, since they are derived from the list. They
    // are given 0 selected rows, so the caller has to drop its own selection after a build.
    list.current = 0;
    state.commands = partslist::commandStates(list, accessMode, display.decimals, 0);
    // The warning object outlives the build, so earlier builds can influence whether a warning is
    // due, until resetWarning() is called. It is asked once per build.
    state.warning = warning_.due(list);
    return state;
}

} // namespace ponderix::app
