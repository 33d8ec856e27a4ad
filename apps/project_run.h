// One project analysed in this process with the engine's run driver (the same code as
// the engine library's entry point, without the names file): report and plot file, and
// the results data and pictures that were asked for.
#pragma once

#include <ostream>
#include <string>

#include "project_list.h"
#include "run_summary.h"

namespace vantu::app {

// Renders the result graphs of a run into a folder (--plots); returns false and says
// why on `messages` when it could not. Set by the program when it offers --plots.
using PlotWriter = bool (*)(const ProjectFiles& files, const RunResults& results, std::ostream& messages);

struct ProjectOutcome {
    int engineStatus = kStatusInputError;  // the run's own status, before the outputs
    ProjectSummary summary;                // its status also counts the outputs
    std::vector<std::string> written;  // the files and folders written, for the user
};

// Runs the project; the engine's console messages and any failure to write the
// results data or the pictures go to `console`. A results file or picture that cannot
// be written makes the status 2 (unusable output, as an unwritable report is).
ProjectOutcome runProject(const ProjectFiles& files, std::ostream& console, PlotWriter plots = nullptr);

}  // namespace vantu::app
