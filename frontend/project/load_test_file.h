// The load-test file beside the project file: PROJECT.vt6l for PROJECT.vt6d. The project
// file keeps its layout, so that every version of the program reads it; the static load
// test of the pile lives here.
//
// The file, CR LF line ends, "." as the decimal separator, items separated by blanks:
//   line 1  VANTU load test
//   line 2  the unit system (1 English: kips and in, 2 S.I.: kN and mm), the number of
//           points n (at least 1) and the number of points marked for the Chin-Kondner
//           fit m (0: none marked, the fit takes the last half)
//   n lines the load and the settlement of the pile head of each point, in the order
//           they were measured
//   1 line  (only when m > 0) the numbers of the m marked points, counting from 1
// Further lines are ignored. No file means no load test.
#pragma once

#include <string>

#include "project/load_test.h"

namespace vantu {

inline constexpr const char* kLoadTestHeading = "VANTU load test";

// The project file name with the extension ".vt6l".
std::string LoadTestFilePath(const std::string& projectFileName);

// The file's text: values in the shortest form that reads back as the same value.
std::string LoadTestFileText(const LoadTest& test);

class TWordReader;
// The load test of the file's words, converted into unit system `unitSystem`; `path`
// names the file in messages. A wrong item throws EInputError with its line and item.
LoadTest ReadLoadTest(TWordReader& in, const std::string& path, int unitSystem);

// A load test from the file at `path`: a load-test file (".vt6l") as above, anything
// else as a CSV file with the import's defaults (project/load_test_csv.h). EInputError
// naming the file and line when it cannot be read.
LoadTest ReadLoadTestFromFile(const std::string& path, int unitSystem);

}  // namespace vantu
