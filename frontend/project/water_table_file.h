// The water-table file beside the project file: PROJECT.vt6w for PROJECT.vt6d. The project
// file keeps its layout, so that every version of the program reads it; the water table,
// which the analysis does not take (the unit weights are effective already), lives here.
//
// The file, CR LF line ends, "." as the decimal separator:
//   line 1  VANTU water table
//   line 2  the unit system (1 English, 2 S.I.) and the depth of the water table below the
//           ground surface (ft or m), not negative
// Further items and lines are ignored. No file means no water table.
#pragma once

#include <string>

#include "project/program_data.h"

namespace vantu {

inline constexpr const char* kWaterTableHeading = "VANTU water table";

// The project file name with the extension ".vt6w" (replacing the extension of the file
// name, or appended when it has none).
std::string WaterTableFilePath(const std::string& projectFileName);

// The file's text for the project's water table (which must be set): the depth in the
// shortest form that reads back as the same value.
std::string WaterTableFileText(const TProgramData& project);

// Reads the water table of the file at `path` into the project (converted into the
// project's unit system). A missing file leaves the project without a water table. A file
// that cannot be read or holds something else throws EInputError naming the file, and for
// a wrong item its line and item ("Error on Line 2 Item 2" and the reason); the project
// then has no water table.
void ReadWaterTableFile(const std::string& path, TProgramData& project);
// The same from the file's words (`path` names it in messages).
class TWordReader;
void ReadWaterTable(TWordReader& in, const std::string& path, TProgramData& project);

}  // namespace vantu
