#include "methods/end_bearing.h"

#include "methods/fhwa.h"

namespace vantu {

Pair unitEndBearing(int methodIndex, const CapacityContext& ctx, size_t k) {
    const Segment& seg = ctx.segments[k];
    if (isClay(seg.soilType)) return {9 * seg.su, 9 * seg.su};
    switch (methodIndex) {
        case kIndexFhwa: return fhwa::sandEndBearing(ctx, k);
        default: return {};  // the general method has no sand tip rule of its own
    }
}

}  // namespace vantu
