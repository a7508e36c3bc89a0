#pragma once
// What the parts-list grid shows of the list, without language texts: the 55 columns, the cell texts of
// an entry in the chosen units and decimals, the consistency of an entry with the family tables, the
// totals, the command states and the rules of editing a cell in place. app::PartsListView adds the
// captions and tool tips and makes the grid rows.

#include "base/Message.h"
#include "partslist/PartsList.h"

#include <array>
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

namespace ponderix::partslist {

enum class ColumnKind { Text, Hidden, Picture };

struct GridColumnSpec {
    std::string_view key;
    ColumnKind kind = ColumnKind::Text;
    int caption = 0; // entry of the column captions (language texts), 0 none
    char unit = 0;   // 'v', 'm', 'a': the caption ends with " [", that unit's symbol and "]"
};

inline constexpr int kGridColumnCount = 55;
const std::array<GridColumnSpec, kGridColumnCount>& gridColumns();
// The position of the column `key`, -1 when there is none.
int gridColumnIndex(std::string_view key);

// The units and decimals the grid and the totals are shown in (rows of the unit tables).
struct DisplayChoice {
    int volumeUnit = 1;
    int massUnit = 1;
    int areaUnit = 1;
    int currency = 1;
    int decimals = 3; // 0..6 rounded, 7 unrounded
};

// What the cell texts are made from besides the entry.
struct GridSources {
    const storage::DataSet& data;
    const engine::Descriptions& descriptions;
    const units::UnitTables& units;
};

// The entry's body type now: categories 0, 1, 4 its stored type index; the others the position of the
// family whose id is the entry's `auswahl` in the category's list, -1 when there is none.
int resolvedTypePosition(const PartsListEntry& entry, const storage::DataSet& data);

// Derives typePosition, editable, erpcheck and pricecheck of every entry against the family tables. For a
// table entry found in them it stores the material index in `mass3` (profiles and sheets) and the size's
// position among the material's active sizes in `mass2`, as the size drop-down numbers it.
void checkConsistency(PartsListEntry& entry, const storage::DataSet& data);
void checkConsistency(PartsList& list, const storage::DataSet& data);

// The "abmessungen" cell: the dimensions with the input symbols of the body type.
std::string dimensionsText(const PartsListEntry& entry, const engine::Descriptions& descriptions);
// The "pricebase" cell: "-" for a price of 0, else the price (as stored with more than two decimals,
// else with two) and the name of the price unit.
std::string priceBaseText(const PartsListEntry& entry, const units::UnitTables& units);
// A price in the base currency in the chosen currency: two decimals, a blank and the currency code.
std::string priceText(double baseCurrency, const units::UnitTables& units, int currency);

// The cell texts of an entry in column order (checkConsistency has run; picture cells are empty).
std::vector<std::string> entryCells(const PartsListEntry& entry, const GridSources& sources,
                                    const DisplayChoice& display);

// The picture of a picture column ("ico", "matico", "hg_ico", "surface_ico") for the entry: 1..8 the
// category icons, 9..15 the material classes, 16 the commercial weight, 17 the surface; 0 none.
int entryPicture(const PartsListEntry& entry, std::string_view key);
inline constexpr int kCommercialWeightPicture = 16;
inline constexpr int kSurfacePicture = 17;

// Sums in base units: volume, mass and price of every entry times its quantity; the surface only of the
// entries whose surface flag is "1".
struct Totals {
    double volume = 0.0;  // m³
    double mass = 0.0;    // g
    double surface = 0.0; // m²
    double price = 0.0;   // base currency
};
Totals computeTotals(const PartsList& list);

// The totals as the total boxes show them (the price without its currency code).
struct TotalTexts {
    std::string volume, mass, surface, price;
    bool operator==(const TotalTexts&) const = default;
};
TotalTexts totalTexts(const Totals& totals, const units::UnitTables& units, const DisplayChoice& display);

// Message 141 about entries that are gone from the data tables: shown at most twice, counted again from
// the start when a list is opened or saved.
class OutdatedWarning {
public:
    // The message due after a build of `list` (checkConsistency has run), counted as shown.
    std::optional<base::Message> due(const PartsList& list);
    void reset() { shown_ = 0; }

private:
    int shown_ = 0;
};

// Enabled states of the parts-list commands.
struct CommandStates {
    bool newList = false;      // "btnNew", "mnuFileNew"
    bool add = false;          // "btnRecAdd", "mnuBearb_RecAdd"
    bool copy = false;         // "btnRecCopy", "mnuBearb_RecCopy"
    bool edit = false;         // "btnRecEdit", "mnuBearb_RecEdit"
    bool remove = false;       // "btnRecDel", "mnuBearb_RecDel"
    bool save = false;         // "btnSave", "mnuFileSave"
    bool saveAs = false;       // "btnSaveAs", "mnuFileSaveAs"
    bool projectInfo = true;   // "btnProjectInfo", "mnuFileProjectInfo"
    bool decimalsPlus = true;  // "btnDecPlus"
    bool decimalsMinus = true; // "btnDecMinus"
    bool operator==(const CommandStates&) const = default;
};
// `accessMode` is "mode_trz:,"; `selectedRows` the rows selected in the grid.
CommandStates commandStates(const PartsList& list, int accessMode, int decimals, int selectedRows);

// Editing a cell in place.
enum class CellEdit {
    Edit,      // the cell may be edited
    Refused,   // nothing happens
    LoadEntry, // the cell is not edited; the entry is loaded into the calculator for editing
};
CellEdit cellEdit(const PartsList& list, int accessMode, int entry, std::string_view key);
// Stores an edited cell's text into the entry ("stck" as the number it reads as) and marks the list as
// changed. Returns the text the cell shows now; nothing for a cell that is not editable.
std::optional<std::string> applyCellEdit(PartsList& list, int entry, std::string_view key,
                                         std::string_view text);

} // namespace ponderix::partslist
