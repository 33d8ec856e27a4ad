// Section rules of the pile dialogs, from hand calculation with pi = 3.1416.
#include "project/pile_section.h"

#include <gtest/gtest.h>

namespace vantu {
namespace {

TEST(PileSection, AreaBySectionKind) {
    struct Case {
        SectionInput section;
        long double area;
    };
    const Case cases[] = {
        {{pile::kSteelPipe, true, 24, 23, 99, 1}, 0.7854L * 47},           // 36.9138 in2
        {{pile::kTimber, true, 12, 10, 99, 1}, 0.7854L * 144},             // the inner diameter is not a timber's
        {{pile::kPrecastConcrete, true, 18, 0, 99, 1}, 0.7854L * 324},
        {{pile::kPrecastConcrete, false, 18, 0, 324, 1}, 324},             // square: the tip area
        {{pile::kHPile, true, 14, 0, 20.4L, 1}, 20.4L},
        {{pile::kSteelPipe, true, 1000, 900, 0, 2}, 0.7854L * 190000 / 1000000},  // mm2 to m2
    };
    for (const Case& c : cases)
        EXPECT_NEAR(static_cast<double>(SectionArea(c.section)), static_cast<double>(c.area), 1e-12) << c.section.pileType;
}

TEST(PileSection, ShapeAndTaperByPileType) {
    const bool circular[] = {true, true, true, true, true, false, true};  // the concrete pile's choice: circular
    const bool taper[] = {false, true, false, true, true, false, true};
    for (int type = 1; type <= 7; ++type) {
        EXPECT_EQ(IsCircularSection(type, true), circular[type - 1]) << type;
        EXPECT_EQ(HasTaper(type), taper[type - 1]) << type;
    }
    EXPECT_FALSE(IsCircularSection(pile::kPrecastConcrete, false));
    EXPECT_TRUE(IsCircularSection(pile::kSteelPipe, false));
}

}  // namespace
}  // namespace vantu
