// The maintenance commands of the combination editor: the stated example, the published section tables of
// the default data, exact polygon integration of the cross-sections, and the rounding rules.

#include "wizard/Maintenance.h"

#include "base/NumberText.h"
#include "storage/FamilyFile.h"
#include "support/PolygonSection.h"
#include "support/ScriptedAsker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace ponderix::wizard {
namespace {

using test::PolygonSection;
using test::Ring;

constexpr double kPi = std::numbers::pi;

MaintenanceRow rowOf(std::vector<double> fromColumn1) {
    MaintenanceRow row;
    row.values.push_back(0.0); // column 0, the designation
    row.values.insert(row.values.end(), fromColumn1.begin(), fromColumn1.end());
    return row;
}

double number(const std::optional<std::string>& text) {
    EXPECT_TRUE(text.has_value());
    return text ? base::readNumber(*text) : 0.0;
}

double column(const MaintenanceResult& r, int k) {
    const std::string* text = r.column(k);
    EXPECT_NE(text, nullptr) << "column " << k << " not written";
    return text ? base::readNumber(*text) : 0.0;
}

// ---- The stated example ------------------------------------------------------------------------------

TEST(Maintenance, EqualAngle50x5WritesTheStatedValues) {
    MaintenanceRow row = rowOf({50, 5, 7, 3.5, 0, 0, 0, 0, 1.1, 2.2, 3.3, 0, 0, 4.4, 0, 5.5, 0, 6.6});
    const MaintenanceResult r = runMaintenance(14, row);
    EXPECT_EQ(r.kgm, "3.77");
    EXPECT_EQ(*r.column(5), "193.99");
    EXPECT_EQ(*r.column(6), "4.803");
    EXPECT_EQ(*r.column(7), "0.194");
    EXPECT_EQ(*r.column(8), "14.04");
    EXPECT_EQ(*r.column(12), "10.965");
    // The columns given in cm are turned into mm.
    EXPECT_EQ(*r.column(9), "11");
    EXPECT_EQ(*r.column(10), "22");
    EXPECT_EQ(*r.column(11), "33");
    EXPECT_EQ(*r.column(14), "44");
    EXPECT_EQ(*r.column(16), "55");
    EXPECT_EQ(*r.column(18), "66");
    std::vector<int> written;
    for (const ColumnText& c : r.columns)
        written.push_back(c.column);
    EXPECT_EQ(written, (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18}));
    EXPECT_FALSE(r.hgw);
    EXPECT_EQ(r.summary, "kgm: 3.77 Aq: 4.803 Am: 0.194 Iyz: 10.965 eyz: 14.04");
    EXPECT_TRUE(maintenanceShowsSummary(14));
}

// ---- Published values of the default data ---------------------------------------------------------------
// The tables give A to 2 decimals (cm²), U to 3 (m²/m), e to 2 (cm), I to 4 significant digits and kgm to
// 3 decimals; a command's value may differ from a published one by half a unit of the published last
// digit plus half a unit of its own last digit. The default data keep their own column order, so each
// test places the dimensions where the command reads them.

class DefaultProfiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        test::ScriptedAsker asker;
        ASSERT_TRUE(storage::readFamilyFile(std::filesystem::path(PONDERIX_SOURCE_DIR) / "data/rdx/0b.rdx", 2,
                                            families_, asker));
    }
    static const storage::FamilyRecord& family(std::string_view designationStart) {
        for (const auto& f : families_)
            if (f.designation.starts_with(designationStart)) return f;
        ADD_FAILURE() << "no family " << designationStart;
        return families_.front();
    }
    static double cell(const storage::SizeRow& size, int k) { return base::readNumber(size[std::size_t(k)]); }
    static double kgmOf(const storage::FamilyRecord& f, std::size_t s) {
        return base::readNumber((*f.combination(s, 0))[storage::Combination::kKgm]);
    }
    static inline std::vector<storage::FamilyRecord> families_;
};

