#include "input/segment_profile.h"

#include <gtest/gtest.h>

#include <limits>

namespace vantu {
namespace {

std::vector<SoilPoint> pointsAt(std::initializer_list<double> depths) {
    std::vector<SoilPoint> soil;
    for (double d : depths) {
        SoilPoint s;
        s.depth = d;
        soil.push_back(s);
    }
    return soil;
}

std::vector<double> depthsOf(const std::vector<SoilPoint>& soil) {
    std::vector<double> d;
    for (const SoilPoint& s : soil) d.push_back(s.depth);
    return d;
}

TEST(DepthTidying, BoundariesCloserThanAnIncrementFallOnTheGrid) {
    struct Case {
        std::initializer_list<double> in;
        std::vector<double> out;
    };
    const Case cases[] = {
        {{0, 10.2, 10.2, 30}, {0, 10.2, 10.2, 30}},
        {{0, 10, 10.4, 30}, {0, 10, 10, 30}},    // gap below half an increment: a sharp step
        {{0, 10, 10.7, 30}, {0, 10, 11, 30}},    // between a half and one increment: one increment
        {{0, 10, 10.5, 30}, {0, 10, 11, 30}},    // exactly half an increment
        {{0, 10, 11, 30}, {0, 10, 11, 30}},      // exactly one increment: unchanged
        {{0, 10, 10.3, 10.6}, {0, 10, 10, 11}},  // the next gap is taken from the changed depth
    };
    for (const Case& c : cases) {
        std::vector<SoilPoint> soil = pointsAt(c.in);
        tidyDepths(soil, 1.0);
        EXPECT_EQ(depthsOf(soil), c.out);
    }
}

ProjectInput twoLayers(int unitSystem) {
    // sand 0-10 with unit weight 100 -> 120, clay 10-20 with 50 -> 70
    ProjectInput p;
    p.unitSystem = unitSystem;
    p.pile.increment = 1;
    const double values[4][3] = {{0, 1, 100}, {10, 1, 120}, {10, 2, 50}, {20, 2, 70}};
    for (const auto& v : values) {
        SoilPoint s;
        s.depth = v[0];
        s.soilType = v[1];
        s.unitWeight = v[2];
        s.userSide = v[2] * 10;
        p.soil.push_back(s);
    }
    return p;
}

TEST(SegmentProfile, InterpolatesAtMidDepthAndTakesTheTypeOfThePointAbove) {
    const SegmentProfile profile = buildSegmentProfile(twoLayers(kSI), 20);
    ASSERT_EQ(profile.segments.size(), 20u);
    const Segment& first = profile.segments[0];
    EXPECT_EQ(first.top, 0);
    EXPECT_EQ(first.bottom, 1);
    EXPECT_DOUBLE_EQ(first.unitWeight, 101);  // at 0.5
    const Segment& tenth = profile.segments[9];
    EXPECT_EQ(tenth.soilType, 1);
    EXPECT_DOUBLE_EQ(tenth.unitWeight, 119);  // at 9.5
    const Segment& eleventh = profile.segments[10];
    EXPECT_EQ(eleventh.top, 10);
    EXPECT_EQ(eleventh.soilType, 2);
    EXPECT_DOUBLE_EQ(eleventh.unitWeight, 51);  // at 10.5, in the clay
    EXPECT_DOUBLE_EQ(eleventh.userSide, 510);   // S.I.: as interpolated
}

TEST(SegmentProfile, UserValuesTakeTheTensionFactorInBothUnitSystems) {
    for (int units : {kEnglish, kSI}) {
        ProjectInput p = twoLayers(units);
        p.tension = 1;
        p.tensionReduction = 0.5;
        const SegmentProfile profile = buildSegmentProfile(p, 20);
        // 1010 at 0.5 ft or m, halved; English psf to ksf
        EXPECT_DOUBLE_EQ(profile.segments[0].userSide, units == kEnglish ? 0.505 : 505);
    }
}

TEST(SegmentProfile, BelowTheDeepestPointTheLastValuesStand) {
    const SegmentProfile profile = buildSegmentProfile(twoLayers(kSI), 23);
    EXPECT_DOUBLE_EQ(profile.segments[19].unitWeight, 69);  // at 19.5
    EXPECT_DOUBLE_EQ(profile.segments[20].unitWeight, 70);
    EXPECT_DOUBLE_EQ(profile.segments[22].unitWeight, 70);
    EXPECT_EQ(profile.segments[22].bottom, 23);
}

// Bottoms are sums of increments: with 0.1 they run 0.1, 0.2, 0.30000000000000004, 0.4,
// ..., 0.7, 0.7999999999999999, 0.8999999999999999, 0.9999999999999999, so that a depth
// on the decimal grid may lie just below or just above a bottom.
TEST(SegmentProfile, FirstSegmentReachingADepth) {
    std::vector<Segment> segments(10);
    double z = 0;
    for (Segment& s : segments) {
        s.top = z;
        s.bottom = z + 0.1;
        z = s.bottom;
    }
    const struct {
        double depth;
        size_t expected;
    } cases[] = {
        {-1.0, 0}, {0.0, 0}, {0.05, 0}, {0.1, 0}, {0.10000000000000002, 1}, {0.3, 2},
        {0.30000000000000004, 2}, {0.30000000000000010, 3}, {0.8, 8}, {0.95, 9},
        {0.9999999999999999, 9}, {1.0, 10}, {1e9, 10}, {std::numeric_limits<double>::infinity(), 10},
    };
    for (const auto& c : cases) EXPECT_EQ(firstSegmentReaching(segments, c.depth), c.expected) << c.depth;
    EXPECT_EQ(firstSegmentReaching({}, 0.5), 0u);
}

TEST(SegmentCount, TruncatesWithATolerance) {
    EXPECT_EQ(segmentCount(50, 0.1), 500);
    EXPECT_EQ(segmentCount(125.25, 0.25), 501);
    EXPECT_EQ(segmentCount(40.9999999, 1), 41);  // within 0.000001 of a whole count
    EXPECT_EQ(segmentCount(40.99, 1), 40);
    EXPECT_EQ(segmentCount(1e300, 1), 1000000000);
    // Counts from any finite input stay within a long long and never go negative.
    EXPECT_EQ(segmentCount(2147483647, 1), 1000000000);
    EXPECT_EQ(segmentCount(3e9, 1), 1000000000);
    EXPECT_EQ(segmentCount(1e308, 1e-300), 1000000000);
    EXPECT_EQ(segmentCount(-1e10, 1), 0);
    EXPECT_EQ(penetrationCount(-1e10, 1), 1);
}

TEST(PenetrationList, StepsAndPrintedRows) {
    const PenetrationList list = buildPenetrationList(static_cast<int>(penetrationCount(38, 2)), 2, 1);
    ASSERT_EQ(list.depth.size(), 20u);
    EXPECT_EQ(list.depth.front(), 0);
    EXPECT_EQ(list.depth.back(), 38);
    EXPECT_EQ(list.printedSteps.size(), 20u);

    EXPECT_EQ(printedSteps(10, 3), (std::vector<int>{1, 4, 7, 10}));
    EXPECT_EQ(printedSteps(11, 3), (std::vector<int>{1, 4, 7, 10, 11}));
    EXPECT_EQ(printedSteps(12, 5), (std::vector<int>{1, 6, 11, 12}));
    EXPECT_EQ(printedSteps(1, 5), (std::vector<int>{1}));
    // An interval as large as the file can give: the first and the last step, nothing
    // past the end of a signed step counter.
    EXPECT_EQ(printedSteps(501, 2147483647), (std::vector<int>{1, 501}));
    EXPECT_EQ(printedSteps(501, 2147483646), (std::vector<int>{1, 501}));
    EXPECT_EQ(penetrationCount(30, 1), 31);
    EXPECT_EQ(penetrationCount(0, 1), 1);
}

}  // namespace
}  // namespace vantu
