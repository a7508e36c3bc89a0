/*
 * Turns stored parts-list entries into what the grid, the total boxes and the command buttons
 * show, and takes edited cells back into the list. Entries hold their values as text in base
 * units; numbers are read, multiplied by the quantity and converted only for display.
 * checkConsistency has to run first: it compares an entry with the family tables and sets
 * typePosition and the check flags. entryCells, commandStates, cellEdit and OutdatedWarning then
 * read those results without consulting the tables for them again. Totals need no such run, since
 * they use stored values alone.
 */
#include "partslist/PartsListGrid.h"

#include "base/MainCategory.h"
#include "base/NumberText.h"
#include "engine/BodyDescription.h"
#include "engine/EntrySetup.h"
#include "storage/DataSetFiles.h"
#include "units/UnitTable.h"

#include <algorithm>

namespace ponderix::partslist {

namespace {

using Kind = ColumnKind;

// The order here is the cell order of entryCells and the numbering of gridColumnIndex. A key equal
// to a field key makes entryCells start from that stored field. The caption numbers do not follow
// the column order: "ae" and "ag" carry 18 and 19 but stand before "pricebase" with 14. An
// initializer too few still compiles and leaves a last column with an empty key.
constexpr std::array<GridColumnSpec, kGridColumnCount> kColumns{{
    {"id", Kind::Hidden},           {"pos", Kind::Text, 1},         {"stck", Kind::Text, 2},
    {"sachnr", Kind::Text, 3},      {"benennung", Kind::Text, 4},   {"hauswahl", Kind::Hidden},
    {"auswahl", Kind::Hidden},      {"ico", Kind::Picture},         {"auswahlbez", Kind::Text, 5},
    {"mass1", Kind::Hidden},        {"unit1", Kind::Hidden},        {"unittyp1", Kind::Hidden},
    {"mass2", Kind::Hidden},        {"unit2", Kind::Hidden},        {"unittyp2", Kind::Hidden},
    {"mass3", Kind::Hidden},        {"unit3", Kind::Hidden},        {"unittyp3", Kind::Hidden},
    {"mass4", Kind::Hidden},        {"unit4", Kind::Hidden},        {"unittyp4", Kind::Hidden},
    {"mass5", Kind::Hidden},        {"unit5", Kind::Hidden},        {"unittyp5", Kind::Hidden},
    {"mass6", Kind::Hidden},        {"unit6", Kind::Hidden},        {"unittyp6", Kind::Hidden},
    {"mass7", Kind::Hidden},        {"unit7", Kind::Hidden},        {"unittyp7", Kind::Hidden},
    {"mass8", Kind::Hidden},        {"unit8", Kind::Hidden},        {"unittyp8", Kind::Hidden},
    {"abmessungen", Kind::Text, 6}, {"matico", Kind::Picture},      {"matbez", Kind::Text, 7},
    {"rho", Kind::Text, 8},         {"erp", Kind::Text, 9},         {"hg_ico", Kind::Picture},
    {"ve", Kind::Text, 10, 'v'},    {"vg", Kind::Text, 11, 'v'},    {"me", Kind::Text, 12, 'm'},
    {"mg", Kind::Text, 13, 'm'},    {"surface_ico", Kind::Picture}, {"ae", Kind::Text, 18, 'a'},
    {"ag", Kind::Text, 19, 'a'},    {"price", Kind::Hidden},        {"priceunittyp", Kind::Hidden},
    {"pricebase", Kind::Text, 14},  {"pe", Kind::Text, 15},         {"pg", Kind::Text, 16},
    {"bem", Kind::Text, 17},        {"editable", Kind::Hidden},     {"erpcheck", Kind::Hidden},
    {"pricecheck", Kind::Hidden},
}};

constexpr int kExtraWithoutMaterial = 5; // extra body given by its mass: no material

// Whether the entry has no material of its own: user-defined parts and extra bodies given by their mass.
bool withoutMaterial(const PartsListEntry& entry) {
    return entry.category() == base::kCustomParts ||
           (entry.category() == base::kExtra &&
            base::readInteger(entry[field::kAuswahl]) == kExtraWithoutMaterial);
}

// Replaces every comma, not just the first one. Numbers in the dimension text and an edited
// quantity pass through here.
std::string withPoint(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

std::string withComma(std::string text) {
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// Gives null when the category has no description or the stored type lies outside 0 to kMaxTypes -
// 1, so callers must test the result. The bound is the table's capacity, not the number of types
// the category really has; entryCells checks typeCount itself. The caller does not own the object
// pointed to.
const engine::TypeDescription* typeOf(const PartsListEntry& entry, const engine::Descriptions& descriptions) {
    const engine::BodyDescription* description = descriptions.of(entry.category());
    const int type = base::readInteger(entry[field::kAuswahl]);
    if (!description || type < 0 || type >= engine::kMaxTypes) return nullptr;
    return &description->type(type);
}

// The position (counted from 0) of the last element of `items` for which `match` holds, -1 none.
template <typename Items, typename Match> int lastMatch(const Items& items, Match match) {
    // Searching from the end makes the last of several equal items win. The index is signed so
    // that the loop ends at -1, and an empty list gives -1 at once.
    for (int k = static_cast<int>(items.size()) - 1; k >= 0; --k)
        if (match(items[static_cast<std::size_t>(k)])) return k;
    return -1;
}

// Applies the factor in the base unit, before the conversion. `row` is the chosen row of the unit
// table.
double converted(const units::UnitTable& table, int row, std::string_view baseValue, double factor = 1.0) {
    return table.fromBase(base::readNumber(baseValue) * factor, row);
}

} // namespace

const std::array<GridColumnSpec, kGridColumnCount>& gridColumns() {
    return kColumns;
}

int gridColumnIndex(std::string_view key) {
    for (int c = 0; c < kGridColumnCount; ++c)
        if (kColumns[static_cast<std::size_t>(c)].key == key) return c;
    return -1;
}

// For formula categories the stored index is returned without a range check, so users must check
// it before indexing. For the others the ids are compared as text and the first equal family wins.
int resolvedTypePosition(const PartsListEntry& entry, const storage::DataSet& data) {
    const int category = entry.category();
    if (base::traitsOf(category).formula) return base::readInteger(entry[field::kAuswahl]);
    const auto& families = data.families(category);
    for (std::size_t f = 0; f < families.size(); ++f)
        if (families[f].id == entry[field::kAuswahl]) return static_cast<int>(f);
    return -1;
}

// Works from coarse to fine: family, then size and material, then their combination. The first
// step that finds nothing sets editable to '0' and ends the check, so '0' means gone from the
// tables and '2' means present but inactive. Formula entries have no table to compare with and
// keep '1' in all three flags.
void checkConsistency(PartsListEntry& entry, const storage::DataSet& data) {
    entry.typePosition = resolvedTypePosition(entry, data);
    // Resetting all flags first keeps a result of an earlier run from surviving when the tables
    // have changed since.
    entry.editable = entry.erpcheck = entry.pricecheck = '1';
    const base::CategoryTraits& traits = base::traitsOf(entry.category());
    if (traits.formula) return;
    if (entry.typePosition < 0) {
        entry.editable = '0';
        return;
    }
    const storage::FamilyRecord& family =
        data.families(entry.category())[static_cast<std::size_t>(entry.typePosition)];
    // The size is found by its name in the first column, not by a stored index, so it is still
    // found after rows were inserted or reordered.
    const int size =
        lastMatch(family.sizes, [&](const storage::SizeRow& row) { return row[0] == entry[field::mass(4)]; });
    // Categories without materials of their own use material 0 for their combinations.
    int material = 0;
    if (traits.familyMaterials) {
        const double rho = base::readNumber(entry[field::kRho]);
        // Name and density must both agree. The densities are compared as numbers, so 7.85 and
        // 7.850 count as equal.
        material = lastMatch(family.materials, [&](const storage::FamilyMaterial& m) {
            return m[storage::MaterialRecord::kBez1] == entry[field::kMatbez] &&
                   base::readNumber(m[storage::MaterialRecord::kRho]) == rho;
        });
        // Stored as soon as the material is found, even if the size or the combination turns out
        // to be missing below.
        if (material >= 0) entry[field::mass(3)] = std::to_string(material);
    }
    // The sign test must come before the casts: -1 cast to size_t would become a huge index. The
    // lookup itself can also give null, when this size is not there in this material.
    const storage::Combination* combination =
        size < 0 || material < 0
            ? nullptr
            : family.combination(static_cast<std::size_t>(size), static_cast<std::size_t>(material));
    if (!combination) {
        entry.editable = '0';
        return;
    }
    // No return here: an inactive combination still gets its size position and its ERP and price
    // checks.
    if ((*combination)[storage::Combination::kKtrAktiv] == "0") entry.editable = '2';
    int active = 0;
    // Counts the active sizes up to and including the chosen one; less 1, that is its position
    // counted from 0. With active flags 1, 0, 1, 1 and size 2 the count is 2, so "1" is stored. If
    // no size up to there is active, "-1" is stored.
    for (int s = 0; s <= size; ++s) {
        const storage::Combination* c =
            family.combination(static_cast<std::size_t>(s), static_cast<std::size_t>(material));
        if (c && (*c)[storage::Combination::kKtrAktiv] == "1") ++active;
    }
    entry[field::mass(2)] = std::to_string(active - 1);
    // The ERP number is compared as text, while price and price unit below are compared as
    // numbers, so 12.5 and 12.50 do not count as a changed price.
    if ((*combination)[storage::Combination::kErp] != entry[field::kErp]) entry.erpcheck = '0';
    if (base::readNumber((*combination)[storage::Combination::kBasicprice]) !=
            base::readNumber(entry[field::kPrice]) ||
        base::readNumber((*combination)[storage::Combination::kBasicpriceunitNr]) !=
            base::readNumber(entry[field::kPriceunittyp]))
        entry.pricecheck = '0';
}

// Updates the entries in place and leaves list.unsaved as it is, although the stored size and
// material positions may be rewritten.
void checkConsistency(PartsList& list, const storage::DataSet& data) {
    for (PartsListEntry& entry : list.entries)
        checkConsistency(entry, data);
}

// Table categories show the size name with a length or area and return from the switch. What falls
// through is told apart by category, and a category not handled gives an empty text.
std::string dimensionsText(const PartsListEntry& entry, const engine::Descriptions& descriptions) {
    const engine::TypeDescription* type = typeOf(entry, descriptions);
    // Term (k, j): the symbol of input k, "=", the j-th dimension and its unit.
    auto term = [&](int k, int j) {
        // With an unknown type or input the symbol stays empty and the term begins with "=".
        std::string symbol;
        if (type && k < static_cast<int>(type->inputs.size()))
            symbol = type->inputs[static_cast<std::size_t>(k)].symbol;
        return symbol + "=" + withPoint(entry[field::mass(j)]) + " " + entry[field::unit(j)];
    };
    auto joined = [&](std::initializer_list<std::pair<int, int>> terms) {
        std::string text;
        for (const auto& [k, j] : terms)
            text += (text.empty() ? "" : "; ") + term(k, j);
        return text;
    };
    const int category = entry.category();
    const base::CategoryTraits& traits = base::traitsOf(category);
    // With "IPE 100" as the size name, 1500,5 as the first dimension and mm as its unit, the
    // Length case gives "IPE 100; l=1500.5 mm".
    const std::string first = withPoint(entry[field::mass(1)]) + " " + entry[field::unit(1)];
    switch (traits.tableEntry) {
    case base::TableEntry::Length:
        return entry[field::mass(4)] + "; l=" + first;
    case base::TableEntry::Area:
        return entry[field::mass(4)] + "; A=" + first;
    case base::TableEntry::None:
        break;
    }
    if (category == base::kCustomParts) return entry[field::mass(4)];
    if (category == base::kPrismatic || category == base::kSolid) {
        std::string text;
        // Limited to kDimensionCount because there are no dimension fields beyond it. An unknown
        // type leaves the text empty.
        const int inputs = type ? std::min(static_cast<int>(type->inputs.size()), kDimensionCount) : 0;
        for (int k = 0; k < inputs; ++k)
            text += (text.empty() ? "" : "; ") + term(k, k + 1);
        return text;
    }
    if (category != base::kExtra) return {};
    // Each pair is {input, dimension field}; inputs count from 0, fields from 1. The pairs are
    // needed because inputs and fields do not run in parallel for every kind. For kind 1 with 20
    // in field 1 and 500 in field 2, the first symbol gets 500 and the second gets 20.
    switch (base::readInteger(entry[field::kAuswahl])) {
    case 0:
    case 5:
        return joined({{0, 1}});
    case 1:
        return joined({{0, 2}, {1, 1}});
    case 2:
        return joined({{0, 1}, {1, 2}, {2, 3}});
    case 3:
    case 4:
        return joined({{0, 1}, {1, 2}});
    default:
        return {};
    }
}

std::string priceBaseText(const PartsListEntry& entry, const units::UnitTables& units) {
    const std::string& stored = entry[field::kPrice];
    const double price = base::readNumber(stored);
    if (price == 0.0) return "-";
    const auto point = stored.find('.');
    // Counts the characters after the point: "0.125" has 5 - 1 - 1 = 3, more than 2, and is shown
    // as stored, so that rounding does not hide a digit. "1.2" has 1 and goes through formatFixed.
    const bool manyDecimals = point != std::string::npos && stored.size() - point - 1 > 2;
    return (manyDecimals ? stored : base::formatFixed(price, 2)) + " " +
           units.price.unit(base::readInteger(entry[field::kPriceunittyp]));
}

std::string priceText(double baseCurrency, const units::UnitTables& units, int currency) {
    return base::formatFixed(units.currency.fromBase(baseCurrency, currency), 2) + " " +
           units.currency.unit(currency);
}

namespace {

// The stored field each grid column shows as it stands (-1 for the derived columns), looked up once.
const std::array<int, kGridColumnCount>& columnFields() {
    // The static is filled on the first call and shared by all later ones, which saves comparing
    // every column key with every field key for each entry.
    static const std::array<int, kGridColumnCount> fields = [] {
        std::array<int, kGridColumnCount> out{};
        for (int c = 0; c < kGridColumnCount; ++c) {
            out[static_cast<std::size_t>(c)] = -1;
            for (int f = 0; f < kFieldCount; ++f)
                if (fieldKey(f) == kColumns[static_cast<std::size_t>(c)].key)
                    out[static_cast<std::size_t>(c)] = f;
        }
        return out;
    }();
    return fields;
}

} // namespace

// Each cell starts as the stored field of the same key, if there is one; the branches then replace
// it where the column is derived. A branch that assigns nothing therefore leaves the stored text
// visible.
std::vector<std::string> entryCells(const PartsListEntry& entry, const GridSources& sources,
                                    const DisplayChoice& display) {
    std::vector<std::string> cells(kGridColumnCount);
    const units::UnitTables& units = sources.units;
    const double quantity = entry.quantity();
    const int d = display.decimals;
    const bool noMaterial = withoutMaterial(entry);
    for (int c = 0; c < kGridColumnCount; ++c) {
        const std::string_view key = kColumns[static_cast<std::size_t>(c)].key;
        std::string& cell = cells[static_cast<std::size_t>(c)];
        if (const int f = columnFields()[static_cast<std::size_t>(c)]; f >= 0) cell = entry[f];
        if (key == "auswahlbez") {
            // The type name is taken from the current descriptions or tables, so a renamed family
            // shows its new name. If the type can't be resolved, the caption stored with the entry
            // stays.
            const int position = entry.typePosition;
            if (base::traitsOf(entry.category()).formula) {
                const engine::TypeDescription* type = typeOf(entry, sources.descriptions);
                const engine::BodyDescription* description = sources.descriptions.of(entry.category());
                // typeOf only checks against kMaxTypes, so the real number of types is tested
                // here.
                if (type && description && position < description->typeCount && !type->typeName.empty())
                    cell = type->typeName;
            } else {
                const auto& families = sources.data.families(entry.category());
                if (position >= 0 && position < static_cast<int>(families.size()))
                    cell = families[static_cast<std::size_t>(position)].designation;
            }
        } else if (key == "abmessungen") {
            cell = dimensionsText(entry, sources.descriptions);
        } else if (key == "matbez") {
            if (noMaterial) cell = "-";
        } else if (key == "rho") {
            cell = noMaterial ? std::string() : withComma(entry[field::kRho]);
        } else if (key == "ve" || key == "vg") {
            // The stored value is for one piece; "vg" multiplies it by the quantity. With a
            // quantity of 3 and 0.5 per piece, 1.5 is converted. Mass and area below work the same
            // way.
            cell = base::formatDisplay(
                converted(units.volume, display.volumeUnit, entry[field::kVe], key == "vg" ? quantity : 1.0),
                d);
        } else if (key == "me" || key == "mg") {
            cell = base::formatDisplay(
                converted(units.mass, display.massUnit, entry[field::kMe], key == "mg" ? quantity : 1.0), d);
        } else if (key == "ae" || key == "ag") {
            cell = base::formatDisplay(
                converted(units.area, display.areaUnit, entry[field::kAe], key == "ag" ? quantity : 1.0), d);
        } else if (key == "pricebase") {
            cell = priceBaseText(entry, units);
        } else if (key == "pe" || key == "pg") {
            const double pe = base::readNumber(entry[field::kPe]);
            // Prices keep two decimals whatever number of decimals is chosen, unlike volume, mass
            // and area.
            cell = priceText(key == "pg" ? quantity * pe : pe, units, display.currency);
        } else if (key == "editable") {
            cell = std::string(1, entry.editable);
        } else if (key == "erpcheck") {
            cell = std::string(1, entry.erpcheck);
        } else if (key == "pricecheck") {
            cell = std::string(1, entry.pricecheck);
        }
        // Must come after the copy of the stored field, because some picture columns have one;
        // their picture comes from entryPicture instead.
        if (kColumns[static_cast<std::size_t>(c)].kind == ColumnKind::Picture) cell.clear();
    }
    return cells;
}

// Each key shifts its value into its own range of picture numbers: category 0 gives 1, material
// class 3 gives 11. A value outside its range, or a key that is no picture column, gives 0.
int entryPicture(const PartsListEntry& entry, std::string_view key) {
    const int category = entry.category();
    if (key == "ico") return base::traitsOf(category).valid ? category + 1 : 0;
    if (key == "matico") {
        const int materialClass = base::readInteger(entry[field::kMatico]);
        return withoutMaterial(entry) || materialClass < 1 || materialClass > 7 ? 0 : materialClass + 8;
    }
    if (key == "hg_ico")
        return base::traitsOf(category).commercialWeight && entry[field::kHgIco] == "1"
                   ? kCommercialWeightPicture
                   : 0;
    if (key == "surface_ico") return base::readNumber(entry[field::kSurfaceIco]) > 0 ? kSurfacePicture : 0;
    return 0;
}

// Flags from checkConsistency play no part: entries gone from the tables count with the values
// stored in them.
Totals computeTotals(const PartsList& list) {
    Totals totals;
    for (const PartsListEntry& entry : list.entries) {
        const double quantity = entry.quantity();
        totals.volume += quantity * base::readNumber(entry[field::kVe]);
        totals.mass += quantity * base::readNumber(entry[field::kMe]);
        totals.price += quantity * base::readNumber(entry[field::kPe]);
        if (entry[field::kSurfaceIco] == "1")
            totals.surface += quantity * base::readNumber(entry[field::kAe]);
    }
    return totals;
}

TotalTexts totalTexts(const Totals& totals, const units::UnitTables& units, const DisplayChoice& display) {
    const int d = display.decimals;
    // The order must match the members of TotalTexts. All four are strings, so a swap would
    // compile unnoticed.
    return {base::formatDisplay(units.volume.fromBase(totals.volume, display.volumeUnit), d),
            base::formatDisplay(units.mass.fromBase(totals.mass, display.massUnit), d),
            base::formatDisplay(units.area.fromBase(totals.surface, display.areaUnit), d),
            base::formatFixed(units.currency.fromBase(totals.price, display.currency), 2)};
}

// Only entries with '0' trigger the message. Inactive ones merely add a paragraph to it, so a list
// with nothing but inactive entries gives no message. The counter rises only when a message is
// returned.
std::optional<base::Message> OutdatedWarning::due(const PartsList& list) {
    const auto gone = [](const PartsListEntry& e) { return e.editable == '0'; };
    const auto inactive = [](const PartsListEntry& e) { return e.editable == '2'; };
    if (shown_ >= 2 || std::none_of(list.entries.begin(), list.entries.end(), gone)) return std::nullopt;
    ++shown_;
    base::Message message(141, base::MessageIcon::Warning);
    message.line(1).lineBreak().line(2);
    if (std::any_of(list.entries.begin(), list.entries.end(), inactive))
        message.lineBreak().lineBreak().line(3);
    return message;
}

CommandStates commandStates(const PartsList& list, int accessMode, int decimals, int selectedRows) {
    CommandStates states;
    // Set before the early return below, so the decimals can also be changed in a list that can't
    // be edited. 7 is the highest setting, 0 the lowest.
    states.decimalsPlus = decimals < 7;
    states.decimalsMinus = decimals > 0;
    if (accessMode != 0 || list.heldByOther) {
        // A list another workstation holds can still be saved elsewhere and a new one started.
        states.newList = states.saveAs = accessMode == 0;
        return states;
    }
    const PartsListEntry* current = list.entry(list.current);
    const bool room = !list.full();
    states.add = room;
    if (current) {
        // Loading into the calculator needs exactly one selected row and a table entry that is
        // neither gone nor inactive. Removing has no such condition, so outdated entries can still
        // be deleted.
        const bool loadable = selectedRows == 1 && current->editable == '1';
        states.copy = loadable && room;
        states.edit = loadable;
        states.remove = true;
    }
    states.save = list.unsaved;
    states.newList = states.saveAs = true;
    return states;
}

// The text columns are tested before the editable flag, so position, quantity and remarks of an
// outdated entry can still be changed. The ERP number is free only for formula bodies; for a table
// entry it leads to LoadEntry or Refused like any other column.
CellEdit cellEdit(const PartsList& list, int accessMode, int entry, std::string_view key) {
    const PartsListEntry* e = list.entry(entry);
    if (!e || accessMode != 0 || list.heldByOther) return CellEdit::Refused;
    const bool text = key == "pos" || key == "stck" || key == "sachnr" || key == "benennung" || key == "bem";
    if (text || (key == "erp" && base::traitsOf(e->category()).formula)) return CellEdit::Edit;
    return e->editable == '1' ? CellEdit::LoadEntry : CellEdit::Refused;
}

// Checks the column but neither access mode nor another holder of the list; cellEdit answers that
// beforehand.
std::optional<std::string> applyCellEdit(PartsList& list, int entry, std::string_view key,
                                         std::string_view text) {
    PartsListEntry* e = list.entry(entry);
    if (!e) return std::nullopt;
    std::string stored(text);
    // A decimal comma is turned into a point before reading, so "2,50" is read as 2.5 and stored
    // in the form formatNumber gives it.
    if (key == "stck") stored = base::formatNumber(base::readNumber(withPoint(stored)));
    int f = -1;
    for (const int candidate :
         {field::kPos, field::kStck, field::kSachnr, field::kBenennung, field::kErp, field::kBem})
        if (fieldKey(candidate) == key) f = candidate;
    // Returns before anything is written, so a refused cell leaves both the entry and the unsaved
    // mark untouched.
    if (f < 0 || (f == field::kErp && !base::traitsOf(e->category()).formula)) return std::nullopt;
    (*e)[f] = stored;
    list.unsaved = true;
    return stored;
}

} // namespace ponderix::partslist
