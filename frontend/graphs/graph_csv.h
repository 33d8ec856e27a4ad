// The curves a graph shows (listed and active) as comma-separated text: for each curve an
// x column and a y column, headed by the curve's name and the axis caption with its unit;
// one row per point, empty cells where a curve has fewer points.
#pragma once

#include <string>

#include "graphs/graph_plot.h"

namespace vantu {

// Lines end in "\n"; numbers in the shortest general form with up to 10 significant
// digits and "." as decimal separator; a field holding a comma, a quote or a line end is
// quoted with its quotes doubled.
std::string graphCsv(const TGraphPlot& graph);

}  // namespace vantu
