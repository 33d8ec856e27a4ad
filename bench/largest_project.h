// The largest project the engine accepts: 500 segments, 40 layers, every onshore
// method, 100 verification depths, 100 area rows and 1000 CPT points.
#pragma once

#include <string>

namespace vantu::bench {

// Writes PATH.vt6d and PATH.cpt (PATH without extension).
void writeLargestProject(const std::string& path);

}  // namespace vantu::bench
