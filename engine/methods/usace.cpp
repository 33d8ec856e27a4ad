#include "methods/usace.h"

#include <algorithm>
#include <cmath>

#include "methods/chart.h"
#include "methods/method_trace.h"

namespace vantu::usace {
namespace {

constexpr float kNqPhi[] = {0, 5, 10, 15, 20, 30, 32, 36, 38, 39, 40, 45, 50};
constexpr float kNq[] = {1.0f, 1.6f, 2.7f, 4.4f, 7.4f, 23, 30, 56, 68, 79, 88, 200, 415.1f};

constexpr double kDegreesPerRadian = 57.2958f;

// The limited stress at the top of segment k is the limited stress at the bottom of the
// segment above (0 at the ground).
double limitedTop(const SoilColumn& soil, size_t k) { return k == 0 ? 0 : soil.limitedBottom[k - 1]; }

}  // namespace

double adhesionFactor(bool english, double su) {
    if (english) {
        if (su <= 0.5f) return 1.0;
        if (su <= 1.5f) return 1 - (su - 0.5f) * 0.5f;
        return 0.5f;
    }
    if (su <= 24) return 1.0;
    if (su <= 72) return 1 - (su - 24) / 48 * 0.5f;
    return 0.5f;
}

double wallFrictionAngle(int pileType, double phi) {
    switch (pileType) {
        case 1: return 0.75f * phi;                      // steel pipe
        case 2: return 0.9f * phi;                       // timber
        case 3: return 0.95f * phi;                      // precast concrete
        case 4: case 5: case 7: return 0.75f * phi;      // Raymond and monotube tapers
        case 6: return (0.75f * phi + phi) / 2;          // H-pile
        default: return phi - 5;
    }
}

double bearingFactorNq(double phi) { return chart::at(chart::Curve{kNqPhi, kNq}, phi); }

void sideFriction(const CapacityContext& ctx, MethodData& d, State& state) {
    const std::vector<Segment>& segs = ctx.segments;
    const size_t n = segs.size();
    d.outside.assign(n, {});
    d.inside.assign(n, {});
    MethodTrace* trace = traceOf(ctx, kIndexUsace);
    if (trace) trace->limitedStress.assign(n, {});
    for (size_t k = 0; k < n; ++k) {
        const Segment& seg = segs[k];
        if (trace) trace->limitedStress[k] = {limitedTop(ctx.soil, k), ctx.soil.limitedBottom[k]};
        if (isClay(seg.soilType)) {
            const double factor = adhesionFactor(ctx.english(), seg.su);
            d.outside[k] = {factor * seg.su, factor * seg.su};
            d.inside[k] = {factor * seg.sr, factor * seg.su};
        } else {
            const double tanDelta = std::tan(wallFrictionAngle(ctx.project.pile.pileType, seg.frictionAngle) /
                                             kDegreesPerRadian);
            d.outside[k] = {seg.k * limitedTop(ctx.soil, k) * tanDelta, seg.k * ctx.soil.limitedBottom[k] * tanDelta};
            d.inside[k] = d.outside[k];
        }
    }
    // Option 1: the method finds its critical depth again, at the first sand segment
    // whose bottom stress exceeds 3.5 ksf (168 kPa).
    if (ctx.project.criticalDepthOption == 1) {
        state.criticalDepth = 0;
        const double threshold = ctx.english() ? 3.5f : 168;
        for (size_t k = 0; k < n; ++k) {
            if (isSand(segs[k].soilType) && ctx.soil.stress[k].bottom > threshold) {
                state.criticalDepth = segs[k].bottom;
                break;
            }
        }
    }
}

std::vector<Pair> endBearing(const CapacityContext& ctx, State& state) {
    const ProjectInput& p = ctx.project;
    const std::vector<Segment>& segs = ctx.segments;
    const double d = ctx.diameter();
    // Critical depths for the tip by density; one depth for all under options 1 and 2.
    // Option 1 whose threshold is never reached limits nothing.
    double loose = 10 * d + 1, medium = 15 * d + 1, dense = 20 * d + 1;
    if (p.criticalDepthOption == 2) loose = medium = dense = p.criticalDepth;
    if (p.criticalDepthOption == 1) {
        const double zc = state.criticalDepth >= 1e-5f ? state.criticalDepth : HUGE_VAL;
        loose = medium = dense = zc;
    }

    std::vector<Pair> q(segs.size());
    MethodTrace* trace = traceOf(ctx, kIndexUsace);
    if (trace) trace->tipStress.assign(segs.size(), {});
    double running = 0;
    for (size_t k = 0; k < segs.size(); ++k) {
        const Segment& seg = segs[k];
        if (isClay(seg.soilType)) {
            q[k] = {9 * seg.su, 9 * seg.su};
            continue;
        }
        const double phi = seg.frictionAngle;
        const double limited = ctx.soil.limitedBottom[k];
        if (phi < 33 && seg.top >= loose && running < 1e-5f) running = limited;
        if (phi >= 33 && seg.top >= medium) {
            if (!state.mediumFixed && phi < 36) {
                state.mediumLimit = limited;
                state.mediumFixed = true;
            }
            running = state.mediumLimit;
        }
        if (phi >= 36 && seg.top >= dense) {
            if (!state.denseFixed) {
                state.denseLimit = limited;
                state.denseFixed = true;
            }
            running = state.denseLimit;
        }
        const double nq = bearingFactorNq(phi);
        const Pair stress = ctx.soil.stress[k];
        const bool limitedTip = running > 1e-5f && running < stress.bottom;
        q[k] = limitedTip ? Pair{nq * running, nq * running} : Pair{nq * stress.top, nq * stress.bottom};
        if (trace) trace->tipStress[k] = limitedTip ? Pair{running, running} : stress;
        if (seg.maxBearing != kNoLimit && seg.maxBearing > 0.001f) {
            q[k] = {std::min(q[k].top, seg.maxBearing), std::min(q[k].bottom, seg.maxBearing)};
        }
    }
    return q;
}

}  // namespace vantu::usace
