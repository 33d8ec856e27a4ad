// Palette, listing and markers of the curves.
#include "graphs/curve_styles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vantu {
namespace {

TGraphPlot graphOf(int curves) {
    TGraphPlot g;
    g.setCurveCount(curves);
    return g;
}

TEST(CurveStyles, PaletteInItsOrderRepeatingAfterSeventeen) {
    const std::uint32_t expected[] = {0x000000, 0x0000FF, 0xFF0000, 0x008000, 0x800080, 0x800000,
                                      0x000080, 0xFF00FF, 0x808000, 0x008080, 0x808080, 0x00FF00,
                                      0x808080, 0xC0C0C0, 0xC0C0C0, 0xFFFF00, 0x00FFFF};
    for (int i = 0; i < 17; ++i) EXPECT_EQ(paletteColour(i), expected[i]) << i;
    EXPECT_EQ(paletteColour(17), paletteColour(0));  // the 18th listed curve takes black again
    EXPECT_EQ(paletteColour(35), paletteColour(1));
}

TEST(CurveStyles, PaletteCountsListedCurvesOnly) {
    TGraphPlot g = graphOf(5);
    g.line(1).listed = false;
    g.line(3).active = false;  // inactive but listed: still takes its colour
    const std::vector<ListedCurve> listed = listedCurves(g);
    ASSERT_EQ(listed.size(), 4u);
    const int curves[] = {0, 2, 3, 4};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(listed[static_cast<size_t>(k)].curve, curves[k]);
        EXPECT_EQ(listed[static_cast<size_t>(k)].palette, k);
        EXPECT_EQ(paletteIndexOf(g, curves[k]), k);
    }
}

TEST(CurveStyles, WindowListsTwentyCurvesAtMost) {
    TGraphPlot g = graphOf(22);
    for (int i = 0; i < 22; ++i) g.line(i).listed = i % 2 == 0;
    listCurvesOnOpen(g);
    for (int i = 0; i < 22; ++i) EXPECT_EQ(g.line(i).listed, i < 20) << i;
}

TEST(CurveStyles, MarkerShapeRepeatsEveryTenCurves) {
    EXPECT_EQ(markerShape(0), 1);
    EXPECT_EQ(markerShape(1), 2);
    EXPECT_EQ(markerShape(9), 10);
    EXPECT_EQ(markerShape(10), markerShape(0));  // curve 11 looks like curve 1
    EXPECT_TRUE(hasMarker(0, 3));
    EXPECT_FALSE(hasMarker(2, 3));
    EXPECT_TRUE(hasMarker(6, 3));
    EXPECT_FALSE(hasMarker(0, 0));
}

TEST(CurveStyles, MarkerVertices) {
    const double s = std::sqrt(3.0) / 2, q = std::sqrt(0.5);
    struct Case {
        int shape;
        double rx, ry;
        std::vector<MarkerVertex> vertices;  // around (0, 0), y down
    };
    const Case cases[] = {
        // a triangle with a vertex straight below the point
        {1, 10, 10, {{0, 10}, {-10 * s, -5}, {10 * s, -5}, {0, 10}}},
        // an upright square, corners at 45 degrees
        {2, 10, 10, {{10 * q, -10 * q}, {10 * q, 10 * q}, {-10 * q, 10 * q}, {-10 * q, -10 * q}, {10 * q, -10 * q}}},
        // s >= 3: a vertex straight above
        {4, 10, 10, {{0, -10}, {10, 0}, {0, 10}, {-10, 0}, {0, -10}}},
        {3, 4, 2, {{0, -2}, {4 * s, 1}, {-4 * s, 1}, {0, -2}}},
    };
    for (const Case& c : cases) {
        const std::vector<MarkerVertex> v = markerOutline(c.shape, 0, 0, c.rx, c.ry);
        ASSERT_EQ(v.size(), c.vertices.size()) << c.shape;
        for (size_t j = 0; j < v.size(); ++j) {
            EXPECT_NEAR(v[j].x, c.vertices[j].x, 1e-9) << c.shape << " vertex " << j;
            EXPECT_NEAR(v[j].y, c.vertices[j].y, 1e-9) << c.shape << " vertex " << j;
        }
    }
    // A regular s-gon has s + 1 vertices (closed) and sits around the point.
    const std::vector<MarkerVertex> ten = markerOutline(10, 50, 60, 3, 3);
    ASSERT_EQ(ten.size(), 11u);
    for (const MarkerVertex& m : ten) EXPECT_NEAR(std::hypot(m.x - 50, m.y - 60), 3, 1e-9);
}

}  // namespace
}  // namespace vantu
