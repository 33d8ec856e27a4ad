// The points of the CPT file, in the order read, and the search for the interval that
// holds a depth.
#pragma once

#include <cstddef>
#include <vector>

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
    // points when there is none): a binary search over the deepest depth reached so
    // far, which finds what a walk from the top would, in whatever order the points
    // were given.
    std::size_t firstReaching(double z) const;

private:
    std::vector<CptPoint> points_;
    std::vector<double> reach_;  // reach_[i]: the deepest of points 1 .. i (reach_[0] unused)
};

}  // namespace vantu
