// Unit end bearing of a segment by the method's tip rule.
#pragma once

#include "methods/capacity_types.h"

namespace vantu {

Pair unitEndBearing(int methodIndex, const CapacityContext& ctx, size_t k);

}  // namespace vantu
