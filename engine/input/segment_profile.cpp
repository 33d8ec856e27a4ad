#include "input/segment_profile.h"

#include <algorithm>
#include <cmath>

namespace vantu {
namespace {

// Linear interpolation between two soil points at depth z.
double between(double v1, double v2, double d1, double d2, double z) { return v1 + (v2 - v1) / (d2 - d1) * (z - d1); }

}  // namespace

size_t firstSegmentReaching(const std::vector<Segment>& segments, double z) {
    const size_t n = segments.size();
    if (n == 0) return 0;
    // Segments are one increment long, so the depth over the first segment's bottom
    // (the increment) points at the segment or next to it; the bottoms, sums of
    // increments, then settle it: the first bottom at or below z.
    const double guess = z / segments[0].bottom;
    size_t k = guess > 0 ? static_cast<size_t>(std::min(guess, static_cast<double>(n))) : 0;
    while (k > 0 && segments[k - 1].bottom >= z) --k;
    while (k < n && segments[k].bottom < z) ++k;
    return k;
}

void tidyDepths(std::vector<SoilPoint>& soil, double increment) {
    for (size_t k = 0; k + 1 < soil.size(); ++k) {
        const double gap = soil[k + 1].depth - soil[k].depth;
        if (gap < increment / 2) {
            soil[k + 1].depth = soil[k].depth;  // a sharp step at the boundary
        } else if (gap < increment) {
            soil[k + 1].depth = soil[k].depth + increment;
        }
    }
}

namespace {

long long truncatedCount(double n) {
    if (!(n < 1e9)) return 1000000000LL;
    if (n < 0) return 0;
    return static_cast<long long>(n);
}

}  // namespace

long long segmentCount(double profileBottom, double increment) {
    return truncatedCount(profileBottom / increment + 0.000001f);
}

long long penetrationCount(double embeddedLength, double increment) {
    return truncatedCount(embeddedLength / increment + 0.000001f) + 1;
}

SegmentProfile buildSegmentProfile(const ProjectInput& project, int segmentCount) {
    const std::vector<SoilPoint>& soil = project.soil;
    const double increment = project.pile.increment;
    const size_t last = soil.size() - 1;  // the reader guarantees two points at least
    SegmentProfile profile;
    profile.segments.resize(static_cast<size_t>(segmentCount));
    double z = 0;
    size_t c = 0;
    for (Segment& seg : profile.segments) {
        seg.top = z;
        seg.bottom = z + increment;
        while (c + 1 < last && soil[c + 1].depth - z <= 0.000001f) ++c;
        const SoilPoint& a = soil[c];
        const SoilPoint& b = soil[c + 1];
        const double mid = z + increment / 2;
        // Below the deepest point, or across a boundary of no thickness, the values of
        // one point stand: there is nothing to interpolate between.
        const bool hold = b.depth - z <= 0.000001f || b.depth - a.depth <= 0;
        const SoilPoint& held = (b.depth - z <= 0.000001f) ? b : a;
        auto at = [&](double SoilPoint::*field) {
            return hold ? held.*field : between(a.*field, b.*field, a.depth, b.depth, mid);
        };
        seg.soilType = a.soilType;
        seg.k = at(&SoilPoint::k);
        seg.unitWeight = at(&SoilPoint::unitWeight);
        seg.frictionAngle = at(&SoilPoint::frictionAngle);
        seg.nq = at(&SoilPoint::nq);
        seg.maxFriction = at(&SoilPoint::maxFriction);
        seg.maxBearing = at(&SoilPoint::maxBearing);
        seg.su = at(&SoilPoint::su);
        seg.sr = at(&SoilPoint::sr);
        seg.blowCountOrYsr = at(&SoilPoint::blowCountOrYsr);
        seg.plasticityIndex = at(&SoilPoint::plasticityIndex);
        seg.coneResistance = at(&SoilPoint::coneResistance);
        seg.coneResistanceAsRead = at(&SoilPoint::coneResistanceAsRead);
        seg.lrfdSide = at(&SoilPoint::lrfdSide);
        seg.lrfdTip = at(&SoilPoint::lrfdTip);
        seg.userSide = at(&SoilPoint::userSide);
        seg.userEnd = at(&SoilPoint::userEnd);
        // The user's values take the tension reduction factor as every method's side
        // friction does (1 under compression), in both unit systems alike.
        seg.userSide *= project.tensionReduction;
        seg.userEnd *= project.tensionReduction;
        if (project.english()) {
            seg.userSide /= 1000;  // psf to ksf
            seg.userEnd /= 1000;
        }
        z = seg.bottom;
    }
    return profile;
}

std::vector<int> printedSteps(int steps, int printInterval) {
    std::vector<int> rows;
    // The interval comes from the file: step in a wider counter so that it cannot overflow.
    for (long long k = 1; k <= steps; k += printInterval) rows.push_back(static_cast<int>(k));
    if (!rows.empty() && rows.back() < steps) rows.push_back(steps);
    return rows;
}

PenetrationList buildPenetrationList(int steps, double increment, int printInterval) {
    PenetrationList list;
    list.depth.resize(static_cast<size_t>(steps));
    for (int k = 1; k <= steps; ++k) list.depth[static_cast<size_t>(k - 1)] = (k - 1) * increment;
    list.printedSteps = printedSteps(steps, printInterval);
    return list;
}

}  // namespace vantu
