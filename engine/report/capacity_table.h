// The capacity table of one method in the report.
#pragma once

#include <vector>

#include "report/capacity_result.h"
#include "input/input_model.h"
#include "report/report.h"

namespace vantu {

void writeCapacityTable(Lines& report, const CapacityResult& result, const std::vector<int>& printedSteps,
                        bool tension, const UnitLabels& labels);

}  // namespace vantu
