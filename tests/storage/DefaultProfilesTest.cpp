// The default standard profile families shipped in data/rdx/0b.rdx: the file loads with the family reader,
// its counts are consistent, and for the rolled sections, bars and hollow sections the cross-section area
// and the surface per metre written in every size agree with the size's own dimensions, and the mass per
// metre of every material with that area and the material's density.
//
// The areas are recomputed here with formulas of their own (outer outline minus the cut-outs, fillets as
// square minus quarter circle), not with the generator's formulas.

#include "base/NumberText.h"
#include "engine/CalcDriver.h"
#include "storage/FamilyFile.h"
#include "support/ScriptedAsker.h"
#include "support/UnitFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace ponderix {
namespace {

using storage::Combination;
using storage::FamilyRecord;
using storage::MaterialRecord;

constexpr double kPi = std::numbers::pi;
constexpr int kStandardProfiles = 2;

std::filesystem::path defaultProfilesPath() {
    return std::filesystem::path(PONDERIX_SOURCE_DIR) / "data" / "rdx" / "0b.rdx";
}

struct LoadedProfiles {
    bool ok = false;
    std::vector<int> messages;
    std::vector<FamilyRecord> families;
};

const LoadedProfiles& defaultProfiles() {
    static const LoadedProfiles loaded = [] {
        LoadedProfiles result;
        test::ScriptedAsker asker;
        result.ok = storage::readFamilyFile(defaultProfilesPath(), kStandardProfiles, result.families, asker);
        result.messages = asker.numbers();
        return result;
    }();
    return loaded;
}

const FamilyRecord* familyByShortDesignation(const std::string& shortDesignation) {
    for (const FamilyRecord& family : defaultProfiles().families) {
        if (family.shortDesignation == shortDesignation) return &family;
    }
    return nullptr;
}

// The family with `shortDesignation` whose designation begins with `designationStart` (equal and unequal
// leg angles share the short designation "L").
const FamilyRecord* familyNamed(const std::string& shortDesignation, const std::string& designationStart) {
    for (const FamilyRecord& family : defaultProfiles().families) {
        if (family.shortDesignation == shortDesignation && family.designation.rfind(designationStart, 0) == 0)
            return &family;
    }
    return nullptr;
}

// Index of the information column with `code`; with `symbol` given, the column must also carry it.
int columnIndex(const FamilyRecord& family, const std::string& code, const std::string& symbol = {}) {
    for (std::size_t k = 1; k < family.infoColumns.size(); ++k) {
        const storage::InfoColumn& column = family.infoColumns[k];
        if (column.code == code && (symbol.empty() || column.symbol == symbol)) return static_cast<int>(k);
    }
    return -1;
}

int decimalsOf(std::string_view text) {
    const auto dot = text.find('.');
    return dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
}

// The cell must be `exact` rounded to the number of decimals the cell is written with.
::testing::AssertionResult matchesToStatedDecimals(std::string_view cell, double exact) {
    const double written = base::readNumber(cell);
    const double halfUnit = 0.5 * std::pow(10.0, -decimalsOf(cell));
    const double tolerance = halfUnit * (1.0 + 1e-9) + 1e-12 * std::abs(exact);
    if (std::abs(written - exact) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "cell \"" << cell << "\" but the exact value is " << exact
                                         << " (allowed deviation " << tolerance << ")";
}

// Square r × r minus the quarter circle of radius r: the material a root fillet adds (and a rounded
// edge removes) compared with a sharp corner.
double filletArea(double r) {
    return r * r - kPi * r * r / 4.0;
}

// Length a rounded corner of radius r saves compared with the two sharp edges it replaces.
double filletPerimeterSaving(double r) {
    return 2.0 * r - kPi * r / 2.0;
}

struct AreaAndSurface {
    double areaMm2 = 0.0;
    double perimeterMm = 0.0;
};

// Reads dimension column `code` (optionally with `symbol`) of a size as a number.
class SizeValues {
public:
    SizeValues(const FamilyRecord& family, std::size_t size) : family_(family), size_(size) {}
    double operator()(const std::string& code, const std::string& symbol = {}) const {
        const int k = columnIndex(family_, code, symbol);
        EXPECT_GE(k, 1) << family_.shortDesignation << ": no column with code " << code << " " << symbol;
        if (k < 1) return 0.0;
        return base::readNumber(family_.sizes[size_][static_cast<std::size_t>(k)]);
    }

private:
    const FamilyRecord& family_;
    std::size_t size_;
};

// Rolled I-section: the h × b rectangle minus the two cut-outs beside the web, plus four root fillets.
AreaAndSurface iSection(const SizeValues& v) {
    const double h = v("13"), b = v("14"), tw = v("15"), tf = v("16"), r = v("17");
    AreaAndSurface s;
    s.areaMm2 = h * b - (b - tw) * (h - 2.0 * tf) + 4.0 * filletArea(r);
    // Sharp outline: top and bottom 2b, flange edges 4 tf, flange undersides 2 (b - tw), web faces
    // 2 (h - 2 tf); each of the four fillets shortens it.
    s.perimeterMm = 4.0 * b + 2.0 * h - 2.0 * tw - 4.0 * filletPerimeterSaving(r);
    return s;
}

// Equal leg angle: two a × t legs overlapping in a t × t square, one root fillet, two rounded toes.
AreaAndSurface equalAngle(const SizeValues& v) {
    const double a = v("30"), t = v("16"), r1 = v("17"), r2 = v("31");
    AreaAndSurface s;
    s.areaMm2 = 2.0 * a * t - t * t + filletArea(r1) - 2.0 * filletArea(r2);
    // Sharp outline 4a; the root corner and the two toe corners are rounded.
    s.perimeterMm = 4.0 * a - filletPerimeterSaving(r1) - 2.0 * filletPerimeterSaving(r2);
    return s;
}

// Unequal leg angle: an h × t leg and a b × t leg overlapping in a t × t square.
AreaAndSurface unequalAngle(const SizeValues& v) {
    const double h = v("13"), b = v("14"), t = v("16"), r1 = v("17"), r2 = v("31");
    AreaAndSurface s;
    s.areaMm2 = h * t + b * t - t * t + filletArea(r1) - 2.0 * filletArea(r2);
    s.perimeterMm = 2.0 * (h + b) - filletPerimeterSaving(r1) - 2.0 * filletPerimeterSaving(r2);
    return s;
}

AreaAndSurface flatBar(const SizeValues& v) {
    const double b = v("14"), t = v("15");
    return {b * t, 2.0 * (b + t)};
}

AreaAndSurface squareBar(const SizeValues& v) {
    const double a = v("30");
    return {a * a, 4.0 * a};
}

AreaAndSurface roundBar(const SizeValues& v) {
    const double d = v("18");
    return {kPi * d * d / 4.0, kPi * d};
}

AreaAndSurface circularHollow(const SizeValues& v) {
    const double d = v("18"), t = v("15");
    const double outer = kPi * d * d / 4.0;
    const double inner = kPi * (d - 2.0 * t) * (d - 2.0 * t) / 4.0;
    return {outer - inner, kPi * d};
}

// Square hollow section: outer rounded square minus inner rounded square.
AreaAndSurface squareHollow(const SizeValues& v) {
    const double a = v("30"), t = v("15"), ro = v("31"), ri = v("17");
    const double ai = a - 2.0 * t;
    AreaAndSurface s;
    s.areaMm2 = (a * a - 4.0 * filletArea(ro)) - (ai * ai - 4.0 * filletArea(ri));
    s.perimeterMm = 4.0 * a - 4.0 * filletPerimeterSaving(ro);
    return s;
}

// Channel with flanges sloping towards the toes; the flange thickness t is given at half the flange width.
// The fillets meet the sloped faces at 90° ± the slope angle: the material of a fillet between two lines
// at angle φ is r² (cot(φ/2) − (π − φ)/2).
double slopedChannelArea(double h, double b, double s, double t, double r1, double r2, double slope) {
    const double alpha = std::atan(slope);
    const double meanThickness = t - (s / 2.0) * slope; // the free flange's middle lies s/2 beyond b/2
    const auto fillet = [](double r, double phi) {
        return r * r * (1.0 / std::tan(phi / 2.0) - (kPi - phi) / 2.0);
    };
    return h * s + 2.0 * (b - s) * meanThickness + 2.0 * fillet(r1, kPi / 2.0 + alpha) -
           2.0 * fillet(r2, kPi / 2.0 - alpha);
}

// Rectangular hollow section: outer rounded rectangle minus inner rounded rectangle.
AreaAndSurface rectangularHollow(const SizeValues& v) {
    const double h = v("13"), b = v("14"), t = v("15"), ro = v("31"), ri = v("17");
    AreaAndSurface s;
    s.areaMm2 = (h * b - 4.0 * filletArea(ro)) - ((h - 2.0 * t) * (b - 2.0 * t) - 4.0 * filletArea(ri));
    s.perimeterMm = 2.0 * (h + b) - 4.0 * filletPerimeterSaving(ro);
    return s;
}

TEST(DefaultProfilesTest, LoadsWithoutMessagesWithinTheCategoryCapacity) {
    const LoadedProfiles& loaded = defaultProfiles();
    ASSERT_TRUE(loaded.ok) << defaultProfilesPath();
    EXPECT_TRUE(loaded.messages.empty());
    ASSERT_FALSE(loaded.families.empty());
    EXPECT_LE(static_cast<int>(loaded.families.size()), storage::familyCapacity(kStandardProfiles));
    EXPECT_EQ(storage::familyCapacity(kStandardProfiles), 32);

    for (const char* expected :
         {"IPE", "HEA", "HEB", "HEM", "UPN", "L", "RD", "CHS", "SHS", "FL", "VK", "RHS"}) {
        EXPECT_NE(familyByShortDesignation(expected), nullptr) << expected;
    }
    EXPECT_NE(familyNamed("L", "Equal"), nullptr);
    EXPECT_NE(familyNamed("L", "Unequal"), nullptr);
}

TEST(DefaultProfilesTest, EveryFamilyIsConsistentAndEveryCombinationActiveWithAMass) {
    std::set<std::string> ids;
    int position = 0;
    for (const FamilyRecord& family : defaultProfiles().families) {
        ++position;
        SCOPED_TRACE(family.designation);
        EXPECT_EQ(family.id, std::to_string(position));
        EXPECT_TRUE(ids.insert(family.id).second);
        EXPECT_NE(family.designation, "-");
        ASSERT_FALSE(family.materials.empty());
        EXPECT_LE(family.materials.size(), static_cast<std::size_t>(storage::kMaxFamilyMaterials));
        ASSERT_FALSE(family.sizes.empty());
        EXPECT_LE(family.sizes.size(), static_cast<std::size_t>(storage::kMaxFamilySizes));
        ASSERT_GE(family.infoColumns.size(), 2u);
        EXPECT_LE(family.infoColumns.size(), static_cast<std::size_t>(storage::kMaxInfoColumns));
        EXPECT_EQ(family.infoColumns[0], (storage::InfoColumn{"0", "Bez", "-", "-"}));
        ASSERT_EQ(family.combinations.size(), family.sizes.size() * family.materials.size());

        for (const MaterialRecord& material : family.materials) {
            EXPECT_GT(base::readNumber(material[MaterialRecord::kRho]), 0.0)
                << material[MaterialRecord::kBez1];
        }
        std::set<std::string> sizeNames;
        for (std::size_t s = 0; s < family.sizes.size(); ++s) {
            const storage::SizeRow& size = family.sizes[s];
            ASSERT_EQ(size.size(), family.infoColumns.size()) << s;
            const std::string name(size[0]);
            EXPECT_TRUE(sizeNames.insert(name).second) << "duplicate size " << name;
            EXPECT_EQ(name.rfind(family.shortDesignation + " ", 0), 0u) << name;
            for (std::size_t k = 1; k < size.size(); ++k) {
                EXPECT_GT(base::readNumber(size[k]), 0.0) << name << " column " << k;
            }
            for (std::size_t m = 0; m < family.materials.size(); ++m) {
                const Combination& c = *family.combination(s, m);
                EXPECT_EQ(c[Combination::kKtrAktiv], "1") << name;
                EXPECT_EQ(c[Combination::kBez], name + " - " + family.materials[m][MaterialRecord::kBez1]);
                EXPECT_GT(base::readNumber(c[Combination::kKgm]), 0.0) << c[Combination::kBez];
                EXPECT_GT(base::readNumber(c[Combination::kHgw]), 0.0) << c[Combination::kBez];
                EXPECT_EQ(c[Combination::kPcoAktiv], "0");
                EXPECT_EQ(c[Combination::kLlCheck].size(), 5u);
            }
        }
    }
}

// Every family that states a cross-section area: the mass per metre of each material is that area times
// the material's density (A in cm², ρ in kg/dm³: kg/m = A · ρ / 10) to the decimals it is written with.
TEST(DefaultProfilesTest, MassPerMetreIsTheStatedAreaTimesEachDensity) {
    int checked = 0;
    for (const FamilyRecord& family : defaultProfiles().families) {
        const int areaColumn = columnIndex(family, "11");
        if (areaColumn < 1) continue;
        for (std::size_t s = 0; s < family.sizes.size(); ++s) {
            const double areaCm2 = base::readNumber(family.sizes[s][static_cast<std::size_t>(areaColumn)]);
            for (std::size_t m = 0; m < family.materials.size(); ++m) {
                const Combination& c = *family.combination(s, m);
                const double rho = base::readNumber(family.materials[m][MaterialRecord::kRho]);
                // The area cell is itself rounded: its rounding carries into the mass.
                const double areaHalfUnit =
                    0.5 * std::pow(10.0, -decimalsOf(family.sizes[s][static_cast<std::size_t>(areaColumn)]));
                const double mass = base::readNumber(c[Combination::kKgm]);
                const double massHalfUnit = 0.5 * std::pow(10.0, -decimalsOf(c[Combination::kKgm]));
                EXPECT_NEAR(mass, areaCm2 * rho / 10.0, areaHalfUnit * rho / 10.0 + massHalfUnit + 1e-9)
                    << c[Combination::kBez];
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 500);
}

struct FormulaCase {
    const char* shortDesignation;
    std::function<AreaAndSurface(const SizeValues&)> formula;
    const char* designationStart = "";
};

// For the rolled sections (equal and unequal angles included), the round, flat and square bars and the
// hollow sections the area, the surface and every material's mass follow from the size's own dimension
// columns.
TEST(DefaultProfilesTest, AreaSurfaceAndMassFollowFromTheDimensions) {
    const std::vector<FormulaCase> cases = {
        {"IPE", iSection},          {"HEA", iSection},
        {"HEB", iSection},          {"HEM", iSection},
        {"L", equalAngle, "Equal"}, {"L", unequalAngle, "Unequal"},
        {"RD", roundBar},           {"FL", flatBar},
        {"VK", squareBar},          {"CHS", circularHollow},
        {"SHS", squareHollow},      {"RHS", rectangularHollow},
    };
    for (const FormulaCase& fc : cases) {
        const FamilyRecord* family = familyNamed(fc.shortDesignation, fc.designationStart);
        ASSERT_NE(family, nullptr) << fc.shortDesignation;
        const int areaColumn = columnIndex(*family, "11");
        const int surfaceColumn = columnIndex(*family, "12");
        ASSERT_GE(areaColumn, 1) << fc.shortDesignation;
        ASSERT_GE(surfaceColumn, 1) << fc.shortDesignation;
        for (std::size_t s = 0; s < family->sizes.size(); ++s) {
            const storage::SizeRow& cells = family->sizes[s];
            SCOPED_TRACE(cells[0]);
            const AreaAndSurface exact = fc.formula(SizeValues(*family, s));
            const double areaCm2 = exact.areaMm2 / 100.0;
            EXPECT_TRUE(matchesToStatedDecimals(cells[static_cast<std::size_t>(areaColumn)], areaCm2));
            EXPECT_TRUE(matchesToStatedDecimals(cells[static_cast<std::size_t>(surfaceColumn)],
                                                exact.perimeterMm / 1000.0));
            for (std::size_t m = 0; m < family->materials.size(); ++m) {
                const Combination& c = *family->combination(s, m);
                const double rho = base::readNumber(family->materials[m][MaterialRecord::kRho]);
                EXPECT_TRUE(matchesToStatedDecimals(c[Combination::kKgm], areaCm2 * rho / 10.0))
                    << c[Combination::kBez];
            }
        }
    }
}

// Second moment (mm⁴) of a width × height rectangle with all four corners rounded to radius r, about its
// centroidal axis parallel to the width. Each corner loses a spandrel (square r × r minus a quarter disc):
// about the outer edge it touches it has the area r² (1 − π/4), the first moment r³ (5/6 − π/4) and the
// second moment r⁴ (1 − 5π/16); the parallel-axis shift from that edge to the centre gives its share.
double roundedRectangleMoment(double width, double height, double r) {
    const double area = r * r * (1.0 - kPi / 4.0);
    const double firstMoment = r * r * r * (5.0 / 6.0 - kPi / 4.0);
    const double secondMoment = r * r * r * r * (1.0 - 5.0 * kPi / 16.0);
    const double halfHeight = height / 2.0;
    const double corner = halfHeight * halfHeight * area - height * firstMoment + secondMoment;
    return width * height * height * height / 12.0 - 4.0 * corner;
}

// The rectangular hollow sections bend about y (parallel to b) with the height h: both second moments are
// those of the outer minus the inner rounded rectangle, the section moduli are I over the half depth and
// the radii of gyration follow from I and A.
TEST(DefaultProfilesTest, RectangularHollowSectionMomentsBelongToTheirAxes) {
    const FamilyRecord* family = familyByShortDesignation("RHS");
    ASSERT_NE(family, nullptr);
    const auto near = [](std::string_view cell, double exact) {
        const double halfUnit = 0.5 * std::pow(10.0, -decimalsOf(cell));
        return std::abs(base::readNumber(cell) - exact) <= halfUnit + 1e-5 * std::abs(exact);
    };
    for (std::size_t s = 0; s < family->sizes.size(); ++s) {
        const SizeValues v(*family, s);
        const storage::SizeRow& cells = family->sizes[s];
        SCOPED_TRACE(cells[0]);
        const double h = v("13"), b = v("14"), t = v("15"), ro = v("31"), ri = v("17");
        const double iy =
            (roundedRectangleMoment(b, h, ro) - roundedRectangleMoment(b - 2.0 * t, h - 2.0 * t, ri)) / 1e4;
        const double iz =
            (roundedRectangleMoment(h, b, ro) - roundedRectangleMoment(h - 2.0 * t, b - 2.0 * t, ri)) / 1e4;
        const double areaCm2 = rectangularHollow(v).areaMm2 / 100.0;
        const auto cell = [&](const char* code) {
            return cells[static_cast<std::size_t>(columnIndex(*family, code))];
        };
        EXPECT_GT(iy, iz);
        EXPECT_TRUE(near(cell("19"), iy)) << cell("19") << " " << iy;
        EXPECT_TRUE(near(cell("22"), iz)) << cell("22") << " " << iz;
        EXPECT_TRUE(near(cell("20"), iy / (h / 20.0))) << cell("20");
        EXPECT_TRUE(near(cell("23"), iz / (b / 20.0))) << cell("23");
        EXPECT_TRUE(near(cell("21"), std::sqrt(iy / areaCm2))) << cell("21");
        EXPECT_TRUE(near(cell("24"), std::sqrt(iz / areaCm2))) << cell("24");
    }
}

// The UPN rows carry the areas of the standard's table, which are rounded to three digits and were not
// computed with one rule for where the sloped flange's thickness is measured; the outline with t at half
// the flange width (slope 8 % up to UPN 300, 5 % above) reproduces them to within 1 %. The surface must
// lie below the sharp-cornered outline with parallel flanges and within a few per cent of it.
TEST(DefaultProfilesTest, ChannelAreasAgreeWithTheSlopedFlangeOutline) {
    const FamilyRecord* family = familyByShortDesignation("UPN");
    ASSERT_NE(family, nullptr);
    const int areaColumn = columnIndex(*family, "11");
    const int surfaceColumn = columnIndex(*family, "12");
    ASSERT_GE(areaColumn, 1);
    ASSERT_GE(surfaceColumn, 1);
    for (std::size_t s = 0; s < family->sizes.size(); ++s) {
        const SizeValues v(*family, s);
        const storage::SizeRow& cells = family->sizes[s];
        SCOPED_TRACE(cells[0]);
        const double h = v("13"), b = v("14"), web = v("15"), t = v("16"), r1 = v("17"), r2 = v("31");
        const double slope = h <= 300.0 ? 0.08 : 0.05;
        const double outline = slopedChannelArea(h, b, web, t, r1, r2, slope) / 100.0;
        const double tabulated = base::readNumber(cells[static_cast<std::size_t>(areaColumn)]);
        EXPECT_NEAR(tabulated, outline, 0.01 * outline);

        const double sharpParallel = (2.0 * h + 4.0 * b - 2.0 * web) / 1000.0;
        const double surface = base::readNumber(cells[static_cast<std::size_t>(surfaceColumn)]);
        EXPECT_LT(surface, sharpParallel);
        EXPECT_GT(surface, 0.95 * sharpParallel);
    }
}

// Six metres of a size of the default data, calculated as the program calculates them (the family's mass
// per metre and its surface columns), weigh and paint as the size's own dimensions say: the section area
// times the length times the density, and the outline times the length plus both end faces.
TEST(DefaultProfilesTest, SixMetresWeighAndPaintAsTheDimensionsSay) {
    struct Case {
        const char* shortDesignation;
        const char* size;
        std::function<AreaAndSurface(const SizeValues&)> formula;
        const char* designationStart = "";
    } cases[] = {
        {"IPE", "IPE 200", iSection},
        {"HEB", "HEB 300", iSection},
        {"L", "L 90x7", equalAngle, "Equal"},
        {"CHS", "CHS 193.7x16", circularHollow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const FamilyRecord* family = familyNamed(c.shortDesignation, c.designationStart);
        ASSERT_NE(family, nullptr);
        std::size_t size = family->sizes.size();
        for (std::size_t s = 0; s < family->sizes.size(); ++s)
            if (family->sizes[s][0] == c.size) size = s;
        ASSERT_LT(size, family->sizes.size());
        const AreaAndSurface exact = c.formula(SizeValues(*family, size));
        for (std::size_t m = 0; m < family->materials.size(); ++m) {
            const double rho = base::readNumber(family->materials[m][MaterialRecord::kRho]);
            test::Units units;
            units.selection.setRow(units::UnitSelector::LInput2, 1); // m
            engine::CalcState state;
            state.hauswahl = base::kStandardProfiles;
            state.tableLength = 6.0;
            state.at(state.selectedSize) = static_cast<int>(size);
            state.at(state.selectedMaterial) = static_cast<int>(m);
            engine::calculate(state, units.converter(), base::formatNumber(rho), "1", family);
            const double area = exact.areaMm2 / 1e6; // m²
            EXPECT_NEAR(state.massPiece, area * 6.0 * rho * 1e6, 0.005 * state.massPiece);
            EXPECT_NEAR(state.surfacePiece, 6.0 * exact.perimeterMm / 1000.0 + 2.0 * area,
                        0.005 * state.surfacePiece);
        }
    }
}

} // namespace
} // namespace ponderix
