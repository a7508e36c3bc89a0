#pragma once
// The rolled angle with a root radius and two toe radii, as the calculation of angle cross-sections and
// the maintenance of angle families both compute it: the sum of five parts (the two legs, the root fillet
// added, the two toe roundings removed). Each rounding is the corner square minus its quarter circle with
// the centroid 0.2234 r from the corner and an own second moment of 0.00755 r⁴; the own moments of the
// removed toe roundings are added, not subtracted, as the published values of these sections were
// computed (the difference, 4 × 0.00755 r₂⁴, is of the order of the approximations themselves).
//
// Coordinates: the origin at the heel (outer corner), leg a along the first axis, leg b along the second.
// Any consistent length unit; a zero area gives centroid 0.

namespace ponderix::engine {

struct AngleSection {
    double area = 0.0;
    double perimeter = 0.0;
    double alongA = 0.0;    // centroid distance from the back of leg b, along leg a
    double alongB = 0.0;    // centroid distance from the back of leg a, along leg b
    double aboutLegA = 0.0; // second moment about the centroidal axis parallel to leg a
    double aboutLegB = 0.0; // second moment about the centroidal axis parallel to leg b
};

// Legs a and b, thickness t, root radius r1, toe radius r2.
AngleSection angleSection(double a, double b, double t, double r1, double r2);

} // namespace ponderix::engine
