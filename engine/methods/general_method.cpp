#include "methods/general_method.h"

#include <algorithm>

namespace vantu::general {

bool hasUserValues(const std::vector<Segment>& segments) {
    for (const Segment& s : segments)
        if (s.userSide != 0 || s.userEnd != 0) return true;
    return false;
}

void capacities(const CapacityContext& ctx, MethodData& d) {
    const PileData& pile = ctx.project.pile;
    const std::vector<Segment>& segs = ctx.segments;
    const std::vector<double>& z = ctx.penetrations.depth;
    const size_t points = z.size();
    const double perimeter = 3.14159f * ctx.diameter();
    double area = ctx.diameter() * ctx.diameter() * 0.7853975f;
    if (pile.tipArea > 1e-4f) area = pile.tipArea;

    d.skin.assign(points, 0.0);
    d.tip.assign(points, 0.0);
    d.unitFriction.assign(points, 0.0);
    d.tip[0] = area * segs[0].userEnd;
    const double firstLength = segs[0].bottom - segs[0].top;
    for (size_t i = 1; i < points; ++i) {
        double step = 0;
        if (z[i] - firstLength <= 1e-6f) {
            // within the first segment: no LRFD factor
            d.tip[i] = area * segs[0].userEnd;
            step = perimeter * segs[0].userSide * pile.increment;
        } else {
            // the segment whose bottom is the first at or below the point
            const size_t k = std::min(firstSegmentReaching(segs, z[i] - 1e-6f), segs.size() - 1);
            d.tip[i] = area * segs[k].userEnd;
            step = perimeter * segs[k].userSide * pile.increment * ctx.segmentAtPoint(i + 1).lrfdSide;
        }
        d.skin[i] = d.skin[i - 1] + step;
    }
    // The plot file shows the user unit side friction of the segment starting at each depth.
    for (size_t i = 0; i < points; ++i) d.unitFriction[i] = ctx.segmentAtPoint(i + 1).userSide;
}

}  // namespace vantu::general
