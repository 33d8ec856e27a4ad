// The load-transfer sections of the report and of the plot data file.
#pragma once

#include <vector>

#include "input/input_model.h"
#include "report/report.h"
#include "loadtransfer/load_settlement.h"
#include "loadtransfer/verification_curves.h"

namespace vantu {

void writeLoadTransferBanners(Lines& report);

// The t-z block: heading and one curve per node at or below the ground line, to the
// report and (with the curve count first) to the plot file.
void writeTzCurves(Lines& report, Lines& plot, const std::vector<TzNode>& nodes, bool english,
                   const UnitLabels& labels);

void writeQwCurve(Lines& report, const Curve10& qw, bool english, const UnitLabels& labels);

// Load distribution rows (plot file) and the load-settlement table (report and plot).
void writeLoadSettlement(Lines& report, Lines& plot, const LoadSettlement& result, bool english,
                         const UnitLabels& labels);

void writeVerificationCurves(Lines& report, Lines& plot, const std::vector<VerificationCurve>& curves,
                             bool english, const UnitLabels& labels);

}  // namespace vantu