TEST_F(DefaultProfiles, ISectionCommandMatchesTheIpeTable) {
    const storage::FamilyRecord& ipe = family("I-beams IPE");
    ASSERT_EQ(ipe.sizes.size(), 18u);
    for (std::size_t s = 0; s < ipe.sizes.size(); ++s) {
        const storage::SizeRow& size = ipe.sizes[s];
        SCOPED_TRACE(std::string(size[0]));
        const MaintenanceResult r = runMaintenance(
            10, rowOf({cell(size, 1), cell(size, 2), cell(size, 3), cell(size, 4), cell(size, 5)}));
        EXPECT_DOUBLE_EQ(column(r, 6), cell(size, 1) - 2 * cell(size, 4));
        EXPECT_NEAR(column(r, 8), cell(size, 6), 0.005 + 0.0005);
        EXPECT_NEAR(column(r, 9), cell(size, 7), 0.0005 + 0.0005);
        EXPECT_NEAR(column(r, 7) / 1000, cell(size, 7), 0.0005 + 0.0005);
        EXPECT_NEAR(number(r.kgm), kgmOf(ipe, s), 0.0005 + 0.0005);
    }
}

TEST_F(DefaultProfiles, EqualAngleCommandMatchesTheAngleTable) {
    const storage::FamilyRecord& angles = family("Equal leg angles");
    ASSERT_EQ(angles.sizes.size(), 43u);
    for (std::size_t s = 0; s < angles.sizes.size(); ++s) {
        const storage::SizeRow& size = angles.sizes[s];
        SCOPED_TRACE(std::string(size[0]));
        // Table: a, t, r1, r2, A, U, e, I; the command reads a, t, r1, r2 from columns 1 to 4.
        const MaintenanceResult r =
            runMaintenance(14, rowOf({cell(size, 1), cell(size, 2), cell(size, 3), cell(size, 4)}));
        EXPECT_NEAR(column(r, 6), cell(size, 5), 0.005 + 0.0005);
        EXPECT_NEAR(column(r, 7), cell(size, 6), 0.0005 + 0.0005);
        EXPECT_NEAR(column(r, 8) / 10, cell(size, 7), 0.005 + 0.0005);
        EXPECT_NEAR(column(r, 12), cell(size, 8), 0.0005 + cell(size, 8) * 6e-4);
        EXPECT_NEAR(number(r.kgm), kgmOf(angles, s), 0.0005 + 0.00005);
    }
}

TEST_F(DefaultProfiles, HollowSectionCommandsMatchTheRhsAndShsTables) {
    const storage::FamilyRecord& rhs = family("Rectangular hollow sections");
    ASSERT_EQ(rhs.sizes.size(), 112u);
    for (std::size_t s = 0; s < rhs.sizes.size(); ++s) {
        const storage::SizeRow& size = rhs.sizes[s];
        SCOPED_TRACE(std::string(size[0]));
        // Table: h, b, t, ro, ri, A, U; the command reads h, b, t from 1 to 3 and ro, ri from 6 and 7.
        const MaintenanceResult r = runMaintenance(
            11, rowOf({cell(size, 1), cell(size, 2), cell(size, 3), 0, 0, cell(size, 4), cell(size, 5)}));
        EXPECT_NEAR(column(r, 9), cell(size, 6), 0.005 + 0.0005);
        EXPECT_NEAR(column(r, 10), cell(size, 7), 0.0005 + 0.0005);
        EXPECT_NEAR(number(r.kgm), kgmOf(rhs, s), 0.0005 + 0.0005);
        EXPECT_EQ(r.hgw, maintenanceText(roundCommercial(number(r.kgm))));
    }
    const storage::FamilyRecord& shs = family("Square hollow sections");
    ASSERT_EQ(shs.sizes.size(), 106u);
    for (std::size_t s = 0; s < shs.sizes.size(); ++s) {
        const storage::SizeRow& size = shs.sizes[s];
        SCOPED_TRACE(std::string(size[0]));
        // Table: a, t, ro, ri, A, U; the command reads a, t from 1 and 2 and ro, ri from 4 and 5.
        const MaintenanceResult r =
            runMaintenance(12, rowOf({cell(size, 1), cell(size, 2), 0, cell(size, 3), cell(size, 4)}));
        EXPECT_NEAR(column(r, 7), cell(size, 5), 0.005 + 0.0005);
        EXPECT_NEAR(column(r, 8), cell(size, 6), 0.0005 + 0.0005);
        EXPECT_NEAR(number(r.kgm), kgmOf(shs, s), 0.0005 + 0.0005);
    }
}

