// General tolerances to ISO 2768-1: the range bounds of the three tables, the cells without a value and
// the end deviation of an angle.

#include "engine/Tolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace ponderix::engine {
namespace {

TEST(Tolerance, RangeBoundsAndEmptyCells) {
    using M = ToleranceMode;
    struct Case {
        M mode;
        int cls; // 1 f, 2 m, 3 c, 4 v
        double nominal;
        double expected; // 0: no table entry
    };
    const Case cases[] = {
        {M::Length, 2, 4000, 2},     {M::Length, 2, 4000.1, 0},   {M::Length, 1, 0.5, 0.05},
        {M::Length, 1, 0.49, 0},     {M::Length, 4, 2, 0},        {M::Length, 1, 2500, 0},
        {M::Length, 2, 2500, 2},     {M::Length, 3, 3, 0.2},      {M::Length, 3, 3.0001, 0.3},
        {M::Length, 4, 30, 1},       {M::Length, 4, 30.5, 1.5},   {M::Length, 1, 2000, 0.5},
        {M::Length, 2, 1000, 0.8},   {M::Length, 2, 0, 0},        {M::Radius, 3, 100, 2},
        {M::Radius, 1, 0.5, 0.2},    {M::Radius, 2, 0.4, 0},      {M::Radius, 4, 6, 1},
        {M::Radius, 4, 6.1, 2},      {M::Angle, 2, 100, 1.0 / 3}, {M::Angle, 4, 10, 3},
        {M::Angle, 1, 0, 0},         {M::Angle, 3, 400, 0.25},    {M::Angle, 3, 401, 1.0 / 6},
        {M::Angle, 4, 1e6, 1.0 / 3}, {M::Length, 0, 100, 0},      {M::Length, 5, 100, 0},
    };
    for (const Case& c : cases) {
        const auto t = generalTolerance(c.mode, c.cls, c.nominal);
        if (c.expected == 0) {
            EXPECT_FALSE(t) << static_cast<int>(c.mode) << " " << c.cls << " " << c.nominal;
        } else {
            ASSERT_TRUE(t) << static_cast<int>(c.mode) << " " << c.cls << " " << c.nominal;
            EXPECT_DOUBLE_EQ(*t, c.expected) << static_cast<int>(c.mode) << " " << c.cls << " " << c.nominal;
        }
    }
}

TEST(Tolerance, LimitsAndTheDeviationAtTheEndOfTheLeg) {
    const ToleranceResult length = computeTolerance(ToleranceMode::Length, 2, 4000, 0, 3);
    ASSERT_TRUE(length.found);
    EXPECT_DOUBLE_EQ(length.minimum, 3998);
    EXPECT_DOUBLE_EQ(length.maximum, 4002);
    EXPECT_EQ(length.endDeviation, 0);

    // a leg of 100 mm, class m, 90°: ± 20 minutes
    const ToleranceResult angle = computeTolerance(ToleranceMode::Angle, 2, 100, 90, 3);
    ASSERT_TRUE(angle.found);
    EXPECT_NEAR(angle.minimum, 90 - 1.0 / 3, 1e-12);
    EXPECT_NEAR(angle.maximum, 90 + 1.0 / 3, 1e-12);
    // the chord of 20′ on a 100 mm leg: 100 · sin(20′) = 0.58177…
    EXPECT_NEAR(100 * std::sin(std::numbers::pi / 540), 0.58177, 1e-5);
    EXPECT_DOUBLE_EQ(angle.endDeviation, 0.582);
    EXPECT_NEAR(computeTolerance(ToleranceMode::Angle, 2, 100, 90, 7).endDeviation, 0.5817731, 1e-7);
    EXPECT_FALSE(computeTolerance(ToleranceMode::Length, 2, 4000.1, 0, 3).found);
}

} // namespace
} // namespace ponderix::engine
