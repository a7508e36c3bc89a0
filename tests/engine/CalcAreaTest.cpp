// The area calculator's figures against figures built independently as polygons (exact for straight
// edges, inscribed chords for arcs), their checks (incomplete and impossible with the offending entry)
// and the radius the polygon figures derive.

#include "engine/mdl_KTR_CalcArea.h"
#include "support/PolygonSection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace ponderix::mdl_KTR_CalcArea {
namespace {

using engine::Outcome;
using test::circle;
using test::PolygonSection;
using test::rectangle;
using test::Ring;

constexpr double kPi = std::numbers::pi;
constexpr double kMm = 1000.0; // factor of the millimetre: typed values are in mm

// One figure with its entries as typed, the unit factor that turns them into metres, and the area
// worked out separately from the polygon.
struct Case {
    std::string name;
    int figure;
    FigureValues typed;
    // Matters for the polygon figures 18 and 19: 1 means the inscribed radius was typed, 2 the
    // circumscribed one, and 0 takes both radii as stored.
    int alt;
    double factor;
    double expected; // m²
};

// Values in metres of typed values in the entry unit.
double m(double typed, double factor) {
    // A unit factor counts entry units per metre, hence the division: 400 with factor 1000 is 0.4
    // m.
    return typed / factor;
}

// A slot of overall length a and width b, drawn as two half circles whose ends are joined by the
// straight sides. For a = 0.12 and b = 0.04 the radius is 0.02 and the centres lie at ±0.04, so
// the tips reach ±0.06.
Ring slotRing(double a, double b) {
    const double r = b / 2, half = (a - b) / 2;
    Ring ring;
    ring.arc(half, 0, r, -kPi / 2, kPi / 2);
    ring.arc(-half, 0, r, kPi / 2, 3 * kPi / 2);
    return ring;
}

// The flat end lies on x = 0 and only the far end is round. The straight part is a − r, 0.1 for a
// = 0.12 and b = 0.04, so that the round end still finishes at the full length a.
Ring halfSlotRing(double a, double b) {
    const double r = b / 2, straight = a - r;
    Ring ring{{0, -r}};
    ring.lineTo(straight, -r).arc(straight, 0, r, -kPi / 2, kPi / 2).lineTo(0, r);
    return ring;
}

// Annulus of outer radius R and inner radius r over the angle `sweep` (radians) from 0.
Ring annularSector(double R, double r, double sweep) {
    // The outer arc runs forwards and the inner one back again, which makes a single closed
    // outline. The area needs no separate hole.
    Ring ring;
    ring.arc(0, 0, R, 0, sweep).arc(0, 0, r, sweep, 0);
    return ring;
}

std::vector<Case> cases() {
    std::vector<Case> c;
    // The alternative comes last with a default of 0, so only the figures that have a choice of
    // radius need to pass it.
    const auto add = [&](std::string name, int figure, FigureValues typed, double factor, double area,
                         int alt = 0) {
        c.push_back({std::move(name), figure, typed, alt, factor, area});
    };
    {
        // Factor 1 means the entries are already metres: 2 × 3 gives 6 m².
        const double a = 2, b = 3;
        add("Rectangle", 0, {a, b}, 1, PolygonSection{rectangle(0, 0, a, b)}.area());
    }
    {
        // The wall s is taken off at both ends of each side: 0.4 × 0.25 less 0.34 × 0.19 leaves
        // 0.0354 m².
        const double a = m(400, kMm), b = m(250, kMm), s = m(30, kMm);
        PolygonSection frame{rectangle(0, 0, a, b)};
        frame.addHole(rectangle(s, s, a - s, b - s));
        add("Frame", 1, {400, 250, 30}, kMm, frame.area());
    }
    {
        // The upper side is shifted by 0.01 from the right corner. The shift does not change the
        // area, (0.12 + 0.07) / 2 × 0.05 = 0.00475 m², so a slanted shape tests the formula as
        // well as a symmetrical one.
        const double a1 = 0.12, a2 = 0.07, h = 0.05;
        add("Trapezoid", 2, {120, 70, 50}, kMm,
            PolygonSection{Ring{{0, 0}, {a1, 0}, {a1 - 0.01, h}, {a1 - 0.01 - a2, h}}}.area());
    }
    add("Parallelogram", 3, {80, 30}, kMm,
        PolygonSection{Ring{{0, 0}, {0.08, 0}, {0.1, 0.03}, {0.02, 0.03}}}.area());
    // The apex lies at x = 0.11, beyond the end of the base. An obtuse triangle has the same area
    // from base and height, here 0.0012 m².
    add("Triangle", 4, {80, 30}, kMm, PolygonSection{Ring{{0, 0}, {0.08, 0}, {0.11, 0.03}}}.area());
    {
        // legs of 50 from both ends of the base 60 meet at the apex found by intersecting the two circles
        const double s = 0.05, a = 0.06;
        // Half the base is 30 mm and the leg 50 mm, so the height is √(2500 − 900) = 40 mm.
        const double x = a / 2, y = std::sqrt(s * s - x * x);
        add("IsoscelesTriangle", 5, {50, 60}, kMm, PolygonSection{Ring{{0, 0}, {a, 0}, {x, y}}}.area());
    }
    {
        const double a = 0.07;
        add("EquilateralTriangle", 6, {70}, kMm,
            PolygonSection{Ring{{0, 0}, {a, 0}, {a * std::cos(kPi / 3), a * std::sin(kPi / 3)}}}.area());
    }
    add("RightIsoscelesTriangle", 7, {70}, kMm, PolygonSection{Ring{{0, 0}, {0.07, 0}, {0, 0.07}}}.area());
    add("Circle", 8, {100}, kMm, PolygonSection{circle(0, 0, 0.05)}.area());
    {
        PolygonSection ring{circle(0, 0, 0.05)};
        ring.addHole(circle(0, 0, 0.035));
        add("Annulus", 9, {100, 15}, kMm, ring.area());
    }
    // The third entry is the angle cut away, so 90° leaves three quarters of the ring, a sweep of
    // 1.5π.
    add("AnnulusWithCutOut", 10, {100, 15, 90}, kMm,
        PolygonSection{}.addSolid(annularSector(0.05, 0.035, 1.5 * kPi)).area());
    {
        Ring half;
        half.arc(0, 0, 0.05, 0, kPi);
        add("Semicircle", 11, {100}, kMm, PolygonSection{half}.area());
    }
    {
        // the part of the circle of radius 0.05 above the chord at 0.05 − 0.02
        const double r = 0.05, h = 0.02;
        // Half the opening angle of the chord: acos(0.03 / 0.05) is about 53.13°. Closing the
        // arc's outline supplies the chord itself.
        const double half = std::acos((r - h) / r);
        Ring segment;
        segment.arc(0, 0, r, kPi / 2 - half, kPi / 2 + half);
        add("CircularSegment", 12, {100, 20}, kMm, PolygonSection{segment}.area());
    }
    {
        Ring sector{{0, 0}};
        sector.arc(0, 0, 0.05, 0, 100 * kPi / 180);
        add("CircularSector", 13, {50, 100}, kMm, PolygonSection{sector}.area());
    }
    {
        const double r = 0.04;
        // The outline runs along two sides of a corner and back over a quarter circle centred at
        // (r, r). The arc turns clockwise from −π/2 to −π, leaving the area between corner and
        // circle, r²(1 − π/4).
        Ring fillet{{0, 0}};
        fillet.lineTo(r, 0).arc(r, r, r, -kPi / 2, -kPi);
        add("Fillet", 14, {40}, kMm, PolygonSection{}.addSolid(fillet).area());
    }
    add("Ellipse", 15, {120, 60}, kMm, PolygonSection{test::ellipse(0, 0, 0.06, 0.03)}.area());
    add("Slot", 16, {120, 40}, kMm, PolygonSection{}.addSolid(slotRing(0.12, 0.04)).area());
    add("RectangleWithOneRoundEnd", 17, {120, 40}, kMm,
        PolygonSection{}.addSolid(halfSlotRing(0.12, 0.04)).area());
    {
        // the polygon of the inscribed radius 40 mm: its corners on the circle through the side's ends
        const double ru = 0.04 / std::cos(kPi / 6);
        add("HexagonFromInscribedRadius", 18, {6, 40, 0}, kMm,
            PolygonSection{test::regularPolygon(6, ru)}.area(), 1);
        // The corner count is typed as 7.9 and must be cut to 7, not rounded to 8. The expected
        // polygon has seven corners.
        add("HeptagonFromCircumscribedRadius", 18, {7.9, 0, 50}, kMm,
            PolygonSection{test::regularPolygon(7, 0.05)}.area(), 2);
    }
    {
        const double ri = 0.04, s = 0.01;
        // The wall is measured between the inscribed radii, 40 and 30 mm. Each is then divided by
        // cos(π/8) to get the corner radius that regularPolygon takes.
        const double ru = ri / std::cos(kPi / 8), ruInner = (ri - s) / std::cos(kPi / 8);
        PolygonSection ring{test::regularPolygon(8, ru)};
        ring.addHole(test::regularPolygon(8, ruInner));
        add("OctagonRing", 19, {8, 40, 0, 10}, kMm, ring.area(), 1);
    }
    return c;
}

TEST(CalcArea, EveryFigureMatchesItsPolygon) {
    const std::vector<Case> all = cases();
    std::vector<bool> covered(kFigureCount, false);
    for (const Case& c : all) {
        const AreaResult r = calcArea(c.figure, c.typed, c.alt, c.factor);
        EXPECT_EQ(r.outcome, Outcome::success()) << c.name;
        // The tolerance is relative, so small and large figures are judged alike, and wide enough
        // for the slight shortfall of arcs drawn as chords.
        EXPECT_NEAR(r.area, c.expected, 1e-6 * c.expected) << c.name;
        covered[static_cast<std::size_t>(c.figure)] = true;
    }
    // A figure added to the calculator without a case in the list above fails here by its number.
    for (int f = 0; f < kFigureCount; ++f)
        EXPECT_TRUE(covered[static_cast<std::size_t>(f)]) << "figure " << f << " has no case";
}

TEST(CalcArea, PolygonFiguresWriteBackTheDerivedRadiusOnly) {
    // hexagon of inscribed radius 40 mm: circumscribed radius 40 / cos 30°; the corners stay as typed
    AreaResult r = calcArea(18, {6.5, 40, 0}, 1, kMm);
    ASSERT_EQ(r.outcome, Outcome::success());
    ASSERT_TRUE(r.writeBack[2]);
    EXPECT_NEAR(*r.writeBack[2], 40 / std::cos(kPi / 6), 1e-9);
    EXPECT_FALSE(r.writeBack[0]);
    EXPECT_FALSE(r.writeBack[1]);

    // The derived radius comes back in the entry unit, not in metres: 50 · cos 30° is about 43.3
    // cm.
    r = calcArea(19, {6, 0, 50, 5}, 2, 100.0); // centimetres
    ASSERT_EQ(r.outcome, Outcome::success());
    ASSERT_TRUE(r.writeBack[1]);
    EXPECT_NEAR(*r.writeBack[1], 50 * std::cos(kPi / 6), 1e-9);
    EXPECT_FALSE(r.writeBack[2]);

    // both radii as stored: nothing derived
    r = calcArea(18, {6, 40, 50}, 0, kMm);
    // The stored 50 does not fit an inscribed radius of 40, which would need about 46.19, yet with
    // alternative 0 neither radius is replaced.
    EXPECT_FALSE(r.writeBack[1] || r.writeBack[2]);
}

TEST(CalcArea, ChecksNameTheOffendingEntry) {
    struct Check {
        std::string name;
        int figure;
        FigureValues typed;
        int alt;
        Outcome outcome;
    };
    // The number in an impossible outcome is the zero-based entry. Equality is handled differently
    // per side of the frame: 60 across a with a wall of 30 is impossible, while 60 across b
    // succeeds. With two bad entries the earlier one is named, as for the closed ring with a cut
    // of 400°. In the last case the product of 1e297 m by 1e297 m exceeds a double and entry 0 is
    // blamed.
    const Check checks[] = {
        {"FrameWithoutWidth", 1, {400, 250, 0}, 0, Outcome::incomplete()},
        {"FrameClosedAcrossA", 1, {60, 250, 30}, 0, Outcome::impossible(2)},
        {"FrameClosedAcrossB", 1, {400, 59, 30}, 0, Outcome::impossible(2)},
        {"FrameJustOpenAcrossB", 1, {400, 60, 30}, 0, Outcome::success()},
        {"TrapezoidWithoutLongBase", 2, {0, 70, 50}, 0, Outcome::incomplete()},
        {"TrapezoidBasesEqual", 2, {70, 70, 50}, 0, Outcome::impossible(1)},
        {"IsoscelesLegsTooShort", 5, {30, 60}, 0, Outcome::impossible(1)},
        {"CircleWithoutDiameter", 8, {0}, 0, Outcome::incomplete()},
        {"AnnulusClosed", 9, {100, 50}, 0, Outcome::impossible(1)},
        {"CutOutAnnulusClosed", 10, {100, 50, 400}, 0, Outcome::impossible(1)},
        {"CutOutOfFullTurn", 10, {100, 10, 360}, 0, Outcome::impossible(2)},
        {"SegmentOfHalfTheCircle", 12, {100, 50}, 0, Outcome::impossible(1)},
        {"SectorWithoutAngle", 13, {50, 0}, 0, Outcome::incomplete()},
        {"SectorOfFullTurn", 13, {50, 360}, 0, Outcome::impossible(1)},
        {"SlotAsWideAsLong", 16, {40, 40}, 0, Outcome::impossible(1)},
        {"HalfSlotWiderThanLong", 17, {40, 41}, 0, Outcome::impossible(1)},
        {"PolygonOfTwoCorners", 18, {2.9, 40, 0}, 1, Outcome::incomplete()},
        {"PolygonRingWallFillsIt", 19, {6, 40, 0, 40}, 1, Outcome::impossible(3)},
        {"PolygonRingRadiiContradict", 19, {6, 40, 10, 5}, 0, Outcome::impossible(2)},
        {"NoSuchFigure", 20, {1, 1}, 0, Outcome::incomplete()},
        {"AreaBeyondADouble", 0, {1e300, 1e300}, 0, Outcome::impossible(0)},
    };
    for (const Check& c : checks) {
        const AreaResult r = calcArea(c.figure, c.typed, c.alt, kMm);
        EXPECT_EQ(r.outcome, c.outcome) << c.name;
        if (r.outcome != Outcome::success()) {
            // A failed figure must not leave a partly computed area behind.
            EXPECT_EQ(r.area, 0.0) << c.name;
        }
    }
}

} // namespace
} // namespace ponderix::mdl_KTR_CalcArea
