// The deepest depth reached so far along a list of depths, by which a binary search
// finds the first entry at or below a depth: the entry a walk down the list finds, in
// whatever order the depths come.
#pragma once

#include <cstddef>
#include <vector>

namespace vantu {

class DepthReach {
public:
    void add(double depth);
    std::size_t size() const { return reach_.size(); }
    // The first entry whose depth is at or below z; size() when there is none.
    std::size_t firstReaching(double z) const;

private:
    std::vector<double> reach_;  // reach_[i]: the deepest of entries 0 .. i
};

}  // namespace vantu
