#include "input/depth_reach.h"

#include <gtest/gtest.h>

#include <cmath>

#include "input/cpt_profile.h"

namespace vantu {
namespace {

// The first entry at or below a depth is the one a walk down the list finds, also when
// the depths are out of order; a depth that is not a number reaches nothing.
TEST(DepthReach, FirstEntryReachingADepth) {
    DepthReach reach;
    for (double depth : {5.0, 3.0, std::nan(""), 8.0, 8.0, 2.0, 10.0}) reach.add(depth);
    const struct {
        double depth;
        size_t expected;
    } cases[] = {
        {-1.0, 0}, {0.0, 0}, {4.0, 0}, {5.0, 0}, {5.5, 3}, {8.0, 3}, {9.0, 6}, {10.0, 6}, {11.0, 7}, {std::nan(""), 7},
    };
    for (const auto& c : cases) EXPECT_EQ(reach.firstReaching(c.depth), c.expected) << c.depth;
    EXPECT_EQ(DepthReach{}.firstReaching(1.0), 0u);
}

// The interval of a CPT depth ends at the first point after the first one that reaches it.
TEST(CptProfile, IntervalsStartAtTheSecondPoint) {
    CptProfile profile;
    EXPECT_EQ(profile.firstReaching(1.0), 0u);
    profile.add({2.0, 50});
    EXPECT_EQ(profile.firstReaching(1.0), 1u);  // one point: no interval
    for (double depth : {0.0, 4.0, 3.0, 6.0}) profile.add({depth, 10 * depth});
    EXPECT_EQ(profile.firstReaching(1.0), 2u);  // the first point's depth 2 plays no part
    EXPECT_EQ(profile.firstReaching(3.5), 2u);
    EXPECT_EQ(profile.firstReaching(5.0), 4u);
    EXPECT_EQ(profile.firstReaching(7.0), 5u);
}

}  // namespace
}  // namespace vantu
