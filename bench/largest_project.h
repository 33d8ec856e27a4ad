// The largest project the engine accepts, in every dimension: 500 segments, 40 layers
// (80 soil points), all nine methods with the offshore methods switched on, 1000 CPT
// points, 100 verification depths and 100 area rows.
#pragma once

#include <string>

namespace vantu::bench {

// Writes PATH.vt6d and PATH.cpt (PATH without extension).
void writeLargestProject(const std::string& path);

}  // namespace vantu::bench
