// What a run keeps for its results data (JSON and CSV tables, the batch summary): the
// project as read, each method's capacities with the per-segment values its rules
// used, and the load-transfer analysis. The driver fills it only when asked
// (RunDriver::keepResults); a plain run keeps nothing of this.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "input/input_model.h"
#include "input/segment_profile.h"
#include "loadtransfer/load_settlement.h"
#include "loadtransfer/tz_curves.h"
#include "loadtransfer/verification_curves.h"
#include "methods/capacity_types.h"
#include "methods/method_trace.h"
#include "report/capacity_result.h"

namespace vantu {

// Status of a run, as the entry point returns it.
constexpr int kStatusRan = 0;
constexpr int kStatusStopped = 1;      // stopped by a check; the report says why
constexpr int kStatusInputError = 2;   // input the engine could not use

// One method as it stood when its capacities were taken: the segment profile and soil
// column it read (shared by the methods of one computation pass), its per-segment
// pairs, and what its rules recorded.
struct MethodRun {
    CapacityResult capacity;         // every penetration step, end bearing LRFD-factored
    std::shared_ptr<const std::vector<Segment>> segments;
    std::shared_ptr<const SoilColumn> soil;
    std::vector<Pair> outside;       // unit side friction on the outside, per segment
    std::vector<Pair> endBearing;    // unit end bearing, per segment
    MethodTrace trace;
};

// What the load-transfer analysis of a run produced.
struct LoadTransferResults {
    bool ran = false;
    LoadTransferInput input;
    std::vector<TzNode> nodes;
    Curve10 qw{};
    LoadSettlement settlement;
    std::vector<VerificationCurve> verification;
};

// Why a run stopped at a check.
enum class StopReason { kNone, kProfileTooShallow, kTooManySegments };

struct RunResults {
    int status = kStatusInputError;
    StopReason stop = StopReason::kNone;
    bool projectRead = false;
    ProjectInput project;             // as read, with the reading's derivations and tidied depths
    long long segmentCount = 0;
    PenetrationList penetrations;     // steps and printed steps
    std::array<std::optional<MethodRun>, 10> methods;  // by method code 1 .. 9, those that ran
    LoadTransferResults loadTransfer;
};

}  // namespace vantu
