// The project's CPT file (.cpt) beside the project file: line 1 holds the unit system
// and the number of points, then one line per point with the depth and the cone
// resistance in exponent form.
#pragma once

#include <string>
#include <vector>

#include "project/program_data.h"
#include "input/list_reader.h"

namespace vantu {

// The project file name with the extension ".cpt" (replacing the extension of the file
// name, or appended when it has none).
std::string CptFilePath(const std::string& projectFileName);

// The file's text for the project's CPT curve (CR LF line ends). A value that is not a
// finite number throws std::domain_error.
std::string CptFileText(const TProgramData& project);

// Reads the points of a CPT file by the engine's rules. The unit system on line 1 is read
// and not used: the points are in the project's units, as the engine takes them. Input
// errors are ItemError (see input_messages.h for the front end's wording).
std::vector<CptSample> ReadCptFile(ListReader& in);

}  // namespace vantu
