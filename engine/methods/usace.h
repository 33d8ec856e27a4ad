// Army Corps (USACE) method: adhesion falling with the undrained strength in clay,
// K x limited stress x tan(delta) in sand, and a bearing-factor tip limited below a
// critical depth that depends on density.
#pragma once

#include "methods/capacity_types.h"

namespace vantu::usace {

// What the method keeps for the rest of the run once set, and the critical depth its
// own pass finds under option 1.
struct State {
    double criticalDepth = 0;   // option 1: bottom of the first sand segment over 3.5 ksf; 0 if none
    double mediumLimit = 0;     // stress limit of medium sand, fixed once
    bool mediumFixed = false;
    double denseLimit = 0;      // stress limit of dense sand, fixed once
    bool denseFixed = false;
};

void sideFriction(const CapacityContext& ctx, MethodData& usace, State& state);

// Unit end bearing of every segment (sand and clay), in depth order: the limiting
// stress runs down the profile.
std::vector<Pair> endBearing(const CapacityContext& ctx, State& state);

double adhesionFactor(bool english, double su);
double wallFrictionAngle(int pileType, double phi);
double bearingFactorNq(double phi);

}  // namespace vantu::usace
