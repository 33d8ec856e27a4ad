// t-z curves at depths the user lists, built with the same rules as those of the
// load-transfer analysis, to be checked against other data.
#pragma once

#include <optional>
#include <vector>

#include "loadtransfer/tz_curves.h"

namespace vantu {

struct VerificationCurve {
    double depth = 0;                // below the ground line, ft or m, as listed
    std::optional<TzNode> node;      // empty when the depth lies outside the soil
};

std::vector<VerificationCurve> verificationCurves(const ProjectInput& project, const LoadTransferCurves& curves);

}  // namespace vantu
