// Edits of one soil layer that the soil layer dialogs make: a change of soil type that
// carries over what both layouts share, and the choice between friction angles and
// blow counts on a sand layer.
#pragma once

#include <string>

#include "project/program_data.h"

namespace vantu {

namespace soil {
enum Type { kSand = 1, kClay = 2 };
}

// Sets layer `row` of D to `soilType`. The layer gets a fresh data table of the new
// layout; the effective unit weights and the user-specified unit skin friction and end
// bearing at top and bottom are carried over. Nothing happens when the type is already
// the layer's.
void ChangeLayerSoilType(TProgramData& project, int row, int soilType);

// A sand layer's data keeps either its friction angles (the blow counts become 0) or its
// blow counts (the friction angles become 0).
void KeepFrictionEntry(TGridTable& sandData, bool blowCounts);

// Whether a sand layer's data were entered as blow counts (either count non-zero).
bool EnteredAsBlowCounts(TGridTable& sandData);

// Puts a new layer before layer `row` of D (at the end when `row` is the number of
// layers), as "Insert Layer" and "Add Layer" do: a sand layer with depth 0 (no depth yet),
// no limits and both factors 1, the layers below keeping all their values. Returns why
// it cannot (the project holds the most layers the analysis takes), or an empty text.
std::string InsertLayer(TProgramData& project, int row);

// Removes layer `row` of D, as "Delete Layer" does; the layers below move up.
void DeleteLayer(TProgramData& project, int row);

// Why `depth` cannot be the bottom of layer `row` of D (the bottoms increase down the
// table; a layer below with 0 there has no depth yet), or an empty text when it can.
std::string LayerDepthRefusal(TProgramData& project, int row, long double depth);

}  // namespace vantu
