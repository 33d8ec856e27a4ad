// Unit end bearing of the offshore methods from the cone resistance: NGI (index 5),
// ICP/MTD (6), Fugro (7) and UWA (8), in sand and clay.
#pragma once

#include "methods/capacity_types.h"

namespace vantu::offshore {

Pair endBearing(int methodIndex, const CapacityContext& ctx, size_t k);

}  // namespace vantu::offshore
