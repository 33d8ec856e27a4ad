#include "methods/soil_profile.h"

#include <algorithm>
#include <limits>

#include "methods/blow_count_chart.h"

namespace vantu {
namespace {

// Stress increase over a thickness (pcf x ft gives psf: /1000 for ksf in English).
double stressIncrease(const ProjectInput& p, double thickness, double unitWeight) {
    const double increase = thickness * unitWeight;
    return p.english() ? increase / 1000 : increase;
}

// Critical depth of a sand by its density: 10, 15 or 20 diameters by friction angle.
double densityCriticalDepth(const ProjectInput& p, double frictionAngle) {
    const double diameter = p.pile.outsideDiameter / (p.english() ? 12 : 1000);
    if (frictionAngle < 33) return 10 * diameter;
    if (frictionAngle < 36) return 15 * diameter;
    return 20 * diameter;
}

}  // namespace

double stressAtDepth(const ProjectInput& project, const std::vector<Segment>& segments, const SoilColumn& soil,
                     double z) {
    // the segment with top <= z < bottom (the last one below the profile)
    const auto it = std::partition_point(segments.begin(), segments.end(),
                                         [z](const Segment& s) { return s.bottom <= z; });
    const size_t k = std::min(static_cast<size_t>(it - segments.begin()), segments.size() - 1);
    return soil.stress[k].top + stressIncrease(project, z - segments[k].top, segments[k].unitWeight);
}

SoilColumn buildSoilColumn(const ProjectInput& p, std::vector<Segment>& segments) {
    SoilColumn soil;
    const size_t n = segments.size();
    soil.stress.resize(n);
    soil.limitedBottom.resize(n);
    soil.limitingDepth.assign(n, std::numeric_limits<double>::quiet_NaN());

    double top = 0;
    for (size_t k = 0; k < n; ++k) {
        Segment& seg = segments[k];
        soil.stress[k] = {top, top + stressIncrease(p, seg.bottom - seg.top, seg.unitWeight)};
        top = soil.stress[k].bottom;
        // A sand given only by its blow count takes the chart's friction angle. The
        // column holds a yield stress ratio in clay, which is no blow count.
        if (isSand(seg.soilType) && seg.frictionAngle < 1e-10f && seg.blowCountOrYsr > 0) {
            const double psi = p.english() ? soil.stress[k].bottom * 1000 / 144 : soil.stress[k].bottom / 6.8948f;
            seg.frictionAngle = frictionAngleFromBlowCount(seg.blowCountOrYsr, psi);
        }
    }

    // A first segment without strength takes its cone resistance / 15 (psf to ksf first).
    if (n > 0 && segments[0].su < 1e-10f) {
        const double qc = p.english() ? segments[0].coneResistanceAsRead / 1000 : segments[0].coneResistanceAsRead;
        segments[0].su = qc / 15;
    }

    // Option 1: the first segment bottom where the stress reaches 3.5 ksf (167.58 kPa).
    soil.criticalDepth = p.criticalDepthOption == 2 ? p.criticalDepth : 0;
    if (p.criticalDepthOption == 1) {
        const double threshold = p.english() ? 3.5f : 167.58f;
        for (size_t k = 0; k < n && soil.criticalDepth < 1e-5f; ++k) {
            if (soil.stress[k].bottom >= threshold) soil.criticalDepth = segments[k].bottom;
        }
    }

    bool candidateSet = false;
    double candidate = 0;
    for (size_t k = 0; k < n; ++k) {
        if (segments[k].soilType < 1.5f) {
            candidate = densityCriticalDepth(p, segments[k].frictionAngle);
            candidateSet = true;
        }
        soil.limitedBottom[k] = soil.stress[k].bottom;
        if (k == 0) continue;  // the first segment keeps its stress
        bool limited = false;
        double zc = 0;
        if (p.criticalDepthOption == 2) {
            limited = true;
            zc = soil.criticalDepth;
        } else if (p.criticalDepthOption == 1) {
            limited = soil.criticalDepth >= 1e-5f;  // never reached: no limit
            zc = soil.criticalDepth;
        } else {
            limited = candidateSet;  // no sand at or above: no limit
            zc = candidate;
        }
        if (limited && zc <= segments[k].bottom) {
            soil.limitedBottom[k] = stressAtDepth(p, segments, soil, zc);
            soil.limitingDepth[k] = zc;
        }
    }
    return soil;
}

}  // namespace vantu
