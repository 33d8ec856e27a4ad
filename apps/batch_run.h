// Many projects in one call: each runs in a child process of its own, at most `jobs` at
// a time, so that a crash or a failure of one never touches the others; what a child
// found comes back through a pipe.
#pragma once

#include <string>
#include <vector>

#include "batch_protocol.h"
#include "project_run.h"

namespace vantu::app {

// Runs the projects and returns their outcomes in the order given. With `progress`,
// a line on standard output counts the finished projects as they end.
std::vector<BatchOutcome> runBatch(const std::vector<ProjectFiles>& projects, int jobs, PlotWriter plots,
                                   bool progress);

// The number of processors this process may run on (at least 1).
int availableProcessors();

}  // namespace vantu::app