// ---- Exact integration of the cross-sections -------------------------------------------------------------
// Areas and perimeters of the commands are exact; the angles place each rounding's centroid at 0.2234 r
// and give it 0.00755 r⁴ of its own, which puts their centroids and second moments within about 10⁻⁴ of
// the exact figure. Each comparison allows that plus the rounding of the written text.

// I-section of height h, flange width b, web s, flanges t, root radius r; outer faces at y = 0 and h.
PolygonSection iSection(double h, double b, double s, double t, double r) {
    const double pi = kPi;
    Ring ring{{-b / 2, 0}, {b / 2, 0}, {b / 2, t}};
    ring.lineTo(s / 2 + r, t).arc(s / 2 + r, t + r, r, -pi / 2, -pi);
    ring.lineTo(s / 2, h - t - r).arc(s / 2 + r, h - t - r, r, pi, pi / 2);
    ring.lineTo(b / 2, h - t).lineTo(b / 2, h).lineTo(-b / 2, h).lineTo(-b / 2, h - t);
    ring.lineTo(-s / 2 - r, h - t).arc(-s / 2 - r, h - t - r, r, pi / 2, 0);
    ring.lineTo(-s / 2, t + r).arc(-s / 2 - r, t + r, r, 0, -pi / 2);
    ring.lineTo(-b / 2, t);
    return PolygonSection{}.addSolid(ring);
}

TEST(Maintenance, ISectionAgreesWithTheIntegratedFigure) {
    const PolygonSection exact = iSection(300, 150, 7.1, 10.7, 15);
    const MaintenanceResult r = runMaintenance(10, rowOf({300, 150, 7.1, 10.7, 15}));
    EXPECT_NEAR(column(r, 8), exact.area() / 100, 0.0005 + 1e-6);
    EXPECT_NEAR(column(r, 7), exact.perimeter(), 0.0005 + 1e-3);
    EXPECT_NEAR(number(r.kgm), exact.area() * 7.85 / 1000, 0.0005 + 1e-6);
}

TEST(Maintenance, HollowSectionsAgreeWithTheIntegratedFigures) {
    struct Case {
        double h, b, t, ro, ri;
    };
    for (const Case c : {Case{120, 80, 6.3, 9.45, 6.3}, Case{100, 100, 10, 15, 10}, Case{60, 40, 4, 0, 0}}) {
        SCOPED_TRACE(c.h * 1000 + c.b);
        PolygonSection exact = test::roundedRectangleSection(c.b, c.h, c.ro);
        const double outer = exact.perimeter();
        exact.addHole(test::roundedRectangleSection(c.b - 2 * c.t, c.h - 2 * c.t, c.ri).rings().front());
        const MaintenanceResult rect = runMaintenance(11, rowOf({c.h, c.b, c.t, 0, 0, c.ro, c.ri}));
        EXPECT_NEAR(column(rect, 9), exact.area() / 100, 0.0005 + 1e-6);
        EXPECT_NEAR(column(rect, 8), outer, 0.0005 + 1e-3);
        EXPECT_NEAR(column(rect, 10), outer / 1000, 0.0005);
        if (c.h == c.b) {
            const MaintenanceResult square = runMaintenance(12, rowOf({c.h, c.t, 0, c.ro, c.ri}));
            EXPECT_EQ(*square.column(7), *rect.column(9));
            EXPECT_EQ(*square.column(6), *rect.column(8));
            EXPECT_EQ(square.kgm, rect.kgm);
            EXPECT_EQ(square.hgw, rect.hgw);
        }
    }
}

