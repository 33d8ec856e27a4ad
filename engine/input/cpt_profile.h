// The points of the CPT file, in the order read, and the search for the interval that
// holds a depth.
#pragma once

#include <cstddef>
#include <vector>

#include "input/depth_reach.h"

namespace vantu {

struct CptPoint {
    double depth = 0;
    double qc = 0;
};

class CptProfile {
public:
    void add(const CptPoint& point);
    const std::vector<CptPoint>& points() const { return points_; }
    bool empty() const { return points_.empty(); }

    // The first point after the first one whose depth is at or below z (the number of
    // points when there is none), found as a walk down from the second point would.
    std::size_t firstReaching(double z) const;

private:
    std::vector<CptPoint> points_;
    DepthReach reach_;  // of the points from the second on
};

}  // namespace vantu
