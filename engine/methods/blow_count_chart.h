// Friction angle of a sand from its SPT blow count and the effective overburden.
#pragma once

namespace vantu {

// Blow count N, effective vertical stress in psi; returns degrees.
double frictionAngleFromBlowCount(double n, double stressPsi);

}  // namespace vantu
