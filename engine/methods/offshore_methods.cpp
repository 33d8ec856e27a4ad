#include "methods/offshore_methods.h"

#include <algorithm>
#include <cmath>

#include "methods/chart.h"
#include "methods/cone_resistance.h"
#include "methods/method_trace.h"

namespace vantu::offshore {
namespace {

constexpr double kDegreesPerRadian = 57.2958f;

constexpr float kPi[] = {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80};
constexpr float kDelta[] = {34, 32, 29, 27, 24.5f, 22.5f, 20, 18.5f, 17, 15.2f, 14.7f, 13, 12.3f, 11.5f, 10, 9.2f, 8.5f};

// The pile's geometry in the unit of its diameters (in or mm).
struct Geometry {
    double od, di;          // outside diameter, plug diameter
    double perLength;       // 12 or 1000
    double dr;              // the 0.02 mm dilation of the sand-pile interface
    bool open;              // plug diameter above 1e-5
};

Geometry geometryOf(const CapacityContext& ctx) {
    const PileData& pile = ctx.project.pile;
    const bool english = ctx.english();
    return {pile.outsideDiameter, pile.endSectionInsideDiameter, ctx.perLength(),
            english ? 0.02f / 25.4f : 0.02f, pile.endSectionInsideDiameter > 1e-5f};
}

// Distance from the segment's top to the pile tip, in the diameter unit.
double heightAboveTip(const CapacityContext& ctx, const Geometry& g, size_t k) {
    return (ctx.project.pile.embeddedLength - ctx.segments[k].top) * g.perLength;
}

// R* = sqrt(OD^2 / 4 - Di^2 / 4), the radius of a closed pile of the same steel area.
double equivalentRadius(const Geometry& g) { return std::sqrt(std::max(g.od * g.od / 4 - g.di * g.di / 4, 0.0)); }

double tanFrictionMinusFive(const Segment& seg) { return std::tan((seg.frictionAngle - 5) / kDegreesPerRadian); }

// Clay of the ICP/MTD, Fugro and UWA methods: Kc from sensitivity, yield stress ratio
// and the distance from the tip.
Pair icpClay(const CapacityContext& ctx, const Geometry& g, size_t k) {
    const Segment& seg = ctx.segments[k];
    const Pair stress = ctx.soil.stress[k];
    const double tanDelta = std::tan(clayInterfaceAngle(seg.plasticityIndex) / kDegreesPerRadian);
    const double rStar = equivalentRadius(g);
    const double hOverR = std::max(heightAboveTip(ctx, g, k) / rStar, 8.0);
    // Without a positive strength and remolded strength the sensitivity is unknown: no
    // friction is counted (the formula would give an infinite one).
    double kc = 0;
    if (seg.su > 0 && seg.sr > 0) {
        kc = (2.0f - 0.625f * std::log10(seg.su / seg.sr)) * std::pow(std::max(seg.blowCountOrYsr, 0.0), 0.42f) *
             std::pow(hOverR, -0.2f);
        kc = std::max(kc, 0.0);
    }
    return {0.8f * kc * stress.top * tanDelta, 0.8f * kc * stress.bottom * tanDelta};
}

double icpSand(const CapacityContext& ctx, const Geometry& g, size_t k, double qc, double stress) {
    const double pa = sideFrictionPa(ctx.english());
    const double rStar = equivalentRadius(g);
    const double hOverR = std::max(std::max(heightAboveTip(ctx, g, k), double(1e-5f)) / rStar, 8.0);
    const double radialStress = 0.029f * qc * std::pow(stress / pa, 0.13f) * std::pow(hOverR, -0.38f);
    // The dilation term vanishes where the stress does (eta = qc / sqrt(0) is infinite).
    double dilation = 0;
    if (stress > 0) {
        const double eta = qc / std::sqrt(stress * pa);
        const double g0 = qc / (0.0203f + 0.00125f * eta - 1.216e-6f * eta * eta);
        dilation = 2 * g0 * g.dr / (g.od / 2);
        if (!std::isfinite(dilation)) dilation = 0;
    }
    const double tanPhi = tanFrictionMinusFive(ctx.segments[k]);
    if (!ctx.project.isTension()) return (radialStress + dilation) * tanPhi;
    const double f = (0.8f * radialStress + dilation) * tanPhi;
    return g.open ? f * 0.9f : f;
}

// Fugro-05 sand: friction from qc falling off with the distance h from the tip. Within
// four equivalent radii of the tip the compression friction is held at its value for
// h/R* = 4 and tapered linearly to nothing at the tip; in tension h/R* is held at 4.
double fugroSand(const CapacityContext& ctx, const Geometry& g, size_t k, double qc, double stress) {
    const double pa = sideFrictionPa(ctx.english());
    const double rStar = equivalentRadius(g);
    const double h = std::max(heightAboveTip(ctx, g, k), double(1e-5f));
    const double hOverR = h / rStar;
    if (ctx.project.isTension())
        return 0.045f * qc * std::pow(stress / pa, 0.15f) * std::pow(std::max(hOverR, 4.0), -0.85f);
    const double f = 0.08f * qc * std::pow(stress / pa, 0.05f);
    if (hOverR > 4) return f * std::pow(hOverR, -0.9f);
    return f * std::pow(4.0, -0.9f) * h / (4 * rStar);
}

double uwaSand(const CapacityContext& ctx, const Geometry& g, size_t k, double qc, double stress) {
    const double pa = sideFrictionPa(ctx.english());
    const double diMetres = ctx.english() ? g.di * 0.0254f : g.di * 0.001f;
    const double ifr = std::min(std::pow(diMetres / 1.5f, 0.2f), 1.0);
    const double ar = std::max(1 - ifr * (g.di / g.od) * (g.di / g.od), 0.0);
    const double hOverD = std::max(std::max(heightAboveTip(ctx, g, k), double(1e-5f)) / g.od, 2.0);
    const double radialStress = 0.03f * qc * std::pow(ar, 0.3f) * std::pow(hOverD, -0.5f);
    const double qc1n = (qc / pa) / std::pow(std::max(stress / pa, double(1e-7f)), 0.5);
    double dilation = 0;
    if (qc1n > 0) dilation = 4 * (185 * qc / std::pow(qc1n, 0.75f)) * g.dr / g.od;
    const double f = (radialStress + dilation) * tanFrictionMinusFive(ctx.segments[k]);
    return ctx.project.isTension() ? f * 0.75f : f;
}

// NGI sand: friction from the relative density implied by the cone resistance.
double ngiSand(const CapacityContext& ctx, const Geometry& g, size_t k, double qc, double stress) {
    const ProjectInput& p = ctx.project;
    const double pa = sideFrictionPa(ctx.english());
    double dr = 0;
    const double reference = 22 * std::sqrt(stress * pa);
    if (reference > 0 && qc > 0) dr = 0.4f * std::log(qc / reference);
    if (!(dr >= 0.200001f)) dr = 0.200001f;
    const double fDr = 2.1f * std::pow(dr - 0.1f, 1.7f);
    const double fSig = std::pow(std::max(stress, double(1e-8f)) / pa, 0.25f);
    const double fTip = g.open ? 1.0 : 1.6f;
    const double fLoad = p.isTension() ? 1.0 : 1.3f;
    const double fMat = (p.pile.pileType == 2 || p.pile.pileType == 3) ? 1.2f : 1.0f;
    return ctx.segments[k].top / p.pile.embeddedLength * pa * fDr * fSig * fTip * fLoad * fMat;
}

// NGI clay: adhesion from the strength ratio and the plasticity index.
void ngiClay(const CapacityContext& ctx, const Geometry& g, size_t k, Pair& outside, Pair& inside) {
    const Segment& seg = ctx.segments[k];
    const double stress = std::max(ctx.soil.stress[k].bottom, double(1e-10f));
    const double psi = std::max(seg.su / stress, double(1e-10f));
    // The open-pile tip factor, in both unit systems alike.
    const double fTip = g.open ? 0.8f + 0.2f * std::sqrt(psi) : 1.0;
    double f = 0, alpha = 0, minimum = 0;
    if (psi < 0.25f) {
        // normally consolidated: the segment's own plasticity index; inside the plug
        // the same alpha-NC on the remolded strength, with the tip factor
        const double pi = seg.plasticityIndex <= 10 ? 10.000001f : seg.plasticityIndex;
        const double alphaNc = 0.32f * std::pow(pi - 10, 0.3f);
        f = alphaNc * 0.25f * stress;
        inside = {alphaNc * seg.sr * fTip, f};
    } else if (psi > 1.0) {
        alpha = 0.5f / std::pow(psi, 0.3f);
        f = alpha * seg.su * fTip;
        inside = {alpha * seg.sr * fTip, f};
    } else {
        const double pi = seg.plasticityIndex <= 12 ? 12.000001f : seg.plasticityIndex;
        minimum = 0.06f * std::pow(pi - 12, 0.33f) * stress;
        const double alphaNc = 0.32f * std::pow(pi - 10, 0.3f);
        alpha = alphaNc + (psi - 0.25f) * (0.5f / std::pow(psi, 0.3f) - alphaNc) / 0.75f;
        f = std::max(alpha * seg.su * fTip, minimum);
        inside = {std::max(alpha * seg.sr * fTip, minimum), f};
    }
    outside = {f, f};
}

}  // namespace

double clayInterfaceAngle(double plasticityIndex) { return chart::at(chart::Curve{kPi, kDelta}, plasticityIndex); }

double diameterRatio(const CapacityContext& ctx) {
    const double odMm = ctx.english() ? ctx.project.pile.outsideDiameter * 25.4f : ctx.project.pile.outsideDiameter;
    return odMm / 36;
}

int sideFriction(int index, const CapacityContext& ctx, MethodData& d) {
    const Geometry g = geometryOf(ctx);
    const size_t n = ctx.segments.size();
    d.outside.assign(n, {});
    d.inside.assign(n, {});
    const double pa = sideFrictionPa(ctx.english());
    int missingPlasticity = 0;
    MethodTrace* trace = traceOf(ctx, index);
    if (trace) trace->coneSide.assign(n, {});
    for (size_t k = 0; k < n; ++k) {
        const Segment& seg = ctx.segments[k];
        const Pair stress = ctx.soil.stress[k];
        if (isClay(seg.soilType)) {
            if (index == kIndexNgi) {
                ngiClay(ctx, g, k, d.outside[k], d.inside[k]);
                continue;
            }
            if (seg.plasticityIndex < 0) ++missingPlasticity;
            d.outside[k] = icpClay(ctx, g, k);
            d.inside[k] = d.outside[k];
            continue;
        }
        const double qcTop = coneResistance(ctx, k, seg.top, pa);
        const double qcBottom = coneResistance(ctx, k, seg.bottom, pa);
        if (trace) trace->coneSide[k] = {qcTop, qcBottom};
        auto sand = [&](double qc, double sigma) {
            switch (index) {
                case kIndexNgi: return ngiSand(ctx, g, k, qc, sigma);
                case kIndexIcp: return icpSand(ctx, g, k, qc, sigma);
                case kIndexFugro: return fugroSand(ctx, g, k, qc, sigma);
                default: return uwaSand(ctx, g, k, qc, sigma);
            }
        };
        d.outside[k] = {sand(qcTop, stress.top), sand(qcBottom, stress.bottom)};
        d.inside[k] = d.outside[k];
    }
    return missingPlasticity;
}

}  // namespace vantu::offshore
