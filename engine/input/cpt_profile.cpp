#include "input/cpt_profile.h"

namespace vantu {

void CptProfile::add(const CptPoint& point) {
    // The interval search starts at the second point.
    if (!points_.empty()) reach_.add(point.depth);
    points_.push_back(point);
}

std::size_t CptProfile::firstReaching(double z) const { return points_.empty() ? 0 : reach_.firstReaching(z) + 1; }

}  // namespace vantu
