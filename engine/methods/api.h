// API RP-2A: the alpha rule on the strength ratio in clay, K x stress x tan(phi - 5)
// with a limit table in sand, and the entered Nq with a limit table at the tip. The tip
// rules serve the Revised Lambda method too.
#pragma once

#include "methods/capacity_types.h"

namespace vantu::api {

// The alpha rule on psi = Su / effective stress.
double alpha(double su, double stressBottom);

void sideFriction(const CapacityContext& ctx, MethodData& api);

// Replaces, in the shared segment data, a sand segment's maximum unit friction of
// exactly 9999 by the limit of its friction angle (methods later in the pass see it).
void applyFrictionLimitTable(const CapacityContext& ctx, std::vector<Segment>& segments);

Pair sandEndBearing(const CapacityContext& ctx, size_t k);

double frictionLimit(bool english, double phi);
double bearingLimit(bool english, double phi);

}  // namespace vantu::api
