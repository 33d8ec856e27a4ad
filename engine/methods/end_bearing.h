// Unit end bearing of every segment by the method's tip rule: 9 x Su in clay, the
// method's own rule in sand.
#pragma once

#include <vector>

#include "methods/capacity_types.h"
#include "methods/method_states.h"

namespace vantu {

std::vector<Pair> unitEndBearings(int methodIndex, const CapacityContext& ctx, MethodStates& states);

}  // namespace vantu
