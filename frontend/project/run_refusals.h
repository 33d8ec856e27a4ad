// The entries of a project that the analysis refuses to read, found before the engine is
// called, so that the user is told once which field to change and where it is.
#pragma once

#include <string>

#include "project/program_data.h"

namespace vantu {

// The first entry that the engine would refuse (a section that cannot exist, lengths out
// of order, layers whose bottoms do not increase), as a message that names the field,
// its allowed range and the dialog that holds it; empty when the project can be run.
std::string RunRefusal(TProgramData& project);

}  // namespace vantu
