// The project's lists of numbers taken and given whole, for code that edits a project
// without the table windows (the Python module): the depths of the verification t-z
// curves, the cross-section area table and the CPT curve. Each is set under the rules
// of its editor: the table's row limits (the capacities of the analysis), values of 0 or
// more, and depths that do not decrease down the table where the analysis walks down it
// (the cross-section table and the CPT curve).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "project/program_data.h"

namespace vantu {

using DepthValue = std::pair<long double, long double>;

std::vector<long double> VerificationDepths(TProgramData& project);
std::vector<DepthValue> AreaTable(TProgramData& project);  // distance from pile head (L2), area (L^2)
std::vector<DepthValue> CptCurve(const TProgramData& project);  // depth (L2), Qc (ksf or kPa)

// Each replaces the list and returns an empty text, or returns why it refuses the
// list (naming the row and value) and leaves the project as it was.
std::string SetVerificationDepths(TProgramData& project, const std::vector<long double>& depths);
std::string SetAreaTable(TProgramData& project, const std::vector<DepthValue>& rows);
std::string SetCptCurve(TProgramData& project, const std::vector<DepthValue>& points);

}  // namespace vantu
