// The results of a study read back from their JSON text (STUDY.results.json), for the
// study's graphs. A count, code or flag comes back as a whole number, any other number as
// a real (null: NaN), a text as a text.
#pragma once

#include <string>

#include "studies/study_results.h"

namespace vantu {

// Refuses a text that is not a study's results with a StudyError saying why.
StudyResults ReadStudyResults(const std::string& text);

}  // namespace vantu
