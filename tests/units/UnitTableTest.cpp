#include "units/UnitTable.h"
#include "storage/UnitTableFile.h"

#include "support/ScriptedAsker.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

using namespace ponderix;
using units::UnitKind;
using units::UnitSelection;
using units::UnitSelector;
using units::UnitTable;

namespace {

const std::filesystem::path kInstalled = std::filesystem::path(PONDERIX_SOURCE_DIR) / "data";

TEST(UnitTable, ConvertsWithTheFactorOfTheRow) {
    test::TempDir dir;
    test::ScriptedAsker asker;
    UnitTable length(UnitKind::Length);
    ASSERT_TRUE(storage::loadUnitTable(
        dir.write("l.rdb", "1\tm\t1\tMeter\r\n2\tmm\t1000\tMillimeter\r\n3\tbad\tx\t?\r\n"), length, asker));
    EXPECT_EQ(length.rowCount(), 3);
    EXPECT_EQ(length.unit(2), "mm");
    EXPECT_DOUBLE_EQ(length.toBase(250, 2), 0.25);
    EXPECT_DOUBLE_EQ(length.fromBase(0.25, 2), 250);
    // A factor that is not a number is 0: values entered in that unit read as 0, results show as 0.
    EXPECT_EQ(length.factor(3), 0.0);
    EXPECT_EQ(length.toBase(250, 3), 0.0);
    EXPECT_EQ(length.fromBase(0.25, 3), 0.0);
    // Rows outside the table behave like factor 0.
    EXPECT_EQ(length.toBase(1, 0), 0.0);
    EXPECT_EQ(length.fromBase(1, 4), 0.0);
    EXPECT_EQ(length.unit(9), "");
}

TEST(UnitTable, MissingOrRejectedTableStaysEmpty) {
    test::TempDir dir;
    test::ScriptedAsker asker;
    UnitTable mass(UnitKind::Mass);
    EXPECT_FALSE(storage::loadUnitTable(dir / "missing.rdb", mass, asker));
    EXPECT_FALSE(storage::loadUnitTable(dir.write("m.rdb", "1\tg\t1\tGramm\r\n3\tkg\t0.001\tKilogramm\r\n"),
                                        mass, asker));
    EXPECT_EQ(mass.rowCount(), 0);
    EXPECT_EQ(asker.numbers(), (std::vector<int>{109, 129}));
    EXPECT_EQ(mass.fromBase(39250, 5), 0.0);
}

TEST(UnitTable, PriceUnitsOfferCategoriesByLetter) {
    test::TempDir dir;
    test::ScriptedAsker asker;
    UnitTable price(UnitKind::Price);
    ASSERT_TRUE(storage::loadUnitTable(
        dir.write("p.rdb", "1\tEUR/kg\tABCDEFGH\tje kg\r\n2\tEUR/m\taCef\tje m\r\n"), price, asker));
    EXPECT_EQ(price.factor(1), 0.0); // letters, not a factor
    EXPECT_TRUE(price.offersCategory(1, 7));
    EXPECT_TRUE(price.offersCategory(2, 0));
    EXPECT_TRUE(price.offersCategory(2, 5)); // lower case counts
    EXPECT_FALSE(price.offersCategory(2, 1));
    EXPECT_FALSE(price.offersCategory(2, 8));
}

TEST(UnitTable, CurrencyRowsKeepDateAndRateCode) {
    test::TempDir dir;
    test::ScriptedAsker asker;
    UnitTable rates(UnitKind::Currency);
    ASSERT_TRUE(storage::loadUnitTable(
        dir.write("c.rdb",
                  "1\tEUR\t1\tEuro\t01.12.2026\tEUR\r\n2\tUSD\t1.05\tUS-Dollar\t01.12.2026\tUSD\r\n"),
        rates, asker));
    EXPECT_DOUBLE_EQ(rates.factor(2), 1.05);
    EXPECT_EQ(rates.row(2).date, "01.12.2026");
    EXPECT_EQ(rates.row(2).rateCode, "USD");
}

TEST(UnitSelection, DefaultRowsAndTheLinkedLengthSelectors) {
    UnitSelection selection;
    EXPECT_EQ(selection.row(UnitSelector::LInput), 2);
    EXPECT_EQ(selection.row(UnitSelector::LInput2), 2);
    EXPECT_EQ(selection.row(UnitSelector::AInput2), 5);
    EXPECT_EQ(selection.row(UnitSelector::VResults), 4);
    EXPECT_EQ(selection.row(UnitSelector::MResults), 5);
    EXPECT_EQ(selection.row(UnitSelector::PResults), 1);
    selection.setRow(UnitSelector::LInput1, 3);
    EXPECT_EQ(selection.row(UnitSelector::LInput), 3);
    selection.setRow(UnitSelector::LInput, 5);
    EXPECT_EQ(selection.row(UnitSelector::LInput1), 5);
    EXPECT_EQ(selection.row(UnitSelector::LInput2), 2); // the profile length is a setting of its own
}

// The installed tables: their default rows must be what the program relies on, and each area row must be
// the square of the length row in the same position (the results grid picks area units by that row).
class InstalledUnitTables : public ::testing::TestWithParam<const char*> {};

TEST_P(InstalledUnitTables, DefaultRowsAndSquaredAreaRows) {
    test::ScriptedAsker asker;
    units::UnitTables tables;
    ASSERT_TRUE(storage::loadLanguageUnitTables(kInstalled / GetParam(), tables, asker));
    EXPECT_TRUE(asker.messages().empty());
    EXPECT_EQ(tables.length.unit(2), "mm");
    EXPECT_DOUBLE_EQ(tables.length.factor(2), 1000);
    EXPECT_EQ(tables.area.unit(5), "m²");
    EXPECT_DOUBLE_EQ(tables.area.factor(5), 1);
    EXPECT_EQ(tables.volume.unit(4), "m³");
    EXPECT_DOUBLE_EQ(tables.mass.factor(5), 0.001);
    EXPECT_EQ(tables.mass.unit(5), "kg");
    EXPECT_DOUBLE_EQ(tables.density.factor(2), 1);
    EXPECT_EQ(tables.price.rowCount(), 30);
    ASSERT_EQ(tables.area.rowCount(), tables.length.rowCount());
    for (int r = 1; r <= tables.length.rowCount(); ++r) {
        const double f = tables.length.factor(r);
        EXPECT_NEAR(tables.area.factor(r), f * f, f * f * 1e-14) << "row " << r;
    }
    // Exact definitions: 1 in = 25.4 mm, 1 lb = 453.59237 g.
    for (int r = 1; r <= tables.length.rowCount(); ++r) {
        if (tables.length.unit(r) == "in") {
            EXPECT_NEAR(tables.length.toBase(1, r), 0.0254, 1e-17);
        }
    }
    for (int r = 1; r <= tables.mass.rowCount(); ++r) {
        if (tables.mass.unit(r) == "lb") {
            EXPECT_NEAR(tables.mass.toBase(1, r), 453.59237, 1e-9);
        }
    }
    // Every price unit is offered somewhere, and per-piece prices everywhere.
    for (int u = 1; u <= 30; ++u) {
        bool offered = false;
        for (int c = 0; c < 8; ++c)
            offered = offered || tables.price.offersCategory(u, c);
        EXPECT_TRUE(offered) << "price unit " << u;
        if (u % 6 == 0) {
            for (int c = 0; c < 8; ++c)
                EXPECT_TRUE(tables.price.offersCategory(u, c));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, InstalledUnitTables, ::testing::Values("ger", "eng"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
