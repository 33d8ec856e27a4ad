#include "methods/end_bearing.h"

#include "methods/api.h"
#include "methods/fhwa.h"
#include "methods/offshore_end_bearing.h"
#include "methods/usace.h"

namespace vantu {

std::vector<Pair> unitEndBearings(int methodIndex, const CapacityContext& ctx, MethodStates& states) {
    // The Army Corps tip carries a limiting stress down the profile.
    if (methodIndex == kIndexUsace) return usace::endBearing(ctx, states.usace);
    std::vector<Pair> q(ctx.segments.size());
    const bool offshoreRule = methodIndex >= kIndexNgi && methodIndex <= kIndexUwa;
    for (size_t k = 0; k < q.size(); ++k) {
        if (offshoreRule) {
            q[k] = offshore::endBearing(methodIndex, ctx, k);
            continue;
        }
        const Segment& seg = ctx.segments[k];
        if (isClay(seg.soilType)) {
            q[k] = {9 * seg.su, 9 * seg.su};
            continue;
        }
        switch (methodIndex) {
            case kIndexFhwa: q[k] = fhwa::sandEndBearing(ctx, k); break;
            case kIndexLambda:
            case kIndexApi: q[k] = api::sandEndBearing(ctx, k); break;
            default: break;  // the general method has no sand tip rule of its own
        }
    }
    return q;
}

}  // namespace vantu
