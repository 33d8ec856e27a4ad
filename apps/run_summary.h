// The short summary that vantu-run prints after a run: each method's capacity at the
// last penetration, read back from the plot data file.
#pragma once

#include <string>

namespace vantu::app {

// Throws vantu::InputError when the project or the plot file cannot be read.
std::string capacitySummary(const std::string& projectPath, const std::string& plotPath);

}  // namespace vantu::app
