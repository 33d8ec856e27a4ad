/*
 * Computes the unit end bearing at the top and bottom of one segment for the NGI, ICP/MTD, Fugro
 * and UWA methods. endBearing reads the segment's own cone resistance pair and records it in the
 * trace when the run keeps one. It then passes each end's value to the clay rule or the sand rule.
 * Within each rule, the pile's open or closed end and its plug condition pick the formula. The
 * result is capped at the segment's maximum bearing when one is set.
 */
#include "methods/offshore_end_bearing.h"

#include <algorithm>
#include <cmath>

#include "methods/cone_resistance.h"
#include "methods/method_trace.h"
#include "methods/offshore_methods.h"

namespace vantu::offshore {
namespace {

// OD above 900 mm brings the floors of the sand rules.
bool largeDiameter(const CapacityContext& ctx) {
    const double odMm = ctx.english() ? ctx.project.pile.outsideDiameter * 25.4f : ctx.project.pile.outsideDiameter;
    return odMm > 900;
}

// At the 900 mm threshold the diameter ratio is 25 and log10 25 ≈ 1.40, so the factor is 0.5 -
// 0.35 = 0.15, which equals the floor; larger piles fall below it and take the floor.
double openForm(const CapacityContext& ctx, double qc) {
    const double q = (0.5f - 0.25f * std::log10(diameterRatio(ctx))) * qc;
    return largeDiameter(ctx) ? std::max(q, 0.15f * qc) : q;
}

// At 900 mm the factor is 1 - 0.70 = 0.30, which matches the closed-end floor.
double closedForm(const CapacityContext& ctx, double qc) {
    const double q = (1 - 0.5f * std::log10(diameterRatio(ctx))) * qc;
    return largeDiameter(ctx) ? std::max(q, 0.3f * qc) : q;
}

double sand(int index, const CapacityContext& ctx, double qc, double stress) {
    const ProjectInput& p = ctx.project;
    const double di = p.pile.endSectionInsideDiameter;
    const bool open = di >= 1e-4f;
    switch (index) {
        case kIndexNgi: {
            // relative density without its lower bound; 0 where it cannot be evaluated
            const double reference = 22 * std::sqrt(stress * endBearingPa(ctx.english()));
            // A cone resistance that is not positive gives no bearing. A zero reference stress
            // leaves dr at 0, so the bearing is 0.7 qc for an open pile and 0.8 qc for a closed
            // one.
            if (qc <= 0) return 0;
            const double dr = reference > 0 ? 0.4f * std::log(qc / reference) : 0;
            return open ? 0.7f * qc / (1 + 3 * dr * dr) : 0.8f * qc / (1 + dr * dr);
        }
        case kIndexIcp:
            if (!open) return closedForm(ctx, qc);
            return p.plugCondition == 2 ? qc : openForm(ctx, qc);
        case kIndexFugro:
            return (!open && p.plugCondition != 1) ? closedForm(ctx, qc) : openForm(ctx, qc);
        default: {  // UWA
            // The inside diameter in metres is compared with 1.5 m, so the factor reaches 1 at 1.5
            // m and above.
            const double diMetres = ctx.english() ? di * 0.0254f : di * 0.001f;
            const double ffr = std::min(std::pow(diMetres / 1.5f, 0.2f), 1.0);
            const double od = p.pile.outsideDiameter;
            const double arb = 1 - ffr * (di / od) * (di / od);
            const double floor = (!open || p.plugCondition == 1) ? 0.3f : 0.15f;
            return std::max((0.15f + 0.45f * arb) * qc, floor * qc);
        }
    }
}

double clay(int index, const CapacityContext& ctx, const Segment& seg, double qc) {
    const ProjectInput& p = ctx.project;
    double q = 9 * seg.su;
    if (index == kIndexNgi) return q;
    const bool open = p.pile.endSectionInsideDiameter >= 1e-6f;
    const bool drained = p.clayDrained == 1;
    // A plug condition of 1 takes precedence over the open/closed test; only an open pile that
    // passes through every branch keeps 9 su.
    if (p.plugCondition == 1) return drained ? 0.65f * qc : 0.4f * qc;
    if (open && p.plugCondition == 2) return drained ? 1.6f * qc : 1.0 * qc;
    if (!open) q = drained ? 1.3f * qc : 0.8f * qc;
    return q;
}

}  // namespace

Pair endBearing(int index, const CapacityContext& ctx, size_t k) {
    const Segment& seg = ctx.segments[k];
    const Pair qc = ownConeResistancePair(ctx, k);
    if (MethodTrace* trace = traceOf(ctx, index)) record(trace->coneTip, ctx.segments.size(), k, qc);
    const Pair stress = ctx.soil.stress[k];
    Pair q = isClay(seg.soilType) ? Pair{clay(index, ctx, seg, qc.top), clay(index, ctx, seg, qc.bottom)}
                                  : Pair{sand(index, ctx, qc.top, stress.top), sand(index, ctx, qc.bottom, stress.bottom)};
    // The kNoLimit value, and any limit of 0.001 or less, leave the bearing uncapped.
    if (seg.maxBearing != kNoLimit && seg.maxBearing > 0.001f) {
        q = {std::min(q.top, seg.maxBearing), std::min(q.bottom, seg.maxBearing)};
    }
    return q;
}

}  // namespace vantu::offshore
