// The parts-list grid without language texts: cell texts in the chosen units, consistency with the
// family tables, totals, message 141, command states and in-place editing.

#include "partslist/PartsListGrid.h"
#include "engine/BodyDescription.h"
#include "engine/EntrySetup.h"
#include "storage/DataSetFiles.h"
#include "support/DataSetFixtures.h"
#include "support/UnitFixtures.h"

#include <gtest/gtest.h>

namespace ponderix::partslist {
namespace {

// Places of the units in the tables of test::Units. A number has meaning just within its own kind
// of quantity: kDm3 and kCm2 are both 3, so swapping two arguments of a unit choice still
// compiles.
constexpr int kM3 = 4, kDm3 = 3, kKg = 5, kG = 2, kM2 = 1, kCm2 = 3, kEur = 1, kUsd = 2;

// The dashes go in first, as the loop would otherwise wipe the real values. Tests rely on what
// stays a dash: mass(2) still reads "-" after a check that finds no matching size.
PartsListEntry entryOf(int category, std::string type) {
    PartsListEntry entry;
    for (auto& f : entry.fields)
        f = "-";
    entry[field::kId] = "1";
    entry[field::kStck] = "1";
    entry[field::kHauswahl] = std::to_string(category);
    entry[field::kAuswahl] = std::move(type);
    entry[field::kMatico] = "1";
    entry[field::kRho] = "7.85";
    for (const int f : {field::kVe, field::kMe, field::kPrice, field::kPriceunittyp, field::kPe,
                        field::kHgIco, field::kAe, field::kSurfaceIco})
        entry[f] = "0";
    return entry;
}

// descriptions holds the addresses of the bodies in the same object, so a copied fixture would
// still point into the first one.
struct Fixture {
    test::Units units;
    storage::DataSet data;
    engine::BodyDescription trans, solid, extra;
    engine::Descriptions descriptions{&trans, &solid, &extra};
    Fixture() {
        // The stored price unit counts from 1: "1" is EUR/kg and "2" is EUR/Stk.
        units.tables.price = test::unitTable(units::UnitKind::Price, {{"EUR/kg", 1}, {"EUR/Stk", 1}});
        trans.typeCount = 1;
        trans.types[0].typeName = "Rechteck";
        trans.types[0].inputs = {{"Breite", "b", 1}, {"Höhe", "h", 1}, {"Länge", "l", 1}};
        extra.typeCount = 6;
        extra.types[1].typeName = "Masse je Länge";
        extra.types[1].inputs = {{"Länge", "l", 1}, {"Masse", "m'", 7}};
        // Family id 7 of the standard profiles: two materials ("Werkstoff 1" 7.81, "Werkstoff 2" 7.82),
        // three sizes "F7 1" … "F7 3".
        data.families(base::kStandardProfiles).push_back(test::makeFamily(7, 2, 3, 2));
    }
    GridSources sources() const { return {data, descriptions, units.tables}; }
    storage::FamilyRecord& family() { return data.families(base::kStandardProfiles)[0]; }
};

// A profile of family 7, size "F7 2", material 1, as the take-over stores it.
PartsListEntry profileEntry() {
    // Matches size 2 and material 1 of the generated family, hence ERP-2/1 and the price 12.5 in
    // unit 2. mass(2) and mass(3) stay dashes because checkConsistency fills them in.
    PartsListEntry entry = entryOf(base::kStandardProfiles, "7");
    entry[field::kMatbez] = "Werkstoff 1";
    entry[field::kRho] = "7.81";
    entry[field::mass(1)] = "1000";
    entry[field::unit(1)] = "mm";
    entry[field::mass(4)] = "F7 2";
    entry[field::kErp] = "ERP-2/1";
    entry[field::kPrice] = "12.5";
    entry[field::kPriceunittyp] = "2";
    return entry;
}

std::string cell(const std::vector<std::string>& cells, std::string_view key) {
    return cells.at(static_cast<std::size_t>(gridColumnIndex(key)));
}

// mass1 at 9 and unittyp8 at 32 enclose 24 columns, three for each of the eight dimensions, so
// abmessungen follows at 33. A column inserted earlier shifts these numbers.
TEST(PartsListGrid, ColumnsInTheirOrder) {
    const auto& columns = gridColumns();
    EXPECT_EQ(columns[0].key, "id");
    EXPECT_EQ(columns[8].key, "auswahlbez");
    EXPECT_EQ(columns[9].key, "mass1");
    EXPECT_EQ(columns[32].key, "unittyp8");
    EXPECT_EQ(columns[33].key, "abmessungen");
    EXPECT_EQ(columns[54].key, "pricecheck");
    int captions = 0, pictures = 0;
    for (const auto& column : columns) {
        captions += column.caption > 0;
        pictures += column.kind == ColumnKind::Picture;
    }
    EXPECT_EQ(captions, 19);
    EXPECT_EQ(pictures, 4);
}

// Stored values are m³, g, m² and EUR for one piece. The cells vg, mg, ag and pg multiply by the
// quantity: 7.85 kg × 2.5 = 19.625 kg.
TEST(PartsListGrid, QuantitiesInTheChosenUnitsAndDecimals) {
    Fixture fx;
    PartsListEntry entry = entryOf(base::kPrismatic, "0");
    entry[field::kStck] = "2.5";
    entry[field::kVe] = "0.001"; // 1 dm³
    entry[field::kMe] = "7850";  // 7.85 kg
    entry[field::kAe] = "0.06";  // 600 cm²
    entry[field::kPe] = "10";
    checkConsistency(entry, fx.data);
    // The choice names the units of volume, mass, surface and currency, then the decimals. Prices
    // ignore the latter and keep two places even with 4 chosen.
    const auto cells = entryCells(entry, fx.sources(), {kM3, kKg, kCm2, kUsd, 4});
    EXPECT_EQ(cell(cells, "ve"), "0.0010");
    EXPECT_EQ(cell(cells, "vg"), "0.0025"); // 2.5 dm³
    EXPECT_EQ(cell(cells, "me"), "7.8500");
    EXPECT_EQ(cell(cells, "mg"), "19.6250");
    EXPECT_EQ(cell(cells, "ae"), "600.0000");
    EXPECT_EQ(cell(cells, "ag"), "1500.0000");
    EXPECT_EQ(cell(cells, "pe"), "15.00 USD"); // 10 EUR at 1.5 USD per EUR
    EXPECT_EQ(cell(cells, "pg"), "37.50 USD");
    EXPECT_EQ(cell(cells, "rho"), "7,85");
    EXPECT_EQ(cell(cells, "stck"), "2.5");
    EXPECT_EQ(cell(cells, "ico"), "");

    // Seven decimals stand for no rounding: 0.000333333333333333 m³ × 1000 shows its fifteen
    // digits in dm³. With 0 decimals the same value becomes 0.
    entry[field::kVe] = "0.000333333333333333";
    const auto unrounded = entryCells(entry, fx.sources(), {kDm3, kG, kM2, kEur, 7});
    EXPECT_EQ(cell(unrounded, "ve"), "0.333333333333333");
    EXPECT_EQ(cell(unrounded, "me"), "7850");
    EXPECT_EQ(cell(unrounded, "pe"), "10.00 EUR");
    EXPECT_EQ(cell(entryCells(entry, fx.sources(), {kDm3, kG, kM2, kEur, 0}), "ve"), "0");
}

// Zero becomes a dash without a unit. Other prices show at least two decimals, 12 as 12.00, and
// keep further ones, so 12.125 is not rounded.
TEST(PartsListGrid, PriceBaseKeepsMoreThanTwoDecimals) {
    Fixture fx;
    PartsListEntry entry = entryOf(base::kPrismatic, "0");
    entry[field::kPriceunittyp] = "1";
    for (const auto& [stored, shown] : std::vector<std::pair<std::string, std::string>>{
             {"0", "-"}, {"12.5", "12.50 EUR/kg"}, {"12", "12.00 EUR/kg"}, {"12.125", "12.125 EUR/kg"}}) {
        entry[field::kPrice] = stored;
        EXPECT_EQ(priceBaseText(entry, fx.units.tables), shown) << stored;
    }
}

// Formula bodies take their letters from the type description, table entries from the category: l
// for profiles, A for sheets, none for parts. A decimal comma comes out as a point.
TEST(PartsListGrid, DimensionsTextPerCategory) {
    Fixture fx;
    PartsListEntry prismatic = entryOf(base::kPrismatic, "0");
    prismatic[field::mass(1)] = "10";
    prismatic[field::mass(2)] = "20,5";
    prismatic[field::mass(3)] = "1000";
    for (int k = 1; k <= 3; ++k)
        prismatic[field::unit(k)] = "mm";
    EXPECT_EQ(dimensionsText(prismatic, fx.descriptions), "b=10 mm; h=20.5 mm; l=1000 mm");

    // The entry stores the mass per length first and the length second; the text follows the
    // description, where l comes before m'. Pairing values with letters by place would swap them.
    PartsListEntry extra = entryOf(base::kExtra, "1");
    extra[field::mass(1)] = "2.5";
    extra[field::unit(1)] = "kg/m";
    extra[field::mass(2)] = "3";
    extra[field::unit(2)] = "m";
    EXPECT_EQ(dimensionsText(extra, fx.descriptions), "l=3 m; m'=2.5 kg/m");

    EXPECT_EQ(dimensionsText(profileEntry(), fx.descriptions), "F7 2; l=1000 mm");
    PartsListEntry sheet = profileEntry();
    sheet[field::kHauswahl] = "6";
    EXPECT_EQ(dimensionsText(sheet, fx.descriptions), "F7 2; A=1000 mm");
    PartsListEntry part = profileEntry();
    part[field::kHauswahl] = "7";
    EXPECT_EQ(dimensionsText(part, fx.descriptions), "F7 2");
}

struct ConsistencyCase {
    const char* name;
    void (*change)(Fixture&, PartsListEntry&);
    // editable is '1' for an entry found in the table, '0' when its family, size or density is
    // not, and '2' when the combination is there but inactive. The other two turn '0' when a found
    // combination has another ERP number or price.
    char editable, erpcheck, pricecheck;
    // Expected mass(2), the place among the active sizes: 1 for F7 2, 0 once F7 1 is inactive, and
    // the dash from entryOf when nothing matches.
    const char* mass2;
};

class PartsListConsistency : public testing::TestWithParam<ConsistencyCase> {};

TEST_P(PartsListConsistency, AgainstTheFamilyTable) {
    const ConsistencyCase& c = GetParam();
    Fixture fx;
    PartsListEntry entry = profileEntry();
    c.change(fx, entry);
    checkConsistency(entry, fx.data);
    EXPECT_EQ(entry.editable, c.editable);
    EXPECT_EQ(entry.erpcheck, c.erpcheck);
    EXPECT_EQ(entry.pricecheck, c.pricecheck);
    EXPECT_EQ(entry[field::mass(2)], c.mass2);
}

// Density and price compare as numbers, so 7.810 equals 7.81 and 12.50 equals 12.5. Where no
// combination is found there is nothing to compare, and erpcheck and pricecheck stay '1'.
INSTANTIATE_TEST_SUITE_P(
    Cases, PartsListConsistency,
    testing::Values(
        ConsistencyCase{"Matches", [](Fixture&, PartsListEntry&) {}, '1', '1', '1', "1"},
        ConsistencyCase{"FamilyGone", [](Fixture&, PartsListEntry& e) { e[field::kAuswahl] = "8"; }, '0', '1',
                        '1', "-"},
        ConsistencyCase{"SizeGone", [](Fixture&, PartsListEntry& e) { e[field::mass(4)] = "F7 9"; }, '0', '1',
                        '1', "-"},
        ConsistencyCase{"DensityDiffers", [](Fixture&, PartsListEntry& e) { e[field::kRho] = "7.8"; }, '0',
                        '1', '1', "-"},
        ConsistencyCase{"DensityWrittenOtherwise",
                        [](Fixture&, PartsListEntry& e) { e[field::kRho] = "7.810"; }, '1', '1', '1', "1"},
        ConsistencyCase{"Inactive",
                        [](Fixture& fx, PartsListEntry&) {
                            // Size and material count from 0 here: (1, 0) is F7 2 in Werkstoff 1,
                            // the entry's own combination, and (0, 0) in the next case is the size
                            // before it.
                            fx.family().combination(1, 0)->set(storage::Combination::kKtrAktiv, "0");
                        },
                        '2', '1', '1', "0"},
        ConsistencyCase{"EarlierSizeInactive",
                        [](Fixture& fx, PartsListEntry&) {
                            fx.family().combination(0, 0)->set(storage::Combination::kKtrAktiv, "0");
                        },
                        '1', '1', '1', "0"},
        ConsistencyCase{"ErpChangedInTable",
                        [](Fixture& fx, PartsListEntry&) {
                            fx.family().combination(1, 0)->set(storage::Combination::kErp, "ERP-neu");
                        },
                        '1', '0', '1', "1"},
        ConsistencyCase{"PriceChangedInTable",
                        [](Fixture& fx, PartsListEntry&) {
                            fx.family().combination(1, 0)->set(storage::Combination::kBasicprice, "13");
                        },
                        '1', '1', '0', "1"},
        ConsistencyCase{"PriceUnitChanged",
                        [](Fixture&, PartsListEntry& e) { e[field::kPriceunittyp] = "1"; }, '1', '1', '0',
                        "1"},
        ConsistencyCase{"SamePriceOtherText", [](Fixture&, PartsListEntry& e) { e[field::kPrice] = "12.50"; },
                        '1', '1', '1', "1"},
        ConsistencyCase{"FormulaBodyAlwaysMatches",
                        [](Fixture&, PartsListEntry& e) {
                            e[field::kHauswahl] = "0";
                            e[field::kAuswahl] = "0";
                        },
                        '1', '1', '1', "-"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PartsListGrid, MaterialIndexStoredAndLastMatchWins) {
    Fixture fx;
    PartsListEntry entry = profileEntry();
    entry[field::kMatbez] = "Werkstoff 2";
    entry[field::kRho] = "7.82";
    entry[field::kErp] = "ERP-2/2";
    checkConsistency(entry, fx.data);
    EXPECT_EQ(entry[field::mass(3)], "1");
    EXPECT_EQ(entry.erpcheck, '1');
    // A second size of the same designation: the last one counts.
    fx.family().sizes[2].set(0, "F7 2");
    // Sizes 1 and 2 now share a name. The later one gives mass(2) = 2, and the entry's ERP-2/2 is
    // compared with the number of that size.
    checkConsistency(entry, fx.data);
    EXPECT_EQ(entry[field::mass(2)], "2");
    EXPECT_EQ(entry.erpcheck, '0'); // its combination carries "ERP-3/2"
}

// A family that is found lends its present designation. With id 99 there is none, and the name
// stored in the entry is the fallback.
TEST(PartsListGrid, TypeNameFromTheTablesNowOrAsStored) {
    Fixture fx;
    PartsListEntry entry = profileEntry();
    entry[field::kAuswahlbez] = "Alter Name";
    checkConsistency(entry, fx.data);
    EXPECT_EQ(cell(entryCells(entry, fx.sources(), {}), "auswahlbez"), fx.family().designation);
    entry[field::kAuswahl] = "99";
    checkConsistency(entry, fx.data);
    EXPECT_EQ(cell(entryCells(entry, fx.sources(), {}), "auswahlbez"), "Alter Name");
    PartsListEntry body = entryOf(base::kPrismatic, "0");
    checkConsistency(body, fx.data);
    EXPECT_EQ(cell(entryCells(body, fx.sources(), {}), "auswahlbez"), "Rechteck");
}

TEST(PartsListGrid, EntriesWithoutMaterial) {
    Fixture fx;
    PartsListEntry part = entryOf(base::kCustomParts, "1");
    part[field::kMatico] = "0";
    const auto cells = entryCells(part, fx.sources(), {});
    EXPECT_EQ(cell(cells, "matbez"), "-");
    EXPECT_EQ(cell(cells, "rho"), "");
    EXPECT_EQ(entryPicture(part, "matico"), 0);
    // This entry names a material and keeps matico "1" from entryOf; the dash comes from its type,
    // which is given by mass.
    PartsListEntry extraByMass = entryOf(base::kExtra, "5");
    extraByMass[field::kMatbez] = "Stahl";
    EXPECT_EQ(cell(entryCells(extraByMass, fx.sources(), {}), "matbez"), "-");
    PartsListEntry steel = entryOf(base::kSolid, "0");
    steel[field::kMatico] = "2";
    EXPECT_EQ(entryPicture(steel, "matico"), 10);
    EXPECT_EQ(entryPicture(steel, "ico"), 2);
    PartsListEntry profile = profileEntry();
    profile[field::kHgIco] = "1";
    EXPECT_EQ(entryPicture(profile, "hg_ico"), kCommercialWeightPicture);
    profile[field::kHauswahl] = "3"; // sheets have no commercial weight
    // The flag is still "1" here, so the 0 follows from the category alone.
    EXPECT_EQ(entryPicture(profile, "hg_ico"), 0);
}

TEST(PartsListGrid, TotalsCountTheSurfaceOnlyWhereFlagged) {
    Fixture fx;
    PartsList list;
    for (const auto& [quantity, surface] :
         std::vector<std::pair<std::string, std::string>>{{"2", "1"}, {"3", "0"}}) {
        PartsListEntry entry = entryOf(base::kPrismatic, "0");
        entry[field::kStck] = quantity;
        entry[field::kVe] = "0.001";
        entry[field::kMe] = "1500";
        entry[field::kAe] = "0.5";
        entry[field::kPe] = "1.2";
        entry[field::kSurfaceIco] = surface;
        list.append(entry);
    }
    const Totals totals = computeTotals(list);
    EXPECT_DOUBLE_EQ(totals.volume, 0.005);
    EXPECT_DOUBLE_EQ(totals.mass, 7500);
    EXPECT_DOUBLE_EQ(totals.surface, 1.0); // 2 × 0.5; the unflagged 3 × 0.5 not
    EXPECT_DOUBLE_EQ(totals.price, 6.0);
    // 0.005 m³ is 5 dm³, 7500 g is 7.5 kg, 1 m² is 10000 cm², and 6 EUR × 1.5 is 9 USD.
    EXPECT_EQ(totalTexts(totals, fx.units.tables, {kDm3, kKg, kCm2, kUsd, 2}),
              (TotalTexts{"5.00", "7.50", "10000.00", "9.00"}));
    EXPECT_EQ(totalTexts(totals, fx.units.tables, {kM3, kG, kM2, kEur, 7}),
              (TotalTexts{"0.005", "7500", "1", "6.00"}));
}

// due takes just the list, so it depends on the results checkConsistency left in the entries, and
// the list must be checked again after a table changes. It answers twice, then stays silent until
// reset.
TEST(PartsListGrid, OutdatedWarningAtMostTwice) {
    Fixture fx;
    PartsList list;
    list.append(profileEntry());
    OutdatedWarning warning;
    checkConsistency(list, fx.data);
    EXPECT_FALSE(warning.due(list));
    list.entries[0][field::kAuswahl] = "8";
    PartsListEntry inactive = profileEntry();
    list.append(inactive);
    fx.family().combination(1, 0)->set(storage::Combination::kKtrAktiv, "0");
    checkConsistency(list, fx.data);
    const auto first = warning.due(list);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->number(), 141);
    EXPECT_EQ(first->pieces().size(), 6u); // line 1, break, line 2, break, break, line 3
    EXPECT_TRUE(warning.due(list));
    EXPECT_FALSE(warning.due(list));
    warning.reset();
    // Without the inactive entry just the missing family is reported, which shortens the message
    // from six pieces to three.
    list.entries.pop_back();
    const auto again = warning.due(list);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->pieces().size(), 3u);
}

// After the list come a mode, where 1 gives the default states, the decimals, whose limits 0 and 7
// switch off minus and plus, and the number of selected rows.
TEST(PartsListGrid, CommandStates) {
    PartsList list;
    PartsListEntry entry = entryOf(base::kPrismatic, "0");
    list.append(entry);
    CommandStates none = commandStates(list, 0, 3, 0);
    EXPECT_TRUE(none.add && none.newList && none.saveAs && none.projectInfo);
    EXPECT_FALSE(none.copy || none.edit || none.remove || none.save);
    list.current = 1;
    list.unsaved = true;
    CommandStates one = commandStates(list, 0, 7, 1);
    EXPECT_TRUE(one.copy && one.edit && one.remove && one.save);
    EXPECT_FALSE(one.decimalsPlus);
    EXPECT_TRUE(one.decimalsMinus);
    EXPECT_FALSE(commandStates(list, 0, 3, 2).edit);
    list.entries[0].editable = '2';
    EXPECT_FALSE(commandStates(list, 0, 3, 1).copy);
    list.entries[0].editable = '1';
    // A full list blocks add and copy, which append, but not edit and remove.
    while (!list.full())
        list.append(entry);
    CommandStates full = commandStates(list, 0, 0, 1);
    EXPECT_FALSE(full.add || full.copy || full.decimalsMinus);
    EXPECT_TRUE(full.edit && full.remove);

    list.heldByOther = true;
    EXPECT_EQ(commandStates(list, 0, 3, 1), (CommandStates{.newList = true, .saveAs = true}));
    EXPECT_EQ(commandStates(list, 1, 3, 1), CommandStates{});
}

// Rows count from 1. Typed values such as pos are edited in the cell, calculated ones need the
// entry loaded, and so does the ERP number of a table entry. A row beyond the list is refused.
TEST(PartsListGrid, InPlaceEditing) {
    PartsList list;
    list.append(entryOf(base::kPrismatic, "0"));
    list.append(profileEntry());
    EXPECT_EQ(cellEdit(list, 0, 1, "pos"), CellEdit::Edit);
    EXPECT_EQ(cellEdit(list, 0, 1, "erp"), CellEdit::Edit);
    EXPECT_EQ(cellEdit(list, 0, 2, "erp"), CellEdit::LoadEntry);
    EXPECT_EQ(cellEdit(list, 0, 2, "ve"), CellEdit::LoadEntry);
    list.entries[1].editable = '0';
    EXPECT_EQ(cellEdit(list, 0, 2, "ve"), CellEdit::Refused);
    EXPECT_EQ(cellEdit(list, 1, 1, "pos"), CellEdit::Refused);
    EXPECT_EQ(cellEdit(list, 0, 3, "pos"), CellEdit::Refused);
    list.heldByOther = true;
    EXPECT_EQ(cellEdit(list, 0, 1, "bem"), CellEdit::Refused);

    // The list is still held by another here, yet the value is stored: permission is cellEdit's
    // part and must be asked first. The returned text is the normalised one, "3,50" as "3.5".
    EXPECT_EQ(applyCellEdit(list, 1, "stck", "3,50"), "3.5");
    EXPECT_EQ(list.entries[0][field::kStck], "3.5");
    EXPECT_TRUE(list.unsaved);
    EXPECT_EQ(applyCellEdit(list, 1, "bem", "a"), "a");
    // An empty result means nothing was stored, here for the ERP number of a table entry and for a
    // calculated column.
    EXPECT_FALSE(applyCellEdit(list, 2, "erp", "X"));
    EXPECT_FALSE(applyCellEdit(list, 1, "ve", "1"));
    EXPECT_EQ(list.entries[1][field::kErp], "ERP-2/1");
}

} // namespace
} // namespace ponderix::partslist
