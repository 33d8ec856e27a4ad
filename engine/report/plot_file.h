// The plot data file: its header record and the capacity blocks of the methods.
#pragma once

#include <ostream>
#include <vector>

#include "report/capacity_result.h"
#include "input/input_model.h"

namespace vantu {

// The method codes whose blocks the plot file holds, in file order: selected methods
// among user-specified, FHWA, USACE, Revised Lambda and API RP-2A, then NGI, ICP/MTD,
// Fugro and UWA when the offshore methods are switched on.
std::vector<int> plotMethodOrder(const ProjectInput& project);

void writePlotHeader(std::ostream& plot, int methods, int rows, int unitSystem, int loadTransferMethod);
void writePlotBlock(std::ostream& plot, const CapacityResult& result, const std::vector<int>& printedSteps);

}  // namespace vantu
