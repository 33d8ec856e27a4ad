#include "input/cpt_profile.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vantu {
namespace {

// The interval of a depth is found at the first point after the first one that reaches
// it, as a walk from the top finds it, also when the points are out of order.
TEST(CptProfile, FirstPointReachingADepth) {
    CptProfile profile;
    for (double depth : {0.0, 5.0, 3.0, 8.0, 8.0, 2.0, 10.0}) profile.add({depth, 100 * depth});
    const struct {
        double depth;
        size_t expected;
    } cases[] = {
        {-1.0, 1}, {0.0, 1}, {4.0, 1}, {5.0, 1}, {5.5, 3}, {8.0, 3}, {9.0, 6}, {10.0, 6}, {11.0, 7}, {std::nan(""), 7},
    };
    for (const auto& c : cases) EXPECT_EQ(profile.firstReaching(c.depth), c.expected) << c.depth;
}

TEST(CptProfile, OneOrNoPointHasNoInterval) {
    CptProfile profile;
    EXPECT_EQ(profile.firstReaching(1.0), 0u);
    profile.add({2.0, 50});
    EXPECT_EQ(profile.firstReaching(1.0), 1u);
    EXPECT_EQ(profile.points().size(), 1u);
}

}  // namespace
}  // namespace vantu
