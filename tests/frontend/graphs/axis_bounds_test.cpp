// Rounded axis bounds: zero inside, bounds on multiples of the range's rounding step.
#include "graphs/axis_bounds.h"

#include <gtest/gtest.h>

#include <limits>

namespace vantu {
namespace {

// The step comes from log10 of the range: the integer part sets the power, and a fractional part
// below log10 3 divides it by ten more; 0.37 gives log10 -0.432, floor -1, fraction 0.568, step
// 0.1.
TEST(AxisBounds, RoundingStepOfARange) {
    const struct {
        long double range, step;
    } cases[] = {
        {25, 1},      // log10 25 = 1.398: fraction below log10 3 (0.477), 10 / 10
        {35, 10},     // 1.544: fraction above
        {5, 1},       // 0.699
        {10, 1},      // fraction 0: 10 / 10
        {2, 0.1L},    // 0.301: 1 / 10
        {4000, 1000}, // 3.602
        {1234, 100},  // 3.091
        {0.37L, 0.1L},
        {0.02L, 0.001L},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(static_cast<double>(boundsStep(c.range) / c.step), 1.0, 1e-15) << static_cast<double>(c.range);
    // A zero, negative or infinite range has no step and gives 0.
    EXPECT_EQ(boundsStep(0), 0);
    EXPECT_EQ(boundsStep(-1), 0);
    EXPECT_EQ(boundsStep(std::numeric_limits<long double>::infinity()), 0);
}

struct BoundsCase {
    const char* what;
    std::vector<TLine> lines;
    long double xmin, xmax, ymin, ymax;
};

// Builds a line with only its points set; every other TLine field keeps its default.
TLine lineOf(std::vector<TFloatPoint> points) {
    TLine l;
    l.points = std::move(points);
    return l;
}

// The x span 1 to 4 is widened to 0 to 4 to take in zero, and the y values 1 to 2 become 0 to 2;
// each bound then rounds away from zero to a multiple of the step, so 35 rounds up to 40.
TEST(AxisBounds, BoundsIncludeZeroAndAreRoundedAwayFromZero) {
    // In the case over every line, x runs from 0 to 1234, step 100, so the upper x bound rounds up
    // to 1300.
    const BoundsCase cases[] = {
        {"all y at 5", {lineOf({{1, 5}, {4, 5}})}, 0, 4, 0, 5},
        {"range 25 with step 1", {lineOf({{-12.5L, 1}, {12.5L, 2}})}, -13, 13, 0, 2},
        {"range 35 with step 10", {lineOf({{0, 1}, {35, 2}})}, 0, 40, 0, 2},
        {"negative and positive y", {lineOf({{1, -3}, {2, 7}})}, 0, 2, -3, 7},
        {"small values", {lineOf({{0.37L, 0.1L}})}, 0, 0.4L, 0, 0.1L},
        {"over every line", {lineOf({{1234, 2}}), lineOf({{5, -8}})}, 0, 1300, -8, 2},
        {"no points: widened by 0.01", {}, -0.01L, 0.01L, -0.01L, 0.01L},
        {"only zeros", {lineOf({{0, 0}, {0, 0}})}, -0.01L, 0.01L, -0.01L, 0.01L},
    };
    for (const BoundsCase& c : cases) {
        const AxisBounds b = computeAxisBounds(c.lines);
        EXPECT_TRUE(b.valid) << c.what;
        EXPECT_NEAR(static_cast<double>(b.xmin), static_cast<double>(c.xmin), 1e-12) << c.what;
        EXPECT_NEAR(static_cast<double>(b.xmax), static_cast<double>(c.xmax), 1e-12) << c.what;
        EXPECT_NEAR(static_cast<double>(b.ymin), static_cast<double>(c.ymin), 1e-12) << c.what;
        EXPECT_NEAR(static_cast<double>(b.ymax), static_cast<double>(c.ymax), 1e-12) << c.what;
    }
}

TEST(AxisBounds, NoUsableStepMeansNoBounds) {
    const long double big = std::numeric_limits<long double>::max();
    // max minus -max overflows to infinity, boundsStep then gives 0, and without a step the bounds
    // are marked invalid.
    const AxisBounds b = computeAxisBounds({lineOf({{-big, 1}, {big, 2}})});  // the range overflows
    EXPECT_FALSE(b.valid);
}

}  // namespace
}  // namespace vantu
