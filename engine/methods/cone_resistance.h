// The cone resistance that the offshore methods read at a segment: the entered value,
// else the CPT profile at the depth, else 2.8 x pa x the blow-count column (N in sand,
// the yield stress ratio in clay). ksf in English, kPa in S.I.
#pragma once

#include "methods/capacity_types.h"

namespace vantu {

// Atmospheric pressure of the side-friction rules and of the end-bearing rules.
double sideFrictionPa(bool english);
double endBearingPa(bool english);

// qc of segment k read at depth z (the CPT profile, when there is one, is read there),
// with `pa` for the blow-count fallback.
double coneResistance(const CapacityContext& ctx, size_t k, double z, double pa);

// The pair of cone resistances that bear on the wall of an open pile at the ends of
// segment k: the segment's own at its top, that of the segment below at its bottom (the
// last segment's own at the bottom of the profile).
Pair coneResistancePair(const CapacityContext& ctx, size_t k);

// The pair of cone resistances of segment k's unit end bearing: the segment's own at
// both ends (its entered value, or the CPT profile read at its top and bottom depths,
// or its blow-count column), so that the segment's soil rule meets its own qc.
Pair ownConeResistancePair(const CapacityContext& ctx, size_t k);

}  // namespace vantu
