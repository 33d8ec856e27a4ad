// vantu-run --plots: the result graphs of a run drawn offscreen into picture files.
#pragma once

#include "project_run.h"

namespace vantu::app {

// The writer of --plots, or null when this build has none.
PlotWriter plotWriter();

}  // namespace vantu::app