TEST(Maintenance, AnglesAgreeWithTheIntegratedFigure) {
    // Equal angle 80 × 8, r1 10, r2 5 (command 14) and unequal angle b 100, a 65, t 7, r1 10, r2 5 (command
    // 8, which reads the longer leg b first).
    {
        const PolygonSection exact = test::rolledAngleSection(80, 80, 8, 10, 5);
        const MaintenanceResult r = runMaintenance(14, rowOf({80, 8, 10, 5}));
        EXPECT_NEAR(column(r, 6), exact.area() / 100, 0.0005 + 1e-6);
        EXPECT_NEAR(column(r, 5), exact.perimeter(), 0.005 + 1e-3);
        EXPECT_NEAR(column(r, 8), exact.centroid().y, 0.005 + 2e-3);
        EXPECT_NEAR(column(r, 12), exact.ix() / 1e4, 0.0005 + exact.ix() / 1e4 * 1e-4);
    }
    {
        const double b = 100, a = 65, t = 7, r1 = 10, r2 = 5;
        const PolygonSection exact = test::rolledAngleSection(a, b, t, r1, r2); // x along a, y along b
        const MaintenanceResult r =
            runMaintenance(8, rowOf({b, a, t, r1, r2, 0, 0, 0, 0, 0, 0, 0, 1.5, 2.25}));
        EXPECT_NEAR(number(r.kgm), exact.area() * 7.85 / 1000, 0.00005 + 1e-6);
        EXPECT_NEAR(column(r, 6), exact.perimeter(), 0.005 + 1e-3);
        EXPECT_NEAR(column(r, 7), exact.area() / 100, 0.0005 + 1e-6);
        EXPECT_NEAR(column(r, 8), exact.perimeter() / 1000, 0.0005);
        EXPECT_NEAR(column(r, 9), exact.ix() / 1e4, 0.0005 + exact.ix() / 1e4 * 1e-4);
        EXPECT_NEAR(column(r, 10), exact.iy() / 1e4, 0.0005 + exact.iy() / 1e4 * 1e-4);
        EXPECT_NEAR(column(r, 15), exact.centroid().y, 0.005 + 2e-3);
        EXPECT_NEAR(column(r, 16), exact.centroid().x, 0.005 + 2e-3);
        EXPECT_EQ(*r.column(13), "15");
        EXPECT_EQ(*r.column(14), "22.5");
        EXPECT_EQ(r.summary, "kgm: " + *r.kgm + " Aq: " + *r.column(7) + " Am: " + *r.column(8) +
                                 " Iy: " + *r.column(9) + " Iz: " + *r.column(10) + " ey: " + *r.column(15) +
                                 " ez: " + *r.column(16));
    }
}

