// The driveability input file for the wave-equation program (.gwi), written after every
// run whose results were loaded: the pile's section, and per result depth of the
// load-transfer method's curve its unit skin friction and tip resistance; every other
// record is a fixed default.
#pragma once

#include <string>

#include "project/program_data.h"

namespace vantu {

// The project file name with the extension ".gwi" (replacing the last extension of the
// file name, or appended when it has none).
std::string DriveabilityFilePath(const std::string& projectFileName);

// The file's text for the project as it stands (CR LF line ends). Writes the depth lines
// of the driveability points, at most ResultPointCount of them.
std::string DriveabilityFileText(const TProgramData& project);

// Sets Perimeter to OuterDiameter x 3.1416 for a circular pile, writes the file named
// after FileName with ".gwi" (replacing an old one only once the new one is complete)
// and stores its name as DriveabilityFileName. Failures to write throw
// std::runtime_error and leave the old file.
void WriteDriveabilityFile(TProgramData& project);

}  // namespace vantu
