// Many projects in one call: each runs in a child process of its own, at most `jobs` at
// a time, so that a crash or a failure of one never touches the others; what a child
// found comes back through a pipe.
#pragma once

#include <string>
#include <vector>

#include "project_run.h"

namespace vantu::app {

struct BatchOutcome {
    ProjectOutcome outcome;
    std::string messages;  // what the run said on its console (and how a child ended abnormally)
};

// Runs the projects and returns their outcomes in the order given. With `progress`,
// a line on standard output counts the finished projects as they end.
std::vector<BatchOutcome> runBatch(const std::vector<ProjectFiles>& projects, int jobs, PlotWriter plots,
                                   bool progress);

// The number of processors this process may run on (at least 1).
int availableProcessors();

// How a child hands its outcome to the parent, as lines of text (for the tests too).
std::string encodeOutcome(const BatchOutcome& outcome);
// False when the text is incomplete (the child ended before it had written all).
bool decodeOutcome(const std::string& text, BatchOutcome& outcome);

}  // namespace vantu::app
