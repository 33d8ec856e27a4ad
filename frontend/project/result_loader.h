// Reads the plot data file of a run (.vt6p) into the result graphs of the main window
// and keeps the load-transfer method's depth profile for the driveability export.
#pragma once

#include <string>

#include "components/messages.h"
#include "project/program_data.h"
#include "project/result_graphs.h"

namespace vantu {

// Shown after a run whose plot data file cannot be read.
inline constexpr const char* kRunErrorMessage = "An error occurred in running the main program.";
// Shown after a run whose load-transfer method is not among the selected capacity methods.
inline constexpr const char* kNoSettlementCurveMessage =
    "The method for the load-settlement analysis is not among the selected capacity methods:"
    "\rthe combined plot and the GRLWeap data file hold no capacity values.";

// Reads the whole file into new graphs and replaces `graphs` and the project's result
// data (ResultPointCount, the driveability points, a Perimeter still at zero) only when
// everything was read. Returns true then.
//
// An input error (missing file, a missing or malformed item, a file that does not fit the
// project: results in another unit system, another number of capacity curves than
// selected methods, counts beyond the engine's limits) leaves graphs and project as they
// were and returns false; after a run (`afterRun`) it shows kRunErrorMessage followed by
// the reader's detail on the next lines. Other errors propagate.
//
// When the load-transfer method of the run is not among the selected capacity methods no
// curve is the settlement curve: the combined plot gets its three curves without points
// (and no layer marks), the driveability points stay empty, the result is still true, and
// after a run kNoSettlementCurveMessage is shown.
bool LoadResults(const std::string& plotPath, bool afterRun, TProgramData& project, ResultGraphs& graphs,
                 Messages& messages);

}  // namespace vantu
