#pragma once
// Plane shapes that more than one formula module computes: the circular segment and the regular polygon
// with its ring. The prismatic bodies extrude them; the area calculator takes their areas alone. Both use
// the same pieces so that a figure and the matching cross-section always give the same area.

#include "engine/FormulaParts.h"
#include "engine/mdl_KTR_Functions.h"

namespace ponderix::engine {

// A circular segment of radius r and height h (0 < h < r): its opening angle, arc, chord and area.
struct CircularSegment {
    double alpha = 0; // degrees
    double arc = 0;
    double chord = 0;
    double area = 0;
};

inline CircularSegment circularSegmentShape(double r, double h) {
    using mdl_KTR_Functions::acosd;
    using mdl_KTR_Functions::kPi;
    using mdl_KTR_Functions::sind;
    CircularSegment s;
    s.alpha = 2 * acosd((r - h) / r);
    s.arc = kPi * r * s.alpha / 180;
    s.chord = 2 * r * sind(s.alpha / 2);
    s.area = (r * (s.arc - s.chord) + s.chord * h) / 2;
    return s;
}

// A regular polygon: whole number of corners and both circle diameters.
struct RegularPolygon {
    double n = 0;  // whole number of corners
    double di = 0; // inscribed circle diameter
    double du = 0; // circumscribed circle diameter

    double side() const { return du * mdl_KTR_Functions::sind(180 / n); }
    double perimeter() const { return n * side(); }
    double area() const { return perimeter() * di / 4; }
};

// The polygon of n corners whose radii are entries 1 and 2 (inscribed and circumscribed circle), the one
// not typed completed from the typed one by the alternative-entry choice.
inline RegularPolygon readRegularPolygon(const EntryReader& in, double n) {
    using mdl_KTR_Functions::cosd;
    RegularPolygon p{n, 2 * in.length(1), 2 * in.length(2)};
    if (in.pair() == PairChoice::First) p.du = p.di / cosd(180 / n);
    if (in.pair() == PairChoice::Second) p.di = p.du * cosd(180 / n);
    return p;
}

// A polygon ring: the polygon less the polygon of the same number of corners whose inscribed circle is
// smaller by the wall s on every side.
struct PolygonRing {
    RegularPolygon outer;
    RegularPolygon inner;
    double area() const { return outer.perimeter() * outer.di / 4 - inner.perimeter() * inner.di / 4; }
};

inline PolygonRing polygonRing(const RegularPolygon& outer, double s) {
    using mdl_KTR_Functions::cosd;
    PolygonRing ring{outer, {}};
    ring.inner.n = outer.n;
    ring.inner.di = outer.di - 2 * s;
    ring.inner.du = ring.inner.di / cosd(180 / outer.n);
    return ring;
}

} // namespace ponderix::engine
