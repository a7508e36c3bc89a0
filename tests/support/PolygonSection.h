#pragma once
// Plane figures as polygons and their section properties by exact polygon integration.
//
// A figure is a list of closed rings. A ring's orientation is its sign: a counter-clockwise ring adds
// material, a clockwise ring removes it, so an outer boundary with holes is one counter-clockwise ring
// plus one clockwise ring per hole. Straight-edged figures are integrated exactly (to rounding); circular
// and elliptical arcs are replaced by inscribed chords. With n chords per full turn the inscribed polygon
// misses a relative area (and second moment) of about (2π/n)²/6 and a relative arc length of about
// (π/n)²/6: the default of 20 000 chords per turn gives about 2·10⁻⁸ and 4·10⁻⁹, and every arc gets at
// least kMinArcChords chords however short it is, so a tolerance of 10⁻⁶ covers any figure built here.
//
// The integrals are the Green's-theorem (shoelace) sums over the edges, taken relative to a reference
// point inside the figure's bounding box so that the parallel-axis shifts lose no digits.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

namespace ponderix::test {

struct Vec2 {
    double x = 0.0;
    double y = 0.0;
};

inline constexpr int kChordsPerTurn = 20000;
inline constexpr int kMinArcChords = 4000;

// Builds one closed ring point by point. The closing edge from the last point back to the first is
// implied; a last point equal to the first is dropped.
class Ring {
public:
    Ring() = default;
    Ring(std::initializer_list<Vec2> corners) : m_points(corners) {}

    // Appends a corner (a straight edge from the previous point).
    Ring& lineTo(double x, double y) {
        m_points.push_back({x, y});
        return *this;
    }

    // Appends a circular arc about (cx, cy) from angle `from` to angle `to` (radians, counter-clockwise
    // when to > from). The start point is added unless the ring already ends there; the end point is
    // always added.
    Ring& arc(double cx, double cy, double radius, double from, double to,
              int chordsPerTurn = kChordsPerTurn) {
        return ellipticArc(cx, cy, radius, radius, from, to, chordsPerTurn);
    }

    // Arc of the ellipse x = cx + rx cos t, y = cy + ry sin t for t from `from` to `to`.
    Ring& ellipticArc(double cx, double cy, double rx, double ry, double from, double to,
                      int chordsPerTurn = kChordsPerTurn) {
        const double sweep = to - from;
        const int chords =
            std::max(kMinArcChords,
                     static_cast<int>(std::ceil(std::abs(sweep) / (2.0 * std::numbers::pi) * chordsPerTurn)));
        const Vec2 start{cx + rx * std::cos(from), cy + ry * std::sin(from)};
        if (m_points.empty() || !samePoint(m_points.back(), start)) m_points.push_back(start);
        for (int i = 1; i <= chords; ++i) {
            const double t = from + sweep * static_cast<double>(i) / chords;
            m_points.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
        }
        return *this;
    }

    // The ring traversed the other way round (material becomes hole and vice versa).
    Ring reversed() const {
        Ring r;
        r.m_points.assign(m_points.rbegin(), m_points.rend());
        return r;
    }

    // Positive for counter-clockwise rings.
    double signedArea() const {
        double twice = 0.0;
        forEachEdge([&](Vec2 p, Vec2 q) { twice += p.x * q.y - q.x * p.y; });
        return twice / 2.0;
    }

    double length() const {
        double sum = 0.0;
        forEachEdge([&](Vec2 p, Vec2 q) { sum += std::hypot(q.x - p.x, q.y - p.y); });
        return sum;
    }

    const std::vector<Vec2>& points() const { return m_points; }

