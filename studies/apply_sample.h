// One realization's samples put into the project as the data dialogs would take them:
// "shift" adds the sample to the value (to both the top and the bottom of a layer's
// value), "scale" multiplies it, "set" replaces it. A changed value that the entry rules
// refuse (a negative strength, a layer bottom above its top) makes the realization
// invalid: it is not to be run, and the reason says why.
#pragma once

#include <string>
#include <vector>

#include "project/program_data.h"
#include "studies/study_file.h"

namespace vantu {

// Applies `sample` (one number per parameter of `study`) to `project`, which must have
// passed CheckStudyAgainst. Returns an empty text, or the reason the realization is
// invalid (naming the parameter and the value); the project is then partly changed and
// is not to be analysed.
std::string ApplySample(TProgramData& project, const Study& study, const std::vector<double>& sample);

}  // namespace vantu
