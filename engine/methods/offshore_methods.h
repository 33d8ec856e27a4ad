// The offshore methods' side friction: ICP/MTD (index 6), Fugro 2004 (7) and UWA (8) in
// sand with the ICP clay rule shared by the three, and NGI (5) in sand and clay.
#pragma once

#include "methods/capacity_types.h"

namespace vantu::offshore {

// Fills the outside and inside pairs of the method (indices 5 to 8). Returns the
// number of clay segments with a negative plasticity index (one report line each).
int sideFriction(int methodIndex, const CapacityContext& ctx, MethodData& method);

// The shared clay rule's interface friction angle from the plasticity index.
double clayInterfaceAngle(double plasticityIndex);

// The ratio of pile diameter to the 36 mm cone.
double diameterRatio(const CapacityContext& ctx);

}  // namespace vantu::offshore
