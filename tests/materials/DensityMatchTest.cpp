// The density calculator's computation: density and tolerances through the installed unit tables, the
// hit list against an exact integer model of the bounds and bands, sorting and the row brought into view.

#include "materials/DensityMatch.h"

#include "storage/UnitTableFile.h"
#include "support/ScriptedAsker.h"
#include "units/UnitTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace ponderix;
using materials::DensityHit;
using materials::DensityInput;
using materials::MatchBand;
using materials::ToleranceMode;
using storage::MaterialRecord;

namespace {

const std::filesystem::path kLanguageFolder = std::filesystem::path(PONDERIX_SOURCE_DIR) / "data" / "eng";

// The installed tables: mass 1 mg, 2 g, 5 kg, 6 lb; volume 2 cm³, 3 dm³, 4 m³, 8 ft³.
struct InstalledUnits {
    units::UnitTable mass{units::UnitKind::Mass};
    units::UnitTable volume{units::UnitKind::Volume};
    InstalledUnits() {
        test::ScriptedAsker asker;
        EXPECT_TRUE(storage::loadUnitTable(kLanguageFolder / "units_mass.rdb", mass, asker));
        EXPECT_TRUE(storage::loadUnitTable(kLanguageFolder / "units_volume.rdb", volume, asker));
    }
};

MaterialRecord material(const std::string& name, const std::string& rho) {
    MaterialRecord r;
    r.cells = {name, "-", rho, "1", "0", "0", "-", "0"};
    return r;
}

// 1.2345 written from 12345 ten-thousandths.
std::string tenThousandths(int value) {
    std::string digits = std::to_string(value);
    return digits.substr(0, digits.size() - 4) + "." + digits.substr(digits.size() - 4);
}

DensityInput input(double mass, int massUnit, double volume, int volumeUnit) {
    DensityInput in;
    in.mass = mass;
    in.massUnit = massUnit;
    in.volume = volume;
    in.volumeUnit = volumeUnit;
    in.tolerancePercent = 5.0;
    return in;
}

} // namespace

TEST(DensityMatch, DensityThroughTheInstalledUnitTables) {
    const InstalledUnits u;
    struct Case {
        const char* name;
        double mass;
        int massUnit;
        double volume;
        int volumeUnit;
        double expected; // kg/dm³, computed by hand from the unit definitions
    };
    const Case cases[] = {
        {"kg per dm³", 7.85, 5, 1.0, 3, 7.85},
        {"g per cm³", 7850.0, 2, 1000.0, 2, 7.85},
        {"kg per m³ (the initial units)", 7850.0, 5, 1.0, 4, 7.85},
        {"mg per cm³", 2700.0, 1, 1.0, 2, 2.7},
        // 490 lb = 222.26026130 kg, 1 ft³ = 28.316846592 dm³
        {"lb per ft³", 490.0, 6, 1.0, 8, 222.2602613 / 28.316846592},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r =
            materials::computeDensity(input(c.mass, c.massUnit, c.volume, c.volumeUnit), u.mass, u.volume);
        EXPECT_NEAR(r.density, c.expected, 0.6e-8);
        EXPECT_EQ(r.density, materials::roundToEightDecimals(r.density));
        EXPECT_NEAR(r.tolerance, c.expected * 0.05, 1e-8);
    }
}

TEST(DensityMatch, DerivedToleranceInBothModes) {
    const InstalledUnits u;
    DensityInput in = input(7.85, 5, 1.0, 3);
    auto r = materials::computeDensity(in, u.mass, u.volume);
    EXPECT_EQ(r.density, 7.85);
    EXPECT_EQ(r.tolerance, 0.3925);
    EXPECT_EQ(r.tolerancePercent, 5.0);

    in.mode = ToleranceMode::Absolute;
    in.tolerancePercent = 0.0;
    in.tolerance = 0.5;
    r = materials::computeDensity(in, u.mass, u.volume);
    EXPECT_EQ(r.tolerance, 0.5);
    EXPECT_EQ(r.tolerancePercent, 6.36942675); // 0.5 / 7.85 = 6.369426751…%, rounded to 8 decimals
    EXPECT_EQ(r.density, 7.85);

    // no mass: density 0, and a tolerance in percent of nothing
    in.mass = 0.0;
    r = materials::computeDensity(in, u.mass, u.volume);
    EXPECT_EQ(r.density, 0.0);
    EXPECT_EQ(r.tolerancePercent, 0.0);
}

