// The soil-layer marks of a depth graph: one mark per soil layer, whose single point holds
// the fill code (x) and the depth of the layer bottom (y).
#pragma once

#include <optional>
#include <vector>

#include "graphs/graph_plot.h"

namespace vantu {

struct SoilLayer {
    int soilType = 1;             // 1 sand, 2 clay
    long double bottomDepth = 0;  // in the graph's length unit
};

// Fill codes of the layer strip.
inline constexpr long double kSandFill = 7.0L;
inline constexpr long double kClayFill = 1.0L;
inline constexpr long double kNoFill = 0.0L;

// Replaces the graph's marks by one per layer, named " SAND ", " CLAY " or "LAYER n"
// (n counted from 1) for any other type, sets the water table drawn with them, and turns
// the layer strip on.
void setSoilLayerMarks(TGraphPlot& graph, const std::vector<SoilLayer>& layers,
                       std::optional<long double> waterTableDepth = std::nullopt);

}  // namespace vantu
