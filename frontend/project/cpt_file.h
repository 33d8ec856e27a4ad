// The project's CPT file (.cpt) beside the project file: line 1 holds the unit system
// and the number of points, then one line per point with the depth and the cone
// resistance in exponent form. The engine reads the cone resistance as a stress in
// lb/ft^2 (English) or kPa (S.I.), as it reads the layers' Qc; the CPT curve of the
// project holds it in ksf or kPa, as the CPT dialog reads and shows it.
#pragma once

#include <string>
#include <vector>

#include "project/program_data.h"
#include "input/list_reader.h"

namespace vantu {

// The project file name with the extension ".cpt" (replacing the extension of the file
// name, or appended when it has none).
std::string CptFilePath(const std::string& projectFileName);

// The file's cone resistance for one of the curve: x 1000 in English units (ksf to
// lb/ft^2), unchanged in S.I. (kPa).
long double CptFileStressFactor(int unitSystem);

// The file's text for the project's CPT curve (CR LF line ends), the cone resistance
// written in the file's unit. A value that is not a finite number throws
// std::domain_error.
std::string CptFileText(const TProgramData& project);

// Reads the points of a CPT file by the engine's rules, into the curve's units (cone
// resistance in ksf for `unitSystem` 1, kPa for 2). The unit system on line 1 is read and
// not used: the points are in the project's units, as the engine takes them. Input errors
// are ItemError (see input_messages.h for the front end's wording).
std::vector<CptSample> ReadCptFile(ListReader& in, int unitSystem);

}  // namespace vantu
