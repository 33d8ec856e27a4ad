// The accumulation that every method ends in: side friction integrated along the
// penetration points, unit end bearing by the method's tip rule, the tip capacity with
// the plug check of open piles, and the pile's weight under tension.
#pragma once

#include "methods/capacity_types.h"
#include "methods/method_states.h"

namespace vantu {

void runCapacityChain(int methodIndex, const CapacityContext& ctx, MethodData& data, MethodStates& states);

// A per-segment pair read at depth z: linear within the segment whose bottom is the
// first at or below z (so a segment boundary gives the bottom value of the segment
// above, the ground the top value of the first segment); below the last segment its
// bottom value holds.
double pairAt(const std::vector<Pair>& pairs, const std::vector<Segment>& segments, double z);

}  // namespace vantu
