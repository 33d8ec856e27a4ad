// The values that a method's rules and the accumulation used on the way to a capacity,
// kept per segment (or per penetration step) so that the results data of a run can show
// them. A run records them only when its driver hands a trace to the capacity context;
// a plain run has none and pays nothing.
#pragma once

#include <array>
#include <vector>

#include "methods/capacity_types.h"

namespace vantu {

struct MethodTrace {
    // Per segment: the unit inside friction that the plug check integrated.
    std::vector<Pair> insideFriction;
    // Per segment, methods 5 to 8: the cone resistance read by the sand side-friction
    // rule (zero pair in clay), by the end-bearing rule, and bearing on the wall of an
    // open pile (empty for a closed one).
    std::vector<Pair> coneSide, coneTip, coneWall;
    // Per segment, Army Corps: the effective stress limited at the critical depth that
    // the side-friction rule takes in sand, and the effective stress that the
    // end-bearing rule took (limited below its own critical depth; zero pair in clay).
    std::vector<Pair> limitedStress, tipStress;
    // Per penetration step, Revised Lambda: the mean effective stress and mean strength
    // over the embedded length, and lambda.
    std::vector<double> meanStress, meanStrength, lambda;
};

// One trace per method index (1 .. 9).
struct RunTrace {
    std::array<MethodTrace, 10> byIndex;
};

// The trace of a method in `ctx`, or null when the run keeps none.
inline MethodTrace* traceOf(const CapacityContext& ctx, int methodIndex) {
    return ctx.trace ? &ctx.trace->byIndex[static_cast<size_t>(methodIndex)] : nullptr;
}

// Records `value` at position `i` of `values`, which grows to `size` first.
template <typename T>
void record(std::vector<T>& values, size_t size, size_t i, const T& value) {
    if (values.size() != size) values.assign(size, T{});
    values[i] = value;
}

}  // namespace vantu
