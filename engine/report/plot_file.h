// The plot data file: its header record and the capacity blocks of the methods.
#pragma once

#include <vector>

#include "input/input_model.h"
#include "report/capacity_result.h"
#include "report/report.h"

namespace vantu {

// The method codes whose blocks the plot file holds, in file order: selected methods
// among user-specified, FHWA, USACE, Revised Lambda and API RP-2A, then NGI, ICP/MTD,
// Fugro and UWA when the offshore methods are switched on.
std::vector<int> plotMethodOrder(const ProjectInput& project);

void writePlotHeader(Lines& plot, int methods, int rows, int unitSystem, int loadTransferMethod);
void writePlotBlock(Lines& plot, const CapacityResult& result, const std::vector<int>& printedSteps);

}  // namespace vantu
