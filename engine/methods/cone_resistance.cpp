/*
 * Finds the qc that a segment's rules use. A positive entered value comes first, then the CPT
 * profile interpolated at the depth, then a blow-count fallback; the pair functions read it at a
 * segment's top and bottom.
 */
#include "methods/cone_resistance.h"

namespace vantu {
namespace {

// The CPT profile at depth z, linear between points and constant beyond its ends.
double cptAt(const CptProfile& profile, double z) {
    const std::vector<CptPoint>& cpt = profile.points();
    if (z <= cpt.front().depth) return cpt.front().qc;
    const size_t i = profile.firstReaching(z);
    if (i < cpt.size()) {
        const CptPoint& a = cpt[i - 1];
        const CptPoint& b = cpt[i];
        // Two points at one depth (a step in the profile) give the deeper point's qc, with no zero
        // division.
        if (b.depth == a.depth) return b.qc;
        return a.qc + (b.qc - a.qc) * (z - a.depth) / (b.depth - a.depth);
    }
    return cpt.back().qc;
}

}  // namespace

double sideFrictionPa(bool english) { return english ? 2.0885546f : 100; }
double endBearingPa(bool english) { return english ? 2.1168f : 100; }

double coneResistance(const CapacityContext& ctx, size_t k, double z, double pa) {
    const Segment& seg = ctx.segments[k];
    const CptProfile& cpt = ctx.project.cpt;
    double qc = seg.coneResistance;
    // An entered value below 1e-5 counts as not entered.
    if (qc < 1e-5f) {
        // The fallback skips the psf-to-ksf division applied below.
        if (cpt.empty()) return 2.8f * pa * seg.blowCountOrYsr;
        qc = cptAt(cpt, z);
    }
    return ctx.english() ? qc / 1000 : qc;  // psf to ksf
}

Pair coneResistancePair(const CapacityContext& ctx, size_t k) {
    const double pa = endBearingPa(ctx.english());
    // The last segment has no segment below, so its bottom reads its own qc.
    const size_t below = std::min(k + 1, ctx.segments.size() - 1);
    return {coneResistance(ctx, k, ctx.segments[k].top, pa), coneResistance(ctx, below, ctx.segments[k].bottom, pa)};
}

Pair ownConeResistancePair(const CapacityContext& ctx, size_t k) {
    const double pa = endBearingPa(ctx.english());
    return {coneResistance(ctx, k, ctx.segments[k].top, pa), coneResistance(ctx, k, ctx.segments[k].bottom, pa)};
}

}  // namespace vantu
