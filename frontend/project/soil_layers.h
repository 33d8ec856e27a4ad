// What the graphs draw of the project's soil table: each layer's soil type and bottom
// depth, and the pile and layers of the soil-pile profile.
#pragma once

#include <vector>

#include "graphs/soil_layer_marks.h"
#include "graphs/soil_pile_profile.h"
#include "project/program_data.h"

namespace vantu {

// The rows of the soil table D in order: soil type and bottom depth (L2).
std::vector<SoilLayer> soilLayers(TProgramData& project);

// The pile and soil data of the profile view, in the project's units.
ProfileInput profileInput(TProgramData& project);

}  // namespace vantu
