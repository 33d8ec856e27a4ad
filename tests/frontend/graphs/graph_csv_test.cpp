// The curves a graph shows, as comma-separated values.
#include "graphs/graph_csv.h"

#include <gtest/gtest.h>

namespace vantu {
namespace {

TEST(GraphCsv, ShownCurvesSideBySideWithNamesAndUnits) {
    // The captions set as std::string: GCC 12 at -O2 warns falsely about assigning the
    // short literals straight into the plot's strings.
    TGraphPlot g;
    g.XCaption = std::string("Total Capacity");
    g.XUnits = std::string("F1");
    g.YCaption = std::string("Depth");
    g.YUnits = std::string("L2");
    g.setUnits(2);
    g.setCurveCount(4);
    g.setPointCount(2);
    g.line(0).name = "FHWA";
    g.line(0).points = {{0, 0}, {12.5L, 1}};
    g.line(1).name = "Off";  // inactive: not shown
    g.line(1).active = false;
    g.line(2).name = "Unlisted";
    g.line(2).listed = false;
    g.line(3).name = "API, plugged";  // a comma in the name: quoted
    g.line(3).points = {{1.0L / 3, 0.5L}, {-2e-7L, 2}, {7, 3}};
    EXPECT_EQ(graphCsv(g),
              "FHWA: Total Capacity (kN),FHWA: Depth (m),\"API, plugged: Total Capacity (kN)\",\"API, plugged: Depth (m)\"\n"
              "0,0,0.3333333333,0.5\n"
              "12.5,1,-2E-7,2\n"
              ",,7,3\n");
}

TEST(GraphCsv, QuotesAreDoubledAndNoCurvesGiveAnEmptyHeader) {
    TGraphPlot g;
    EXPECT_EQ(graphCsv(g), "\n");
    g.setCurveCount(1);
    g.line(0).name = "say \"hi\"";
    g.line(0).points = {{1, 2}};
    EXPECT_EQ(graphCsv(g), "\"say \"\"hi\"\": \",\"say \"\"hi\"\": \"\n1,2\n");
}

}  // namespace
}  // namespace vantu
