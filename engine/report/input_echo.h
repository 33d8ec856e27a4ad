// The input echo of the report: the project as the engine understood it.
#pragma once

#include "input/input_model.h"
#include "report/report.h"

namespace vantu {

void writeInputEcho(Lines& report, const ProjectInput& project, const UnitLabels& labels);

// The cross-section area that the echo shows for area option 0, in in2 or m2.
double sectionAreaForEcho(const ProjectInput& project);

}  // namespace vantu
