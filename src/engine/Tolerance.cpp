#include "engine/Tolerance.h"

#include "base/NumberText.h"

#include <array>
#include <cmath>

namespace ponderix::engine {

namespace {

// A range of a table: the values above `lower` (or from it, where `fromLower`) up to `upper` (0: no upper
// bound), with the deviation of each class (0: no value).
struct ToleranceRange {
    double lower;
    bool fromLower;
    double upper;
    std::array<double, kToleranceClassCount> values;
};

constexpr double kThird = 1.0 / 3.0;
constexpr double kSixth = 1.0 / 6.0;
constexpr double kTwelfth = 1.0 / 12.0;

// Linear dimensions, ± mm.
constexpr ToleranceRange kLengths[] = {
    {0.5, true, 3, {0.05, 0.1, 0.2, 0}},     {3, false, 6, {0.05, 0.1, 0.3, 0.5}},
    {6, false, 30, {0.1, 0.2, 0.5, 1}},      {30, false, 120, {0.15, 0.3, 0.8, 1.5}},
    {120, false, 400, {0.2, 0.5, 1.2, 2.5}}, {400, false, 1000, {0.3, 0.8, 2, 4}},
    {1000, false, 2000, {0.5, 1.2, 3, 6}},   {2000, false, 4000, {0, 2, 4, 8}},
};

// External radii and chamfer heights, ± mm.
constexpr ToleranceRange kRadii[] = {
    {0.5, true, 3, {0.2, 0.2, 0.4, 0.4}},
    {3, false, 6, {0.5, 0.5, 1, 1}},
    {6, false, 0, {1, 1, 2, 2}},
};

// Angular dimensions by the shorter leg, ± degrees (the minutes of the standard as decimal degrees).
constexpr ToleranceRange kAngles[] = {
    {0, false, 10, {1, 1, 1.5, 3}},
    {10, false, 50, {0.5, 0.5, 1, 2}},
    {50, false, 120, {kThird, kThird, 0.5, 1}},
    {120, false, 400, {kSixth, kSixth, 0.25, 0.5}},
    {400, false, 0, {kTwelfth, kTwelfth, kSixth, kThird}},
};

template <std::size_t N>
std::optional<double> lookUp(const ToleranceRange (&table)[N], int cls, double value) {
    if (cls < 1 || cls > kToleranceClassCount || !std::isfinite(value)) return std::nullopt;
    for (const ToleranceRange& range : table) {
        const bool aboveLower = range.fromLower ? value >= range.lower : value > range.lower;
        const bool belowUpper = range.upper == 0 || value <= range.upper;
        if (!aboveLower || !belowUpper) continue;
        const double t = range.values[static_cast<std::size_t>(cls - 1)];
        if (t == 0) return std::nullopt;
        return t;
    }
    return std::nullopt;
}

} // namespace

std::optional<double> generalTolerance(ToleranceMode mode, int cls, double nominal) {
    switch (mode) {
    case ToleranceMode::Length:
        return lookUp(kLengths, cls, nominal);
    case ToleranceMode::Radius:
        return lookUp(kRadii, cls, nominal);
    case ToleranceMode::Angle:
        return lookUp(kAngles, cls, nominal);
    }
    return std::nullopt;
}

ToleranceResult computeTolerance(ToleranceMode mode, int cls, double nominal, double angle, int decimals) {
    ToleranceResult result;
    const std::optional<double> t = generalTolerance(mode, cls, nominal);
    if (!t) return result;
    result.found = true;
    result.tolerance = *t;
    const double centre = mode == ToleranceMode::Angle ? angle : nominal;
    result.minimum = centre - *t;
    result.maximum = centre + *t;
    if (mode == ToleranceMode::Angle) {
        constexpr double kPi = 3.14159265358979; // 14 decimals: the end deviations of earlier versions
        result.endDeviation = base::roundDisplay(nominal * std::sin(*t * kPi / 180.0), decimals);
    }
    return result;
}

} // namespace ponderix::engine
