// Revised Lambda method: the total side friction at each penetration from the mean
// effective stress and the mean strength over the embedded length, with lambda from a
// pile-soil stiffness parameter; the tip follows the API rules.
#pragma once

#include "methods/capacity_types.h"

namespace vantu::lambda {

// Fills the method's cumulative side friction and unit friction per penetration point.
void sideFriction(const CapacityContext& ctx, MethodData& lambda);

// lambda from the stiffness parameter and the ratio c-m / sigma-m: 0 for a stiffness
// of exactly 0 (no strength), otherwise at least 0.14.
double lambdaFactor(double stiffness, double strengthOverStress);

}  // namespace vantu::lambda
