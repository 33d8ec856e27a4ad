// A load test imported from a CSV file: one point a line, the load and the settlement in
// two of its columns. By default the first column is the load in the project's force
// unit (kips or kN) and the second the settlement in in or mm; other columns are chosen
// by their header name or their position, and other units by name. A header line is
// optional: a first line whose chosen columns are not both numbers is taken as the
// header (and is needed when a column is chosen by name). Blank lines are skipped.
#pragma once

#include <string>
#include <vector>

#include "project/load_test.h"

namespace vantu {

// A column by its header name (compared without case and surrounding blanks) when
// `name` is given, else by its position (1 is the first).
struct CsvColumnChoice {
    std::string name;
    int position = 1;
};

struct LoadTestCsvOptions {
    CsvColumnChoice load{"", 1};
    CsvColumnChoice settlement{"", 2};
    std::string loadUnit;        // "kips", "kN", "lb", "N", "MN", "tons", "t"; empty: the project's
    std::string settlementUnit;  // "in", "mm", "cm", "m", "ft"; empty: the project's (in or mm)
    char separator = ',';
};

// The unit names the import takes, for a dialog's lists.
std::vector<std::string> LoadTestLoadUnits();
std::vector<std::string> LoadTestSettlementUnits();

// The load test in the CSV text, in unit system `unitSystem`; `fileName` names the file
// in messages. A line that is not a point, an unknown unit or column, or a file without
// points throws EInputError naming the file and the line with the reason.
LoadTest ReadLoadTestCsv(const std::string& text, const std::string& fileName, const LoadTestCsvOptions& options,
                         int unitSystem);
LoadTest ReadLoadTestCsvFile(const std::string& path, const LoadTestCsvOptions& options, int unitSystem);

}  // namespace vantu
