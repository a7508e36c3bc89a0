#include "base/Twips.h"

#include <gtest/gtest.h>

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
