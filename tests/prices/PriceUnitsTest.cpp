#include "prices/PriceUnits.h"

#include "storage/UnitTableFile.h"
#include "support/ScriptedAsker.h"
#include "units/UnitTable.h"

#include <gtest/gtest.h>

using namespace ponderix;

namespace {

// A table whose letters differ per row, so that each category picks a different set.
units::UnitTable letterTable() {
    units::UnitTable table(units::UnitKind::Price);
    const char* letters[] = {"ABCDEFGH", "abcdefgh", "ACEF", "DEG", "ABCDEFG", "ABCDEFGH", "H", "", "b"};
    for (const char* l : letters) {
        units::UnitRow row;
        row.unit = "u";
        row.factorText = l;
        table.addRow(row);
    }
    return table;
}

TEST(PriceUnits, CategoryLettersChooseTheUnitsInTableOrder) {
    const auto table = letterTable();
    struct Case {
        int category;
        std::vector<int> units;
    };
    const Case cases[] = {
        {0, {1, 2, 3, 5, 6}}, // A, letters compared in either case
        {1, {1, 2, 5, 6, 9}}, // B, lower-case "b" too
        {3, {1, 2, 4, 5, 6}}, // D: the per-m² unit, not the per-metre one
        {7, {1, 2, 6, 7}},    // H: custom parts have no volume unit
        {8, {}},              // no such category
        {-1, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(prices::offeredPriceUnits(table, c.category, 0), c.units) << "category " << c.category;
}

TEST(PriceUnits, ExtraBodiesUseTheirTypeListRegardlessOfLetters) {
    test::ScriptedAsker asker;
    units::UnitTables tables;
    ASSERT_TRUE(storage::loadLanguageUnitTables(std::filesystem::path(PONDERIX_SOURCE_DIR) / "data" / "ger",
                                                tables, asker));
    const auto& price = tables.price;
    EXPECT_EQ(prices::offeredPriceUnits(price, 4, 0),
              (std::vector<int>{1, 2, 5, 6, 7, 8, 11, 12, 13, 14, 17, 18}));
    const std::vector<int> withLength{1, 2, 3, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 17, 18};
    EXPECT_EQ(prices::offeredPriceUnits(price, 4, 1), withLength);
    EXPECT_EQ(prices::offeredPriceUnits(price, 4, 4), withLength);
    const std::vector<int> withArea{1, 2, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 16, 17, 18};
    EXPECT_EQ(prices::offeredPriceUnits(price, 4, 2), withArea);
    EXPECT_EQ(prices::offeredPriceUnits(price, 4, 3), withArea);
    // a body given by its mass can only be priced per piece
    EXPECT_EQ(prices::offeredPriceUnits(price, 4, 5), (std::vector<int>{6, 12, 18}));
    EXPECT_TRUE(prices::offeredPriceUnits(price, 4, 6).empty());
    // a short table offers only the units it has
    EXPECT_EQ(prices::offeredPriceUnits(letterTable(), 4, 5), (std::vector<int>{6}));
}

TEST(PriceUnits, TypesWithoutAStoredUnitArePricedPerPiece) {
    EXPECT_EQ(prices::priceUnitOrDefault(0), 6);
    EXPECT_EQ(prices::priceUnitOrDefault(31), 6);
    EXPECT_EQ(prices::priceUnitOrDefault(-2), 6);
    EXPECT_EQ(prices::priceUnitOrDefault(1), 1);
    EXPECT_EQ(prices::priceUnitOrDefault(30), 30);
}

} // namespace
