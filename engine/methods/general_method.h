// The general method: capacities from the unit skin friction and unit end bearing that
// the user gives per layer.
#pragma once

#include "methods/capacity_types.h"

namespace vantu::general {

// True when some segment carries a user unit value.
bool hasUserValues(const std::vector<Segment>& segments);

// Side friction and tip per penetration point into `data` (skin, tip, unitFriction).
void capacities(const CapacityContext& ctx, MethodData& data);

}  // namespace vantu::general