    // Calls f(p, q) for every edge p -> q, including the closing edge.
    template <typename F> void forEachEdge(F&& f) const {
        const std::size_t n = closedCount();
        for (std::size_t i = 0; i < n; ++i)
            f(m_points[i], m_points[(i + 1) % n]);
    }

private:
    static bool samePoint(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
    std::size_t closedCount() const {
        std::size_t n = m_points.size();
        if (n > 1 && samePoint(m_points.front(), m_points.back())) --n;
        return n;
    }

    std::vector<Vec2> m_points;
};

// ---- Common rings -------------------------------------------------------------------------------------

// Axis-parallel rectangle [x0, x1] × [y0, y1], counter-clockwise.
inline Ring rectangle(double x0, double y0, double x1, double y1) {
    return Ring{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Full circle, counter-clockwise.
inline Ring circle(double cx, double cy, double radius, int chordsPerTurn = kChordsPerTurn) {
    Ring r;
    r.arc(cx, cy, radius, 0.0, 2.0 * std::numbers::pi, chordsPerTurn);
    return r;
}

// Full ellipse with semi-axes rx (along x) and ry (along y), counter-clockwise.
inline Ring ellipse(double cx, double cy, double rx, double ry, int chordsPerTurn = kChordsPerTurn) {
    Ring r;
    r.ellipticArc(cx, cy, rx, ry, 0.0, 2.0 * std::numbers::pi, chordsPerTurn);
    return r;
}

// Regular n-gon with circumradius ru about (cx, cy), first corner at angle `rotation`, counter-clockwise.
inline Ring regularPolygon(int n, double ru, double cx = 0.0, double cy = 0.0, double rotation = 0.0) {
    Ring r;
    for (int i = 0; i < n; ++i) {
        const double t = rotation + 2.0 * std::numbers::pi * i / n;
        r.lineTo(cx + ru * std::cos(t), cy + ru * std::sin(t));
    }
    return r;
}

// ---- The figure ---------------------------------------------------------------------------------------

struct Bounds {
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
};

class PolygonSection {
public:
    PolygonSection() = default;
    PolygonSection(std::initializer_list<Ring> signedRings) : m_rings(signedRings) {}

    // Adds a ring with the sign its orientation gives it.
    PolygonSection& add(Ring ring) {
        m_rings.push_back(std::move(ring));
        return *this;
    }
    // Adds a ring as material whatever its orientation.
    PolygonSection& addSolid(Ring ring) {
        return add(ring.signedArea() < 0.0 ? ring.reversed() : std::move(ring));
    }
    // Adds a ring as a hole (or a removed part) whatever its orientation.
    PolygonSection& addHole(Ring ring) {
        return add(ring.signedArea() > 0.0 ? ring.reversed() : std::move(ring));
    }

    const std::vector<Ring>& rings() const { return m_rings; }

    double area() const { return integrals().a; }

    // Sum of the lengths of all rings (outer boundary plus every hole).
    double perimeter() const {
        double sum = 0.0;
        for (const Ring& r : m_rings)
            sum += r.length();
        return sum;
    }

    // First moments ∫x dA (in .x) and ∫y dA (in .y) about the coordinate axes.
    Vec2 firstMoments() const {
        const Integrals s = integrals();
        return {s.sx + s.a * s.ref.x, s.sy + s.a * s.ref.y};
    }

    Vec2 centroid() const {
        const Integrals s = integrals();
        return {s.ref.x + s.sx / s.a, s.ref.y + s.sy / s.a};
    }

    // Second moment ∫(y − y0)² dA about the horizontal line y = y0.
    double secondMomentAboutHorizontal(double y0) const {
        const Integrals s = integrals();
        const double d = s.ref.y - y0;
        return s.iyy + 2.0 * d * s.sy + d * d * s.a;
    }
    // Second moment ∫(x − x0)² dA about the vertical line x = x0.
    double secondMomentAboutVertical(double x0) const {
        const Integrals s = integrals();
        const double d = s.ref.x - x0;
        return s.ixx + 2.0 * d * s.sx + d * d * s.a;
    }

    // Second moment about the centroidal axis parallel to x (bending about the horizontal axis).
    double ix() const { return secondMomentAboutHorizontal(centroid().y); }
    // Second moment about the centroidal axis parallel to y.
    double iy() const { return secondMomentAboutVertical(centroid().x); }
    // Centroidal product moment ∫(x − xc)(y − yc) dA.
    double ixy() const {
        const Integrals s = integrals();
        return s.ixy - s.sx * s.sy / s.a;
    }
    // Polar second moment about the centroid.
    double polar() const { return ix() + iy(); }

    Bounds bounds() const {
        Bounds b{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                 std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
        for (const Ring& r : m_rings)
            for (Vec2 p : r.points()) {
                b.minX = std::min(b.minX, p.x);
                b.minY = std::min(b.minY, p.y);
                b.maxX = std::max(b.maxX, p.x);
                b.maxY = std::max(b.maxY, p.y);
            }
        return b;
    }

    // Largest distance of the figure from the centroidal axis parallel to x (resp. y).
    double extremeFibreY() const {
        const Bounds b = bounds();
        const double yc = centroid().y;
        return std::max(b.maxY - yc, yc - b.minY);
    }
    double extremeFibreX() const {
        const Bounds b = bounds();
        const double xc = centroid().x;
        return std::max(b.maxX - xc, xc - b.minX);
    }

    // Elastic section moduli W = I / e_max.
    double wx() const { return ix() / extremeFibreY(); }
    double wy() const { return iy() / extremeFibreX(); }

private:
    // Integrals relative to the reference point `ref`: a = ∫dA, sx = ∫x dA, sy = ∫y dA, ixx = ∫x² dA,
    // iyy = ∫y² dA, ixy = ∫xy dA (coordinates measured from ref).
    struct Integrals {
        Vec2 ref;
        double a = 0.0, sx = 0.0, sy = 0.0, ixx = 0.0, iyy = 0.0, ixy = 0.0;
    };

    Integrals integrals() const {
        Integrals s;
        if (!m_rings.empty()) {
            const Bounds b = bounds();
            s.ref = {(b.minX + b.maxX) / 2.0, (b.minY + b.maxY) / 2.0};
        }
        for (const Ring& r : m_rings)
            r.forEachEdge([&](Vec2 p, Vec2 q) {
                const double x0 = p.x - s.ref.x, y0 = p.y - s.ref.y;
                const double x1 = q.x - s.ref.x, y1 = q.y - s.ref.y;
                const double c = x0 * y1 - x1 * y0;
                s.a += c;
                s.sx += (x0 + x1) * c;
                s.sy += (y0 + y1) * c;
                s.ixx += (x0 * x0 + x0 * x1 + x1 * x1) * c;
                s.iyy += (y0 * y0 + y0 * y1 + y1 * y1) * c;
                s.ixy += (x0 * y1 + 2.0 * x0 * y0 + 2.0 * x1 * y1 + x1 * y0) * c;
            });
        s.a /= 2.0;
        s.sx /= 6.0;
        s.sy /= 6.0;
        s.ixx /= 12.0;
        s.iyy /= 12.0;
        s.ixy /= 24.0;
        return s;
    }

    std::vector<Ring> m_rings;
};

// ---- Section figures ----------------------------------------------------------------------------------

// Angle with legs a (along x) and b (along y), both of thickness t, root radius r1 in the inner corner and
// toe radius r2 at the inner edge of each leg end; outer faces on the axes.
inline PolygonSection rolledAngleSection(double a, double b, double t, double r1, double r2) {
    Ring ring{{0.0, 0.0}, {a, 0.0}};
    ring.lineTo(a, t - r2);
    if (r2 > 0.0) ring.arc(a - r2, t - r2, r2, 0.0, std::numbers::pi / 2.0);
    ring.lineTo(t + r1, t);
    if (r1 > 0.0) ring.arc(t + r1, t + r1, r1, -std::numbers::pi / 2.0, -std::numbers::pi);
    ring.lineTo(t, b - r2);
    if (r2 > 0.0) ring.arc(t - r2, b - r2, r2, 0.0, std::numbers::pi / 2.0);
    ring.lineTo(t - r2, b).lineTo(0.0, b);
    return PolygonSection{}.addSolid(ring);
}

// Rectangle a × b centred on the origin with corners rounded to radius r.
inline PolygonSection roundedRectangleSection(double a, double b, double r) {
    const double x = a / 2.0 - r, y = b / 2.0 - r;
    Ring ring;
    ring.arc(x, -y, r, -std::numbers::pi / 2.0, 0.0);
    ring.arc(x, y, r, 0.0, std::numbers::pi / 2.0);
    ring.arc(-x, y, r, std::numbers::pi / 2.0, std::numbers::pi);
    ring.arc(-x, -y, r, std::numbers::pi, 1.5 * std::numbers::pi);
    return PolygonSection{}.addSolid(ring);
}

} // namespace ponderix::test
