// Reads the project input file and the CPT file into the engine's model, applying the
// derivations made while reading (units, noncircular sections, "no limit" maxima, the
// sand blow count, the whole-pile end section, the embedded length).
#pragma once

#include "input/input_model.h"
#include "input/list_reader.h"

namespace vantu {

ProjectInput readProjectInput(ListReader& in);
void readCptFile(ListReader& in, ProjectInput& project);

}  // namespace vantu
