// The load test on the Axial Load vs Settlement graph: the measured points, Davisson's
// offset line and the Chin-Kondner hyperbola beside the predicted load-settlement curve
// of the run, in the graph's units (load in kips or kN, settlement in in or m).
#pragma once

#include "graphs/graph_plot.h"
#include "project/load_test.h"

namespace vantu {

inline constexpr const char* kMeasuredCurveName = "Load Test";
inline constexpr const char* kDavissonCurveName = "Davisson Offset Line";
inline constexpr const char* kChinCurveName = "Chin-Kondner";

// `axial` (the run's graph, its first curve the predicted one) with the load test's curves
// added after its own: the measured points; the offset line from no load to the larger of
// the largest measured and predicted loads (none without rigidity); the hyperbola over the
// measured settlements (none without an ultimate load).
TGraphPlot LoadTestGraph(const TGraphPlot& axial, const LoadTest& test, const DavissonResult& davisson,
                         const ChinResult& chin);

}  // namespace vantu
