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

// Why `depth` cannot be the bottom of layer `row` of D (the bottoms increase down the
// table; a layer below with 0 there has no depth yet), or an empty text when it can.
std::string LayerDepthRefusal(TProgramData& project, int row, long double depth);

}  // namespace vantu
