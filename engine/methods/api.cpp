#include "methods/api.h"

#include <algorithm>
#include <cmath>

#include "methods/chart.h"

namespace vantu::api {
namespace {

constexpr float kLimitPhi[] = {20, 25, 30, 35, 40};
constexpr float kFrictionKsf[] = {1.0f, 1.4f, 1.7f, 2.0f, 2.4f};
// 81.3 kPa at 30 degrees (1.7 ksf); 83.1 would be two digits transposed and would give
// S.I. projects a higher limit than English ones.
constexpr float kFrictionKpa[] = {47.8f, 67.0f, 81.3f, 95.5f, 114.8f};
constexpr float kBearingKsf[] = {40, 60, 100, 200, 250};
constexpr float kBearingKpa[] = {1900, 2900, 4800, 9600, 12000};

constexpr double kDegreesPerRadian = 57.2958f;

}  // namespace

double alpha(double su, double stressBottom) {
    const double psi = std::max(su / std::max(stressBottom, double(1e-10f)), double(1e-10f));
    const double a = psi <= 1.0 ? 0.5f * std::pow(psi, -0.5) : 0.5f * std::pow(psi, -0.25);
    return std::min(a, 1.0);
}

double frictionLimit(bool english, double phi) {
    return chart::at(chart::Curve{kLimitPhi, english ? kFrictionKsf : kFrictionKpa}, phi);
}

double bearingLimit(bool english, double phi) {
    return chart::at(chart::Curve{kLimitPhi, english ? kBearingKsf : kBearingKpa}, phi);
}

void sideFriction(const CapacityContext& ctx, MethodData& d) {
    const std::vector<Segment>& segs = ctx.segments;
    const size_t n = segs.size();
    d.outside.assign(n, {});
    d.inside.assign(n, {});
    for (size_t k = 0; k < n; ++k) {
        const Segment& seg = segs[k];
        const Pair stress = ctx.soil.stress[k];
        if (isClay(seg.soilType)) {
            const double a = alpha(seg.su, stress.bottom);
            d.outside[k] = {a * seg.su, a * seg.su};
            d.inside[k] = {a * seg.sr, a * seg.su};
        } else {
            const double tanPhi = std::tan((seg.frictionAngle - 5) / kDegreesPerRadian);
            d.outside[k] = {seg.k * stress.top * tanPhi, seg.k * stress.bottom * tanPhi};
            d.inside[k] = d.outside[k];
        }
    }
}

void applyFrictionLimitTable(const CapacityContext& ctx, std::vector<Segment>& segments) {
    const size_t points = ctx.penetrations.depth.size();
    for (size_t p = 1; p <= points && p <= segments.size(); ++p) {
        Segment& seg = segments[p - 1];
        if (seg.soilType == 1.0 && seg.maxFriction == 9999.0)
            seg.maxFriction = frictionLimit(ctx.english(), seg.frictionAngle);
    }
}

Pair sandEndBearing(const CapacityContext& ctx, size_t k) {
    const Segment& seg = ctx.segments[k];
    const Pair stress = ctx.soil.stress[k];
    const double limit = seg.maxBearing != kNoLimit ? seg.maxBearing : bearingLimit(ctx.english(), seg.frictionAngle);
    return {std::min(seg.nq * stress.top, limit), std::min(seg.nq * stress.bottom, limit)};
}

}  // namespace vantu::api
