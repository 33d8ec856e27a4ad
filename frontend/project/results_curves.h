// What the graphs take from the results data of a run (the engine's JSON, kept in
// memory after a run): the capacities at every penetration step the engine computed,
// where the plot data file holds only the printed ones, and why a run stopped.
#pragma once

#include <string>

#include "project/program_data.h"
#include "project/result_graphs.h"
#include "project/results_data.h"

namespace vantu {

// Why the engine stopped the run at a check, in words for the user; empty when the data
// say nothing of a stop (or there are no data).
std::string runStopReason(const ResultsData& data);

// Gives each capacity curve (and the combined plot's curves of the load-transfer
// method) a point per computed penetration step from the results data, in place of the
// printed steps of the plot file. The graphs must hold the capacity curves of the same
// run, read from its plot file (ReadResults); a curve whose method the data lack, or data
// that do not fit the graphs (another unit system, no capacity table), leave the graphs as
// they are. Returns true when the curves were replaced.
bool applyEveryCapacityStep(const ResultsData& data, const TProgramData& project, ResultGraphs& graphs);

// Gives the load-settlement graph the results data's curve between the nine levels of the
// plot file (65 points from the origin on), so that the settlement at a service load can
// be read off it. The graph must hold the load-settlement curve of the same run; data
// without the curve or of another unit system leave it as it is. Returns true when the
// curve was replaced.
bool applyLoadSettlementCurve(const ResultsData& data, const TProgramData& project, ResultGraphs& graphs);

}  // namespace vantu
