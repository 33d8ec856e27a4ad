// Captions of the CPT graph by view and unit system.
#include "graphs/cpt_graph.h"

#include <gtest/gtest.h>

namespace vantu {
namespace {

// Unit system 1 gives feet and ksf captions, 2 gives metres and kPa; the SPT axis reads the same
// in both.
TEST(CptGraph, CaptionsByModeAndUnits) {
    const struct {
        CptGraphMode mode;
        int units;
        const char *caption, *x, *y, *curve;
    } cases[] = {
        {CptGraphMode::Qc, 1, "CPT Profile", "Qc, ksf", "Depth, ft", "CPT Data"},
        {CptGraphMode::Qc, 2, "CPT Profile", "Qc, kPa", "Depth, m", "CPT Data"},
        {CptGraphMode::Spt, 1, "Converted SPT from CPT Data", "SPT, N", "Depth, ft", "Converted SPT"},
        {CptGraphMode::Spt, 2, "Converted SPT from CPT Data", "SPT, N", "Depth, m", "Converted SPT"},
        {CptGraphMode::Su, 1, "Converted Undrained Shear Strength Su from CPT Data",
         "Undrained Shear Strength Su, k/ft^2", "Depth, ft", "Converted Su"},
        {CptGraphMode::Su, 2, "Converted Undrained Shear Strength Su from CPT Data",
         "Undrained Shear Strength Su, kPa", "Depth, m", "Converted Su"},
    };
    for (const auto& c : cases) {
        TGraphPlot g;
        // Three curves are set up first to show that setUpCptGraph cuts the graph down to a single
        // named curve.
        g.setCurveCount(3);
        setUpCptGraph(g, c.mode, c.units);
        EXPECT_EQ(g.Caption, c.caption);
        EXPECT_EQ(g.xAxisCaption(), c.x);
        EXPECT_EQ(g.yAxisCaption(), c.y);
        ASSERT_EQ(g.curveCount(), 1);
        EXPECT_EQ(g.line(0).name, c.curve);
        // Every mode and unit system puts the x axis on top.
        EXPECT_TRUE(g.XOnTop);
    }
}

}  // namespace
}  // namespace vantu
