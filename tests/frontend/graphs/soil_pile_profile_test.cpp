// The soil-pile profile: pile outline, bounds, the fit to a window, labels.
#include "graphs/soil_pile_profile.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vantu {
namespace {

ProfileInput englishPipe() {
    ProfileInput in;
    in.outerDiameter = 24;  // in
    in.totalLength = 60;    // ft
    in.stickupLength = 0;
    in.layers = {{1, 20}, {2, 50}};
    return in;
}

TEST(SoilPileProfile, PileWidthInProfileUnits) {
    ProfileInput in = englishPipe();
    EXPECT_DOUBLE_EQ(static_cast<double>(profilePileWidth(in)), 2);  // 24 in is 2 ft
    in.unitSystem = 2;
    in.outerDiameter = 610;  // mm
    EXPECT_DOUBLE_EQ(static_cast<double>(profilePileWidth(in)), 0.61);
    in.outerDiameter = 0;  // a square pile of perimeter 1600 mm: 400 mm wide
    in.perimeter = 1600;
    EXPECT_DOUBLE_EQ(static_cast<double>(profilePileWidth(in)), 0.4);
}

TEST(SoilPileProfile, OutlineWithTaperAndStickup) {
    ProfileInput in = englishPipe();
    in.taperAngle = 1;
    in.stickupLength = 5;
    const SoilPileProfile p = buildSoilPileProfile(in);
    ASSERT_EQ(p.outline.size(), 1u);
    const ProfileQuad& q = p.outline[0];
    const double inward = 1.047306;  // tan(3.1416 / 180) * 60, to six decimals
    EXPECT_NEAR(static_cast<double>(q[0].x), -1, 1e-12);
    EXPECT_NEAR(static_cast<double>(q[0].y), -5, 1e-12);
    EXPECT_NEAR(static_cast<double>(q[1].x), 1, 1e-12);
    EXPECT_NEAR(static_cast<double>(q[2].x), 1 - inward, 1e-6);
    EXPECT_NEAR(static_cast<double>(q[2].y), 55, 1e-12);
    EXPECT_NEAR(static_cast<double>(q[3].x), -1 + inward, 1e-6);
    // Bounds over the corners, the top and the deeper of tip and last layer, times 1.05.
    EXPECT_NEAR(static_cast<double>(p.bounds.xmin), -1.05, 1e-12);
    EXPECT_NEAR(static_cast<double>(p.bounds.xmax), 1.05, 1e-12);
    EXPECT_NEAR(static_cast<double>(p.bounds.ymin), -5.25, 1e-12);
    EXPECT_NEAR(static_cast<double>(p.bounds.ymax), 57.75, 1e-12);
    in.layers.back().bottomDepth = 80;
    EXPECT_NEAR(static_cast<double>(buildSoilPileProfile(in).bounds.ymax), 84, 1e-12);
    // A water table below everything else is drawn as well.
    in.waterTableDepth = 100;
    EXPECT_NEAR(static_cast<double>(buildSoilPileProfile(in).bounds.ymax), 105, 1e-12);
    in.waterTableDepth = 10;
    EXPECT_NEAR(static_cast<double>(buildSoilPileProfile(in).bounds.ymax), 84, 1e-12);
}

TEST(SoilPileProfile, NoLayersNothingToDraw) {
    ProfileInput in = englishPipe();
    in.layers.clear();
    const SoilPileProfile p = buildSoilPileProfile(in);
    EXPECT_TRUE(p.outline.empty());
    EXPECT_TRUE(ProfileFit(p.bounds, 400, 300).broken());
}

TEST(SoilPileProfile, FitKeepsOneScaleAcrossAndDown) {
    // Bounds 2.1 wide, 63 deep.
    const ProfileBounds b{-1.05L, 1.05L, 0, 63};
    // A window much wider than tall widens the x bounds.
    const ProfileFit wide(b, 800, 200);
    ASSERT_FALSE(wide.broken());
    const ProfileBounds& w = wide.bounds();
    EXPECT_NEAR(static_cast<double>((w.xmax - w.xmin) / 800), static_cast<double>((w.ymax - w.ymin) / 200), 1e-12);
    EXPECT_DOUBLE_EQ(static_cast<double>(w.ymax), 63);
    // The pile keeps its proportions: 2 ft across over 60 ft down.
    const int across = wide.toPixelX(1) - wide.toPixelX(-1);
    const int down = wide.toPixelY(60) - wide.toPixelY(0);
    EXPECT_NEAR(static_cast<double>(across) / down, 2.0 / 60, 0.02);
    // Depth under the mouse: the inverse of the row mapping.
    EXPECT_NEAR(static_cast<double>(wide.depthAt(wide.toPixelY(30))), 30, 63.0 / 200);
    // A tall window (r below 1) stretches y instead: y bounds divided by r.
    // r = (10 / 1000) / (2.1 / 63) = 0.3.
    const ProfileFit tall(b, 10, 1000);
    EXPECT_DOUBLE_EQ(static_cast<double>(tall.bounds().xmin), -1.05);
    EXPECT_NEAR(static_cast<double>(tall.bounds().ymax - tall.bounds().ymin), 210, 1e-9);
    // Zero ranges and empty windows cannot be scaled.
    EXPECT_TRUE(ProfileFit(ProfileBounds{0, 0, 0, 10}, 100, 100).broken());
    EXPECT_TRUE(ProfileFit(b, 0, 100).broken());
}

TEST(SoilPileProfile, LayerLabelsAndDepthTitle) {
    const struct {
        int type;
        bool printed;
        const char* label;
    } cases[] = {
        {1, false, "depth= 0 - 12.5 ft; Sand"},    {2, false, "depth= 0 - 12.5 ft; Clay"},
        {3, false, "Shale"},                       {3, true, "depth= 0 - 12.5 ft; Shale"},
        {4, false, "Strong Rock"},                 {5, true, "depth= 0 - 12.5 ft; Gravel"},
        {6, false, "Weak Rock"},                   {6, true, "depth= 0 - 12.5 ft; Soft Rock"},
    };
    for (const auto& c : cases) EXPECT_EQ(profileLayerLabel(c.type, 0, 12.5L, c.printed, 1), c.label);
    EXPECT_EQ(profileLayerLabel(2, 0, 3.81L, false, 2), "depth= 0 - 3.81 m; Clay");
    EXPECT_EQ(profileDepthTitle(12.34L, 1), "  Depth: 12.3 ft");
    EXPECT_EQ(profileDepthTitle(-0.06L, 2), "  Depth: -0.1 m");
}

}  // namespace
}  // namespace vantu
