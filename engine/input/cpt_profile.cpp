#include "input/cpt_profile.h"

#include <algorithm>
#include <cmath>

namespace vantu {

void CptProfile::add(const CptPoint& point) {
    // The deepest depth so far, from the second point on; a depth that is not a
    // number reaches nothing.
    double deepest = point.depth;
    if (points_.size() >= 2 && !std::isnan(reach_.back()) && !(point.depth > reach_.back())) deepest = reach_.back();
    reach_.push_back(deepest);
    points_.push_back(point);
}

std::size_t CptProfile::firstReaching(double z) const {
    if (points_.size() < 2) return points_.size();
    const auto it = std::partition_point(reach_.begin() + 1, reach_.end(), [z](double deepest) { return !(z <= deepest); });
    return static_cast<std::size_t>(it - reach_.begin());
}

}  // namespace vantu
