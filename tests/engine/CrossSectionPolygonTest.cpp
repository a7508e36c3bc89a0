// Independent check of the prismatic cross-section formulas: every section is also built as a polygon
// (arcs as fine chords) and its area, perimeter, centroid distances, second moments and section moduli
// are integrated numerically, then compared with the result vector of calcTrans.
//
// Axis convention of the figures below: x horizontal, y vertical. The first dimension of a type lies along
// x, its height along y, so "I1" is the second moment about the horizontal centroidal axis (polygon ix)
// and "I2" the one about the vertical centroidal axis (polygon iy).
//
// Values that the formulas take from tables or rounded factors (the fillet centroid 0.2234 r and moment
// 0.00755 r⁴, the semicircle moments, radii of gyration, torsion factors, the ellipse perimeter) are not
// exact; they are checked in the second table, against their own tabulated number and, with a tolerance
// that fits the rounding, against the integrated value.

#include "engine/mdl_KTR_CalcTrans.h"
#include "support/PolygonSection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace ponderix::test {
namespace {

using engine::FormulaInput;
using engine::FormulaResult;
using engine::Outcome;

constexpr double kPi = std::numbers::pi;
constexpr double kStraight = 1e-9; // straight-edged polygons are integrated exactly up to rounding
// With 20 000 chords the step is θ = 2π/20000 = 3.14e-4 rad. An inscribed polygon then falls short
// in area by about θ²/6 = 1.6e-8 and in length by θ²/24 = 4e-9, so 1e-6 leaves ample room without
// hiding a wrong factor.
constexpr double kArc = 1e-6;      // arcs as 20 000 chords per turn: errors of a few 1e-8

// The angle results are compared in degrees, while atan2 and acos deliver radians.
double degrees(double radians) {
    return radians * 180.0 / kPi;
}

// One compared result: result vector index, expected value, relative tolerance, what it is.
struct Check {
    // Position in FormulaResult::results. It is cast to an unsigned index without a check, so it
    // must not be negative. Two checks may share an index, as when one result is compared with
    // both a tabulated number and an integral.
    int index;
    // In metres and powers of metres, because the factories divide the typed lengths by the length
    // factor before building the figure; angles are in degrees.
    double expected;
    // Scaled by the magnitude of the expected value, so an expected value of exactly zero would
    // demand an exact match.
    double relTol;
    std::string what;
};

// Plain test parameter: what goes into calcTrans together with what must come out. The factories
// compute the expected values up front, so the test body needs no knowledge of the section type.
struct Case {
    // Becomes the last part of the GoogleTest name through caseName, so it may hold only letters,
    // digits and underscores and must be unique within its suite.
    std::string name;
    int type = 0;                // type index; calcTrans mode = type + 1
    // The position in the vector is the position of the input field. Where a type offers two
    // alternative fields, the one not chosen is passed as 0.
    std::vector<double> entries; // as typed, in the unit of lengthFactor
    // Divisor from the typed unit to metres: 120 typed with factor 1000 is 0.12 m, and 0.12 typed
    // with factor 1 is the same length.
    double lengthFactor = 1000.0;
    // 0 for types without alternative inputs; otherwise 1 or 2 tells which of two interchangeable
    // fields was typed.
    int altChoice = 0;
    std::vector<Check> checks;
    // Working values of the extruded body (volume A·L, total surface U·L + 2A, length L), when exact.
    std::optional<double> volume, surface, bodyLength;
    // Applies to the volume and the total surface; the body length is compared with kStraight
    // whatever this says.
    double workingTol = kStraight;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Case. Without it a failing parameter would be printed as a dump of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Collects a Case in one chained expression. The calls depend on order, because the current
// tolerance is copied into each check and into the working values at the moment they are added;
// changing it later does not reach back.
class CaseBuilder {
public:
    // Takes the entries unconverted, since they go to calcTrans as typed. The expected values
    // handed to expect must already be in metres, so each factory keeps the typed numbers
    // (trailing underscore) and the converted ones apart.
    CaseBuilder(std::string name, int type, std::vector<double> entries, double lengthFactor = 1000.0,
                int altChoice = 0) {
        m_case.name = std::move(name);
        m_case.type = type;
        m_case.entries = std::move(entries);
        m_case.lengthFactor = lengthFactor;
        m_case.altChoice = altChoice;
    }
    // Sets the default tolerance of the following checks.
    CaseBuilder& tolerance(double relTol) {
        // extruded() reads this value too, so a section with arcs has to call tolerance() before
        // both its checks and extruded().
        m_tol = relTol;
        return *this;
    }
    CaseBuilder& expect(int index, double value, std::string what) {
        return expect(index, value, std::move(what), m_tol);
    }
    // Overload for a single check with its own tolerance; the default for the checks after it
    // stays as it was.
    CaseBuilder& expect(int index, double value, std::string what, double relTol) {
        // The braces fill Check by position, so the order here has to follow the order of its
        // fields.
        m_case.checks.push_back({index, value, relTol, std::move(what)});
        return *this;
    }
    // Volume A·L, body length L and, unless the perimeter is an approximation, the total surface U·L + 2A.
    CaseBuilder& extruded(const PolygonSection& s, double length, bool exactPerimeter = true) {
        // Only the area enters the volume, so it stays exact even for sections whose perimeter
        // formula is an approximation.
        m_case.volume = s.area() * length;
        m_case.bodyLength = length;
        // When the perimeter is approximate the optional stays empty and expectMatches skips the
        // total surface, instead of comparing a rounded formula with the integrated one at a tight
        // tolerance.
        if (exactPerimeter) m_case.surface = s.perimeter() * length + 2.0 * s.area();
        m_case.workingTol = m_tol;
        return *this;
    }
    // The usual trio of a prismatic body: mantle U·L and total surface U·L + 2A at the given indices.
    CaseBuilder& mantleAndSurface(const PolygonSection& s, double length, int mantleIndex, int surfaceIndex) {
        // Suits sections bounded by a single outline. The tubes and the bored square list their
        // outer and inner mantle as separate results and therefore spell these checks out.
        expect(mantleIndex, s.perimeter() * length, "mantle U L");
        return expect(surfaceIndex, s.perimeter() * length + 2.0 * s.area(), "total surface");
    }
    // Moves the case out and leaves the builder without usable contents, so this must be the last
    // call on it.
    Case build() { return std::move(m_case); }

private:
    Case m_case;
    double m_tol = kStraight;
};

// ---- Figures ------------------------------------------------------------------------------------------

// Circular sector of radius r from angle 0 to `sweep` (radians) with its tip at the origin.
Ring sectorRing(double r, double sweep) {
    // The tip comes first, the arc follows, and the closing edge leads back to the tip. The
    // outline therefore consists of the arc plus two radii, which the callers rely on when they
    // subtract 2r to obtain the arc alone. A sweep above 180° needs no special treatment.
    Ring ring{{0.0, 0.0}};
    ring.arc(0.0, 0.0, r, 0.0, sweep);
    return ring;
}

// Length of a circular arc as the polygon sees it: sector perimeter minus the two radii.
double arcLength(double r, double sweep) {
    // Uses the same chords as the section itself, so both arcs of a ring sector are measured in
    // the same way as its perimeter. For r = 35 mm and 270° the sector perimeter is 234.93 mm, and
    // less 70 mm that leaves 164.93 mm.
    return PolygonSection{sectorRing(r, sweep)}.perimeter() - 2.0 * r;
}

// Square r × r in the first quadrant minus the quarter disc about (r, r): a fillet with its sharp corner
// at the origin.
PolygonSection filletSection(double r) {
    Ring ring{{0.0, 0.0}, {r, 0.0}};
    // Runs backwards from −90° to −180° about (r, r), that is from (r, 0) to (0, r), so the curve
    // bulges towards the corner; its middle lies at 0.293 r on both axes. The enclosed area is
    // r²(1 − π/4) = 0.2146 r². Sweeping the other way round would enclose a different figure.
    ring.arc(r, r, r, -kPi / 2.0, -kPi);
    return PolygonSection{}.addSolid(ring);
}

// The closing edge of the ring is the diameter, lying on the x axis. The y coordinate of the
// centroid is thus directly its distance from the diameter: 4r/(3π), or 16.98 mm for d = 80 mm.
PolygonSection semicircleSection(double d) {
    Ring ring;
    ring.arc(0.0, 0.0, d / 2.0, 0.0, kPi);
    return PolygonSection{}.addSolid(ring);
}

// ---- Exact formulas, per type -------------------------------------------------------------------------
// Each factory takes the entries as typed and the length unit factor (1 for m, 1000 for mm).

Case rectangleCase(std::string name, double f, double a_, double b_, double l_) {
    // Worked example for 120 × 45 mm: I1 = a b³/12 = 0.12 · 0.045³/12 = 9.1125e-7 m⁴, e1 = 0.0225
    // m and W1 = I1/e1 = 4.05e-5 m³. I2 has the cube on the other side, 6.48e-6 m⁴, so swapped
    // axes cannot pass.
    const double a = a_ / f, b = b_ / f, l = l_ / f;
    const PolygonSection s{rectangle(0.0, 0.0, a, b)};
    return CaseBuilder(std::move(name), 0, {a_, b_, l_}, f)
        .expect(0, s.area(), "A")
        .mantleAndSurface(s, l, 1, 2)
        .expect(3, std::hypot(a, b), "diagonal")
        .expect(4, s.perimeter(), "U")
        .expect(5, s.extremeFibreY(), "e1")
        .expect(6, s.extremeFibreX(), "e2")
        .expect(7, s.ix(), "I1")
        .expect(8, s.iy(), "I2")
        .expect(9, s.wx(), "W1")
        .expect(10, s.wy(), "W2")
        .extruded(s, l)
        .build();
}

// Both axes are equivalent here, so the result vector holds one fibre distance, one moment and one
// section modulus. The torsion values and the radius of gyration at the indices from 8 on are
// tabulated factors and are checked in approximationCases.
Case squareCase(std::string name, double f, double a_, double l_) {
    const double a = a_ / f, l = l_ / f;
    const PolygonSection s{rectangle(0.0, 0.0, a, a)};
    return CaseBuilder(std::move(name), 1, {a_, l_}, f)
        .expect(0, s.area(), "A")
        .mantleAndSurface(s, l, 1, 2)
        .expect(3, std::hypot(a, a), "diagonal")
        .expect(4, s.perimeter(), "U")
        .expect(5, s.extremeFibreY(), "e")
        .expect(6, s.ix(), "I")
        .expect(7, s.wx(), "W")
        .extruded(s, l)
        .build();
}

Case squareWithBoreCase(std::string name, double f, double a_, double d_, double l_) {
    const double a = a_ / f, d = d_ / f, l = l_ / f;
    // Centred on the origin like the bore, so that the walls are equal on all four sides and the
    // centroid stays at the centre.
    PolygonSection s{rectangle(-a / 2.0, -a / 2.0, a / 2.0, a / 2.0)};
    s.addHole(circle(0.0, 0.0, d / 2.0));
    // The outline given to the constructor is ring 0 and the hole added afterwards is ring 1.
    // Outer and inner mantle are separate results, so the two lengths are needed individually.
    const double outer = s.rings()[0].length(), inner = s.rings()[1].length();
    // The wall is thinnest in the middle of a side and thickest towards a corner. For a = 60 mm
    // and d = 35 mm these are 30 − 17.5 = 12.5 mm and 42.43 − 17.5 = 24.93 mm.
    return CaseBuilder(std::move(name), 2, {a_, d_, l_}, f)
        .tolerance(kArc)
        .expect(0, s.area(), "A")
        .expect(1, outer * l, "outer mantle")
        .expect(2, inner * l, "inner mantle")
        .expect(3, s.perimeter() * l + 2.0 * s.area(), "S")
        .expect(4, std::hypot(a, a), "diagonal")
        .expect(5, a / 2.0 - d / 2.0, "thinnest wall")
        .expect(6, std::hypot(a / 2.0, a / 2.0) - d / 2.0, "wall at the corner")
        .expect(7, outer, "outer perimeter")
        .expect(8, inner, "inner perimeter")
        .expect(9, s.extremeFibreY(), "e")
        .expect(10, s.ix(), "I")
        .expect(11, s.wx(), "W")
        .extruded(s, l)
        .build();
}

Case trapezoidCase(std::string name, double f, double a1_, double a2_, double h_, double l_) {
    const double a1 = a1_ / f, a2 = a2_ / f, h = h_ / f, l = l_ / f;
    // Long base a1 on the x axis, short base a2 on top, symmetric about the y axis.
    const PolygonSection s{Ring{{-a1 / 2.0, 0.0}, {a1 / 2.0, 0.0}, {a2 / 2.0, h}, {-a2 / 2.0, h}}};
    // Horizontal run of one slanted side, positive as long as a1 is the longer base. For 100/40/30
    // mm it is 30 mm, which gives a side of 42.43 mm and a base angle of 45°.
    const double run = a1 / 2.0 - a2 / 2.0;
    // The centroid height is not h/2: for 100/40/30 mm it is (30/3) · (100 + 2 · 40)/(100 + 40) =
    // 12.86 mm, nearer the long base. The almost triangular and almost rectangular rows approach
    // the limits h/3 and h/2.
    return CaseBuilder(std::move(name), 3, {a1_, a2_, h_, l_}, f)
        .expect(0, s.area(), "A")
        .mantleAndSurface(s, l, 1, 2)
        .expect(3, run, "c")
        .expect(4, std::hypot(run, h), "side")
        .expect(5, degrees(std::atan2(h, run)), "base angle")
        .expect(6, s.perimeter(), "U")
        .expect(7, s.centroid().y, "e1 (centroid above the long base)")
        .expect(8, s.extremeFibreX(), "e2")
        .expect(9, s.ix(), "I1")
        .expect(10, s.iy(), "I2")
        .expect(11, s.wx(), "W1")
        .expect(12, s.wy(), "W2")
        .extruded(s, l)
        .build();
}

Case parallelogramCase(std::string name, double f, double a_, double h_, double a1_, double l_) {
    const double a = a_ / f, h = h_ / f, a1 = a1_ / f, l = l_ / f;
    // The third typed length is the overall width including the slant, not the offset. Typed 80,
    // 30 and 110 mm give an offset of 30 mm, a side of 42.43 mm and an angle of 45°.
    const double c = a1 - a;
    const PolygonSection s{Ring{{0.0, 0.0}, {a, 0.0}, {a1, h}, {c, h}}};
    return CaseBuilder(std::move(name), 4, {a_, h_, a1_, l_}, f)
        .expect(0, s.area(), "A")
        .mantleAndSurface(s, l, 1, 2)
        .expect(3, s.bounds().maxX - a, "c")
        .expect(4, std::hypot(c, h), "side")
        .expect(5, degrees(std::atan2(h, c)), "angle")
        .expect(6, s.perimeter(), "U")
        .expect(7, s.extremeFibreY(), "e1")
        .expect(8, s.extremeFibreX(), "e2")
        .extruded(s, l)
        .build();
}

Case isoscelesTriangleCase(std::string name, double f, double a_, double h_, double l_) {
    const double a = a_ / f, h = h_ / f, l = l_ / f;
    // Base on the x axis and apex on the y axis, so the symmetry axis is vertical. For a = 60 mm
    // and h = 40 mm the sides are 50 mm, the base angles 53.13° and the apex angle 73.74°, which
    // add up to 180°.
    const PolygonSection s{Ring{{-a / 2.0, 0.0}, {a / 2.0, 0.0}, {0.0, h}}};
    // The centroid lies at h/3, so the distances to base and apex are different results: 13.33 mm
    // and 26.67 mm for h = 40 mm. Mixing up the two indices would show at once.
    return CaseBuilder(std::move(name), 5, {a_, h_, l_}, f)
        .expect(0, s.area(), "A")
        .mantleAndSurface(s, l, 1, 2)
        .expect(3, std::hypot(a / 2.0, h), "side")
        .expect(4, degrees(std::atan2(h, a / 2.0)), "base angle")
        .expect(5, degrees(2.0 * std::atan2(a / 2.0, h)), "apex angle")
        .expect(6, s.perimeter(), "U")
        .expect(7, s.centroid().y, "centroid above the base")
        .expect(8, s.bounds().maxY - s.centroid().y, "centroid below the apex")
        .expect(9, s.extremeFibreX(), "e2")
        .expect(10, s.ix(), "I1")
        .expect(11, s.iy(), "I2")
        .expect(12, s.wx(), "W1")
        .expect(13, s.wy(), "W2")
        .extruded(s, l)
        .build();
}

Case rightTriangleCase(std::string name, double f, double a_, double l_) {
    const double a = a_ / f, l = l_ / f;
    // Both legs have the length a and lie on the axes, so the centroid is a/3 from either leg and
    // the moment is the same about axes parallel to either of them.
    const PolygonSection s{Ring{{0.0, 0.0}, {a, 0.0}, {0.0, a}}};
    // The perimeter less the two legs, taken from the figure instead of repeating a√2. For a = 50
    // mm it is 70.71 mm, and the height on it, twice the area over its length, is 2500/70.71 =
    // 35.36 mm.
    const double hypotenuse = s.perimeter() - 2.0 * a;
    return CaseBuilder(std::move(name), 6, {a_, l_}, f)
        .expect(0, s.area(), "A")
        .mantleAndSurface(s, l, 1, 2)
        .expect(3, hypotenuse, "hypotenuse")
        .expect(4, 2.0 * s.area() / hypotenuse, "height on the hypotenuse")
        .expect(5, s.perimeter(), "U")
        .expect(6, s.centroid().y, "centroid from the legs")
        .expect(7, s.ix(), "I about an axis parallel to a leg")
        .extruded(s, l)
        .build();
}

Case filletCase(std::string name, double f, double r_, double l_) {
    const double r = r_ / f, l = l_ / f;
    const PolygonSection s = filletSection(r);
    // The outline is the quarter arc plus two straight edges of length r, hence the subtraction of
    // 2r for the curved face: 31.42 mm of arc for r = 20 mm. Centroid and moment come from rounded
    // factors and belong to the second table.
    return CaseBuilder(std::move(name), 7, {r_, l_}, f)
        .tolerance(kArc)
        .expect(0, s.area(), "A")
        .expect(1, (s.perimeter() - 2.0 * r) * l, "curved face")
        .mantleAndSurface(s, l, 2, 3)
        .expect(4, s.perimeter(), "U")
        .extruded(s, l)
        .build();
}

Case circleCase(std::string name, double f, double d_, double l_) {
    const double d = d_ / f, l = l_ / f;
    const PolygonSection s{circle(0.0, 0.0, d / 2.0)};
    return CaseBuilder(std::move(name), 8, {d_, l_}, f)
        .tolerance(kArc)
        .expect(0, s.area(), "A")
        .mantleAndSurface(s, l, 1, 2)
        .expect(3, s.extremeFibreY(), "e")
        .expect(4, s.perimeter(), "U")
        .expect(5, s.ix(), "I")
        .expect(6, s.wx(), "W")
        .expect(7, s.polar(), "Ip")
        .expect(8, s.polar() / s.extremeFibreY(), "Wp")
        .extruded(s, l)
        .build();
}

Case semicircleCase(std::string name, double f, double d_, double l_) {
    const double d = d_ / f, l = l_ / f;
    const PolygonSection s = semicircleSection(d);
    // The flat side belongs to U but not to the arc: for d = 80 mm the arc is 125.66 mm and U
    // 205.66 mm. The two centroid distances add up to the radius, 16.98 + 23.02 = 40 mm. The
    // second moments are rounded factors and are checked in the second table.
    return CaseBuilder(std::move(name), 9, {d_, l_}, f)
        .tolerance(kArc)
        .expect(0, s.area(), "A")
        .mantleAndSurface(s, l, 1, 2)
        .expect(3, s.extremeFibreX(), "r")
        .expect(4, s.perimeter() - d, "arc")
        .expect(5, s.perimeter(), "U")
        .expect(6, s.centroid().y, "e1 (centroid above the diameter)")
        .expect(7, d / 2.0 - s.centroid().y, "e2 (centroid below the crown)")
        .extruded(s, l)
        .build();
}

Case quarterCircleCase(std::string name, double f, double r_, double l_) {
    const double r = r_ / f, l = l_ / f;
    // The tip at the origin puts the straight edges on the two axes, so a centroid coordinate is
    // the distance from an edge. The figure is symmetric about the diagonal, which makes x and y
    // equal, 4r/(3π) = 12.73 mm for r = 30 mm, and one of them enough to check.
    const PolygonSection s{sectorRing(r, kPi / 2.0)};
    return CaseBuilder(std::move(name), 10, {r_, l_}, f)
        .tolerance(kArc)
        .expect(0, s.area(), "A")
        .expect(1, (s.perimeter() - 2.0 * r) * l, "curved face")
        .mantleAndSurface(s, l, 2, 3)
        .expect(4, s.perimeter() - 2.0 * r, "arc")
        .expect(5, s.perimeter(), "U")
        .expect(6, s.centroid().x, "e (centroid from the straight edges)")
        .expect(7, s.ix(), "I about an axis parallel to a straight edge")
        .extruded(s, l)
        .build();
}

// The angle is typed in degrees in both units and is not divided by the length factor; only the
// lengths are.
Case sectorCase(std::string name, double f, double r_, double alpha, double l_) {
    const double r = r_ / f, l = l_ / f;
    // Radians are needed for the ring. For r = 50 mm and 75° the arc is 50 · 1.3090 = 65.45 mm and
    // the area r²α/2 = 1636 mm².
    const PolygonSection s{sectorRing(r, alpha * kPi / 180.0)};
    const double arc = s.perimeter() - 2.0 * r;
    return CaseBuilder(std::move(name), 11, {r_, alpha, l_}, f)
        .tolerance(kArc)
        .expect(0, s.area(), "A")
        .expect(1, arc * l, "curved face")
        .mantleAndSurface(s, l, 2, 3)
        .expect(4, arc, "arc")
        .expect(5, s.perimeter(), "U")
        .extruded(s, l)
        .build();
}

// The typed h is the height of the cut-off cap, measured from the chord to the crown, and not the
// distance of the chord from the centre.
Case segmentCase(std::string name, double f, double d_, double h_, double l_) {
    const double d = d_ / f, h = h_ / f, l = l_ / f;
    const double r = d / 2.0;
    // The segment above the chord y = r − h of the circle about the origin.
    const double half = std::acos((r - h) / r);
    Ring ring;
    // Opening the arc symmetrically about the y axis makes the chord horizontal and puts the
    // centroid on that axis. The ring holds nothing but the arc, so its closing edge is the chord.
    ring.arc(0.0, 0.0, r, kPi / 2.0 - half, kPi / 2.0 + half);
    const PolygonSection s{ring};
    // First and last point are the ends of the arc and thus of the chord: 2√(50² − 38²) = 64.99 mm
    // in the example above. Adding another point to the ring would break this.
    const Vec2 p = ring.points().front(), q = ring.points().back();
    const double chord = std::hypot(q.x - p.x, q.y - p.y);
    // The circle centre is the origin, so the y coordinate of the centroid is its distance from
    // the centre and r minus it the distance to the crown. The arc is what remains of the
    // perimeter without the chord.
    return CaseBuilder(std::move(name), 12, {d_, h_, l_}, f)
        .tolerance(kArc)
        .expect(0, s.area(), "A")
        .mantleAndSurface(s, l, 1, 2)
        .expect(3, r, "r")
        .expect(4, degrees(2.0 * half), "central angle")
        .expect(5, s.perimeter() - chord, "arc")
        .expect(6, chord, "chord")
        .expect(7, s.perimeter(), "U")
        .expect(8, s.centroid().y, "e1 (centroid from the circle centre)")
        .expect(9, r - s.centroid().y, "e2 (centroid below the crown)")
        .extruded(s, l)
        .build();
}

// Tube with outer diameter D; the inner diameter is typed (altChoice 1) or follows from the wall
// (altChoice 2).
Case tubeCase(std::string name, double f, int alt, double bigD_, double d_, double s_, double l_) {
    const double bigD = bigD_ / f, l = l_ / f;
    // The wall counts twice in the diameter: 0.2 m outside with a 0.015 m wall leaves 0.17 m
    // inside. alt has to be 1 or 2; any other value would take the wall branch here while both
    // alternative entries are passed as 0.
    const double d = alt == 1 ? d_ / f : bigD - 2.0 * s_ / f;
    PolygonSection s{circle(0.0, 0.0, bigD / 2.0)};
    s.addHole(circle(0.0, 0.0, d / 2.0));
    const double outer = s.rings()[0].length(), inner = s.rings()[1].length();
    // The field that was not chosen is forced to 0, so calcTrans has to derive the missing
    // dimension from altChoice and the remaining entry. The expected figure is built from the same
    // choice, which keeps both sides describing one tube.
    return CaseBuilder(std::move(name), 13, {bigD_, alt == 1 ? d_ : 0.0, alt == 2 ? s_ : 0.0, l_}, f, alt)
        .tolerance(kArc)
        .expect(0, s.area(), "A")
        .expect(1, outer * l, "outer mantle")
        .expect(2, inner * l, "inner mantle")
        .expect(3, s.perimeter() * l + 2.0 * s.area(), "S")
        .expect(4, outer, "outer perimeter")
        .expect(5, inner, "inner perimeter")
        .expect(6, s.ix(), "I")
        .expect(7, s.wx(), "W")
        .expect(8, s.polar(), "Ip")
        .expect(9, s.polar() / s.extremeFibreY(), "Wp")
        .extruded(s, l)
        .build();
}

// Ring sector: a tube of radii R and r with the angle `cut` (degrees) cut out; r typed (altChoice 1) or
// following from the wall s (altChoice 2).
Case ringSectorCase(std::string name, double f, int alt, double bigR_, double r_, double s_, double cut,
                    double l_) {
    // R and r are radii here, so the wall is subtracted once; the round tube works with diameters
    // and subtracts it twice.
    const double bigR = bigR_ / f, l = l_ / f;
    const double r = alt == 1 ? r_ / f : bigR - s_ / f;
    // The typed angle is the part removed, and the figure needs the part kept: a cut of 90° leaves
    // 270° or 4.712 rad.
    const double keep = (360.0 - cut) * kPi / 180.0;
    Ring ring;
    ring.arc(0.0, 0.0, bigR, 0.0, keep);
    // The inner arc runs back from the end angle to 0, so the outline goes round the material
    // once. The edge between the arcs is one cut face and the closing edge the other. With both
    // arcs in the same direction the outline would cross itself.
    ring.arc(0.0, 0.0, r, keep, 0.0);
    const PolygonSection s{ring};
    // Both points lie on the x axis, at (R, 0) and (r, 0), so their distance is the radial width
    // of a cut face: 50 − 35 = 15 mm.
    const Vec2 p = ring.points().front(), q = ring.points().back();
    const double cutFace = std::hypot(q.x - p.x, q.y - p.y);
    // The perimeter contains both arcs and both cut faces, so it serves for the total surface
    // while the curved faces need the separate arcLength calls. The third result is a single cut
    // face, not the pair.
    return CaseBuilder(std::move(name), 14, {bigR_, alt == 1 ? r_ : 0.0, alt == 2 ? s_ : 0.0, cut, l_}, f,
                       alt)
        .tolerance(kArc)
        .expect(0, s.area(), "A")
        .expect(1, arcLength(bigR, keep) * l, "outer curved face")
        .expect(2, arcLength(r, keep) * l, "inner curved face")
        .expect(3, cutFace * l, "one cut face")
        .expect(4, s.perimeter() * l + 2.0 * s.area(), "S")
        .extruded(s, l)
        .build();
}

Case slotCase(std::string name, double f, double a_, double b_, double l_) {
    const double a = a_ / f, b = b_ / f, l = l_ / f;
    // a is the overall length including the round ends, so the straight part is a − b, and a must
    // not be smaller than b. A slot of 100 × 30 mm has r = 15 mm and 70 mm of straight edge.
    const double r = b / 2.0, c = a - b;
    Ring ring{{-c / 2.0, -r}, {c / 2.0, -r}};
    ring.arc(c / 2.0, 0.0, r, -kPi / 2.0, kPi / 2.0);
    ring.lineTo(-c / 2.0, r);
    // The two half circles turn outwards, the right one from −90° to 90° and the left one on from
    // 90° to 270°, both counter-clockwise like the straight edges. For 100 × 30 mm this gives U =
    // 2 · 70 + 30π = 234.25 mm.
    ring.arc(-c / 2.0, 0.0, r, kPi / 2.0, 1.5 * kPi);
    const PolygonSection s{ring};
    return CaseBuilder(std::move(name), 15, {a_, b_, l_}, f)
        .tolerance(kArc)
        .expect(0, s.area(), "A")
        .mantleAndSurface(s, l, 1, 2)
        .expect(3, r, "r")
        .expect(4, s.bounds().maxX - s.bounds().minX - b, "straight part")
        .expect(5, s.perimeter(), "U")
        .expect(6, s.extremeFibreY(), "e1")
        .expect(7, s.extremeFibreX(), "e2")
        .expect(8, s.ix(), "I1")
        .expect(9, s.iy(), "I2")
        .extruded(s, l)
        .build();
}

Case unequalAngleCase(std::string name, double f, double a_, double b_, double t1_, double t2_, double l_) {
    const double a = a_ / f, b = b_ / f, t1 = t1_ / f, t2 = t2_ / f, l = l_ / f;
    // Leg along a on the x axis (thickness t1), leg along b on the y axis (thickness t2).
    const PolygonSection s{Ring{{0.0, 0.0}, {a, 0.0}, {a, t1}, {t2, t1}, {t2, b}, {0.0, b}}};
    // For 100, 60, 8 and 12 mm the area is 100 · 8 + 52 · 12 = 1424 mm², with the corner counted
    // once, e1 = 17.15 mm and e2 = 30.72 mm. Unequal legs and thicknesses are what reveal swapped
    // dimensions; the row with equal legs cannot.
    return CaseBuilder(std::move(name), 16, {a_, b_, t1_, t2_, l_}, f)
        .expect(0, s.area(), "A")
        .mantleAndSurface(s, l, 1, 2)
        .expect(3, a - t2, "inner face of leg a")
        .expect(4, b - t1, "inner face of leg b")
        .expect(5, s.perimeter(), "U")
        .expect(6, s.centroid().y, "e1 (from the outer face of leg a)")
        .expect(7, s.bounds().maxY - s.centroid().y, "b - e1")
        .expect(8, s.centroid().x, "e2 (from the outer face of leg b)")
        .expect(9, s.bounds().maxX - s.centroid().x, "a - e2")
        .expect(10, s.ix(), "I1")
        .expect(11, s.iy(), "I2")
        .extruded(s, l)
        .build();
}

Case channelCase(std::string name, double f, double a_, double b_, double t1_, double t2_, double l_) {
    const double a = a_ / f, b = b_ / f, t1 = t1_ / f, t2 = t2_ / f, l = l_ / f;
    // Base of thickness t1 on the x axis, legs of thickness t2 standing up at both ends.
    const PolygonSection s{
        Ring{{0.0, 0.0}, {a, 0.0}, {a, b}, {a - t2, b}, {a - t2, t1}, {t2, t1}, {t2, b}, {0.0, b}}};
    // The legs stand on the base, so their clear depth is b − t1. For 100, 50, 8.5 and 6 mm the
    // area is 850 + 2 · 41.5 · 6 = 1348 mm² and the centroid lies (850 · 4.25 + 498 · 29.25)/1348
    // = 13.49 mm above the outer face of the base.
    return CaseBuilder(std::move(name), 17, {a_, b_, t1_, t2_, l_}, f)
        .expect(0, s.area(), "A")
        .mantleAndSurface(s, l, 1, 2)
        .expect(3, a - 2.0 * t2, "clear width")
        .expect(4, b - t1, "clear depth")
        .expect(5, s.perimeter(), "U")
        .expect(6, s.centroid().y, "e1 (from the outer face of the base)")
        .expect(7, s.bounds().maxY - s.centroid().y, "b - e1")
        .expect(8, s.extremeFibreX(), "a/2")
        .expect(9, s.ix(), "I1")
        .expect(10, s.iy(), "I2")
        .extruded(s, l)
        .build();
}

Case iSectionCase(std::string name, double f, double a_, double b_, double t1_, double t2_, double l_) {
    const double a = a_ / f, b = b_ / f, t1 = t1_ / f, t2 = t2_ / f, l = l_ / f;
    // Here t1 is the thickness of the vertical web and t2 that of the flanges, whereas the channel
    // uses t1 for its horizontal base. x and w are half widths, because the outline is symmetric
    // about the y axis.
    const double x = a / 2.0, w = t1 / 2.0;
    const PolygonSection s{Ring{{-x, 0.0},
                                {x, 0.0},
                                {x, t2},
                                {w, t2},
                                {w, b - t2},
                                {x, b - t2},
                                {x, b},
                                {-x, b},
                                {-x, b - t2},
                                {-w, b - t2},
                                {-w, t2},
                                {-x, t2}}};
    // For 100, 200, 10 and 20 mm I1 is the full rectangle less the two recesses: (100 · 200³ − 90
    // · 160³)/12 = 3.595e7 mm⁴, or 3.595e-5 m⁴. The overhang is 45 mm and the clear web height 160
    // mm.
    return CaseBuilder(std::move(name), 18, {a_, b_, t1_, t2_, l_}, f)
        .expect(0, s.area(), "A")
        .mantleAndSurface(s, l, 1, 2)
        .expect(3, x - w, "flange overhang")
        .expect(4, b - 2.0 * t2, "clear web height")
        .expect(5, s.perimeter(), "U")
        .expect(6, s.extremeFibreY(), "e1")
        .expect(7, s.extremeFibreX(), "e2")
        .expect(8, s.ix(), "I1")
        .expect(9, s.iy(), "I2")
        .expect(10, s.wx(), "W1")
        .expect(11, s.wy(), "W2")
        .extruded(s, l)
        .build();
}

Case tSectionCase(std::string name, double f, double a_, double b_, double t1_, double t2_, double l_) {
    const double a = a_ / f, b = b_ / f, t1 = t1_ / f, t2 = t2_ / f, l = l_ / f;
    const double x = a / 2.0, w = t1 / 2.0;
    // Web standing on the x axis, flange on top.
    const PolygonSection s{
        Ring{{-w, 0.0}, {w, 0.0}, {w, b - t2}, {x, b - t2}, {x, b}, {-x, b}, {-x, b - t2}, {-w, b - t2}}};
    // The figure stands on the end of its web, so the distance from the flange has to be turned
    // round. For 100, 100, 10 and 10 mm the centroid is (1000 · 95 + 900 · 45)/1900 = 71.32 mm
    // above the web end and 28.68 mm below the top of the flange.
    const double fromFlange = b - s.centroid().y;
    return CaseBuilder(std::move(name), 19, {a_, b_, t1_, t2_, l_}, f)
        .expect(0, s.area(), "A")
        .mantleAndSurface(s, l, 1, 2)
        .expect(3, x - w, "flange overhang")
        .expect(4, b - t2, "web height below the flange")
        .expect(5, s.perimeter(), "U")
        .expect(6, s.centroid().y, "b - e (centroid above the web end)")
        .expect(7, fromFlange, "e (from the outer face of the flange)")
        .expect(8, s.extremeFibreX(), "a/2")
        .expect(9, s.ix(), "I1")
        .expect(10, s.iy(), "I2")
        .extruded(s, l)
        .build();
}

Case zSectionCase(std::string name, double f, double a_, double b_, double t1_, double t2_, double l_) {
    const double a = a_ / f, b = b_ / f, t1 = t1_ / f, t2 = t2_ / f, l = l_ / f;
    // Top flange over x in [0, a], web over [a − t1, a], bottom flange over [a − t1, 2a − t1].
    const double w = 2.0 * a - t1;
    // The flanges point in opposite directions and both include the web thickness in their width
    // a, so the overall width is 2a − t1 = 112 mm for a = 60 mm and t1 = 8 mm. The outline looks
    // the same after half a turn, which puts the centroid at the middle of the bounding box.
    const PolygonSection s{
        Ring{{a - t1, 0.0}, {w, 0.0}, {w, t2}, {a, t2}, {a, b}, {0.0, b}, {0.0, b - t2}, {a - t1, b - t2}}};
    const Bounds box = s.bounds();
    // I1 and I2 refer to axes parallel to flanges and web. These are not the principal axes of a
    // Z, so the two values are not its extreme moments.
    return CaseBuilder(std::move(name), 20, {a_, b_, t1_, t2_, l_}, f)
        .expect(0, s.area(), "A")
        .mantleAndSurface(s, l, 1, 2)
        .expect(3, box.maxX - box.minX, "overall width")
        .expect(4, a - t1, "flange overhang")
        .expect(5, b - t2, "h")
        .expect(6, s.perimeter(), "U")
        .expect(7, s.extremeFibreY(), "e1")
        .expect(8, s.extremeFibreX(), "e2")
        .expect(9, s.ix(), "I1 (axis parallel to the flanges)")
        .expect(10, s.iy(), "I2 (axis parallel to the web)")
        .extruded(s, l)
        .build();
}

Case rectangularTubeCase(std::string name, double f, double a_, double b_, double s_, double l_) {
    const double a = a_ / f, b = b_ / f, t = s_ / f, l = l_ / f;
    PolygonSection s{rectangle(0.0, 0.0, a, b)};
    // The wall is taken off on both sides, so t has to stay below half the shorter side. 120 × 80
    // mm with a 5 mm wall leaves an opening of 110 × 70 mm and an area of 9600 − 7700 = 1900 mm².
    s.addHole(rectangle(t, t, a - t, b - t));
    const double outer = s.rings()[0].length(), inner = s.rings()[1].length();
    // Thin-walled closed section (Bredt): torsion modulus 2 A_m t with A_m enclosed by the wall's mid-line.
    const double midArea = PolygonSection{rectangle(t / 2.0, t / 2.0, a - t / 2.0, b - t / 2.0)}.area();
    // Index 3 counts the outer mantle and both end faces, index 4 adds the inner mantle. In the
    // 120 × 80 × 5 mm case the mid-line encloses 115 × 75 = 8625 mm², so the torsion modulus is 2
    // · 8625 · 5 = 86250 mm³.
    return CaseBuilder(std::move(name), 21, {a_, b_, s_, l_}, f)
        .expect(0, s.area(), "A")
        .expect(1, outer * l, "outer mantle")
        .expect(2, inner * l, "inner mantle")
        .expect(3, outer * l + 2.0 * s.area(), "outer surface with end faces")
        .expect(4, s.perimeter() * l + 2.0 * s.area(), "S")
        .expect(5, a - 2.0 * t, "inner width")
        .expect(6, b - 2.0 * t, "inner height")
        .expect(7, outer, "outer perimeter")
        .expect(8, inner, "inner perimeter")
        .expect(9, s.extremeFibreY(), "e1")
        .expect(10, s.extremeFibreX(), "e2")
        .expect(11, s.ix(), "I1")
        .expect(12, s.iy(), "I2")
        .expect(13, s.wx(), "W1")
        .expect(14, s.wy(), "W2")
        .expect(15, 2.0 * midArea * t, "torsion modulus (Bredt)")
        .extruded(s, l)
        .build();
}

Case crossCase(std::string name, double f, double a_, double b_, double t1_, double t2_, double l_) {
    const double a = a_ / f, b = b_ / f, t1 = t1_ / f, t2 = t2_ / f, l = l_ / f;
    // Horizontal bar a × t1 and vertical bar t2 × b, both centred on the origin.
    const double x = a / 2.0, y = b / 2.0, u = t2 / 2.0, v = t1 / 2.0;
    // Runs counter-clockwise from the lower right corner of the horizontal bar through all twelve
    // corners. The square where the bars overlap is enclosed once, so it is not counted twice in
    // the area or the moments.
    const PolygonSection s{Ring{{x, -v},
                                {x, v},
                                {u, v},
                                {u, y},
                                {-u, y},
                                {-u, v},
                                {-x, v},
                                {-x, -v},
                                {-u, -v},
                                {-u, -y},
                                {u, -y},
                                {u, -v}}};
    // Each bar's thickness shortens the arms of the other bar. For 0.2, 0.12, 0.03 and 0.015 m the
    // horizontal arm is 0.1 − 0.0075 = 0.0925 m and the vertical one 0.06 − 0.015 = 0.045 m.
    return CaseBuilder(std::move(name), 22, {a_, b_, t1_, t2_, l_}, f)
        .expect(0, s.area(), "A")
        .mantleAndSurface(s, l, 1, 2)
        .expect(3, x - u, "horizontal arm")
        .expect(4, y - v, "vertical arm")
        .expect(5, s.perimeter(), "U")
        .expect(6, s.extremeFibreY(), "e1")
        .expect(7, s.extremeFibreX(), "e2")
        .expect(8, s.ix(), "I1")
        .expect(9, s.iy(), "I2")
        .expect(10, s.wx(), "W1")
        .expect(11, s.wy(), "W2")
        .extruded(s, l)
        .build();
}

// Hexagon with flats at top and bottom; the width across flats (altChoice 1) or across corners
// (altChoice 2) is typed.
Case hexagonCase(std::string name, double f, int alt, double typed, double l_) {
    const double l = l_ / f;
    // The figure is built from its circumscribed radius, so a width across flats is first divided
    // by cos 30°: 20 mm becomes 23.09 mm across corners, and the side is half of that, 11.55 mm.
    const double acrossCorners = alt == 1 ? typed / f / std::cos(kPi / 6.0) : typed / f;
    const PolygonSection s{regularPolygon(6, acrossCorners / 2.0)};
    // A regular hexagon has the same second moment about both axes, so one result is held against
    // both integrals. The section moduli differ because the extreme fibres do: 10 mm to the flats
    // and 11.55 mm to the corners for a 20 mm hexagon.
    return CaseBuilder(std::move(name), 23, {alt == 1 ? typed : 0.0, alt == 2 ? typed : 0.0, l_}, f, alt)
        .expect(0, s.area(), "A")
        .mantleAndSurface(s, l, 1, 2)
        .expect(3, s.perimeter() / 6.0, "side")
        .expect(4, s.perimeter(), "U")
        .expect(5, s.ix(), "I (about the axis parallel to the flats)")
        .expect(5, s.iy(), "I (about the axis through the corners)")
        .expect(6, s.wx(), "W1 (extreme fibre on the flats)")
        .expect(7, s.wy(), "W2 (extreme fibre at the corners)")
        .extruded(s, l)
        .build();
}

// Interior angle of a polygon at corner i (degrees).
double cornerAngle(const Ring& ring, std::size_t i) {
    const auto& p = ring.points();
    // The neighbours wrap round the ends of the ring. The size is added before subtracting 1
    // because i is unsigned and 0 − 1 would wrap to a huge value.
    const Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
    const double u = std::atan2(a.y - b.y, a.x - b.x), v = std::atan2(c.y - b.y, c.x - b.x);
    double angle = std::abs(u - v);
    // The directions from atan2 may lie on both sides of the jump at ±180°: 170° and −170° differ
    // by 340°, but the angle between them is 20°. Folding to at most 180° is right for the convex
    // polygons passed here and would not suit a re-entrant corner.
    if (angle > kPi) angle = 2.0 * kPi - angle;
    return degrees(angle);
}

// Central angle between corners 0 and 1 of a polygon about the origin (degrees).
double centralAngle(const Ring& ring) {
    const Vec2 p = ring.points()[0], q = ring.points()[1];
    // Angle between the two position vectors from their dot product, which presumes a polygon
    // centred on the origin. It gives 72° for a pentagon and 120° for a triangle.
    return degrees(std::acos((p.x * q.x + p.y * q.y) / (std::hypot(p.x, p.y) * std::hypot(q.x, q.y))));
}

// Regular polygon of n corners (as typed, rounded down by the formula); the inscribed radius
// (altChoice 1) or the circumscribed radius (altChoice 2) is typed.
Case regularPolygonCase(std::string name, double f, int alt, double nTyped, double radius_, double l_) {
    // The figure uses the whole number, while the case passes the number as typed. A count of 7.6
    // is therefore expected to give the results of a heptagon.
    const int n = static_cast<int>(std::floor(nTyped));
    const double l = l_ / f;
    // Inscribed and circumscribed radius differ by the factor cos(π/n): 30 mm inscribed in a
    // pentagon is 30/0.8090 = 37.08 mm to the corners.
    const double ru = alt == 1 ? radius_ / f / std::cos(kPi / n) : radius_ / f;
    const Ring ring = regularPolygon(n, ru);
    const PolygonSection s{ring};
    // The side is taken from the perimeter divided by n and the angles are measured on the
    // corners, so none of these expectations repeats a textbook formula in n.
    return CaseBuilder(std::move(name), 24, {nTyped, alt == 1 ? radius_ : 0.0, alt == 2 ? radius_ : 0.0, l_},
                       f, alt)
        .expect(0, s.area(), "A")
        .mantleAndSurface(s, l, 1, 2)
        .expect(3, s.perimeter() / n, "side")
        .expect(4, s.perimeter(), "U")
        .expect(5, centralAngle(ring), "central angle")
        .expect(6, cornerAngle(ring, 0), "interior angle")
        .extruded(s, l)
        .build();
}

// Regular polygon tube: outer polygon as for the regular polygon, inner polygon parallel to it at the
// distance s (wall thickness) inside.
Case polygonTubeCase(std::string name, double f, int alt, double nTyped, double radius_, double s_,
                     double l_) {
    const int n = static_cast<int>(std::floor(nTyped));
    const double l = l_ / f, t = s_ / f;
    const double ru = alt == 1 ? radius_ / f / std::cos(kPi / n) : radius_ / f;
    // The wall is measured at right angles to the sides, so it has to be subtracted from the
    // inscribed radius. For altChoice 1 this restores the typed radius.
    const double ri = ru * std::cos(kPi / n);
    const Ring outerRing = regularPolygon(n, ru);
    // Converts the reduced inscribed radius back to the corners. For the triangle with 0.2 m to
    // the corners the inscribed radius is 0.1 m, the wall of 0.02 m leaves 0.08 m, and the inner
    // corners lie at 0.16 m. The gap between corners is thus 0.04 m, twice the wall. The wall must
    // stay below the inscribed radius.
    const Ring innerRing = regularPolygon(n, (ri - t) / std::cos(kPi / n));
    PolygonSection s{outerRing};
    s.addHole(innerRing);
    const double uo = outerRing.length(), ui = innerRing.length();
    // Index 3 leaves the inner mantle out and index 4 includes it. The angles are measured on the
    // outer ring; the inner one is parallel to it and has the same angles.
    return CaseBuilder(std::move(name), 25,
                       {nTyped, alt == 1 ? radius_ : 0.0, alt == 2 ? radius_ : 0.0, s_, l_}, f, alt)
        .expect(0, s.area(), "A")
        .expect(1, uo * l, "outer mantle")
        .expect(2, ui * l, "inner mantle")
        .expect(3, uo * l + 2.0 * s.area(), "outer surface with end faces")
        .expect(4, s.perimeter() * l + 2.0 * s.area(), "S")
        .expect(5, uo / n, "outer side")
        .expect(6, uo, "outer perimeter")
        .expect(7, ui, "inner perimeter")
        .expect(8, centralAngle(outerRing), "central angle")
        .expect(9, cornerAngle(outerRing, 0), "interior angle")
        .extruded(s, l)
        .build();
}

// Ellipse with axis a along x and b along y. The perimeter formula is exact only for a circle, so the
// perimeter and the surfaces built on it are checked here only when a = b.
Case ellipseCase(std::string name, double f, double a_, double b_, double l_) {
    const double a = a_ / f, b = b_ / f, l = l_ / f;
    const PolygonSection s{ellipse(0.0, 0.0, a / 2.0, b / 2.0)};
    // A named builder instead of one chain, because the checks that hold only for a = b are added
    // afterwards.
    CaseBuilder c(std::move(name), 26, {a_, b_, l_}, f);
    // For 120 × 60 mm the smaller modulus is π · 120 · 60²/32 = 42412 mm³, and twice that is 84823
    // mm³, the same as π · 60 · 30²/2 from the semi-axes. Taking the minimum covers upright and
    // lying ellipses alike.
    c.tolerance(kArc)
        .expect(0, s.area(), "A")
        .expect(4, s.extremeFibreY(), "e1")
        .expect(5, s.extremeFibreX(), "e2")
        .expect(6, s.ix(), "I1")
        .expect(7, s.iy(), "I2")
        .expect(8, s.wx(), "W1")
        .expect(9, s.wy(), "W2")
        // Saint-Venant torsion of the elliptical bar: the largest shear stress is at the ends of the minor
        // axis and Wt = π A B² / 2 (semi-axes A ≥ B), which is twice the smaller bending modulus.
        .expect(10, 2.0 * std::min(s.wx(), s.wy()), "torsion modulus")
        .extruded(s, l, a == b);
    // Comparing doubles for equality is sound here, as equal typed axes divided by the same factor
    // give identical values. The tolerance set above is still in force for these checks.
    if (a == b) c.mantleAndSurface(s, l, 1, 2).expect(3, s.perimeter(), "U (circle)");
    return c.build();
}

Case ellipticalTubeCase(std::string name, double f, double a_, double b_, double s_, double l_) {
    const double a = a_ / f, b = b_ / f, t = s_ / f, l = l_ / f;
    PolygonSection s{ellipse(0.0, 0.0, a / 2.0, b / 2.0)};
    // Both semi-axes shrink by t, so 100 × 60 mm with t = 4 mm has an inner ellipse of 92 × 52 mm.
    // The wall measures exactly t at the ends of the axes; in between it differs, since a parallel
    // curve to an ellipse is not itself an ellipse.
    s.addHole(ellipse(0.0, 0.0, a / 2.0 - t, b / 2.0 - t));
    CaseBuilder c(std::move(name), 27, {a_, b_, s_, l_}, f);
    c.tolerance(kArc)
        .expect(0, s.area(), "A")
        .expect(1, a - 2.0 * t, "inner axis a")
        .expect(2, b - 2.0 * t, "inner axis b")
        .expect(9, s.extremeFibreY(), "e1")
        .expect(10, s.extremeFibreX(), "e2")
        .expect(11, s.ix(), "I1")
        .expect(12, s.iy(), "I2")
        .expect(13, s.wx(), "W1")
        .expect(14, s.wy(), "W2")
        .extruded(s, l, a == b);
    // The perimeters and what is built on them match the integration only for a circular tube. For
    // unequal axes approximationCases checks the perimeters and the total surface.
    if (a == b) {
        const double uo = s.rings()[0].length(), ui = s.rings()[1].length();
        c.expect(3, uo, "outer perimeter (circle)")
            .expect(4, ui, "inner perimeter (circle)")
            .expect(5, uo * l, "outer mantle")
            .expect(6, ui * l, "inner mantle")
            .expect(7, uo * l + 2.0 * s.area(), "outer surface with end faces")
            .expect(8, s.perimeter() * l + 2.0 * s.area(), "S");
    }
    return c.build();
}

Case rolledAngleCase(std::string name, double f, double a_, double b_, double t_, double r1_, double r2_,
                     double l_) {
    const double a = a_ / f, b = b_ / f, t = t_ / f, r1 = r1_ / f, r2 = r2_ / f, l = l_ / f;
    const PolygonSection s = rolledAngleSection(a, b, t, r1, r2);
    // Area, perimeter and surfaces can be expected exactly even with the roundings; centroid and
    // moments depend on the fillet factors and follow in the second table. The rows include the
    // limits r1 = r2 = 0 and r2 equal to the thickness.
    return CaseBuilder(std::move(name), 28, {a_, b_, t_, r1_, r2_, l_}, f)
        .tolerance(kArc)
        .expect(0, s.area(), "A")
        .mantleAndSurface(s, l, 1, 2)
        .expect(3, s.perimeter(), "U")
        .extruded(s, l)
        .build();
}

Case chamferedRectangleCase(std::string name, double f, double a_, double b_, double c_, double l_) {
    const double a = a_ / f, b = b_ / f, c = c_ / f, l = l_ / f;
    // The chamfers take the same length c off both sides, which makes them 45° cuts, and 2c must
    // stay below the shorter side. For 80 × 50 mm with c = 6 mm the straight parts are 68 and 38
    // mm.
    const Ring ring{{c, 0.0}, {a - c, 0.0}, {a, c}, {a, b - c}, {a - c, b}, {c, b}, {0.0, b - c}, {0.0, c}};
    const PolygonSection s{ring};
    // Corners 1 and 2 are the two ends of the lower right chamfer, so their distance is c√2, or
    // 8.49 mm for c = 6 mm. Reordering the ring would silently measure another edge.
    const Vec2 p = ring.points()[1], q = ring.points()[2];
    return CaseBuilder(std::move(name), 29, {a_, b_, c_, l_}, f)
        .expect(0, s.area(), "A")
        .mantleAndSurface(s, l, 1, 2)
        .expect(3, a - 2.0 * c, "straight part of side a")
        .expect(4, b - 2.0 * c, "straight part of side b")
        .expect(5, std::hypot(q.x - p.x, q.y - p.y), "chamfer length")
        .expect(6, std::hypot(a, b), "diagonal")
        .expect(8, s.perimeter(), "U")
        .expect(9, s.extremeFibreY(), "e1")
        .expect(10, s.extremeFibreX(), "e2")
        .expect(11, s.ix(), "I1")
        .expect(12, s.iy(), "I2")
        .extruded(s, l)
        .build();
}

Case roundedRectangleCase(std::string name, double f, double a_, double b_, double r_, double l_) {
    const double a = a_ / f, b = b_ / f, r = r_ / f, l = l_ / f;
    const PolygonSection s = roundedRectangleSection(a, b, r);
    // For 80 × 50 mm with r = 8 mm the straight parts are 64 and 34 mm, U = 196 + 16π = 246.27 mm
    // and A = 4000 − (4 − π) · 64 = 3945 mm². The second moments use the fillet factors and are
    // left to approximationCases.
    return CaseBuilder(std::move(name), 30, {a_, b_, r_, l_}, f)
        .tolerance(kArc)
        .expect(0, s.area(), "A")
        .mantleAndSurface(s, l, 1, 2)
        .expect(3, a - 2.0 * r, "straight part of side a")
        .expect(4, b - 2.0 * r, "straight part of side b")
        .expect(5, std::hypot(a, b), "diagonal of the enclosing rectangle")
        .expect(6, s.perimeter(), "U")
        .expect(7, s.extremeFibreY(), "e1")
        .expect(8, s.extremeFibreX(), "e2")
        .extruded(s, l)
        .build();
}

// The type indices 0 to 30 each occur at least once in millimetres and once in metres, so a result
// with a missing or doubled unit conversion fails in one of the rows. The other rows push
// proportions towards a limit or exercise the second input alternative.
std::vector<Case> exactCases() {
    constexpr double mm = 1000.0, m = 1.0;
    return {
        rectangleCase("Rectangle_mm", mm, 120.0, 45.0, 2000.0),
        rectangleCase("RectangleUpright_m", m, 0.03, 0.25, 1.5),
        squareCase("Square_mm", mm, 40.0, 1000.0),
        squareCase("Square_m", m, 0.125, 3.0),
        squareWithBoreCase("SquareWithBore_mm", mm, 60.0, 35.0, 500.0),
        squareWithBoreCase("SquareWithThinCornerWall_m", m, 0.1, 0.098, 2.0),
        trapezoidCase("Trapezoid_mm", mm, 100.0, 40.0, 30.0, 1000.0),
        trapezoidCase("TrapezoidNearlyTriangular_m", m, 0.2, 0.01, 0.35, 1.0),
        trapezoidCase("TrapezoidNearlyRectangular_mm", mm, 80.0, 78.0, 15.0, 250.0),
        parallelogramCase("Parallelogram_mm", mm, 80.0, 30.0, 110.0, 1000.0),
        parallelogramCase("ParallelogramSteep_m", m, 0.05, 0.4, 0.06, 2.0),
        isoscelesTriangleCase("IsoscelesTriangle_mm", mm, 60.0, 40.0, 1000.0),
        isoscelesTriangleCase("IsoscelesTriangleFlat_m", m, 0.5, 0.08, 1.2),
        rightTriangleCase("RightIsoscelesTriangle_mm", mm, 50.0, 1000.0),
        rightTriangleCase("RightIsoscelesTriangle_m", m, 0.3, 0.7),
        filletCase("Fillet_mm", mm, 20.0, 1000.0),
        filletCase("Fillet_m", m, 0.15, 2.5),
        circleCase("Circle_mm", mm, 100.0, 1000.0),
        circleCase("Circle_m", m, 0.012, 6.0),
        semicircleCase("Semicircle_mm", mm, 80.0, 1000.0),
        semicircleCase("Semicircle_m", m, 0.6, 0.25),
        quarterCircleCase("QuarterCircle_mm", mm, 30.0, 1000.0),
        quarterCircleCase("QuarterCircle_m", m, 0.4, 1.5),
        sectorCase("SectorAcute_mm", mm, 50.0, 75.0, 1000.0),
        sectorCase("SectorReflex_m", m, 0.2, 250.0, 0.5),
        sectorCase("SectorNarrow_mm", mm, 120.0, 7.5, 300.0),
        segmentCase("SegmentShallow_mm", mm, 100.0, 12.0, 1000.0),
        segmentCase("SegmentNearlyHalf_m", m, 0.3, 0.14, 2.0),
        segmentCase("SegmentThin_mm", mm, 500.0, 3.0, 1000.0),
        tubeCase("TubeInnerDiameterTyped_mm", mm, 1, 60.0, 48.0, 0.0, 1000.0),
        tubeCase("TubeWallTyped_m", m, 2, 0.2, 0.0, 0.015, 3.0),
        ringSectorCase("RingSectorInnerRadiusTyped_mm", mm, 1, 50.0, 35.0, 0.0, 90.0, 1000.0),
        ringSectorCase("RingSectorWallTyped_m", m, 2, 0.3, 0.0, 0.02, 300.0, 1.0),
        ringSectorCase("RingSectorSmallCut_mm", mm, 2, 40.0, 0.0, 8.0, 5.0, 600.0),
        slotCase("Slot_mm", mm, 100.0, 30.0, 1000.0),
        slotCase("SlotShort_m", m, 0.21, 0.2, 0.8),
        unequalAngleCase("UnequalAngle_mm", mm, 100.0, 60.0, 8.0, 12.0, 1000.0),
        unequalAngleCase("UnequalAngleTallThin_m", m, 0.05, 0.2, 0.004, 0.006, 2.0),
        unequalAngleCase("EqualAngle_mm", mm, 80.0, 80.0, 10.0, 10.0, 1000.0),
        channelCase("Channel_mm", mm, 100.0, 50.0, 8.5, 6.0, 1000.0),
        channelCase("ChannelDeepThickBase_m", m, 0.08, 0.25, 0.03, 0.005, 1.5),
        iSectionCase("ISection_mm", mm, 100.0, 200.0, 10.0, 20.0, 1000.0),
        iSectionCase("ISectionWideFlange_m", m, 0.3, 0.25, 0.011, 0.019, 6.0),
        tSectionCase("TSection_mm", mm, 100.0, 100.0, 10.0, 10.0, 1000.0),
        tSectionCase("TSectionDeepWeb_m", m, 0.06, 0.14, 0.007, 0.012, 2.0),
        zSectionCase("ZSection_mm", mm, 60.0, 120.0, 8.0, 10.0, 1000.0),
        zSectionCase("ZSectionWide_m", m, 0.09, 0.1, 0.012, 0.006, 1.0),
        rectangularTubeCase("RectangularTube_mm", mm, 120.0, 80.0, 5.0, 1000.0),
        rectangularTubeCase("RectangularTubeThickWall_m", m, 0.05, 0.1, 0.012, 2.0),
        crossCase("Cross_mm", mm, 100.0, 100.0, 10.0, 10.0, 1000.0),
        crossCase("CrossUnequalBars_m", m, 0.2, 0.12, 0.03, 0.015, 1.0),
        hexagonCase("HexagonAcrossFlatsTyped_mm", mm, 1, 20.0, 1000.0),
        hexagonCase("HexagonAcrossCornersTyped_m", m, 2, 0.075, 2.0),
        regularPolygonCase("PentagonInscribedRadiusTyped_mm", mm, 1, 5.0, 30.0, 1000.0),
        regularPolygonCase("OctagonCircumscribedRadiusTyped_m", m, 2, 8.0, 0.1, 1.0),
        regularPolygonCase("HeptagonFromFractionalCount_mm", mm, 2, 7.6, 45.0, 500.0),
        polygonTubeCase("HexagonTubeInscribedRadiusTyped_mm", mm, 1, 6.0, 25.0, 3.0, 1000.0),
        polygonTubeCase("TriangleTubeCircumscribedRadiusTyped_m", m, 2, 3.0, 0.2, 0.02, 1.0),
        ellipseCase("Ellipse_mm", mm, 120.0, 60.0, 1000.0),
        ellipseCase("EllipseUpright_m", m, 0.05, 0.2, 2.0),
        ellipseCase("EllipseAsCircle_mm", mm, 40.0, 40.0, 1000.0),
        ellipticalTubeCase("EllipticalTube_mm", mm, 100.0, 60.0, 4.0, 1000.0),
        ellipticalTubeCase("EllipticalTubeUpright_m", m, 0.08, 0.16, 0.01, 1.0),
        ellipticalTubeCase("EllipticalTubeAsCircularTube_mm", mm, 50.0, 50.0, 5.0, 1000.0),
        rolledAngleCase("RolledAngle_mm", mm, 100.0, 65.0, 9.0, 10.0, 5.0, 1000.0),
        rolledAngleCase("RolledAngleToeRadiusEqualsThickness_m", m, 0.08, 0.08, 0.008, 0.012, 0.008, 6.0),
        rolledAngleCase("RolledAngleSharpCorners_mm", mm, 50.0, 70.0, 6.0, 0.0, 0.0, 1000.0),
        chamferedRectangleCase("ChamferedRectangle_mm", mm, 80.0, 50.0, 6.0, 1000.0),
        chamferedRectangleCase("ChamferedRectangleUpright_m", m, 0.03, 0.12, 0.01, 2.0),
        roundedRectangleCase("RoundedRectangle_mm", mm, 80.0, 50.0, 8.0, 1000.0),
        roundedRectangleCase("RoundedRectangleUpright_m", m, 0.04, 0.1, 0.015, 1.0),
    };
}

// ---- Tabulated approximations -------------------------------------------------------------------------
// Each row checks the tabulated number exactly (it is what the product shows) and its distance from the
// integrated value, with a tolerance that the rounding of the factor explains.

// Torsion constant of a square bar, Saint-Venant series: J = a⁴ (1/3 − 64/π⁵ Σ tanh(kπ/2) / k⁵), k odd.
double squareTorsionConstant(double a) {
    // Sums the odd k from 1 to 39. The terms fall with k⁵, and the last is about 1e-8, far below
    // the tolerance of the comparison. The sum is about 0.9217, which gives 1/3 − 0.2091 · 0.9217
    // = 0.1406.
    double sum = 0.0;
    for (int k = 1; k < 40; k += 2)
        sum += std::tanh(k * kPi / 2.0) / std::pow(k, 5);
    return std::pow(a, 4) * (1.0 / 3.0 - 64.0 / std::pow(kPi, 5) * sum);
}

// Results are typically entered twice under one index: first against the tabulated number, nearly
// to rounding, then against the integral with a tolerance fitted to that factor. These cases do
// not call extruded, so volume, surface and body length are not compared here.
std::vector<Case> approximationCases() {
    // Guards the factor itself: replacing 0.14 by the more accurate 0.1406 would still meet the
    // looser comparison but fail this one.
    const double tabulated = 1e-12;
    std::vector<Case> cases;
    {
        // Has to be the metre value of the 50 mm typed below. The factor 0.14 lies 0.41 % under
        // the series value and 0.289 lies 0.11 % over 1/√12 = 0.28868, which is where 5e-3 and
        // 2e-3 come from.
        const double a = 0.05;
        const PolygonSection s{rectangle(0.0, 0.0, a, a)};
        cases.push_back(CaseBuilder("SquareTorsionConstantUsesTheTabulatedApproximation", 1, {50.0, 1000.0})
                            .expect(8, 0.14 * std::pow(a, 4), "0.14 a^4", tabulated)
                            .expect(8, squareTorsionConstant(a), "Saint-Venant series (0.1406 a^4)", 5e-3)
                            .expect(9, 0.208 * std::pow(a, 3), "torsion modulus 0.208 a^3", tabulated)
                            .expect(10, 0.289 * a, "0.289 a", tabulated)
                            .expect(10, std::sqrt(s.ix() / s.area()), "radius of gyration a/sqrt(12)", 2e-3)
                            .build());
    }
    {
        // The exact factor is 1/√18 = 0.23570, so 0.236 is 0.13 % too large and fits within 2e-3.
        const double a = 0.06, h = 0.04;
        const PolygonSection s{Ring{{-a / 2.0, 0.0}, {a / 2.0, 0.0}, {0.0, h}}};
        cases.push_back(
            CaseBuilder("IsoscelesTriangleRadiusOfGyrationUsesTheTabulatedFactor", 5, {60.0, 40.0, 1000.0})
                .expect(14, 0.236 * h, "0.236 h", tabulated)
                .expect(14, std::sqrt(s.ix() / s.area()), "radius of gyration h/sqrt(18)", 2e-3)
                .build());
    }
    for (const auto& [name, r, f] :
         {std::tuple{"FilletCentroidAndMomentUseTheTabulatedApproximation_mm", 0.02, 1000.0},
          std::tuple{"FilletCentroidAndMomentUseTheTabulatedApproximation_m", 0.15, 1.0}}) {
        const PolygonSection s = filletSection(r);
        // r is given in metres and turned into the typed unit by r · f; the second entry f is a
        // length of 1 m in either unit. The rounding amounts to 1.4e-4 for the centroid and 7e-4
        // for the moment.
        cases.push_back(CaseBuilder(name, 7, {r * f, f}, f)
                            .expect(5, 0.2234 * r, "0.2234 r", tabulated)
                            .expect(5, s.centroid().y, "integrated centroid 0.22337 r", 2e-4)
                            .expect(6, 0.00755 * std::pow(r, 4), "0.00755 r^4", tabulated)
                            .expect(6, s.ix(), "integrated moment 0.007545 r^4", 1e-3)
                            .build());
    }
    {
        const double d = 0.08;
        const PolygonSection s = semicircleSection(d);
        // The two factors are rounded unequally, hence the two tolerances: 0.0068 against the
        // exact 0.00686 is 0.9 % off, 0.0245 against π/128 = 0.02454 only 0.2 %.
        cases.push_back(
            CaseBuilder("SemicircleSecondMomentsUseTheTabulatedApproximation", 9, {80.0, 1000.0})
                .expect(8, 0.0068 * std::pow(d, 4), "0.0068 d^4", tabulated)
                .expect(8, s.ix(), "integrated moment about the axis parallel to the diameter", 1e-2)
                .expect(9, 0.0245 * std::pow(d, 4), "0.0245 d^4", tabulated)
                .expect(9, s.iy(), "integrated moment about the symmetry axis", 2e-3)
                .build());
    }
    {
        const double s = 0.03;
        // Only the tabulated number is compared, since a torsion modulus does not follow from the
        // area integrals of the polygon. The width across flats is the typed alternative, so the
        // second entry is 0.
        cases.push_back(
            CaseBuilder("HexagonTorsionModulusUsesTheTabulatedFactor", 23, {30.0, 0.0, 1000.0}, 1000.0, 1)
                .expect(8, 0.188 * std::pow(s, 3), "0.188 s^3", tabulated)
                .build());
    }
    // The ellipse perimeter π √((a² + b²) / 2) is the quadratic-mean approximation, slightly above the true
    // perimeter; for axis ratios up to 2 it stays within 3 %.
    for (const auto& [name, a, b, tol] :
         {std::tuple{"EllipsePerimeterUsesTheQuadraticMeanApproximation_Ratio1_5", 0.12, 0.08, 1.2e-2},
          std::tuple{"EllipsePerimeterUsesTheQuadraticMeanApproximation_Ratio2", 0.05, 0.1, 3e-2}}) {
        const PolygonSection s{ellipse(0.0, 0.0, a / 2.0, b / 2.0)};
        // For 0.12 × 0.08 m this gives 0.3204 m against a true 0.3173 m, 1.0 % more; for the ratio
        // 2 the excess is 2.5 %. The tolerances of the two rows follow from that.
        const double u = kPi * std::sqrt((a * a + b * b) / 2.0), l = 1.5;
        // The mantle is compared at 1e-12 because it depends on the formula alone. The surface
        // also contains the polygon's area and so carries the chord error, which calls for kArc.
        cases.push_back(CaseBuilder(name, 26, {a, b, l}, 1.0)
                            .expect(3, u, "pi sqrt((a^2 + b^2) / 2)", tabulated)
                            .expect(3, s.perimeter(), "integrated perimeter", tol)
                            .expect(1, u * l, "mantle from the approximate perimeter", tabulated)
                            .expect(2, u * l + 2.0 * s.area(), "surface from the approximate perimeter", kArc)
                            .build());
    }
    {
        const double a = 0.1, b = 0.06, t = 0.004, l = 1.0;
        PolygonSection s{ellipse(0.0, 0.0, a / 2.0, b / 2.0)};
        s.addHole(ellipse(0.0, 0.0, a / 2.0 - t, b / 2.0 - t));
        const double uo = kPi * std::sqrt((a * a + b * b) / 2.0);
        // Taking the same wall off both axes makes the inner ellipse more slender, with a ratio of
        // 1.77 against 1.67 outside. Its approximation error is accordingly larger, 1.8 % against
        // 1.5 %, and both fit within 2.5e-2.
        const double ui = kPi * std::sqrt(((a - 2 * t) * (a - 2 * t) + (b - 2 * t) * (b - 2 * t)) / 2.0);
        cases.push_back(
            CaseBuilder("EllipticalTubePerimetersUseTheQuadraticMeanApproximation", 27, {a, b, t, l}, 1.0)
                .expect(3, uo, "outer perimeter pi sqrt((a^2 + b^2) / 2)", tabulated)
                .expect(3, s.rings()[0].length(), "integrated outer perimeter", 2.5e-2)
                .expect(4, ui, "inner perimeter", tabulated)
                .expect(4, s.rings()[1].length(), "integrated inner perimeter", 2.5e-2)
                .expect(8, (uo + ui) * l + 2.0 * s.area(), "surface from the approximate perimeters", kArc)
                .build());
    }
    // Rolled angle: centroid and moments composed of five parts with the fillet factors 0.2234 r and
    // 0.00755 r⁴. The composition adds the own moments of the two removed toe roundings instead of
    // subtracting them, so each moment lies 2 · 2 · 0.00755 r2⁴ above the true value (0.15 % for the second
    // row); with that offset the remaining difference is the rounding of the factors only.
    for (const auto& [name, a, b, t, r1, r2] :
         {std::tuple{"RolledAngleMomentsUseTheFilletApproximationAndAddTheRemovedToeMoments_mm", 100.0, 65.0,
                     9.0, 10.0, 5.0},
          std::tuple{"RolledAngleMomentsUseTheFilletApproximationAndAddTheRemovedToeMoments_LargeRadii", 40.0,
                     60.0, 8.0, 20.0, 8.0}}) {
        // The rows are written in millimetres because they are also passed on as entries; the
        // figure needs metres, hence the division of all five dimensions.
        const PolygonSection s =
            rolledAngleSection(a / 1000.0, b / 1000.0, t / 1000.0, r1 / 1000.0, r2 / 1000.0);
        const double toeOffset = 4.0 * 0.00755 * std::pow(r2 / 1000.0, 4);
        // The vertical axis comes first in this type: index 6 is Iy and index 7 is Ix, unlike I1
        // and I2 of the other sections. The unequal legs make a swap visible.
        cases.push_back(CaseBuilder(name, 28, {a, b, t, r1, r2, 1000.0}, 1000.0)
                            .tolerance(1e-4)
                            .expect(4, s.centroid().x, "ex")
                            .expect(5, s.centroid().y, "ey")
                            .expect(6, s.iy() + toeOffset, "Iy with the toe offset")
                            .expect(7, s.ix() + toeOffset, "Ix with the toe offset")
                            .build());
    }
    // Rounded rectangle: the corner pieces with 0.2234 r and 0.00755 r⁴.
    for (const auto& [name, a, b, r] :
         {std::tuple{"RoundedRectangleMomentsUseTheFilletApproximation_mm", 80.0, 50.0, 8.0},
          std::tuple{"RoundedRectangleMomentsUseTheFilletApproximation_LargeRadius", 40.0, 100.0, 19.5}}) {
        // The second row leaves only 40 − 2 · 19.5 = 1 mm of straight edge on the short side, so
        // the corner pieces weigh as heavily as possible in the moments.
        const PolygonSection s = roundedRectangleSection(a / 1000.0, b / 1000.0, r / 1000.0);
        cases.push_back(CaseBuilder(name, 30, {a, b, r, 1000.0}, 1000.0)
                            .tolerance(1e-4)
                            .expect(9, s.ix(), "I1")
                            .expect(10, s.iy(), "I2")
                            .build());
    }
    return cases;
}

// ---- The tests ----------------------------------------------------------------------------------------

FormulaResult run(const Case& c) {
    // Entries beyond those listed in the case keep whatever a fresh FormulaInput holds. The case
    // must not list more entries than the input has room for, since the loop does not check.
    FormulaInput input;
    for (std::size_t i = 0; i < c.entries.size(); ++i)
        input.entries[i] = c.entries[i];
    input.altChoice = c.altChoice;
    input.lengthFactor = c.lengthFactor;
    // The modes count from 1 and the type indices from 0, so type 0, the rectangle, is mode 1.
    return mdl_KTR_CalcTrans::calcTrans(c.type + 1, input);
}

void expectRelative(double actual, double expected, double relTol, const std::string& what) {
    // EXPECT rather than ASSERT, so one wrong result does not hide the others of the same section.
    // The absolute value keeps the allowed difference positive.
    EXPECT_NEAR(actual, expected, relTol * std::abs(expected)) << what;
}

void expectMatches(const Case& c) {
    const FormulaResult r = run(c);
    // Stops before the numbers are looked at when the calculation was refused, as comparing them
    // would only add misleading failures. ASSERT needs a function returning void, and it leaves
    // this function, not the calling test; the tests do nothing after the call.
    ASSERT_EQ(r.outcome, Outcome::success());
    // The message starts with the result index and the description, which tells apart two checks
    // on the same index, such as the tabulated and the integrated one.
    for (const Check& k : c.checks)
        expectRelative(r.results[static_cast<std::size_t>(k.index)], k.expected, k.relTol,
                       "R" + std::to_string(k.index) + " " + k.what);
    // Empty optionals mean that the case makes no statement about the value, not that it should be
    // zero.
    if (c.volume) expectRelative(r.volume, *c.volume, c.workingTol, "volume A L");
    if (c.surface) expectRelative(r.surface, *c.surface, c.workingTol, "total surface U L + 2A");
    if (c.bodyLength) {
        // The result's body length is optional as well, and it has to be present before it is
        // dereferenced below.
        ASSERT_TRUE(r.bodyLength.has_value());
        // The length is the typed value divided by the unit factor and involves no arcs, so the
        // tight tolerance holds for round sections too.
        expectRelative(*r.bodyLength, *c.bodyLength, kStraight, "body length");
    }
}

// Two empty fixtures of the same kind give the exact and the approximate cases separate suite
// names, so they can be instantiated from different tables and filtered apart.
class ExactCrossSectionTest : public ::testing::TestWithParam<Case> {};
class ApproximateCrossSectionTest : public ::testing::TestWithParam<Case> {};

TEST_P(ExactCrossSectionTest, MatchesPolygonIntegration) {
    expectMatches(GetParam());
}

TEST_P(ApproximateCrossSectionTest, StaysWithinItsRoundingOfThePolygonIntegral) {
    expectMatches(GetParam());
}

// Replaces the running number that GoogleTest would append, so a failure reads
// ExactCrossSectionTest.MatchesPolygonIntegration/Rectangle_mm, and inserting a row does not
// rename the others.
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// The table is turned into one test per row when the tests are registered, before any of them
// runs. A new section therefore needs a factory and a row in the table, but no new test body.
INSTANTIATE_TEST_SUITE_P(PrismaticTypes, ExactCrossSectionTest, ::testing::ValuesIn(exactCases()), caseName);
INSTANTIATE_TEST_SUITE_P(TabulatedFactors, ApproximateCrossSectionTest,
                         ::testing::ValuesIn(approximationCases()), caseName);

} // namespace
} // namespace ponderix::test
