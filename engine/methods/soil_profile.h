// The soil column that every method reads: effective vertical stress, friction angles
// of sands given by blow count, the critical depth and the stress limited there, and
// the first segment's strength when only a cone resistance was given.
#pragma once

#include <vector>

#include "methods/capacity_types.h"

namespace vantu {

// Fills in the friction angle of sand segments given only by blow count and the
// strength of a first segment given only by cone resistance (in place), and returns
// the stress profile.
SoilColumn buildSoilColumn(const ProjectInput& project, std::vector<Segment>& segments);

// Effective stress at depth z inside the segment that contains it.
double stressAtDepth(const ProjectInput& project, const std::vector<Segment>& segments, const SoilColumn& soil,
                     double z);

}  // namespace vantu
