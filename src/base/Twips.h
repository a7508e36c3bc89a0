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

// Window sizes. The settings keep a window's outer size (the frame that the window manager draws
// included) in twips, while the window system sizes a window by its inner area in pixels. Applying a
// stored size and storing it again both go through the frame margins, so the window keeps its size from
// start to start instead of growing by its frame each time.

struct FrameMargins { // pixels
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const FrameMargins&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

struct TwipsSize {
    int width = 0;
    int height = 0;
    bool operator==(const TwipsSize&) const = default;
};

// The inner size to give a window so that its outer size becomes `outer`, but at least `minimumInner`.
inline PixelSize innerSizeForOuter(TwipsSize outer, const FrameMargins& frame, double dotsPerInch,
                                   PixelSize minimumInner = {}) {
    const int width = twipsToPixels(outer.width, dotsPerInch) - frame.left - frame.right;
    const int height = twipsToPixels(outer.height, dotsPerInch) - frame.top - frame.bottom;
    return {width < minimumInner.width ? minimumInner.width : width,
            height < minimumInner.height ? minimumInner.height : height};
}

// The outer size to store for a window whose inner area is `inner`.
inline TwipsSize outerSizeOf(PixelSize inner, const FrameMargins& frame, double dotsPerInch) {
    return {pixelsToTwips(inner.width + frame.left + frame.right, dotsPerInch),
            pixelsToTwips(inner.height + frame.top + frame.bottom, dotsPerInch)};
}

} // namespace ponderix::base
