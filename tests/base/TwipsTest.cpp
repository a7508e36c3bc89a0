#include "base/Twips.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace ponderix;

TEST(Twips, ConvertsAtTheScreensDotsPerInch) {
    EXPECT_EQ(base::twipsToPixels(1440, 96), 96);
    EXPECT_EQ(base::twipsToPixels(12555, 96), 837); // 836.999…: rounded, not cut off
    EXPECT_EQ(base::twipsToPixels(15, 96), 1);
    EXPECT_EQ(base::pixelsToTwips(96, 144), 960);
    EXPECT_EQ(base::pixelsToTwips(100, 0), 0);
}

// A window size stored in twips and applied again must come back to the same pixels, whatever the screen.
TEST(Twips, StoredSizeAppliesToTheSamePixels) {
    for (double dpi : {72.0, 96.0, 120.0, 144.0, 168.0, 192.0, 288.0})
        for (int pixels = 1; pixels <= 4000; ++pixels)
            ASSERT_EQ(base::twipsToPixels(base::pixelsToTwips(pixels, dpi), dpi), pixels) << dpi;
}

// The settings keep the outer size; the window is sized by its inner area. Whatever frame the window
// manager draws, the first start takes the stored size to the nearest pixel, and from then on a size
// stored, applied at the next start and stored again stays the same.
TEST(Twips, StoredOuterSizeStaysTheSameFromStartToStart) {
    const base::FrameMargins frames[] = {{}, {2, 2, 2, 2}, {1, 23, 1, 1}, {4, 30, 4, 4}};
    const base::TwipsSize stored[] = {{12555, 9930}, {13000, 10100}, {20000, 15000}, {12556, 9931}};
    for (double dpi : {72.0, 96.0, 120.0, 144.0, 192.0})
        for (const auto& frame : frames)
            for (const auto& first : stored) {
                const auto inner = base::innerSizeForOuter(first, frame, dpi);
                // the window's outer size is the stored one, in pixels
                EXPECT_EQ(inner.width + frame.left + frame.right, base::twipsToPixels(first.width, dpi));
                EXPECT_EQ(inner.height + frame.top + frame.bottom, base::twipsToPixels(first.height, dpi));
                const auto second = base::outerSizeOf(inner, frame, dpi);
                EXPECT_LE(std::abs(second.width - first.width), 1440 / dpi / 2 + 1) << dpi;
                const auto third = base::outerSizeOf(base::innerSizeForOuter(second, frame, dpi), frame, dpi);
                EXPECT_EQ(third, second) << dpi << " frame top " << frame.top;
            }
}

TEST(Twips, AppliedSizeKeepsTheMinimum) {
    const base::FrameMargins frame{2, 20, 2, 2};
    EXPECT_EQ(base::innerSizeForOuter({12555, 9930}, frame, 96, {837, 662}), (base::PixelSize{837, 662}));
    EXPECT_EQ(base::innerSizeForOuter({15000, 12000}, frame, 96, {837, 662}), (base::PixelSize{996, 778}));
    // a stored size of 0 (a damaged settings file) gives the minimum, never a negative size
    EXPECT_EQ(base::innerSizeForOuter({0, 0}, frame, 96, {837, 662}), (base::PixelSize{837, 662}));
}
