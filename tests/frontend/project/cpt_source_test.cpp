// Reading CPT field readings and their converted views.
#include "project/cpt_source.h"

#include <gtest/gtest.h>

namespace vantu {
namespace {

TEST(CptSource, ReadsDepthAndQcAndSkipsTheRestOfEachLine) {
    TWordReader in("site.txt", "CPT 7\n1.5 20 300 400\n3.0 40 301 401 7 8\n4.5 60 302 403\n");
    const std::vector<CptSample> points = ReadCptSource(in, {"site.txt", 3, 1, 2}, 2);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].depth, 1.5L);
    EXPECT_EQ(points[0].qc, 40);  // scaled by Ua = 2
    EXPECT_EQ(points[2].depth, 4.5L);
    EXPECT_EQ(points[2].qc, 120);
}

TEST(CptSource, InputErrorsNameTheLine) {
    struct Case {
        const char* text;
        CptSourceSettings settings;
        int line;
    };
    const Case cases[] = {
        {"h\n1 2\n", {"f", 2, 1, 2}, 2},           // shorter than h + n lines
        {"1 2\n2 abc\n", {"f", 2, 0, 2}, 2},       // not a number among the first c
        {"1 2 3\n2 4 x\n", {"f", 2, 0, 3}, 2},     // the third column is read too
        {"1 2\n", {"f", 2147483647, 0, 2}, 1},     // a huge count ends at the end of the file
        // a cone resistance whose lb/ft2 in the CPT file would pass the largest double
        // (1.79E+308 / 1000): far beyond, and just beyond
        {"1 2\n2 -1e308\n", {"f", 2, 0, 2}, 2},
        {"1 2e305\n", {"f", 1, 0, 2}, 1},
    };
    for (const Case& c : cases) {
        TWordReader in("f", c.text);
        try {
            ReadCptSource(in, c.settings, 1);
            ADD_FAILURE() << c.text;
        } catch (const EInputError& e) {
            EXPECT_EQ(e.line(), c.line) << c.text;
        }
    }
}

TEST(CptSource, ConvertedViews) {
    EXPECT_NEAR(static_cast<double>(CptViewValue(CptView::Spt, 2800, 2)), 10, 1e-12);
    EXPECT_NEAR(static_cast<double>(CptViewValue(CptView::Su, 2800, 2)), 186.6666666667, 1e-9);
    EXPECT_NEAR(static_cast<double>(CptViewValue(CptView::Spt, 58.5L, 1)), 58.5 * 47.875 / 280, 1e-12);  // about 10.0
    EXPECT_EQ(CptViewValue(CptView::Qc, 58.5L, 1), 58.5L);
}

TEST(CptSource, GraphCaptionsByViewAndUnits) {
    struct Case {
        CptView view;
        int units;
        const char* x;
        const char* y;
        const char* curve;
    };
    const Case cases[] = {
        {CptView::Qc, 1, "Qc, ksf", "Depth, ft", "CPT Data"},
        {CptView::Qc, 2, "Qc, kPa", "Depth, m", "CPT Data"},
        {CptView::Spt, 1, "SPT, N", "Depth, ft", "Converted SPT"},
        {CptView::Su, 1, "Undrained Shear Strength Su, k/ft^2", "Depth, ft", "Converted Su"},
        {CptView::Su, 2, "Undrained Shear Strength Su, kPa", "Depth, m", "Converted Su"},
    };
    for (const Case& c : cases) {
        TGraphPlot graph;
        FillCptGraph(graph, {{2, 30}}, c.view, c.units);
        EXPECT_EQ(graph.XCaption, c.x);
        EXPECT_EQ(graph.YCaption, c.y);
        ASSERT_EQ(graph.curveCount(), 1);
        EXPECT_EQ(graph.line(0).name, c.curve);
        EXPECT_EQ(graph.point(0, 0).y, 2);
    }
}

}  // namespace
}  // namespace vantu
