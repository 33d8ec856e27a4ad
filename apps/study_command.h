// vantu-run's parameter studies: --study runs a study in process on threads (or one part
// of it with --part), --merge makes the results of a study from its part files.
#pragma once

#include <ostream>

#include "run_options.h"

namespace vantu::app {

// Returns the exit status: 0 done (realizations whose sample made the project invalid
// are counted and named in the results), 2 a study, project or part that cannot be
// used, or a file that cannot be written (the message says which).
int runStudyCommand(const RunOptions& options, std::ostream& out, std::ostream& err);

}  // namespace vantu::app
