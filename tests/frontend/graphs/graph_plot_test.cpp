// The graph data: properties, line lists, point counts, display names, units and captions,
// and the soil-layer marks.
#include "graphs/graph_plot.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "graphs/soil_layer_marks.h"

namespace vantu {
namespace {

TEST(GraphPlot, PublishedDefaults) {
    const TGraphPlot g;
    EXPECT_EQ(g.CurveName, "Curve #");
    EXPECT_EQ(g.Caption, "");
    EXPECT_TRUE(g.ShowLegend);
    EXPECT_FALSE(g.ShowLayers);
    EXPECT_FALSE(g.ShowWall);
    EXPECT_FALSE(g.ShowThree);
    EXPECT_TRUE(g.ShowFontWidth);
    EXPECT_EQ(g.WallLineCount, 0);
    EXPECT_EQ(g.Markers, 1);
    EXPECT_EQ(g.SizeFont, 10);
    EXPECT_EQ(g.LegendFont, 11);
    EXPECT_EQ(g.WidthLine, 1);
    EXPECT_EQ(g.Units(), 1);
    for (const std::string* s : {&g.XCaption, &g.XUnits, &g.YCaption, &g.YUnits, &g.XCaption2, &g.XUnits2,
                                 &g.YCaption2, &g.YUnits2, &g.XCaption3, &g.XUnits3, &g.YCaption3, &g.YUnits3})
        EXPECT_EQ(*s, "");
    EXPECT_TRUE(g.XOnTop);
    EXPECT_EQ(g.Title, "");
    EXPECT_TRUE(g.TitleOnTop);
    for (LineList list : {LineList::Curves, LineList::Marks, LineList::Second, LineList::Third})
        EXPECT_TRUE(g.lines(list).empty());
    EXPECT_EQ(g.curveCount(), 0);
    EXPECT_EQ(g.pointCount(), 0);
}

TEST(GraphPlot, CurveCountAppendsNumberedLinesWithTheFirstCurvesPointsAndDropsFromTheEnd) {
    TGraphPlot g;
    // One curve is made first so that setPointCount(4) has a line to size; setCurveCount(3) then
    // gives each of the two appended lines those 4 points.
    g.setCurveCount(1);
    g.setPointCount(4);
    g.line(0).name = "first";
    g.setCurveCount(3);
    ASSERT_EQ(g.curveCount(), 3);
    EXPECT_EQ(g.line(0).name, "first");
    for (int i = 0; i < 3; ++i) {
        // Numbers count from 1 by position, so index 2 gets number 3; renumbering keeps the first
        // curve's own name untouched.
        EXPECT_EQ(g.line(i).number, i + 1) << i;
        EXPECT_EQ(g.line(i).pointCount(), 4) << i;
        EXPECT_TRUE(g.line(i).active);
        EXPECT_TRUE(g.line(i).listed);
    }
    EXPECT_EQ(g.line(2).points[3], (TFloatPoint{0, 0}));
    g.setCurveCount(1);
    ASSERT_EQ(g.curveCount(), 1);
    EXPECT_EQ(g.line(0).name, "first");
    // A negative count acts as zero, and with no first curve left pointCount() reports 0.
    g.setCurveCount(-2);
    EXPECT_EQ(g.curveCount(), 0);
    EXPECT_EQ(g.pointCount(), 0);
}

// setPointCount resizes every curve: leading points keep their values, new trailing points are
// (0,0), and shrinking drops points from the end.
TEST(GraphPlot, PointCountKeepsLeadingPointsAndAppendsOrigins) {
    TGraphPlot g;
    g.setCurveCount(2);
    g.setPointCount(2);
    g.point(1, 1) = {3.5L, -2};
    g.setPointCount(5);
    EXPECT_EQ(g.pointCount(), 5);
    EXPECT_EQ(g.line(1).pointCount(), 5);
    EXPECT_EQ(g.point(1, 1), (TFloatPoint{3.5L, -2}));
    EXPECT_EQ(g.point(1, 4), (TFloatPoint{0, 0}));
    g.setPointCount(1);
    EXPECT_EQ(g.line(1).pointCount(), 1);
    // A negative count empties the points of every curve, not only the first.
    g.setPointCount(-1);
    EXPECT_EQ(g.line(0).pointCount(), 0);
    EXPECT_EQ(g.line(1).pointCount(), 0);
}

// line, point and mark each check the index against their own list: point(1,0) throws because
// there is no second curve, mark(0) because the mark list is still empty.
TEST(GraphPlot, AccessOutsideTheListsThrows) {
    TGraphPlot g;
    g.setCurveCount(1);
    g.setPointCount(2);
    EXPECT_THROW(g.line(1), std::out_of_range);
    EXPECT_THROW(g.line(-1), std::out_of_range);
    EXPECT_THROW(g.point(0, 2), std::out_of_range);
    EXPECT_THROW(g.point(1, 0), std::out_of_range);
    EXPECT_THROW(g.mark(0), std::out_of_range);
}

// Each list is sized by its own call, so setting marks or the Second list leaves the curves at 2
// lines of 3 points.
TEST(GraphPlot, ListsAreSizedApart) {
    TGraphPlot g;
    g.setCurveCount(2);
    g.setPointCount(3);
    g.setMarkCount(4);
    g.setLineCount(LineList::Second, 1);
    // New lines of any list take the first curve's point count and curve count + 1.
    ASSERT_EQ(g.markCount(), 4);
    EXPECT_EQ(g.mark(3).pointCount(), 3);
    // The mark at index 3 has number 3, which is curve count 2 plus 1 and not its index plus 1.
    EXPECT_EQ(g.mark(3).number, 3);
    // The list-taking overload sizes only that list, while the plain pointCount() still reads the
    // first curve's 3.
    g.setPointCount(LineList::Marks, 1);
    EXPECT_EQ(g.mark(0).pointCount(), 1);
    EXPECT_EQ(g.pointCount(), 3);
    EXPECT_EQ(g.lines(LineList::Second).size(), 1u);
    EXPECT_TRUE(g.lines(LineList::Third).empty());
    EXPECT_EQ(g.curveCount(), 2);
}

// curveDisplayName gives the line's own name when it is not empty, else CurveName followed by the
// line's number: index 11 has number 12, so it reads "Curve #12".
TEST(GraphPlot, DisplayNameIsTheOwnNameElseCurveNameAndNumber) {
    TGraphPlot g;
    g.setCurveCount(12);
    g.line(1).name = "API";
    EXPECT_EQ(g.curveDisplayName(0), "Curve #1");
    EXPECT_EQ(g.curveDisplayName(1), "API");
    EXPECT_EQ(g.curveDisplayName(11), "Curve #12");
    g.CurveName = "Level ";
    // CurveName holds its own trailing space, so index 2 (number 3) reads "Level 3".
    EXPECT_EQ(g.curveDisplayName(2), "Level 3");
}

// setUnits keeps values from 1 to 3 and clamps anything else to the nearer end, so -4 becomes 1
// and 99 becomes 3.
TEST(GraphPlot, UnitsAreClampedToOneToThree) {
    const struct {
        int given, kept;
    } cases[] = {{-4, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {99, 3}};
    for (const auto& c : cases) {
        TGraphPlot g;
        g.setUnits(c.given);
        EXPECT_EQ(g.Units(), c.kept) << c.given;
    }
}

// axisCaption appends a space and the unit caption in parentheses; systems 1 and 2 give different
// unit text, system 3 shows the code itself, SPT-N shows as it is in both, an empty code leaves
// the caption bare, and an empty caption still gets the leading space.
TEST(GraphPlot, AxisCaptionsAppendTheUnitCaptionInParentheses) {
    const struct {
        const char *caption, *code;
        int system;
        const char* shown;
    } cases[] = {
        {"Depth", "L2", 1, "Depth (ft)"},
        {"Depth", "L2", 2, "Depth (m)"},
        {"Depth", "L2", 3, "Depth (L2)"},
        {"Blow Count", "SPT-N", 1, "Blow Count (SPT-N)"},
        {"Blow Count", "SPT-N", 2, "Blow Count (SPT-N)"},
        {"Unit Skin Friction", "F1/L2^2", 1, "Unit Skin Friction (kips/ft^2)"},
        {"Unit Skin Friction", "F1/L2^2", 2, "Unit Skin Friction (kN/m^2)"},
        {"Unit Load Transfer t", "F/L^2", 1, "Unit Load Transfer t (lbs/in^2)"},
        {"Displacement z", "L", 2, "Displacement z (m)"},
        {"Settlement, in.", "", 1, "Settlement, in."},
        {"", "F1", 1, " (kips)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(axisCaption(c.caption, c.code, c.system), c.shown) << c.caption << " " << c.code;
        // The plot's own x and y captions must match axisCaption over its caption, its units code
        // and Units().
        TGraphPlot g;
        g.XCaption = g.YCaption = c.caption;
        g.XUnits = g.YUnits = c.code;
        g.setUnits(c.system);
        EXPECT_EQ(g.xAxisCaption(), c.shown);
        EXPECT_EQ(g.yAxisCaption(), c.shown);
    }
}

// setSoilLayerMarks replaces any earlier marks with one single-point mark per layer and turns
// ShowLayers on: the point's y is the layer's bottom depth and its x depends on the layer type,
// and a type with no name of its own becomes "LAYER n" with x 0.
TEST(SoilLayerMarks, OneMarkPerLayerWithFillCodeAndBottomDepth) {
    TGraphPlot g;
    g.setCurveCount(1);
    g.setPointCount(5);
    g.setMarkCount(7);  // marks of an earlier load are replaced
    setSoilLayerMarks(g, {{1, 6.5L}, {2, 20}, {3, 31}});
    EXPECT_TRUE(g.ShowLayers);
    ASSERT_EQ(g.markCount(), 3);
    const struct {
        const char* name;
        long double x, y;
    } expected[] = {{" SAND ", 7.0L, 6.5L}, {" CLAY ", 1.0L, 20}, {"LAYER 3", 0, 31}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g.mark(i).name, expected[i].name);
        ASSERT_EQ(g.mark(i).pointCount(), 1);
        EXPECT_EQ(g.mark(i).points[0], (TFloatPoint{expected[i].x, expected[i].y})) << i;
    }
    // The curves keep their 5 points because only the mark list is rebuilt.
    EXPECT_EQ(g.pointCount(), 5);  // the curves keep theirs
}

}  // namespace
}  // namespace vantu
