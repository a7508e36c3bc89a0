// Tests of the solid-body formulas. Volumes and surfaces are checked against textbook closed forms,
// Pappus' theorems, numeric integration of slices and face areas summed from 3D corner coordinates; the
// expected values are computed here with std::numbers::pi, independently of the formula module's constants.

#include "engine/mdl_KTR_CalcSolid.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace ponderix::mdl_KTR_CalcSolid {
namespace {

using engine::FormulaInput;
using engine::FormulaResult;
using engine::Outcome;
using engine::OutcomeKind;

constexpr double kPi = std::numbers::pi;
constexpr double kMm = 1000.0; // factor of the millimetre entry unit
// Turns the radians of atan and atan2 into degrees, the unit in which the formulas report their
// angles.
constexpr double kDeg = 180.0 / kPi;

// Builds the formula input from the leading entries and leaves the rest at their defaults. The
// list must fit the entries array. altChoice tells which member of a linked group, such as
// diameter and radius, was typed, with 0 for no choice.
FormulaInput input(std::initializer_list<double> entries, int altChoice = 0, double factor = kMm) {
    FormulaInput in;
    std::copy(entries.begin(), entries.end(), in.entries.begin());
    in.altChoice = altChoice;
    in.lengthFactor = factor;
    return in;
}

// Type index as on the buttons (mode = type + 1).
FormulaResult solid(int type, const FormulaInput& in) {
    return calcSolid(type + 1, in);
}

// Expected values are worked out in millimetres, where the numbers stay readable, and converted
// last. The divisor follows the power of the length: 1000 for lengths, 1e6 for areas and 1e9 for
// volumes, so 125000 mm³ is 1.25e-4 m³.
double mm(double x) {
    return x / 1000.0;
}
double mm2(double x) {
    return x / 1e6;
}
double mm3(double x) {
    return x / 1e9;
}

::testing::AssertionResult near(double actual, double expected, double rel = 1e-9) {
    // The tolerance scales with the expected value. For an expected 0 the tiny floor leaves
    // practically no room, so callers with a true zero compare exactly. A NaN fails, because its
    // comparison with the tolerance is false.
    const double tol = rel * std::max(std::fabs(expected), 1e-300);
    if (std::fabs(actual - expected) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "actual " << actual << " expected " << expected << " (diff " << actual - expected << ")";
}

bool hasNoWriteBack(const FormulaResult& r) {
    return std::none_of(r.writeBack.begin(), r.writeBack.end(), [](const auto& w) { return w.has_value(); });
}

// Covers the volume, the surface and the result list only. Write-backs and the body length have to
// be checked separately.
bool isAllZero(const FormulaResult& r) {
    return r.volume == 0.0 && r.surface == 0.0 &&
           std::all_of(r.results.begin(), r.results.end(), [](double x) { return x == 0.0; });
}

// Composite Simpson rule (exact for the quadratic slice areas of frusta and prismatoids).
double simpson(const std::function<double(double)>& f, double a, double b, int n = 2000) {
    // The number of steps n must be even, because the inner points are weighted 4, 2, 4 … 4 in
    // turn between the two end points of weight 1.
    const double step = (b - a) / n;
    double sum = f(a) + f(b);
    for (int i = 1; i < n; ++i)
        sum += f(a + i * step) * (i % 2 == 1 ? 4.0 : 2.0);
    return sum * step / 3.0;
}

// Volume of the part of a ball of radius R (centre at 0) between the planes z0 < z1.
double ballSlice(double R, double z0, double z1) {
    // A cut at height z is a circle of area π(R² − z²). At z = R rounding could make the
    // difference slightly negative, and the max keeps it at 0.
    return simpson([R](double z) { return kPi * std::max(R * R - z * z, 0.0); }, z0, z1, 20000);
}

struct Vec3 {
    double x, y, z;
};
Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
// The length of this vector is the area of the parallelogram spanned by a and b. The area helpers
// below take half of it.
Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double norm(Vec3 a) {
    return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
}
// Area of a planar quadrilateral p0 p1 p2 p3: half the cross product of its diagonals.
double quadArea(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    // The points must be given in order around the edge. With two neighbours swapped, the
    // differences would no longer be the diagonals and the area would be wrong.
    return norm(cross(p2 - p0, p3 - p1)) / 2.0;
}
double triangleArea(Vec3 p0, Vec3 p1, Vec3 p2) {
    return norm(cross(p1 - p0, p2 - p0)) / 2.0;
}

// Corners of an axis-centred rectangle a x b at height z, counter-clockwise.
std::array<Vec3, 4> rect(double a, double b, double z) {
    // bandArea relies on this order: corner i of the lower rectangle lies below corner i of the
    // upper one, and corners 0 and 1 share a side of length a.
    return {{{-a / 2, -b / 2, z}, {a / 2, -b / 2, z}, {a / 2, b / 2, z}, {-a / 2, b / 2, z}}};
}

// Lateral area of the band between two rectangles (sum of the four trapezoids).
double bandArea(const std::array<Vec3, 4>& lower, const std::array<Vec3, 4>& upper) {
    double sum = 0.0;
    for (int i = 0; i < 4; ++i) {
        // The fourth face joins the last corner to the first again.
        const int j = (i + 1) % 4;
        sum += quadArea(lower[i], lower[j], upper[j], upper[i]);
    }
    return sum;
}

// ---- Sphere and its alternative entries ---------------------------------------------------------------

TEST(CalcSolidTest, SphereFromDiameterWritesTheRadiusBack) {
    // Choice 1 means the diameter was typed, so the radius entry of 0 is a placeholder that the
    // formula has to fill.
    const auto r = solid(0, input({100.0, 0.0}, 1));
    ASSERT_EQ(r.outcome, Outcome::success());
    ASSERT_TRUE(r.writeBack[1].has_value());
    EXPECT_DOUBLE_EQ(*r.writeBack[1], 50.0);
    EXPECT_FALSE(r.writeBack[0].has_value());
    EXPECT_NEAR(r.volume, 0.000523599, 5e-10);
    EXPECT_NEAR(r.surface, 0.0314159, 5e-8);
    EXPECT_TRUE(near(r.volume, 4.0 / 3.0 * kPi * std::pow(0.05, 3)));
    EXPECT_TRUE(near(r.surface, 4.0 * kPi * 0.05 * 0.05));
    // The surface is also the first result row. Both must be the very same number, so this is an
    // exact comparison.
    EXPECT_EQ(r.results[0], r.surface);
    EXPECT_FALSE(r.bodyLength.has_value());
}

// A body with linked entries of which one is left at 0. The case names the entry that must be
// filled in and the value it must receive.
struct WriteBackCase {
    std::string name;
    int type;
    // Carries the choice of the typed entry together with the unit factor, so a case can also use
    // centimetres.
    FormulaInput in;
    int entry;     // entry that receives the derived value
    double value;  // in entry units
    double volume; // m³, independent
};

void PrintTo(const WriteBackCase& c, std::ostream* os) {
    *os << c.name;
}

class WriteBackTest : public ::testing::TestWithParam<WriteBackCase> {};

TEST_P(WriteBackTest, DerivedMemberIsWrittenBackInEntryUnits) {
    const auto& c = GetParam();
    const auto r = solid(c.type, c.in);
    ASSERT_EQ(r.outcome, Outcome::success());
    // Looks at every entry and not just the expected one, because writing back to any other would
    // overwrite what the user typed.
    for (int k = 0; k < engine::kEntryCount; ++k) {
        if (k == c.entry) {
            // An empty optional must stop the test here, since the next line dereferences it.
            ASSERT_TRUE(r.writeBack[k].has_value());
            EXPECT_TRUE(near(*r.writeBack[k], c.value));
        } else {
            EXPECT_FALSE(r.writeBack[k].has_value()) << "entry " << k;
        }
    }
    EXPECT_TRUE(near(r.volume, c.volume));
}

// The walls follow from half the difference of the diameters: 100 and 60 give 20, 50 and 40 give
// 5. The cap volume is πh²(3R − h)/3 with R = 50 and h = 20. The pipe bend is a quarter of the
// circle of radius 100 times the tube's ring area. In the centimetre case the radius comes back as
// 5, in the unit typed, while the volume is still in m³.
INSTANTIATE_TEST_SUITE_P(
    CalcSolidTest, WriteBackTest,
    ::testing::Values(
        WriteBackCase{"SphereRadiusTyped", 0, input({0, 50}, 2), 0, 100.0, mm3(4.0 / 3.0 * kPi * 125000.0)},
        // Entry unit cm (factor 100): 10 cm diameter, radius 5 cm written back.
        WriteBackCase{"SphereInCentimetres", 0, input({10, 0}, 1, 100.0), 1, 5.0,
                      4.0 / 3.0 * kPi* std::pow(0.05, 3)},
        WriteBackCase{"HollowSphereInnerTyped", 1, input({100, 60, 0}, 1), 2, 20.0,
                      mm3(4.0 / 3.0 * kPi * (125000.0 - 27000.0))},
        WriteBackCase{"HollowSphereWallTyped", 1, input({100, 0, 20}, 2), 1, 60.0,
                      mm3(4.0 / 3.0 * kPi * (125000.0 - 27000.0))},
        WriteBackCase{"HemisphereRadiusTyped", 2, input({0, 40}, 2), 0, 80.0, mm3(2.0 / 3.0 * kPi * 64000.0)},
        WriteBackCase{"HollowHemisphereWallTyped", 3, input({100, 0, 20}, 2), 1, 60.0,
                      mm3(2.0 / 3.0 * kPi * (125000.0 - 27000.0))},
        WriteBackCase{"CapRadiusTyped", 4, input({0, 50, 20}, 2), 0, 100.0,
                      mm3(kPi * 400.0 * (150.0 - 20.0) / 3.0)},
        WriteBackCase{"HollowCapInnerTyped", 5, input({100, 80, 0, 50}, 1), 2, 10.0,
                      mm3(2.0 / 3.0 * kPi * (125000.0 - 64000.0))},
        WriteBackCase{"SectorDiameterTyped", 6, input({100, 0, 20}, 1), 1, 50.0,
                      mm3(2.0 / 3.0 * kPi * 2500.0 * 20.0)},
        WriteBackCase{"ConeRadiusTyped", 13, input({0, 30, 40}, 2), 0, 60.0, mm3(kPi * 900.0 * 40.0 / 3.0)},
        WriteBackCase{"PipeBendInnerTyped", 23, input({90, 50, 40, 0, 100}, 2), 3, 5.0,
                      mm3(2.0 * kPi * 100.0 / 4.0 * kPi / 4.0 * (2500.0 - 1600.0))},
        WriteBackCase{"PipeBendWallTyped", 23, input({90, 50, 0, 5, 100}, 3), 2, 40.0,
                      mm3(2.0 * kPi * 100.0 / 4.0 * kPi / 4.0 * (2500.0 - 1600.0))}),
    [](const auto& info) { return info.param.name; });

TEST(CalcSolidTest, WithoutAChoiceBothStoredEntriesAreUsedAndNothingIsWrittenBack) {
    // Sphere: the formulas use the diameter, the stored radius is ignored.
    const auto sphere = solid(0, input({100, 7}, 0));
    ASSERT_EQ(sphere.outcome, Outcome::success());
    EXPECT_TRUE(hasNoWriteBack(sphere));
    EXPECT_TRUE(near(sphere.volume, mm3(4.0 / 3.0 * kPi * 125000.0)));
    // Cone: the base area uses the stored diameter, the volume the stored radius.
    const auto cone = solid(13, input({60, 20, 40}, 0));
    ASSERT_EQ(cone.outcome, Outcome::success());
    EXPECT_TRUE(hasNoWriteBack(cone));
    // The contradicting pair separates the sources: the volume takes the stored radius 20, so r²
    // is 400, whereas the base area below takes half of the diameter 60, so r² is 900.
    EXPECT_TRUE(near(cone.volume, mm3(kPi * 400.0 * 40.0 / 3.0)));
    EXPECT_TRUE(near(cone.results[3], mm2(kPi * 900.0)));
    // Hollow sphere: the volume uses the stored wall, the inner surface the stored inner diameter.
    const auto hollow = solid(1, input({100, 50, 20}, 0));
    ASSERT_EQ(hollow.outcome, Outcome::success());
    EXPECT_TRUE(hasNoWriteBack(hollow));
    // A wall of 20 leaves an inner radius of 30, whose cube is 27000. The stored inner diameter 50
    // would mean 25, and only the inner surface uses that.
    EXPECT_TRUE(near(hollow.volume, mm3(4.0 / 3.0 * kPi * (125000.0 - 27000.0))));
    EXPECT_TRUE(near(hollow.results[1], mm2(kPi * 2500.0)));
}

// ---- Volumes and surfaces against independent closed forms ---------------------------------------------

struct BodyCase {
    std::string name;
    int type;
    FormulaInput in;
    double volume;                               // m³
    // An expected 0 marks bodies for which the formulas give no surface, and is compared exactly.
    double surface;                              // m²
    // Only the listed indexes are checked, so a case may leave out rows it has no independent
    // figure for.
    std::vector<std::pair<int, double>> results; // (index, expected value in base units)
    // Raised to 1e-8 in cases whose expected volume comes from the numeric integration of ball
    // slices.
    double rel = 1e-9;
};

void PrintTo(const BodyCase& c, std::ostream* os) {
    *os << c.name;
}

class BodyTest : public ::testing::TestWithParam<BodyCase> {};

// Runs one body through the formulas and compares it with figures obtained in another way. The
// outcome is asserted first, since a rejected body has only zeros to compare.
TEST_P(BodyTest, MatchesIndependentGeometry) {
    const auto& c = GetParam();
    const auto r = solid(c.type, c.in);
    ASSERT_EQ(r.outcome, Outcome::success());
    EXPECT_TRUE(near(r.volume, c.volume, c.rel)) << "volume";
    if (c.surface == 0.0)
        EXPECT_EQ(r.surface, 0.0);
    else
        EXPECT_TRUE(near(r.surface, c.surface, c.rel)) << "surface";
    for (const auto& [index, value] : c.results)
        EXPECT_TRUE(near(r.results[index], value, c.rel)) << "R" << index;
}

// Collects the bodies with their expected figures. Each block works in millimetres and derives its
// values from geometry, not from the formula under test.
std::vector<BodyCase> bodyCases() {
    std::vector<BodyCase> cases;
    const double pi = kPi;
    {
        // Hollow sphere R 50, r 30: total surface = outer + inner sphere.
        cases.push_back({"HollowSphere",
                         1,
                         input({100, 60, 0}, 1),
                         mm3(4.0 / 3.0 * pi * (125000.0 - 27000.0)),
                         mm2(4.0 * pi * (2500.0 + 900.0)),
                         {{0, mm2(4.0 * pi * 2500.0)}, {1, mm2(4.0 * pi * 900.0)}}});
    }
    {
        // Half the sphere plus its flat disc: 2πR² + πR² = 3π · 1600 mm² for R = 40.
        cases.push_back({"Hemisphere",
                         2,
                         input({80, 0}, 1),
                         mm3(2.0 / 3.0 * pi * 64000.0),
                         mm2(3.0 * pi * 1600.0),
                         {{0, mm2(3.0 * pi * 1600.0)}}});
        // The closed surface has three parts: the outer half sphere 5000π, the inner one 1800π and
        // the flat rim between them 1600π, together 8400π mm².
        cases.push_back({"HollowHemisphere",
                         3,
                         input({100, 60, 0}, 1),
                         mm3(2.0 / 3.0 * pi * (125000.0 - 27000.0)),
                         mm2(2.0 * pi * 2500.0 + 2.0 * pi * 900.0 + pi * (2500.0 - 900.0)),
                         {{0, mm2(2.0 * pi * 2500.0 + 2.0 * pi * 900.0 + pi * (2500.0 - 900.0))}}});
    }
    {
        // Cap of a ball R 50 with height 20: base circle at z = 30, base radius 40.
        const double R = 50.0, h = 20.0, a = 40.0;
        // The curved part 2πRh and the base circle πa² give 2000π + 1600π = 3600π mm². The base
        // radius 40 follows from √(50² − 30²).
        const double S = 2.0 * pi * R * h + pi * a * a;
        cases.push_back({"SphericalCap",
                         4,
                         input({100, 0, 20}, 1),
                         mm3(ballSlice(R, R - h, R)),
                         mm2(S),
                         {{0, mm(2.0 * a)}, {1, mm2(2.0 * pi * R * h)}, {2, mm2(pi * a * a)}, {3, mm2(S)}},
                         1e-8});
        // Sector: the cap plus the cone from the centre to the base circle.
        const double Vs = ballSlice(R, R - h, R) + pi * a * a * (R - h) / 3.0;
        // The cone that completes the sector has the ball's radius as its slant, so its mantle is
        // πaR = 2000π. With the curved part the total is 4000π mm².
        const double Ss = 2.0 * pi * R * h + pi * a * R;
        cases.push_back({"SphericalSector",
                         6,
                         input({100, 0, 20}, 1),
                         mm3(Vs),
                         mm2(Ss),
                         {{0, mm(2.0 * a)}, {1, mm2(Ss)}},
                         1e-8});
    }
    {
        // Hollow cap: the shell between the balls R 50 and r 40 above the plane z = 20 (h 30, s 10).
        const double R = 50.0, r = 40.0, z0 = 20.0;
        // Both slices start at the same base plane, but the inner ball ends at its own top, z =
        // 40, and not at 50.
        const double V = ballSlice(R, z0, R) - ballSlice(r, z0, r);
        // The rim at the base plane has the area π(R² − r²) at any height, because z0² drops out
        // of the difference. The parts are 3000π + 1600π + 900π = 5500π mm².
        const double S = 2.0 * pi * R * (R - z0) + 2.0 * pi * r * (r - z0) + pi * (R * R - r * r);
        cases.push_back({"HollowSphericalCap",
                         5,
                         input({100, 80, 0, 30}, 1),
                         mm3(V),
                         mm2(S),
                         {{0, mm(R)}, {1, mm(r)}, {2, mm(2.0 * std::sqrt(R * R - z0 * z0))}, {3, mm2(S)}},
                         1e-8});
        // A wall thicker than the height: the inner ball stays below the base plane, a solid cap remains.
        const double z1 = 45.0;
        // The inner ball reaches only z = 40, below the base plane at 45, so no cavity remains.
        // Curved part and base circle give 500π + 475π = 975π mm².
        const double Sc = 2.0 * pi * R * (R - z1) + pi * (R * R - z1 * z1);
        cases.push_back({"HollowCapThickerThanHigh",
                         5,
                         input({100, 0, 10, 5}, 2),
                         mm3(ballSlice(R, z1, R)),
                         mm2(Sc),
                         {{3, mm2(Sc)}},
                         1e-8});
    }
    {
        // Zone cut from a ball R 50 by the planes z = 10 (radius 30 at z = 40 is the smaller end) and 40.
        const double R = 50.0;
        const double r1 = std::sqrt(R * R - 1600.0), r2 = std::sqrt(R * R - 100.0);
        // The curved part of a zone depends only on the ball's radius and the distance between the
        // planes: 2π · 50 · 30 = 3000π mm².
        const double Fc = 2.0 * pi * R * 30.0;
        cases.push_back({"SphericalZoneOneSide",
                         7,
                         input({2 * r1, 2 * r2, 30}),
                         mm3(ballSlice(R, 10.0, 40.0)),
                         mm2(Fc + pi * (r1 * r1 + r2 * r2)),
                         {{0, mm(2 * R)}, {1, mm2(Fc)}},
                         1e-8});
        // Planes on both sides of the centre: z = -10 (larger end) and z = 30.
        const double q1 = std::sqrt(R * R - 900.0), q2 = std::sqrt(R * R - 100.0);
        // The planes are now 40 apart with the centre between them. The formula sees only the two
        // end diameters and the height, and must find the same ball radius of 50 as before.
        const double Fc2 = 2.0 * pi * R * 40.0;
        cases.push_back({"SphericalZoneAcrossCentre",
                         7,
                         input({2 * q1, 2 * q2, 40}),
                         mm3(ballSlice(R, -10.0, 30.0)),
                         mm2(Fc2 + pi * (q1 * q1 + q2 * q2)),
                         {{0, mm(2 * R)}, {1, mm2(Fc2)}},
                         1e-8});
    }
    {
        // The entries are full axes and the volume needs the halves 50, 30 and 20. No surface is
        // expected, hence the 0.
        cases.push_back(
            {"Ellipsoid", 8, input({100, 60, 40}), mm3(4.0 / 3.0 * pi * 50.0 * 30.0 * 20.0), 0.0, {}});
    }
    {
        // Torus by Pappus: ring radius 10 around the mean radius 40.
        const double rho = 40.0, r = 10.0;
        // The outer diameter 100 and bar diameter 20 put the bar's centre line at 50 − 10 = 40.
        // Volume and surface are the bar's section and circumference times the length of that
        // line. The rows hold the inner diameter 60 and the mean radius 40.
        cases.push_back({"TorusPappus",
                         9,
                         input({100, 20}),
                         mm3(2.0 * pi * rho * pi * r * r),
                         mm2(2.0 * pi * rho * 2.0 * pi * r),
                         {{0, mm(60.0)}, {1, mm(40.0)}}});
    }
    {
        // Rectangular pyramid from its corner coordinates.
        const double a = 60.0, b = 40.0, h = 50.0;
        // rect gives corners 0 and 1 a common side a, and corners 1 and 2 a common side b. The two
        // face areas below depend on that order.
        const auto base = rect(a, b, 0.0);
        const Vec3 apex{0, 0, h};
        const double Fa = triangleArea(base[0], base[1], apex); // face on the side a
        const double Fb = triangleArea(base[1], base[2], apex); // face on the side b
        const double k = norm(apex - base[0]);
        // The height of a face is twice its area over its side. The face on side a leans over half
        // of b, so its angle uses b / 2, and the other way round. The edge to the apex leans over
        // half the base diagonal.
        cases.push_back({"RectangularPyramid",
                         10,
                         input({a, b, h}),
                         mm3(a * b * h / 3.0),
                         mm2(2 * Fa + 2 * Fb + a * b),
                         {{0, mm(2.0 * Fa / a)},
                          {1, std::atan2(h, b / 2.0) * kDeg},
                          {2, mm(2.0 * Fb / b)},
                          {3, std::atan2(h, a / 2.0) * kDeg},
                          {4, mm(k)},
                          {5, std::atan2(h, std::hypot(a / 2.0, b / 2.0)) * kDeg},
                          {6, mm(std::hypot(a, b))},
                          {7, mm2(a * b)},
                          {8, mm2(Fa)},
                          {9, mm2(Fb)}}});
    }
    {
        // Rectangular frustum from its corner coordinates; volume by slices.
        const double a1 = 80, b1 = 60, a2 = 40, b2 = 30, h = 50;
        const auto lo = rect(a1, b1, 0.0), hi = rect(a2, b2, h);
        // The corners run round the face: along the bottom, up, and back along the top, as
        // quadArea needs them.
        const double Fa = quadArea(lo[0], lo[1], hi[1], hi[0]);
        const double Fb = quadArea(lo[1], lo[2], hi[2], hi[1]);
        // Length and width both shrink linearly, so the cut area is quadratic in z and the rule is
        // exact for it. Cuts of 4800, 2700 and 1200 mm² at bottom, middle and top give 50 / 6 ×
        // 16800 = 140000 mm³.
        const double V =
            simpson([&](double z) { return (a1 + (a2 - a1) * z / h) * (b1 + (b2 - b1) * z / h); }, 0.0, h);
        const double S = a1 * b1 + a2 * b2 + bandArea(lo, hi);
        cases.push_back({"RectangularFrustum",
                         11,
                         input({a1, b1, a2, b2, h}),
                         mm3(V),
                         mm2(S),
                         {{1, std::atan2(h, (b1 - b2) / 2) * kDeg},
                          {3, std::atan2(h, (a1 - a2) / 2) * kDeg},
                          {4, mm(norm(hi[0] - lo[0]))},
                          {5, std::atan2(h, std::hypot((a1 - a2) / 2, (b1 - b2) / 2)) * kDeg},
                          {6, mm(std::hypot(a1, b1))},
                          {9, mm2(Fa)},
                          {10, mm2(Fb)},
                          {11, mm2(S)}}});
    }
    {
        // Cone r 30, h 40: slant 50.
        const double r = 30, h = 40, s = 50;
        // The sides 30, 40 and 50 form a right triangle, so the figures stay round: the volume is
        // 12000π mm³ and the surface 900π + 1500π = 2400π mm². The radius entry is 0 and has to be
        // derived from the diameter.
        cases.push_back({"Cone",
                         13,
                         input({60, 0, 40}, 1),
                         mm3(pi * r * r * h / 3.0),
                         mm2(pi * r * r + pi * r * s),
                         {{0, mm(s)},
                          {1, 2.0 * std::atan(r / h) * kDeg},
                          {2, std::atan(h / r) * kDeg},
                          {3, mm2(pi * r * r)},
                          {4, mm2(pi * r * s)}}});
    }
    {
        // Frustum R 50, r 20, h 40: slant 50; the complete cone is 200/3 high, its tip 80/3 with slant 100/3.
        const double R = 50, r = 20, h = 40, s = 50;
        // The missing tip is similar to the frustum: its radius drops by 30 over a height of 40,
        // so the remaining 20 need 40 · 20 / 30, about 26.67 mm.
        const double tipHeight = h * r / (R - r);
        cases.push_back({"ConeFrustum",
                         14,
                         input({100, 40, 40}),
                         mm3(pi * h / 3 * (R * R + R * r + r * r)),
                         mm2(pi * (R * R + r * r) + pi * (R + r) * s),
                         {{0, mm(s)},
                          {1, 2.0 * std::atan((R - r) / h) * kDeg},
                          {2, std::atan(h / (R - r)) * kDeg},
                          {3, mm(tipHeight)},
                          {4, mm(std::hypot(tipHeight, r))},
                          {7, mm2(pi * (R + r) * s)}}});
    }
    {
        // Barrel with equal diameters is a cylinder; it has no surface.
        cases.push_back({"BarrelAsCylinder", 16, input({80, 80, 100}), mm3(pi * 1600.0 * 100.0), 0.0, {}});
    }
    {
        // Regular polyhedra with edge 10 mm against tabulated unit-edge constants.
        const double a = 10.0;
        // Scales the constants for edge 1 to edge a: a³ for the volume, a² for the surface and a
        // for the radii, which are doubled because the result rows hold diameters.
        auto poly = [&](std::string name, int type, double v, double s, double ru, double ri) {
            BodyCase c{std::move(name), type, input({a}), mm3(v * a * a * a), mm2(s * a * a), {}, 1e-9};
            // The tetrahedron has two heights in its first rows, so its two sphere diameters start
            // at index 2 instead of 0.
            const int first = type == 17 ? 2 : 0;
            c.results = {{first, mm(2 * ru * a)}, {first + 1, mm(2 * ri * a)}};
            return c;
        };
        cases.push_back(poly("Tetrahedron", 17, 0.11785113019775793, 1.7320508075688772, 0.6123724356957945,
                             0.20412414523193154));
        cases.push_back(poly("Cube", 18, 1.0, 6.0, 0.8660254037844386, 0.5));
        cases.push_back(poly("Octahedron", 19, 0.47140452079103168, 3.4641016151377546, 0.70710678118654752,
                             0.40824829046386302));
        cases.push_back(poly("Dodecahedron", 20, 7.6631189606246319, 20.645728807067603, 1.4012585384440735,
                             1.1135163644116068));
        cases.push_back(poly("Icosahedron", 21, 2.1816949906249123, 8.6602540378443865, 0.95105651629515357,
                             0.75576131407617073));
        cases.back().results.push_back({5, mm2(8.6602540378443865 * a * a)});
        // Five polyhedra were added just before, so the fifth from the end is the tetrahedron and
        // the last one is the icosahedron. These lines depend on that order and must be adjusted
        // if a polyhedron is inserted.
        cases[cases.size() - 5].results.push_back({0, mm(std::sqrt(2.0 / 3.0) * a)}); // tetrahedron height
        cases[cases.size() - 5].results.push_back({1, mm(std::sqrt(3.0) / 2.0 * a)}); // face height
    }
    {
        // Bent bar: a quarter torus (mean radius 40, bar radius 10) with two end faces, by Pappus.
        const double rho = 40.0, r = 10.0;
        // A quarter of the full torus mantle. The bar is open at both ends, so two circles πr² are
        // added to the surface, which a closed ring does not have.
        const double M = 2.0 * pi * rho * 2.0 * pi * r / 4.0;
        cases.push_back({"BentBarQuarter",
                         22,
                         input({100, 20, 90}),
                         mm3(2.0 * pi * rho * pi * r * r / 4.0),
                         mm2(M + 2 * pi * r * r),
                         {{0, mm(60)}, {1, mm(40)}, {2, mm2(pi * r * r)}, {3, mm2(M)}}});
    }
    {
        // Pipe bend 90°, tube 50 x 40, bend radius 100: Pappus for the ring and both mantles.
        const double R = 100.0, ro = 25.0, ri = 20.0;
        // Outer and inner mantle follow the same centre line of radius 100, so they differ only in
        // the tube radius: 2500π² and 2000π² mm². The total surface also needs the ring-shaped
        // section at both ends.
        const double Mo = 2 * pi * R * 2 * pi * ro / 4, Mi = 2 * pi * R * 2 * pi * ri / 4;
        const double A = pi * (ro * ro - ri * ri);
        cases.push_back({"PipeBendQuarter",
                         23,
                         input({90, 50, 40, 0, 100}, 2),
                         mm3(2 * pi * R / 4 * A),
                         mm2(Mo + Mi + 2 * A),
                         {{0, mm(R + ro)}, {1, mm(R - ro)}, {2, mm2(A)}, {3, mm2(Mo)}, {4, mm2(Mi)}}});
    }
    return cases;
}

// The case names become test names, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(CalcSolidTest, BodyTest, ::testing::ValuesIn(bodyCases()),
                         [](const auto& info) { return info.param.name; });

TEST(CalcSolidTest, EllipsoidHasALengthAndNoSurface) {
    const auto r = solid(8, input({100, 60, 40}));
    ASSERT_EQ(r.outcome, Outcome::success());
    ASSERT_TRUE(r.bodyLength.has_value());
    // The length is the third entry, 40 mm, given in metres. The barrel below reports none, so a
    // caller has to test the optional before using it.
    EXPECT_DOUBLE_EQ(*r.bodyLength, 0.04);
    EXPECT_EQ(r.surface, 0.0);
    EXPECT_TRUE(std::all_of(r.results.begin(), r.results.end(), [](double x) { return x == 0.0; }));
    const auto barrel = solid(16, input({100, 80, 120}));
    ASSERT_EQ(barrel.outcome, Outcome::success());
    EXPECT_EQ(barrel.surface, 0.0);
    EXPECT_GT(barrel.volume, 0.0);
    EXPECT_FALSE(barrel.bodyLength.has_value());
}

TEST(CalcSolidTest, CubeOfTenMillimetres) {
    const auto r = solid(18, input({10}));
    ASSERT_EQ(r.outcome, Outcome::success());
    EXPECT_TRUE(near(r.volume, 1e-6));
    EXPECT_TRUE(near(r.surface, 0.0006));
    // The diameter of the sphere through the corners is the space diagonal, 10 · √3, about 17.32
    // mm.
    EXPECT_NEAR(r.results[0] * 1000.0, 17.32, 0.005);
    EXPECT_DOUBLE_EQ(r.results[1], 0.01);
    // Twelve edges, eight corners and six faces. These rows are plain counts and are not scaled by
    // the length unit.
    EXPECT_EQ(r.results[2], 12.0);
    EXPECT_EQ(r.results[3], 8.0);
    EXPECT_EQ(r.results[4], 6.0);
    EXPECT_EQ(r.results[5], r.surface);
}

TEST(CalcSolidTest, FrustumWithEqualLengthsHasUprightSideFaces) {
    const auto r = solid(11, input({50, 80, 50, 30, 40}));
    ASSERT_EQ(r.outcome, Outcome::success());
    // With a1 = a2 the side does not lean at all, so the horizontal run is 0. The angle must come
    // out as 90° and not as the product of a division by zero.
    EXPECT_DOUBLE_EQ(r.results[3], 90.0);
    EXPECT_TRUE(near(r.results[2], 0.04)); // hb = h
    // The other pair does lean: half of 80 − 30 is a run of 25 over a height of 40, about 58°.
    EXPECT_LT(r.results[1], 90.0);
}

TEST(CalcSolidTest, BentBarOfAFullTurnIsTheTorus) {
    const auto bar = solid(22, input({120, 30, 360}));
    const auto ring = solid(9, input({120, 30}));
    ASSERT_EQ(bar.outcome, Outcome::success());
    ASSERT_EQ(ring.outcome, Outcome::success());
    // Both bodies should reach the same volume almost to the last bit, so the tolerance is far
    // tighter than the usual one.
    EXPECT_TRUE(near(bar.volume, ring.volume, 1e-14));
    // The bar keeps its two (coinciding) end faces.
    EXPECT_TRUE(near(bar.surface, ring.surface + 2.0 * kPi / 4.0 * 0.03 * 0.03, 1e-12));
}

TEST(CalcSolidTest, HollowCapOfHalfTheSphereIsTheHollowHemisphere) {
    // The height equals the outer radius, so the base plane passes through the centre and the cap
    // is exactly half of the hollow sphere.
    const auto cap = solid(5, input({100, 80, 0, 50}, 1));
    const auto half = solid(3, input({100, 80, 0}, 1));
    ASSERT_EQ(cap.outcome, Outcome::success());
    ASSERT_EQ(half.outcome, Outcome::success());
    EXPECT_TRUE(near(cap.volume, half.volume, 1e-12));
    EXPECT_TRUE(near(cap.surface, half.surface, 1e-12));
    // Guards against both formulas being wrong in the same way: 2 · 2500 + 2 · 1600 + (2500 −
    // 1600) = 9100, times π.
    EXPECT_TRUE(near(cap.surface, mm2(9100.0 * kPi), 1e-12));
}

// ---- Hollow frustum of a cone: the cavity uses the horizontal wall --------------------------------------

TEST(CalcSolidTest, ConicalTubeVolumeIsTheWallBetweenTwoFrusta) {
    struct Case {
        double D, d, h, s;
    };
    for (const Case c :
         {Case{100, 60, 40, 5}, Case{200, 40, 30, 3}, Case{80, 79, 120, 10}, Case{300, 100, 500, 2}}) {
        // Adds the dimensions to every failure below, since the loop would otherwise not show
        // which tube was being checked.
        SCOPED_TRACE(testing::Message() << "D " << c.D << " d " << c.d << " h " << c.h << " s " << c.s);
        const auto r = solid(15, input({c.D, c.d, c.h, c.s}));
        ASSERT_EQ(r.outcome, Outcome::success());
        // Horizontal wall from the slant: a band of normal width s on a line rising h over the run w.
        const double w = (c.D - c.d) / 2.0;
        const double slant = std::hypot(w, c.h);
        // The wall s is measured at right angles to the slanted side, but the radii need it
        // measured horizontally. For D 100, d 60, h 40 and s 5 the slant is about 44.72, so t is 5
        // × 44.72 / 40, about 5.59.
        const double t = c.s * slant / c.h;
        const double Ro = c.D / 2, ro = c.d / 2, Ri = Ro - t, ri = ro - t;
        const double outer = kPi * c.h / 3.0 * (Ro * Ro + Ro * ro + ro * ro);
        const double inner = kPi * c.h / 3.0 * (Ri * Ri + Ri * ri + ri * ri);
        EXPECT_TRUE(near(r.volume, mm3(outer - inner))) << "two frusta";
        // Slices: the wall area of a horizontal cut at height z.
        const double sliced = simpson(
            [&](double z) {
                // The outer diameter changes linearly with height while the horizontal wall stays
                // the same, so the inner diameter is smaller by 2t at each cut.
                const double Do = c.D + (c.d - c.D) * z / c.h;
                const double Di = Do - 2.0 * t;
                return kPi / 4.0 * (Do * Do - Di * Di);
            },
            0.0, c.h);
        EXPECT_TRUE(near(r.volume, mm3(sliced))) << "slices";
        // The same wall as a surface of revolution: end rings and both mantles.
        const double innerSlant = std::hypot(Ri - ri, c.h);
        // Four parts close the body: a ring at either end, the outer mantle and the inner mantle.
        // The inner slant equals the outer one because both radii are reduced by the same t.
        const double S = kPi * (Ro * Ro - Ri * Ri) + kPi * (ro * ro - ri * ri) + kPi * (Ro + ro) * slant +
                         kPi * (Ri + ri) * innerSlant;
        EXPECT_TRUE(near(r.surface, mm2(S)));
        EXPECT_TRUE(near(r.results[2], std::atan2(c.h, w) * kDeg)); // β
        // The wall measured normal to the slant is s: distance between the parallel slant lines.
        EXPECT_TRUE(near((Ro - Ri) * c.h / slant, c.s));
    }
}

// ---- Hollow rectangular frustum: closed surface from the corners ----------------------------------------

TEST(CalcSolidTest, HollowRectangularFrustumSurfaceIsTheClosedPolyhedron) {
    struct Case {
        double a1, b1, a2, b2, h, s;
    };
    for (const Case c :
         {Case{100, 80, 60, 50, 70, 5}, Case{80, 60, 80, 30, 40, 3}, Case{120, 40, 30, 38, 200, 4}}) {
        SCOPED_TRACE(testing::Message() << "a1 " << c.a1 << " b1 " << c.b1 << " s " << c.s);
        const auto r = solid(12, input({c.a1, c.b1, c.a2, c.b2, c.h, c.s}));
        ASSERT_EQ(r.outcome, Outcome::success());
        // Inner side lines: each outer side line (in its y-z or x-z plane) moved inward along its normal
        // by s, then cut with the planes z = 0 and z = h.
        auto innerHalf = [&](double lower, double upper) {
            // Line from (lower, 0) to (upper, h); inward normal points towards the axis.
            const double dx = upper - lower, dz = c.h;
            // The length turns (−dz, dx) into a unit vector, so that multiplying it by s moves the
            // line by exactly the wall thickness. The x part is negative, which points from the
            // outer side towards the axis.
            const double len = std::hypot(dx, dz);
            const double nx = -dz / len, nz = dx / len;
            const double px = lower + c.s * nx, pz = c.s * nz; // a point of the moved line
            // Moving the line also shifts its end points up or down, so it is cut again at the two
            // end planes. For 50 narrowing to 30 over 70 with a wall of 5 this gives about 44.8
            // and 24.8, that is 5.2 less at each end.
            const double at0 = px + dx * (0.0 - pz) / dz;
            const double atH = px + dx * (c.h - pz) / dz;
            return std::pair{at0, atH};
        };
        // These are half widths, measured from the axis. They are doubled wherever a full side
        // length is needed below.
        const auto [a1i, a2i] = innerHalf(c.a1 / 2, c.a2 / 2);
        const auto [b1i, b2i] = innerHalf(c.b1 / 2, c.b2 / 2);
        const auto lo = rect(c.a1, c.b1, 0.0), hi = rect(c.a2, c.b2, c.h);
        const auto loIn = rect(2 * a1i, 2 * b1i, 0.0), hiIn = rect(2 * a2i, 2 * b2i, c.h);
        // Faces: outer band, inner band, bottom rim and top rim (each rim four trapezoids).
        const double S = bandArea(lo, hi) + bandArea(loIn, hiIn) + bandArea(lo, loIn) + bandArea(hi, hiIn);
        EXPECT_TRUE(near(r.surface, mm2(S)));
        EXPECT_TRUE(near(r.results[7], mm2(quadArea(lo[0], lo[1], hi[1], hi[0])))) << "Fa";
        EXPECT_TRUE(near(r.results[8], mm2(quadArea(lo[1], lo[2], hi[2], hi[1])))) << "Fb";
        // Outer and inner cuts are both products of two linear widths, so their difference is
        // quadratic in z and the integration adds no error of its own beyond rounding.
        const double V = simpson(
            [&](double z) {
                const double f = z / c.h;
                const double outer = (c.a1 + (c.a2 - c.a1) * f) * (c.b1 + (c.b2 - c.b1) * f);
                const double inner =
                    (2 * a1i + (2 * a2i - 2 * a1i) * f) * (2 * b1i + (2 * b2i - 2 * b1i) * f);
                return outer - inner;
            },
            0.0, c.h);
        EXPECT_TRUE(near(r.volume, mm3(V)));
    }
}

// ---- Checks: impossible and incomplete -----------------------------------------------------------------

struct RejectCase {
    std::string name;
    int type;
    FormulaInput in;
    // The expected kind together with the zero-based entry that an impossible body must name,
    // because that is the entry the user has to correct.
    Outcome outcome;
};

void PrintTo(const RejectCase& c, std::ostream* os) {
    *os << c.name;
}

class RejectTest : public ::testing::TestWithParam<RejectCase> {};

// Kind and entry are compared separately, so a failure tells whether the wrong check fired or the
// right one named the wrong entry. Nothing may be left over from a calculation that got partly
// done before the rejection.
TEST_P(RejectTest, ReportsTheOutcomeWithoutResults) {
    const auto& c = GetParam();
    const auto r = solid(c.type, c.in);
    EXPECT_EQ(r.outcome.kind, c.outcome.kind);
    EXPECT_EQ(r.outcome.entry, c.outcome.entry);
    EXPECT_TRUE(isAllZero(r));
    EXPECT_TRUE(hasNoWriteBack(r));
    EXPECT_FALSE(r.bodyLength.has_value());
}

const Outcome kIncomplete = Outcome::incomplete();
// Shortens the table below. The argument is the position in the entry list, counted from 0.
Outcome impossibleAt(int entry) {
    return Outcome::impossible(entry);
}

// Several limits are inclusive: a wall of 50 on a diameter of 100 is already too thick. The
// conical tube's wall of 9 is less than its upper radius of 10, but measured horizontally it is
// about 12.73 and therefore does not fit. The last three cases overflow: the cube of the edge, the
// product of the axes, and the doubled radius 1.5e308. When two entries are equally large, as in
// the ellipsoid, the first of them is named.
INSTANTIATE_TEST_SUITE_P(
    CalcSolidTest, RejectTest,
    ::testing::Values(
        RejectCase{"HollowSphereNoOuter", 1, input({0, 60, 0}, 1), kIncomplete},
        RejectCase{"HollowSphereInnerNotSmaller", 1, input({100, 100, 0}, 1), impossibleAt(1)},
        RejectCase{"HollowSphereWallTooThick", 1, input({100, 0, 50}, 2), impossibleAt(2)},
        RejectCase{"HollowSphereNegativeWall", 1, input({100, 0, -5}, 2), impossibleAt(2)},
        RejectCase{"HollowSphereNoChoiceInnerAboveOuter", 1, input({100, 120, 0}, 0), impossibleAt(1)},
        RejectCase{"HollowSphereNoChoiceWallAboveRadius", 1, input({100, 0, 60}, 0), impossibleAt(1)},
        RejectCase{"HollowSphereNoChoiceNegativeWall", 1, input({100, 80, -10}, 0), impossibleAt(1)},
        RejectCase{"HollowHemisphereInnerNotSmaller", 3, input({100, 120, 0}, 1), impossibleAt(1)},
        RejectCase{"HollowHemisphereNoChoiceInnerAboveOuter", 3, input({100, 120, 5}, 0), impossibleAt(1)},
        RejectCase{"CapNoHeight", 4, input({100, 0, 0}, 1), kIncomplete},
        RejectCase{"CapAboveHalfDiameter", 4, input({100, 0, 51}, 1), impossibleAt(2)},
        RejectCase{"CapAboveRadius", 4, input({0, 50, 51}, 2), impossibleAt(2)},
        RejectCase{"CapNoChoiceAboveStoredRadius", 4, input({100, 0, 70}, 0), impossibleAt(2)},
        RejectCase{"CapNoChoiceAboveDiameter", 4, input({100, 0, 150}, 0), impossibleAt(2)},
        RejectCase{"CapNegativeHeight", 4, input({100, 0, -10}, 1), impossibleAt(2)},
        RejectCase{"HollowCapNoHeight", 5, input({100, 80, 0, 0}, 1), kIncomplete},
        RejectCase{"HollowCapInnerNotSmaller", 5, input({100, 100, 0, 20}, 1), impossibleAt(1)},
        RejectCase{"HollowCapAboveHalf", 5, input({100, 80, 0, 51}, 1), impossibleAt(3)},
        RejectCase{"HollowCapNegativeHeight", 5, input({100, 80, 0, -5}, 1), impossibleAt(3)},
        RejectCase{"HollowCapNoChoiceInnerAboveOuter", 5, input({100, 110, 5, 20}, 0), impossibleAt(1)},
        RejectCase{"SectorAboveHalf", 6, input({100, 0, 60}, 1), impossibleAt(2)},
        RejectCase{"SectorNoChoiceNegativeHeight", 6, input({-100, 0, -60}, 0), impossibleAt(2)},
        RejectCase{"ZoneEqualEnds", 7, input({80, 80, 20}), impossibleAt(1)},
        RejectCase{"ZoneTooHigh", 7, input({60, 80, 41}), impossibleAt(2)},
        RejectCase{"TorusRingTooThick", 9, input({100, 51}), impossibleAt(1)},
        RejectCase{"PyramidNoHeight", 10, input({10, 10, 0}), kIncomplete},
        RejectCase{"HollowFrustumWallTooThick", 12, input({100, 80, 60, 50, 70, 26}), impossibleAt(5)},
        RejectCase{"HollowFrustumNegativeWall", 12, input({100, 80, 60, 50, 70, -1}), impossibleAt(5)},
        RejectCase{"ConeNoHeight", 13, input({60, 0, 0}, 1), kIncomplete},
        RejectCase{"ConeNoChoiceNegativeHeight", 13, input({60, 30, -40}, 0), impossibleAt(2)},
        RejectCase{"FrustumTopNotSmaller", 14, input({50, 50, 40}), impossibleAt(1)},
        RejectCase{"ConicalTubeTopNotSmaller", 15, input({50, 60, 40, 2}), impossibleAt(1)},
        RejectCase{"ConicalTubeWallTooThick", 15, input({100, 20, 40, 9}), impossibleAt(3)},
        RejectCase{"ConicalTubeNegativeWall", 15, input({100, 60, 40, -1}), impossibleAt(3)},
        RejectCase{"BarrelEndWiderThanBulge", 16, input({80, 90, 100}), impossibleAt(1)},
        RejectCase{"BarrelNoBulge", 16, input({0, 90, 100}), kIncomplete},
        RejectCase{"BentBarTooThick", 22, input({100, 51, 90}), impossibleAt(1)},
        RejectCase{"BentBarMoreThanATurn", 22, input({100, 20, 361}), impossibleAt(2)},
        RejectCase{"PipeBendNoTube", 23, input({90, 0, 40, 0, 100}, 2), kIncomplete},
        RejectCase{"PipeBendInnerNotSmaller", 23, input({90, 50, 50, 0, 100}, 2), impossibleAt(2)},
        RejectCase{"PipeBendWallTooThick", 23, input({90, 50, 0, 25, 100}, 3), impossibleAt(3)},
        RejectCase{"PipeBendMoreThanATurn", 23, input({400, 50, 40, 0, 100}, 2), impossibleAt(0)},
        RejectCase{"PipeBendRadiusBelowTube", 23, input({90, 50, 40, 0, 24}, 2), impossibleAt(4)},
        RejectCase{"PipeBendNoChoiceInnerAboveOuter", 23, input({90, 50, 60, 0, 100}, 0), impossibleAt(2)},
        RejectCase{"PipeBendNoChoiceNegativeVolume", 23, input({90, 50, -60, 0, 100}, 0), impossibleAt(2)},
        // Values beyond the range of a double: the entry of the largest magnitude is reported.
        RejectCase{"CubeBeyondDoubleRange", 18, input({1e200}), impossibleAt(0)},
        RejectCase{"EllipsoidBeyondDoubleRange", 8, input({1, 1e300, 1e300}), impossibleAt(1)},
        RejectCase{"SphereWriteBackBeyondRange", 0, input({0, 1.5e308}, 2, 1.0), impossibleAt(1)}),
    [](const auto& info) { return info.param.name; });

TEST(CalcSolidTest, ModeOutsideTheRangeIsIncomplete) {
    // 0 and kModeCount + 1 are the direct neighbours of the valid modes 1 to kModeCount. The other
    // two values lie further out on either side.
    for (int mode : {0, -1, kModeCount + 1, 1000}) {
        const auto r = calcSolid(mode, input({10, 10, 10, 10, 10, 10}));
        EXPECT_EQ(r.outcome, Outcome::incomplete()) << mode;
        EXPECT_TRUE(isAllZero(r));
    }
}

TEST(CalcSolidTest, UnitFactorZeroReadsEveryLengthAsZero) {
    for (int type = 0; type < kModeCount; ++type) {
        for (int alt = 0; alt <= 3; ++alt) {
            SCOPED_TRACE(testing::Message() << "type " << type << " alt " << alt);
            const auto r = solid(type, input({10, 5, 2, 1, 40, 1, 1, 1, 1}, alt, 0.0));
            // Zero lengths may count as incomplete or as a body of size 0. They may not be
            // reported as impossible, because the fault lies in the unit and no single entry could
            // be blamed.
            ASSERT_NE(r.outcome.kind, OutcomeKind::Impossible);
            EXPECT_EQ(r.volume, 0.0);
            EXPECT_EQ(r.surface, 0.0);
            for (const auto& w : r.writeBack)
                if (w) {
                    // Writing back is allowed here, but a derived value must then be 0 too and not
                    // the result of a division by the factor.
                    EXPECT_EQ(*w, 0.0);
                }
        }
    }
}

// ---- Every field stays finite ----------------------------------------------------------------------------

void expectFinite(const FormulaResult& r) {
    // The fatal assertions leave only this function, not the test that called it. Callers
    // therefore have to ask HasFatalFailure after each call if they want to stop.
    for (double x : r.results)
        ASSERT_TRUE(std::isfinite(x));
    ASSERT_TRUE(std::isfinite(r.volume));
    ASSERT_TRUE(std::isfinite(r.surface));
    if (r.bodyLength) {
        ASSERT_TRUE(std::isfinite(*r.bodyLength));
    }
    for (const auto& w : r.writeBack)
        if (w) {
            ASSERT_TRUE(std::isfinite(*w));
        }
    // Anything but a success must come back empty, which the random inputs test for far more
    // combinations than the table of rejected bodies.
    if (r.outcome.kind != OutcomeKind::Success) {
        ASSERT_TRUE(isAllZero(r));
        ASSERT_TRUE(hasNoWriteBack(r));
    }
    // The reported entry serves as an index into the entries, so it has to lie within them for
    // whatever input led to the rejection.
    if (r.outcome.kind == OutcomeKind::Impossible) {
        ASSERT_GE(r.outcome.entry, 0);
        ASSERT_LT(r.outcome.entry, engine::kEntryCount);
    }
}

TEST(CalcSolidTest, RandomPositiveDimensionsGiveFiniteNonNegativeResults) {
    // The fixed seed repeats the same sequence in each run with the same library, so a round
    // reported in a failure can be reached again.
    std::mt19937 rng(20240611);
    // The exponent is drawn evenly, not the size itself, so each power of ten is equally likely.
    // Drawn evenly, sizes below 1 mm would hardly occur.
    std::uniform_real_distribution<double> logSize(-2.0, 3.0); // 0.01 mm .. 1000 mm
    // Counts accepted bodies per type. Without it the sweep would still pass if a type rejected
    // all of its random entries.
    std::array<int, kModeCount> successes{};
    for (int round = 0; round < 3000; ++round) {
        for (int type = 0; type < kModeCount; ++type) {
            for (int alt = 0; alt <= 3; ++alt) {
                FormulaInput in;
                in.altChoice = alt;
                in.lengthFactor = kMm;
                for (auto& v : in.entries)
                    v = std::pow(10.0, logSize(rng));
                const auto r = solid(type, in);
                SCOPED_TRACE(testing::Message() << "type " << type << " alt " << alt << " round " << round);
                expectFinite(r);
                // Stops at the first failure, as otherwise thousands of rounds could repeat the
                // same message.
                if (HasFatalFailure()) return;
                if (r.outcome.kind == OutcomeKind::Success) {
                    ++successes[type];
                    // Random positive entries can describe bodies close to the limits of the
                    // checks, where a missing check would show as a negative volume or surface.
                    EXPECT_GE(r.volume, 0.0);
                    EXPECT_GE(r.surface, 0.0);
                }
            }
        }
    }
    // The sweep reaches the formulas of every mode, not only its checks.
    for (int type = 0; type < kModeCount; ++type)
        EXPECT_GT(successes[type], 0) << "type " << type;
}

TEST(CalcSolidTest, HostileEntriesNeverGiveNonFiniteValues) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Chosen for the edges of double arithmetic: 5e-324 is the smallest positive value, 1e154 can
    // be squared but not cubed without overflow, and the square of 1e-160 falls into the range of
    // reduced precision. Ordinary sizes and a full turn are mixed in, so that some combinations
    // get past the first checks.
    const std::vector<double> values{0.0,   -1.0, 1.0,    -1e-3,  1e-300, -1e-300, 5e-324, 1e300, -1e300,
                                     1e154, 360,  -360.0, 1e-160, nan,    inf,     -inf,   25.0,  50.0};
    std::mt19937 rng(7);
    // The upper bound of this distribution is included, hence the − 1. Without it the pick could
    // lie one past the end.
    std::uniform_int_distribution<std::size_t> pick(0, values.size() - 1);
    // Besides usual factors this tries 0 and a negative one, which turns positive entries into
    // negative lengths and negative ones into positive lengths.
    for (double factor : {kMm, 1.0, 0.0, 1e-3, -kMm}) {
        for (int round = 0; round < 1500; ++round) {
            for (int type = 0; type < kModeCount; ++type) {
                // Runs one step beyond the choices 0 to 3 on both sides, so an unknown choice is
                // tested too.
                for (int alt = -1; alt <= 4; ++alt) {
                    FormulaInput in;
                    in.altChoice = alt;
                    in.lengthFactor = factor;
                    for (auto& v : in.entries)
                        v = values[pick(rng)];
                    SCOPED_TRACE(testing::Message()
                                 << "type " << type << " alt " << alt << " factor " << factor);
                    // No particular outcome is expected from such entries. Whatever the formulas
                    // decide, the numbers they return have to be finite and a rejection has to be
                    // empty.
                    expectFinite(solid(type, in));
                    if (HasFatalFailure()) return;
                }
            }
        }
    }
}

} // namespace
} // namespace ponderix::mdl_KTR_CalcSolid
