#pragma once
// Twips, the unit of every stored window size and column width: 1/1440 inch. A size in twips becomes
// pixels with the screen's dots per inch and back; both round to the nearest whole number, so a size
// stored, applied and stored again stays the same.

#include <cmath>

namespace ponderix::base {

inline constexpr double kTwipsPerInch = 1440.0;

inline int twipsToPixels(double twips, double dotsPerInch) {
    return static_cast<int>(std::lround(twips * dotsPerInch / kTwipsPerInch));
}

inline int pixelsToTwips(double pixels, double dotsPerInch) {
    if (dotsPerInch <= 0.0) return 0;
    return static_cast<int>(std::lround(pixels * kTwipsPerInch / dotsPerInch));
}

} // namespace ponderix::base
