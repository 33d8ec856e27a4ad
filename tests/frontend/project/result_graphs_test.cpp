// The main window's result graphs as built: captions, axis captions with their units,
// and the x axis position.
#include "project/result_graphs.h"

#include <gtest/gtest.h>

namespace vantu {
namespace {

// One expected graph: the member pointer picks the graph out of a ResultGraphs, then its caption,
// the x and y axis captions in unit system 1 and unit system 2, and whether its x axis is drawn on
// top.
struct GraphCase {
    TGraphPlot ResultGraphs::*graph;
    const char* caption;
    const char *xEnglish, *yEnglish, *xSI, *ySI;
    bool xOnTop;
};

// Every graph starts in unit system 1; switching to 2 changes only the axis captions. Each text is
// compared exactly as the graph builds it. The two settlement graphs expect the same y caption in
// both systems, since switching units alone does not change it.
TEST(ResultGraphs, CaptionsAndAxisCaptionsInBothUnitSystems) {
    const GraphCase cases[] = {
        {&ResultGraphs::pltSkin, "Acculumated Skin Friction vs Depth", "Accumulated Skin Friction (kips)",
         "Depth (ft)", "Accumulated Skin Friction (kN)", "Depth (m)", true},
        {&ResultGraphs::pltUSkin, "Unit Skin Friction vs Depth", "Unit Skin Friction (kips/ft^2)", "Depth (ft)",
         "Unit Skin Friction (kN/m^2)", "Depth (m)", true},
        {&ResultGraphs::pltTip, "Tip Resistance vs Depth", "Tip Resistance (kips)", "Depth (ft)",
         "Tip Resistance (kN)", "Depth (m)", true},
        {&ResultGraphs::pltTotal, "Total Capacity vs Depth", "Total Capacity (kips)", "Depth (ft)",
         "Total Capacity (kN)", "Depth (m)", true},
        {&ResultGraphs::pltCombine, "Axial Capacity vs Depth", "Axial Capacity (kips)", "Depth (ft)",
         "Axial Capacity (kN)", "Depth (m)", true},
        {&ResultGraphs::pltLoad, "Load Distribution", "Axial Load (kips)", "Depth below Pile Top (ft)",
         "Axial Load (kN)", "Depth below Pile Top (m)", true},
        // The result loading sets the settlement captions by unit system and load type.
        {&ResultGraphs::pltAxial, "Axial Load vs Settlement", "Axial Load (kips)", "Settlement, in.",
         "Axial Load (kN)", "Settlement, in.", true},
        {&ResultGraphs::PltQw, "Tip Rsistance (Q-w) Curve", "Tip Resistance Q (kips)", "Settlement, in.",
         "Tip Resistance Q (kN)", "Settlement, in.", true},
        {&ResultGraphs::pltTZcurves, "t-z Curves", "Displacement z (in)", "Unit Load Transfer t (lbs/in^2)",
         "Displacement z (m)", "Unit Load Transfer t (kN/m^2)", false},
        {&ResultGraphs::PltExtraTZ, "Extra t-z Curves", "Displacement z (in)", "Unit Load Transfer t (lbs/in^2)",
         "Displacement z (m)", "Unit Load Transfer t (kN/m^2)", false},
        {&ResultGraphs::MotionInput, "CPT Profile", "Qc, ksf", "Depth, ft", "Qc, ksf", "Depth, ft", true},
    };
    ResultGraphs graphs;
    for (const GraphCase& c : cases) {
        // Applies the member pointer to this one object, so units switched here stay switched for
        // that graph in this test only.
        TGraphPlot& g = graphs.*c.graph;
        EXPECT_EQ(g.Caption, c.caption);
        EXPECT_EQ(g.XOnTop, c.xOnTop) << c.caption;
        EXPECT_EQ(g.Units(), 1) << c.caption;
        EXPECT_EQ(g.xAxisCaption(), c.xEnglish);
        EXPECT_EQ(g.yAxisCaption(), c.yEnglish);
        g.setUnits(2);
        EXPECT_EQ(g.xAxisCaption(), c.xSI);
        EXPECT_EQ(g.yAxisCaption(), c.ySI);
    }
    // The count ties the cases to all(): a graph added to the list with no case here makes this
    // check fail.
    EXPECT_EQ(graphs.all().size(), std::size(cases));
}

// Before any result file is read, every graph but the CPT profile has no curves.
TEST(ResultGraphs, NoResultsBeforeLoading) {
    ResultGraphs graphs;
    for (TGraphPlot* g : graphs.all()) {
        if (g != &graphs.MotionInput) {
            EXPECT_EQ(g->curveCount(), 0) << g->Caption;
        }
    }
    // The profile is built with one curve, named "CPT Data"; the assert stops the test before
    // line(0) is read if that curve is not there.
    ASSERT_EQ(graphs.MotionInput.curveCount(), 1);
    EXPECT_EQ(graphs.MotionInput.line(0).name, "CPT Data");
}

// The first argument is the unit system, 1 giving inches and 2 metres; true gives the uplift
// caption in place of the settlement one.
TEST(ResultGraphs, SettlementCaptions) {
    EXPECT_EQ(settlementCaption(1, false), "Settlement, in.");
    EXPECT_EQ(settlementCaption(2, false), "Settlement, m");
    EXPECT_EQ(settlementCaption(1, true), "Uplift, in.");
    EXPECT_EQ(settlementCaption(2, true), "Uplift, m");
}

}  // namespace
}  // namespace vantu
