// FHWA method: Nordlund side friction and Thurman end bearing in sand, Tomlinson
// adhesion in clay.
#pragma once

#include "methods/capacity_types.h"

namespace vantu::fhwa {

// The adhesion case, chosen once per run at the first clay segment below the first.
enum AdhesionCase { kNotChosen = 0, kSandOverStiffClay = 1, kSoftOverStiffClay = 2, kStiffClay = 3 };

// Unit side friction pairs, outside and inside, of every segment; reads the plug state
// that the previous accumulation left for this method.
void sideFriction(const CapacityContext& ctx, MethodData& fhwa, AdhesionCase& adhesionCase);

// Unit end bearing of a sand segment.
Pair sandEndBearing(const CapacityContext& ctx, size_t k);

// The charts, for the tests.
double adhesionFactor(AdhesionCase c, double suKsf, double lengthOverDiameter);
double deltaOverPhi(int pileType, double volume);
double correctionFactor(double phi, double deltaOverPhi);
double kDelta(double phi, double volume, double omega);
double alphaT(double phi, double depthRatio);
double bearingFactorNq(double phi);
double limitingBearingKsf(double phi);

}  // namespace vantu::fhwa
