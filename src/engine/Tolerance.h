#pragma once
// General tolerances to ISO 2768-1: the permitted deviation of a linear dimension, of an external radius
// or chamfer height, and of an angle (by the length of its shorter leg) in the four tolerance classes
// f, m, c and v, from the three tables of the standard built in.

#include <optional>
#include <string>

namespace ponderix::engine {

enum class ToleranceMode { Length = 1, Radius = 2, Angle = 3 };

// Tolerance classes in the order of the class list: 1 f (fine), 2 m (medium), 3 c (coarse), 4 v (very
// coarse).
inline constexpr int kToleranceClassCount = 4;

// The permitted deviation ± of `nominal` (mm; for angles the shorter leg in mm, the result in degrees)
// in class `cls`; nothing when the value lies in no range of the table or the table has no value there
// (class f above 2000 mm, class v up to 3 mm).
std::optional<double> generalTolerance(ToleranceMode mode, int cls, double nominal);

struct ToleranceResult {
    bool found = false;
    double tolerance = 0.0; // ±, mm or degrees
    double minimum = 0.0;   // nominal − tolerance (for angles the nominal angle)
    double maximum = 0.0;
    // Angles: the largest deviation at the end of the leg, L × sin(tolerance), in mm, rounded to the
    // result decimals (0..6; 7 unrounded).
    double endDeviation = 0.0;
};

// `nominal` is the nominal size, radius or (angles) leg length in mm; `angle` the nominal angle in degrees.
ToleranceResult computeTolerance(ToleranceMode mode, int cls, double nominal, double angle, int decimals);

} // namespace ponderix::engine