TEST(Maintenance, BarsAndTubesAgreeWithTheIntegratedFigures) {
    struct Case {
        int command;
        std::vector<double> values;
        PolygonSection exact;
        int aqColumn;
        double perimeter = exact.perimeter(); // the outer boundary
    };
    // Circular segment of radius r and height h: chord 2 r sin φ with cos φ = (r − h) / r.
    const auto segment = [](double r, double h) {
        const double phi = std::acos((r - h) / r);
        Ring ring;
        ring.arc(0, 0, r, kPi / 2 - phi, kPi / 2 + phi);
        return Case{3, {2 * r * std::sin(phi), h, r}, PolygonSection{}.addSolid(ring), 4};
    };
    PolygonSection tube{test::circle(0, 0, 30)};
    tube.addHole(test::circle(0, 0, 25));
    const std::vector<Case> cases = {
        {2, {0, 5, 50}, tube, 4, 2 * kPi * 30},
        segment(20, 8),
        segment(10, 15), // more than a half circle
        {4, {36}, PolygonSection{test::circle(0, 0, 18)}, 3},
        {5, {24}, PolygonSection{test::regularPolygon(6, 24 / std::sqrt(3.0))}, 4},
        {6, {40, 8}, PolygonSection{test::rectangle(0, 0, 40, 8)}, 4},
        {7, {25}, PolygonSection{test::rectangle(0, 0, 25, 25)}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const MaintenanceResult r = runMaintenance(c.command, rowOf(c.values));
        EXPECT_NEAR(number(r.kgm), c.exact.area() * 7.85 / 1000, 0.00005 + 1e-6);
        EXPECT_NEAR(column(r, c.aqColumn), c.exact.area() / 100, 0.00005 + 1e-6);
        EXPECT_NEAR(column(r, c.aqColumn + 1), c.perimeter / 1000, 0.00005 + 1e-6);
        EXPECT_EQ(r.columns.size(), 2u);
        EXPECT_EQ(r.summary, "");
        EXPECT_FALSE(maintenanceShowsSummary(c.command));
    }
}

// ---- Commands on the combination, and unusable input ----------------------------------------------------

TEST(Maintenance, CombinationCommands) {
    MaintenanceRow row = rowOf({});
    row.kgm = "23.456";
    row.hgw = "6000";
    MaintenanceResult r = runMaintenance(1, row);
    EXPECT_EQ(r.hgw, "23.456");
    EXPECT_EQ(r.llCheck, "00010");
    EXPECT_TRUE(r.columns.empty());
    row.hgw = "23.5";
    r = runMaintenance(1, row);
    EXPECT_FALSE(r.hgw); // only a delivery length stored as HGW is replaced
    EXPECT_EQ(r.llCheck, "00010");

    EXPECT_EQ(runMaintenance(13, row).hgw, "23.5");
    EXPECT_FALSE(runMaintenance(13, row).kgm);

    row = rowOf(std::vector<double>(17, 0.0));
    row.values.push_back(1.2e-5); // column 18: expansion coefficient per cm
    r = runMaintenance(9, row);
    ASSERT_EQ(r.columns.size(), 1u);
    EXPECT_EQ(r.columns[0].column, 18);
    EXPECT_DOUBLE_EQ(base::readNumber(r.columns[0].text), 1.2e-4); // not rounded
    EXPECT_EQ(r.summary, "dWX_cm_mm: 1.2E-05");
}

TEST(Maintenance, EmptyRowsWriteZerosAndUnknownCommandsNothing) {
    for (int command = 2; command <= kMaintenanceCommandCount; ++command) {
        if (command == 9 || command == 13) continue;
        SCOPED_TRACE(command);
        const MaintenanceResult r = runMaintenance(command, MaintenanceRow{});
        EXPECT_EQ(r.kgm, "0");
        for (const ColumnText& c : r.columns) {
            // The inner height of an empty I-section is 0 − 0; everything else is 0 too.
            EXPECT_EQ(c.text, "0") << "column " << c.column;
        }
    }
    for (int command : {0, 15, -1}) {
        const MaintenanceResult r = runMaintenance(command, rowOf({10, 20, 30}));
        EXPECT_FALSE(r.kgm || r.hgw || r.llCheck);
        EXPECT_TRUE(r.columns.empty());
    }
}

// ---- Rounding -----------------------------------------------------------------------------------------

TEST(Maintenance, RoundingTable) {
    struct Case {
        double value;
        int decimals;
        double halfEven, halfAway;
    };
    const Case cases[] = {
        {2.5, 0, 2, 3},
        {3.5, 0, 4, 4},
        {-2.5, 0, -2, -3},
        {0.125, 2, 0.12, 0.13},
        {0.135, 2, 0.14, 0.14},
        {2.675, 2, 2.68, 2.68}, // 2.675 is stored as 2.67499999…
        {1.0005, 3, 1.0, 1.001},
        {4.8025, 3, 4.802, 4.803},
        {193.985, 2, 193.98, 193.99},
        {0.12349, 3, 0.123, 0.123},
        {7.0, 3, 7.0, 7.0},
        {-0.0004, 3, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.decimals);
        EXPECT_DOUBLE_EQ(roundHalfEven(c.value, c.decimals), c.halfEven);
        EXPECT_DOUBLE_EQ(roundHalfAway(c.value, c.decimals), c.halfAway);
    }
    EXPECT_EQ(maintenanceText(roundHalfEven(-0.0004, 3)), "0");
    EXPECT_TRUE(std::isnan(roundHalfEven(std::nan(""), 2)));

    struct Commercial {
        double kgm;
        const char* hgw;
    };
    for (const Commercial c : {Commercial{12.345, "12.35"},
                               {19.994, "19.99"},
                               {19.995, "20"},
                               {20.0, "20"},
                               {20.05, "20.1"},
                               {99.94, "99.9"},
                               {99.95, "100"},
                               {100.5, "101"},
                               {0.004, "0"},
                               {0.005, "0.01"}}) {
        SCOPED_TRACE(c.kgm);
        EXPECT_EQ(maintenanceText(roundCommercial(c.kgm)), c.hgw);
    }

    for (const auto& [value, text] : {std::pair{0.194, "0.194"},
                                      {3.77, "3.77"},
                                      {14.0, "14"},
                                      {std::nan(""), "0"},
                                      {-0.0, "0"},
                                      {1234.5, "1234.5"}}) {
        EXPECT_EQ(maintenanceText(value), text);
    }
}

} // namespace
} // namespace ponderix::wizard
