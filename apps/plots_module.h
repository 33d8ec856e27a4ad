// vantu-run's side of --plots: the module vantu_run_plots.so, loaded when needed.
#pragma once

#include <ostream>
#include <string>

#include "project_run.h"

namespace vantu::app {

// Loads the module and draws the run's graphs into files.plots; false, saying why on
// `messages`, when the module is missing or a picture cannot be written.
bool writePlots(const ProjectFiles& files, const RunResults& results, std::ostream& messages);

// The same for a study: its graphs drawn from its results file into `folder`.
bool writeStudyPlots(const std::string& resultsJson, const std::string& folder, int width, int height,
                     std::ostream& messages);

}  // namespace vantu::app