TEST(DensityMatch, NoVolumeGivesNoDensityAndNoTolerance) {
    const InstalledUnits u;
    units::UnitTable volume = u.volume;
    volume.rows()[2].factor = 0.0; // dm³ without a factor
    for (const auto& [name, v, row] :
         {std::tuple{"volume 0", 0.0, 3}, std::tuple{"unit without factor", 1.0, 3}}) {
        SCOPED_TRACE(name);
        for (ToleranceMode mode : {ToleranceMode::Percent, ToleranceMode::Absolute}) {
            DensityInput in = input(7.85, 5, v, row);
            in.mode = mode;
            in.tolerance = 0.5;
            const auto r = materials::computeDensity(in, u.mass, volume);
            EXPECT_EQ(r.density, 0.0);
            EXPECT_EQ(r.tolerance, 0.0);
            EXPECT_EQ(r.tolerancePercent, 5.0); // as entered
        }
    }
    // only materials of density 0 match density 0, and they match exactly
    const std::vector<MaterialRecord> table = {material("air", "0"), material("cork", "0.00000001"),
                                               material("steel", "7.85"), material("vacuum", "-")};
    const auto hits = materials::findDensityHits(table, 0.0, 0.0, 3);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0], (DensityHit{1, 0.0, 0.0, MatchBand::Exact}));
    EXPECT_EQ(hits[1], (DensityHit{4, 0.0, 0.0, MatchBand::Exact}));
}

// Materials in steps of 0.0001 kg/dm³ around a density computed as mass / volume, against the hits and
// bands that exact integer arithmetic in millionths gives (density d, tolerance d × p / 100, its half
// and its tenth). The densities are ones whose bounds binary floating point misses by a last bit: 1.035
// + 2 % falls short of 1.0557, 1.07 − 1 % lies above 1.0593.
TEST(DensityMatch, BoundsAndBandsAgreeWithExactArithmetic) {
    const InstalledUnits u;
    struct Case {
        int density; // ten-thousandths of a kg/dm³
        int percent;
    };
    for (const Case c : {Case{78500, 5}, Case{10350, 2}, Case{10350, 10}, Case{10700, 1}, Case{10980, 5}}) {
        SCOPED_TRACE(tenThousandths(c.density) + " ± " + std::to_string(c.percent) + " %");
        DensityInput in = input(c.density / 10000.0, 5, 1.0, 3);
        in.tolerancePercent = c.percent;
        const auto r = materials::computeDensity(in, u.mass, u.volume);
        const int tolerance = c.density * c.percent; // millionths
        const int from = c.density - tolerance / 100 - 20;
        const int to = c.density + tolerance / 100 + 20;
        std::vector<MaterialRecord> table;
        for (int rho = from; rho <= to; ++rho)
            table.push_back(material("m", tenThousandths(rho)));
        const auto hits = materials::findDensityHits(table, r.density, r.tolerance, 7);
        std::vector<MatchBand> bands(table.size(), MatchBand::None);
        std::vector<bool> hit(table.size(), false);
        for (const DensityHit& h : hits) {
            hit[static_cast<std::size_t>(h.number - 1)] = true;
            bands[static_cast<std::size_t>(h.number - 1)] = h.band;
        }
        int count = 0;
        for (std::size_t i = 0; i < table.size(); ++i) {
            const int diff = 100 * std::abs(from + static_cast<int>(i) - c.density); // millionths
            const bool expectedHit = diff <= tolerance;
            const MatchBand expectedBand = diff == 0                ? MatchBand::Exact
                                           : 10 * diff <= tolerance ? MatchBand::Tenth
                                           : 2 * diff <= tolerance  ? MatchBand::Half
                                                                    : MatchBand::None;
            ASSERT_EQ(hit[i], expectedHit) << table[i][MaterialRecord::kRho];
            if (expectedHit) {
                ASSERT_EQ(bands[i], expectedBand) << table[i][MaterialRecord::kRho];
                ++count;
            }
        }
        EXPECT_EQ(count, 2 * (tolerance / 100) + 1);
    }
    // the named edges of 7.85 ± 5 %
    const std::vector<MaterialRecord> edges = {material("below", "7.4574"), material("low", "7.4575"),
                                               material("high", "8.2425"), material("above", "8.2426")};
    const auto edgeHits = materials::findDensityHits(edges, 7.85, 0.3925, 3);
    ASSERT_EQ(edgeHits.size(), 2u);
    EXPECT_EQ(edgeHits[0].number, 2);
    EXPECT_EQ(edgeHits[1].number, 3);
}

