#include "input/depth_reach.h"

#include <algorithm>
#include <cmath>

namespace vantu {

void DepthReach::add(double depth) {
    // A depth that is not a number reaches nothing.
    double deepest = depth;
    if (!reach_.empty() && !std::isnan(reach_.back()) && !(depth > reach_.back())) deepest = reach_.back();
    reach_.push_back(deepest);
}

std::size_t DepthReach::firstReaching(double z) const {
    const auto it = std::partition_point(reach_.begin(), reach_.end(), [z](double deepest) { return !(z <= deepest); });
    return static_cast<std::size_t>(it - reach_.begin());
}

}  // namespace vantu
