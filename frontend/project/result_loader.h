// Reads the plot data file of a run (.vt6p) into the result graphs of the main window
// and keeps the load-transfer method's depth profile for the driveability export.
#pragma once

#include <string>
#include <vector>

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

// The parts of a plot data file, in file order. The engine ends the file early when a
// part cannot be computed: after a check that stops the run the file is empty; without
// the load-transfer method's capacities it ends after the capacity curves; without an
// axial rigidity (modulus of elasticity times area) it ends after the t-z curves.
enum class ResultPart { CapacityCurves, TzCurves, LoadSettlement, ExtraTzCurves };

// What a reading of the plot file found.
struct ResultsLoad {
    // The file was taken: its parts are in the graphs (possibly none of them).
    bool accepted = false;
    // Why a damaged file was refused ("Error on Line L ..." with the file and line).
    std::string error;
    // The parts the file does not hold, each once, in file order.
    std::vector<ResultPart> missing;
    // Values the engine could not fit in their fields (asterisks), each named with its
    // line: "line 14: the ultimate capacity of FHWA at 12.00 ft".
    std::vector<std::string> unreadable;
    // The load-transfer method of the run is among the capacity curves: its index.
    bool hasSettlementCurve = false;
    int settlementCurve = -1;
    bool holds(ResultPart part) const;
};

// Reads the file into new graphs. A file the engine wrote, complete or ended early, is
// accepted: `graphs` and the project's result data (ResultPointCount, the driveability
// points, a Perimeter still at zero) are replaced by what it holds, and the graphs of
// the parts it lacks are left without curves. A missing or damaged file (an item that is
// no number, a file that ends inside a part, results that do not fit the project: another
// unit system, another number of capacity curves than selected methods, counts beyond
// the engine's limits) is refused and changes nothing.
ResultsLoad ReadResults(const std::string& plotPath, TProgramData& project, ResultGraphs& graphs);

// One text for the user on an accepted file: what was not computed and why, the values
// too wide for their fields, and a settlement method among no capacity curves; empty
// when the file holds everything. `stopReason` explains an empty file when the caller
// knows why the run stopped (else the text points to the output file).
std::string resultsNote(const ResultsLoad& load, const TProgramData& project, const std::string& stopReason = {});

// Reads as ReadResults does and returns whether the file was accepted. After a run
// (`afterRun`) one information box says what went wrong: kRunErrorMessage with the
// reader's detail for a refused file, else the resultsNote when it is not empty.
bool LoadResults(const std::string& plotPath, bool afterRun, TProgramData& project, ResultGraphs& graphs,
                 Messages& messages);

// The method codes of the capacity curves of the project, in the plot file's order:
// user-specified, FHWA, USACE, Revised Lambda, API RP-2A, then (offshore edition only)
// NGI, ICP/MTD, Fugro and UWA, each when selected.
std::vector<int> capacityCurveMethods(const TProgramData& project);

// Whether a result graph has something to draw: a curve with at least two points.
bool graphHasData(const TGraphPlot& graph);

}  // namespace vantu
