#pragma once
// The parts-list grid as the main window's parts-list view shows it: the columns with their captions
// and widths, one row per entry (cell texts, pictures with their tool tips, row and cell colours for the
// entries that no longer match the data tables) sorted by position, the totals with their unit symbols,
// the entry count of the status bar and the command states. The form copies it.

#include "app/GridView.h"
#include "base/Message.h"
#include "partslist/PartsListGrid.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ponderix::engine {
struct Descriptions;
} // namespace ponderix::engine

namespace ponderix::storage {
class DataSet;
} // namespace ponderix::storage

namespace ponderix::units {
struct UnitTables;
} // namespace ponderix::units

namespace ponderix::app {

class LanguageTexts;
struct Settings;

// Entry gone from the data tables (`editable` "0"): the whole row.
inline constexpr Rgb kGoneColour{250, 107, 111};
// Entry whose combination is inactive (`editable` "2"), and the "erp" and "pricebase" cells whose values
// differ from the data table.
inline constexpr Rgb kChangedColour{253, 204, 205};

struct PartsListRow {
    GridRow grid;                                // id = the entry number; one text per column
    std::vector<int> pictures;                   // per column: the picture of a picture column, 0 none
    std::vector<std::string> toolTips;           // per column ("" none)
    std::vector<std::optional<Rgb>> cellColours; // per column: a cell's own background
    bool operator==(const PartsListRow&) const = default;
};

struct PartsListViewState {
    std::vector<GridColumn> columns;
    std::vector<PartsListRow> rows; // sorted by "pos"
    partslist::TotalTexts totals;
    // The unit symbols beside the total boxes: volume, mass, area and the currency code.
    std::string volumeUnit, massUnit, areaUnit, currency;
    std::string status; // the status bar's entry count: caption and n
    partslist::CommandStates commands;
    std::optional<base::Message> warning; // message 141 to show after this build
};

struct PartsListSources {
    const LanguageTexts& texts;
    const Settings& settings;
    const storage::DataSet& data;
    const engine::Descriptions& descriptions;
    const units::UnitTables& units;
};

class PartsListView {
public:
    // Builds the grid: derives the consistency of every entry (this stores `mass2` and `mass3` of the
    // table entries), clears the current entry and computes everything the view shows.
    PartsListViewState build(partslist::PartsList& list, const PartsListSources& sources,
                             const partslist::DisplayChoice& display, int accessMode);
    // Opening or saving a list counts message 141 from the start again.
    void resetWarning() { warning_.reset(); }

private:
    partslist::OutdatedWarning warning_;
};

// The clipboard text of the grid as shown: the output fields chosen by "trzsetcopy:," (characters 1..19,
// "1" chosen; character 20 a header line of their captions), TAB-separated, with a decimal comma in the
// number fields, line breaks inside a cell as " | ", rows separated by CR LF (none after the last).
std::string partsListCopyText(const PartsListViewState& state, std::string_view choice);
// The same copy as an HTML table (UTF-8), for the programs that take a table from the clipboard (a
// spreadsheet, a mail program): the same fields and texts, a header row of <th> cells when character 20
// of `choice` is "1", every text escaped.
std::string partsListCopyHtml(const PartsListViewState& state, std::string_view choice);
// Message 118: the list was copied to the clipboard.
base::Message copiedMessage();

// The columns with captions ("ve" … "ag" with their unit in brackets) and the remembered widths raised to
// their minimum; hidden columns are 1 twip wide, the category picture column 350.
std::vector<GridColumn> partsListColumns(const PartsListSources& sources,
                                         const partslist::DisplayChoice& display);

} // namespace ponderix::app
