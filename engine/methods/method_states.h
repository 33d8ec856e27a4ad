// What the methods keep from one step to the next within a run.
#pragma once

#include "methods/fhwa.h"
#include "methods/usace.h"

namespace vantu {

struct MethodStates {
    fhwa::AdhesionCase adhesionCase = fhwa::kNotChosen;
    usace::State usace;
};

}  // namespace vantu
