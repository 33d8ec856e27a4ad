#include "methods/capacity_chain.h"

#include <algorithm>
#include <cmath>

#include "methods/api.h"
#include "methods/cone_resistance.h"
#include "methods/end_bearing.h"
#include "methods/method_trace.h"

namespace vantu {
namespace {

constexpr double kPi = 3.14159f;
constexpr double kPiOver4 = 0.7853975f;
constexpr double kDegreesPerRadian = 57.2958f;

// Segment index (0-based) for depth z by the rule of pairAt; n when z lies below the
// last segment.
size_t segmentFor(const std::vector<Segment>& segments, double z) {
    return firstSegmentReaching(segments, z - 1e-6f);
}

// A value per segment boundary (index 0 is the ground), read linearly at z and held
// beyond the ends.
double boundaryValueAt(const std::vector<double>& values, const std::vector<Segment>& segments, double z) {
    if (z <= 0) return values.front();
    const size_t k = segmentFor(segments, z);
    if (k >= segments.size()) return values.back();
    const Segment& s = segments[k];
    return values[k] + (values[k + 1] - values[k]) * (z - s.top) / (s.bottom - s.top);
}

// Integral over depth, from the ground to z, of a load that varies linearly within each
// segment (top and bottom values per segment); 0 above the ground, and below the last
// segment its bottom value continues.
class DepthIntegral {
public:
    DepthIntegral(const std::vector<Segment>& segments, std::vector<Pair> load)
        : segments_(segments), load_(std::move(load)), sums_(segments.size() + 1, 0.0) {
        for (size_t k = 0; k < segments.size(); ++k) {
            const double length = segments[k].bottom - segments[k].top;
            sums_[k + 1] = sums_[k] + (load_[k].top + load_[k].bottom) / 2 * length;
        }
    }
    double to(double z) const {
        if (z <= 0 || segments_.empty()) return 0;
        const size_t k = firstSegmentReaching(segments_, z);
        if (k >= segments_.size()) return sums_.back() + load_.back().bottom * (z - segments_.back().bottom);
        const Segment& s = segments_[k];
        const double t = z - s.top;
        const double slope = (load_[k].bottom - load_[k].top) / (s.bottom - s.top);
        return sums_[k] + load_[k].top * t + slope * t * t / 2;
    }

private:
    const std::vector<Segment>& segments_;
    std::vector<Pair> load_;
    std::vector<double> sums_;
};

// A. Side friction along the penetration points.
void integrateSideFriction(int index, const CapacityContext& ctx, MethodData& d) {
    const ProjectInput& project = ctx.project;
    const PileData& pile = project.pile;
    const std::vector<double>& z = ctx.penetrations.depth;
    const size_t points = z.size();
    const double increment = pile.increment;
    const bool taperedPerimeter = index == kIndexFhwa && pile.taperAngle > 0;
    // API RP-2A integrates the values before the maximum and keeps the capped ones.
    const bool rawIncrements = index == kIndexApi;
    const double tanTaper = std::tan(pile.taperAngle / kDegreesPerRadian);

    std::vector<double> f(points), fmax(points);
    for (size_t i = 0; i < points; ++i) {
        f[i] = z[i] - pile.zeroFrictionLength <= -1e-6f ? 0 : pairAt(d.outside, ctx.segments, z[i]);
        fmax[i] = ctx.segmentAtPoint(i + 1).maxFriction;
        if (project.isTension()) f[i] *= project.tensionReduction;
    }

    const std::vector<double> raw = f;
    if (rawIncrements && points > 0) f[0] = std::min(f[0], fmax[0]);
    d.skin.assign(points, 0.0);
    double total = 0, factored = 0;
    for (size_t i = 1; i < points; ++i) {
        const double perimeter =
            taperedPerimeter ? kPi * (ctx.diameter() - 2 * z[i] * tanTaper) : kPi * ctx.diameter();
        double step = rawIncrements ? (raw[i - 1] + raw[i]) * 0.5f * perimeter * increment
                                    : (f[i - 1] + f[i]) * 0.5f * perimeter * increment;
        const double limit = (fmax[i - 1] + fmax[i]) * 0.5f * perimeter * increment;
        if (f[i] > fmax[i]) f[i] = fmax[i];
        if (step - limit > 1e-6f) step = limit;
        total += step;
        factored += step * ctx.segmentAtPoint(i + 1).lrfdSide;
        d.skin[i] = project.reducedResistance == 1 ? factored : total;
    }
    d.unitFriction = std::move(f);
}

// A2. Unit inside friction per segment, integrated into the cumulative friction of the
// soil plug at each segment boundary.
std::vector<double> cumulativePlugFriction(int index, const CapacityContext& ctx, const MethodData& d) {
    const std::vector<Segment>& segs = ctx.segments;
    const bool methodGivesInside = index != kIndexLambda && index != kIndexUser;
    const double plugDiameter = ctx.project.pile.endSectionInsideDiameter / ctx.perLength();
    std::vector<double> cumulative(segs.size() + 1, 0.0);
    MethodTrace* trace = traceOf(ctx, index);
    for (size_t k = 0; k < segs.size(); ++k) {
        const Segment& s = segs[k];
        const Pair stress = ctx.soil.stress[k];
        Pair f;
        if (isClay(s.soilType)) {
            // the alpha rule on the strength ratio, on the remolded strength of the plug
            const double alpha = api::alpha(s.su, stress.bottom);
            f = {alpha * s.sr, alpha * s.sr};
            if (methodGivesInside) f = {d.inside[k].top, d.inside[k].top};
        } else {
            const double tanPhi = std::tan((s.frictionAngle - 5) / kDegreesPerRadian);
            f = {std::min(s.k * stress.top * tanPhi, s.maxFriction), std::min(s.k * stress.bottom * tanPhi, s.maxFriction)};
            if (methodGivesInside) f = d.inside[k];
        }
        if (trace) record(trace->insideFriction, segs.size(), k, f);
        cumulative[k + 1] = cumulative[k] + kPi * plugDiameter * (s.bottom - s.top) * (f.top + f.bottom) / 2;
    }
    return cumulative;
}

// C5. The pile's effective weight down to penetration z.
double pileWeight(const CapacityContext& ctx, double z) {
    const ProjectInput& p = ctx.project;
    const PileData& pile = p.pile;
    double area = kPiOver4 * (pile.outsideDiameter * pile.outsideDiameter - pile.insideDiameter * pile.insideDiameter) /
                  (ctx.english() ? 144 : 1000000);
    if (p.constantArea > 1e-6f) area = ctx.english() ? p.constantArea / 144 : p.constantArea;
    double unitWeight = 0;
    switch (pile.pileType) {
        case 2: unitWeight = ctx.english() ? 0.05f : 7.8543506f; break;   // timber
        case 3: unitWeight = ctx.english() ? 0.15f : 23.563051f; break;   // precast concrete
        default: unitWeight = ctx.english() ? 0.49f : 76.97263f; break;   // steel
    }
    const double water = ctx.english() ? 0.0624f : 9.8f;
    const double dry = 0.1f;  // the top of the penetration takes the full unit weight
    if (z <= dry) return area * unitWeight * z;
    return area * (unitWeight * dry + (unitWeight - water) * (z - dry));
}

}  // namespace

double pairAt(const std::vector<Pair>& pairs, const std::vector<Segment>& segments, double z) {
    if (z <= 1e-6f) return pairs.front().top;
    const size_t k = segmentFor(segments, z);
    if (k >= segments.size()) return pairs.back().bottom;
    const Segment& s = segments[k];
    return pairs[k].top + (pairs[k].bottom - pairs[k].top) * (z - s.top) / (s.bottom - s.top);
}

void runCapacityChain(int index, const CapacityContext& ctx, MethodData& d, MethodStates& states) {
    const ProjectInput& project = ctx.project;
    const PileData& pile = project.pile;
    const std::vector<Segment>& segs = ctx.segments;
    const std::vector<double>& z = ctx.penetrations.depth;
    const size_t n = segs.size();
    const size_t points = z.size();
    d.outside.resize(n);
    d.inside.resize(n);
    d.plugState.resize(points, kPlugNone);

    // Revised Lambda and the general method integrate their own side friction.
    if (index != kIndexUser && index != kIndexLambda) integrateSideFriction(index, ctx, d);

    const std::vector<double> plugFriction = cumulativePlugFriction(index, ctx, d);

    // B. Unit end bearing; C1. bearing on the pile wall.
    d.endBearing = unitEndBearings(index, ctx, states);
    const double plugDiameter = pile.endSectionInsideDiameter;
    double wallArea = kPiOver4 * (pile.outsideDiameter * pile.outsideDiameter - plugDiameter * plugDiameter) /
                      (ctx.english() ? 144 : 1000000);
    if (pile.tipArea > 1e-4f) wallArea = pile.tipArea;
    // The offshore methods and the general method bear on the wall of an open pile
    // with the cone resistance itself.
    const bool coneOnWall = index >= kIndexNgi && plugDiameter > 1e-4f;
    std::vector<Pair> wall(n);
    MethodTrace* trace = traceOf(ctx, index);
    if (trace) trace->coneWall.clear();
    for (size_t k = 0; k < n; ++k) {
        const Pair q = coneOnWall ? coneResistancePair(ctx, k) : d.endBearing[k];
        if (trace && coneOnWall) record(trace->coneWall, n, k, q);
        wall[k] = {q.top * wallArea, q.bottom * wallArea};
    }

    // C3. Tip area of the full section (at the tip of a tapered pile).
    double tipDiameter = ctx.diameter();
    if (pile.taperAngle > 0) tipDiameter -= 2 * pile.embeddedLength * std::tan(pile.taperAngle / kDegreesPerRadian);
    double tipArea = kPiOver4 * tipDiameter * tipDiameter;
    if (pile.tipArea > 1e-4f) tipArea = pile.tipArea;
    std::vector<Pair> tipLoad(n), maxTipLoad(n);
    for (size_t k = 0; k < n; ++k) {
        tipLoad[k] = {tipArea * d.endBearing[k].top, tipArea * d.endBearing[k].bottom};
        maxTipLoad[k] = {tipArea * segs[k].maxBearing, tipArea * segs[k].maxBearing};
    }
    const DepthIntegral tipIntegral(segs, std::move(tipLoad));
    const DepthIntegral capIntegral(segs, std::move(maxTipLoad));
    const double zone = 1.5f * ctx.diameter();

    const bool closed = pile.insideDiameter < 1e-10f || plugDiameter < 1e-10f;
    d.tip.assign(points, 0.0);
    for (size_t i = 0; i < points; ++i) {
        // C2. Unplugged: bearing on the wall plus the friction of the soil plug.
        double unplugged = pairAt(wall, segs, z[i]);
        if (project.plugCondition != 2) {
            const double sectionTop = z[i] - pile.endSectionLength;
            unplugged += boundaryValueAt(plugFriction, segs, z[i]) -
                         (sectionTop <= 0 ? 0 : boundaryValueAt(plugFriction, segs, sectionTop));
        }
        // C3. Plugged: mean over 1.5 diameters above and below the tip, capped by the
        // same mean of the maximum unit bearing.
        double plugged = (tipIntegral.to(z[i] + zone) - tipIntegral.to(z[i] - zone)) / (2 * zone);
        const double cap = (capIntegral.to(z[i] + zone) - capIntegral.to(z[i] - zone)) / (2 * zone);
        if (plugged - cap > 1e-6f) plugged = cap;

        // C4. The plug decision.
        if (closed) {
            d.tip[i] = plugged;
            d.plugState[i] = kPlugged;
        } else if (unplugged - plugged <= 1e-6f) {
            d.tip[i] = unplugged;
            d.plugState[i] = (plugDiameter < 1e-4f && pile.endSectionLengthAsRead > 1e-4f) ? kPlugged : kUnplugged;
            if (project.plugCondition == 1) {
                d.tip[i] = plugged;
                d.plugState[i] = kPlugged;
            } else if (project.plugCondition == 2) {
                d.plugState[i] = kUnplugged;
            }
        } else {
            d.tip[i] = plugged;
            d.plugState[i] = kPlugged;
        }
        // C5. Under tension the tip column holds the pile's weight.
        if (project.isTension()) d.tip[i] = pileWeight(ctx, z[i]);
    }
}

}  // namespace vantu
