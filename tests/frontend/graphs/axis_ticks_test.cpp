// Tick steps and tick positions of an axis.
#include "graphs/axis_ticks.h"

#include <gtest/gtest.h>

namespace vantu {
namespace {

// With a scale of 0.1, leading digit 1 gives 0.1, digits 2 to 4 give 0.2, 5 to 8 give 0.5, and 9
// or 10 give 1.
TEST(AxisTicks, MajorStepByTheLeadingDigit) {
    const struct {
        int m;
        long double step;
    } digits[] = {{1, 0.1L}, {2, 0.2L}, {4, 0.2L}, {5, 0.5L}, {8, 0.5L}, {9, 1}, {10, 1}};
    for (const auto& d : digits)
        EXPECT_NEAR(static_cast<double>(majorStepForDigit(0.1L, d.m)), static_cast<double>(d.step), 1e-15) << d.m;
}

TEST(AxisTicks, MajorStepOfARange) {
    // A range of 0 .. 10 raw split in 10 slots gives the raw step `raw`.
    const struct {
        long double raw;
        long double step;
    } rows[] = {
        {1.0L, 1}, {1.9L, 1}, {2.0L, 2}, {4.9L, 2}, {5.0L, 5}, {8.5L, 5}, {9.0L, 10}, {9.99L, 10},
        {0.04L, 0.02L}, {450, 200}, {0.0123L, 0.01L},
    };
    for (const auto& r : rows) {
        // A range of raw × 10 over 10 slots gives the raw step, which goes down to 1, 2 or 5 times
        // its power of ten, or up to 10 from 9: 450 becomes 200.
        const long double step = majorTickStep(0, r.raw * 10, 10);
        EXPECT_NEAR(static_cast<double>(step / r.step), 1.0, 1e-12) << static_cast<double>(r.raw);
    }
}

TEST(AxisTicks, NoStepWithoutSlotsOrRange) {
    // No slots, an empty range or a reversed range all give a step of 0, and axisTicks then
    // returns no ticks.
    EXPECT_EQ(majorTickStep(0, 10, 0), 0);
    EXPECT_EQ(majorTickStep(5, 5, 4), 0);
    EXPECT_EQ(majorTickStep(5, 4, 4), 0);
    EXPECT_TRUE(axisTicks(0, 10, 0).empty());
}

TEST(AxisTicks, SlotsAreSixTextHeightsEach) {
    // Slots are the length divided by six text heights, rounded down: 659 / 60 gives 10, 59 gives
    // 0; a zero height or a negative length gives 0.
    EXPECT_EQ(tickSlots(600, 10), 10);
    EXPECT_EQ(tickSlots(659, 10), 10);
    EXPECT_EQ(tickSlots(59, 10), 0);
    EXPECT_EQ(tickSlots(600, 0), 0);
    EXPECT_EQ(tickSlots(-5, 10), 0);
}

TEST(AxisTicks, MinorTicksAtFifthsOfTheMajorStepFromZero) {
    // 0 .. 10 in 5 slots: raw 2, major 2, minor 0.4.
    const std::vector<AxisTick> t = axisTicks(0, 10, 5);
    // Minor steps of 0.4 from 0 to 10 give 26 ticks with both ends included, and every fifth one
    // is major.
    ASSERT_EQ(t.size(), 26u);
    for (size_t i = 0; i < t.size(); ++i) {
        EXPECT_NEAR(static_cast<double>(t[i].value), 0.4 * static_cast<double>(i), 1e-12);
        EXPECT_EQ(t[i].major, i % 5 == 0) << i;
    }
    // Counted from zero, not from the bound: -3 .. 7 in 5 slots, major 2, minor 0.4:
    // first tick -2.8, majors at -2, 0, 2, 4, 6.
    const std::vector<AxisTick> u = axisTicks(-3, 7, 5);
    // The first tick is the first multiple of 0.4 at or above -3, and the last is the last one at
    // or below 7.
    EXPECT_NEAR(static_cast<double>(u.front().value), -2.8, 1e-12);
    EXPECT_NEAR(static_cast<double>(u.back().value), 6.8, 1e-12);
    std::vector<double> majors;
    for (const AxisTick& a : u)
        if (a.major) majors.push_back(static_cast<double>(a.value));
    const std::vector<double> expected{-2, 0, 2, 4, 6};
    ASSERT_EQ(majors.size(), expected.size());
    for (size_t i = 0; i < majors.size(); ++i) EXPECT_NEAR(majors[i], expected[i], 1e-12);
}

}  // namespace
}  // namespace vantu
