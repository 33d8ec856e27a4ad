// The water table and the unit weights of the soil layers. The analysis works with
// effective stresses, so every layer's unit weight is its effective unit weight: the total
// unit weight above the water table and the buoyant unit weight (total less the unit
// weight of water) below it. These helpers turn total unit weights into effective ones for
// one layer, splitting a layer that the water table crosses into the part above and the
// part below.
#pragma once

#include <array>
#include <string>

#include "project/program_data.h"

namespace vantu {

// The unit weight of water used: 62.4 lbs/ft^3 in English units, 9.81 kN/m^3 in S.I.
long double WaterUnitWeight(int unitSystem);
// "62.4 lbs/ft^3" or "9.81 kN/m^3".
std::string WaterUnitWeightText(int unitSystem);

// Where a layer from depth `top` to `bottom` lies against a water table at `water`: wholly
// above it (its bottom at or above the water table), wholly below it (its top at or below
// the water table), or across it (top above, bottom below).
enum class WaterTablePosition { Above, Below, Across };
WaterTablePosition PositionToWaterTable(long double top, long double bottom, long double water);

// The depth of the top of layer `row` of D: the bottom of the layer above, 0 for the first.
long double LayerTopDepth(TProgramData& project, int row);

// Effective unit weights at the top and bottom of a layer that does not cross the water
// table, from its total unit weights: unchanged above it, less the unit weight of water
// below it.
std::array<long double, 2> EffectiveFromTotal(const std::array<long double, 2>& total, WaterTablePosition position,
                                              long double waterUnitWeight);

// Why total unit weights cannot be turned into buoyant ones: empty when every total unit
// weight that lies below the water table is greater than the unit weight of water, else a
// message naming the layer, the place and the value ("The total unit weight at the bottom
// of layer 2 (50 lbs/ft^3) is not greater than the unit weight of water (62.4 lbs/ft^3).
// Enter total unit weights."). `total` holds the layer's weights at its top and bottom.
std::string TotalUnitWeightProblem(int layerNumber, const std::array<long double, 2>& total, WaterTablePosition position,
                                   int unitSystem);

// Splits layer `row` of D at `depth` (strictly inside it) into two layers: the upper from
// the layer's top to `depth`, the lower from `depth` to the layer's bottom. Both keep the
// soil type, the limits and the factors; every value of the layer's data at `depth` is
// interpolated linearly between its top and bottom values (blow counts rounded to whole
// counts), so that the soil the analysis sees is unchanged. The lower layer is inserted as
// row + 1. Returns false, changing nothing, when D holds its most layers already or the
// depth is not inside the layer.
bool SplitLayer(TProgramData& project, int row, long double depth);

// Treats the unit weights of layer `row` as total unit weights and replaces them by
// effective ones for the project's water table: a layer across the water table is split
// at it (the part above keeps its total weights, the part below gets buoyant ones).
// Returns an empty text when done, else the reason nothing was changed (no water table,
// too many layers to split, a total weight below the water table that is not greater than
// the unit weight of water).
std::string ApplyEffectiveUnitWeights(TProgramData& project, int row);

}  // namespace vantu