TEST(DensityMatch, DeviationIsRoundedByTheDecimalsThenToEightDecimals) {
    const std::vector<MaterialRecord> table = {material("1.4301", "7.9")};
    struct Case {
        int decimals;
        double deviation; // (7.9 / 7.85 − 1) × 100 = 0.636942675159…
    };
    for (const Case c :
         {Case{0, 1.0}, Case{2, 0.64}, Case{3, 0.637}, Case{6, 0.636943}, Case{7, 0.63694268}}) {
        SCOPED_TRACE(c.decimals);
        const auto hits = materials::findDensityHits(table, 7.85, 0.3925, c.decimals);
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0].deviation, c.deviation);
        EXPECT_EQ(hits[0].rho, 7.9);
    }
}

TEST(DensityMatch, HitsSortByDeviationAndTheBestMatchScrollsIntoView) {
    // density 10, tolerance 1: half band ±0.5, tenth band ±0.1
    struct Case {
        const char* name;
        std::vector<const char*> rhos; // in table order
        std::vector<int> order;        // record numbers in display order
        int row, topRow;               // the row brought into view and the top row
    };
    const Case cases[] = {
        {"exact wins over closer bands before it",
         {"10.9", "9.0", "9.95", "10.0", "9.4", "10.0", "9.99"},
         {2, 5, 3, 7, 4, 6, 1},
         4,
         1},
        {"a tenth without an exact match", {"9.0", "10.3", "9.2", "9.95", "10.05"}, {1, 3, 4, 5, 2}, 2, 0},
        {"a half without closer ones",
         {"9.0", "9.1", "9.2", "9.3", "10.4", "10.45"},
         {1, 2, 3, 4, 5, 6},
         4,
         1},
        {"no band: the first row", {"10.9", "9.1"}, {2, 1}, 0, 0},
        {"equal deviations keep the table order", {"10.2", "9.8", "10.2", "9.8"}, {2, 4, 1, 3}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<MaterialRecord> table;
        for (const char* rho : c.rhos)
            table.push_back(material("m", rho));
        const auto hits = materials::findDensityHits(table, 10.0, 1.0, 3);
        std::vector<int> order;
        for (const DensityHit& h : hits)
            order.push_back(h.number);
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(materials::hitScroll(hits), (materials::HitScroll{c.row, c.topRow}));
    }
    EXPECT_EQ(materials::hitScroll({}), (materials::HitScroll{0, 0}));
}

TEST(DensityMatch, RoundingToEightDecimals) {
    EXPECT_EQ(materials::roundToEightDecimals(6.369426751592357), 6.36942675);
    EXPECT_EQ(materials::roundToEightDecimals(0.123456785), 0.12345679); // half up
    EXPECT_EQ(materials::roundToEightDecimals(-0.000000001), 0.0);       // no "-0"
    EXPECT_EQ(materials::roundToEightDecimals(7.85 - 0.3925), 7.4575);
    EXPECT_EQ(materials::roundToEightDecimals(1e305), 1e305); // too large to scale: unchanged
}
