// The capacity table of one method in the report, and its columns, which the plot
// file shares.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "report/capacity_result.h"
#include "input/input_model.h"
#include "report/report.h"

namespace vantu {

// The capacity columns of penetration step i (0-based), in the report and the plot
// file alike: penetration (F7.2), total skin friction (F8.1), end bearing or self
// weight (F8.1) and ultimate capacity (F9.1), each after its gap of blanks; `mark`
// stands in the first column of the last gap.
void appendCapacityColumns(std::string& row, const CapacityResult& result, size_t i, const std::array<int, 4>& gaps,
                           char mark = ' ');

void writeCapacityTable(Lines& report, const CapacityResult& result, const std::vector<int>& printedSteps,
                        bool tension, const UnitLabels& labels);

}  // namespace vantu
