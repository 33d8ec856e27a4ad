// Reads the project input file and the CPT file into the engine's model, applying the
// derivations made while reading (units, noncircular sections, "no limit" maxima, the
// sand blow count, the whole-pile end section, the embedded length).
#pragma once

#include "input/input_model.h"
#include "input/list_reader.h"

namespace vantu {

// What the reading checks: the rules of the file, which the front end applies as well
// (kFileRules), and with them what an analysis needs of the pile (kForAnalysis): a
// section that exists, a positive increment, a stick-up within the pile, a print
// interval of at least 1.
enum class ProjectChecks { kFileRules, kForAnalysis };

ProjectInput readProjectInput(ListReader& in, ProjectChecks checks = ProjectChecks::kForAnalysis);
void readCptFile(ListReader& in, ProjectInput& project);

}  // namespace vantu
