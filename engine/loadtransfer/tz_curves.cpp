#include "loadtransfer/tz_curves.h"

#include <algorithm>
#include <cmath>

namespace vantu {
namespace {

constexpr double kInchesPerMetre = 39.37f;

// Curve shapes: movements and load ratios of the ten points.
constexpr float kClayZOverD[10] = {0, 0.0016f, 0.0031f, 0.0057f, 0.008f, 0.01f, 0.02f, 0.03f, 0.05f, 0.2f};
constexpr float kClayT[10] = {0, 0.3f, 0.5f, 0.75f, 0.9f, 1.0f, 0.9f, 0.9f, 0.9f, 0.9f};
constexpr float kUsaceZ[10] = {0, 0.01f, 0.02f, 0.04f, 0.06f, 0.08f, 0.12f, 0.16f, 0.5f, 10.0f};  // in
constexpr float kUsaceClayT[10] = {0, 0.18f, 0.38f, 0.79f, 0.97f, 1.0f, 0.97f, 0.93f, 0.93f, 0.93f};
constexpr float kSandZ[10] = {0, 0.01f, 0.02f, 0.04f, 0.06f, 0.08f, 0.09f, 0.1f, 0.5f, 2.0f};  // in
constexpr float kSandT[10] = {0, 0.1f, 0.2f, 0.4f, 0.6f, 0.8f, 0.9f, 1.0f, 1.0f, 1.0f};
constexpr float kTipWOverD[10] = {0, 0.0005f, 0.001f, 0.002f, 0.013f, 0.042f, 0.073f, 0.1f, 0.15f, 0.2f};
constexpr float kTipQ[10] = {0, 0.0625f, 0.125f, 0.25f, 0.5f, 0.75f, 0.9f, 1.0f, 1.0f, 1.0f};
constexpr float kUsaceTipW[10] = {0, 0.0001f, 0.005f, 0.01f, 0.05f, 0.1f, 0.2f, 0.5f, 1.0f, 2.0f};  // in

}  // namespace

double usaceSandStiffness(double phi) {
    if (phi <= 28) return 6000;
    if (phi <= 31) return 6000 + 1333.3f * (phi - 28);
    if (phi <= 32) return 10000;
    if (phi <= 34) return 10000 + 1333.3f * (phi - 32);
    if (phi <= 35) return 14000;
    if (phi <= 38) return 14000 + 1333.3f * (phi - 35);
    return 18000;
}

double loadAt(const Curve10& curve, double movement) {
    if (movement <= curve[0].movement) return curve[0].load;
    for (size_t j = 1; j < curve.size(); ++j) {
        if (movement <= curve[j].movement) {
            const CurvePoint& a = curve[j - 1];
            const CurvePoint& b = curve[j];
            if (b.movement == a.movement) return b.load;
            return a.load + (b.load - a.load) * (movement - a.movement) / (b.movement - a.movement);
        }
    }
    return curve.back().load;
}

LoadTransferCurves::LoadTransferCurves(const ProjectInput& project, const LoadTransferInput& input)
    : project_(project),
      input_(input),
      english_(project.english()),
      usace_(project.loadTransferMethod == kUsace),
      diameter_(english_ ? project.pile.outsideDiameter : project.pile.outsideDiameter / 1000) {}

double LoadTransferCurves::peakUnitTransfer(double d) const {
    const std::vector<double>& pen = input_.penetration;
    const std::vector<double>& qs = input_.skin;
    const size_t steps = pen.size();
    if (steps < 2) return 0;
    if (d > pen.back()) d = pen.back();
    size_t c = 1;  // 0-based index of the first step deeper than d, at least the second step
    while (c + 1 < steps && pen[c] <= d) ++c;
    const double delta = pen[c] - pen[c - 1];
    double slope = 0;
    if (c + 1 == steps) {
        slope = (qs[c] - qs[c - 1]) / delta;
    } else if (qs[c] > 0.00001f) {
        slope = (qs[c + 1] - qs[c - 1]) / (2 * delta);
    } else {
        slope = (qs[c + 1] - qs[c]) / delta;
    }
    if (english_) return slope * 1000 / (diameter_ * 12 * 3.1416f);
    return slope / (diameter_ * 3.1416f);
}

Curve10 LoadTransferCurves::clayCurve(double tmax) const {
    Curve10 c{};
    for (size_t j = 0; j < 10; ++j) {
        if (usace_) {
            c[j] = {english_ ? kUsaceZ[j] : kUsaceZ[j] / kInchesPerMetre, kUsaceClayT[j] * tmax};
        } else {
            c[j] = {kClayZOverD[j] * diameter_, kClayT[j] * tmax};
        }
    }
    return c;
}

Curve10 LoadTransferCurves::sandCurve(double tmax, double phi) const {
    Curve10 c{};
    if (!usace_) {
        for (size_t j = 0; j < 10; ++j)
            c[j] = {english_ ? kSandZ[j] : kSandZ[j] / kInchesPerMetre, kSandT[j] * tmax};
        return c;
    }
    // Hyperbolic: initial stiffness by friction angle, asymptote from tmax (psf or its
    // S.I. counterpart), movements in inches.
    const double toPsf = english_ ? 144 : 20.89f;
    const double w = tmax * toPsf;
    const double k = usaceSandStiffness(phi);
    for (size_t j = 1; j < 10; ++j) {
        const double z = kUsaceZ[j];
        const double t = w > 1e-9f ? z / (1 / k + z / w) : 0;
        c[j] = {english_ ? z : z / kInchesPerMetre, t / toPsf};
    }
    return c;
}

Curve10 LoadTransferCurves::qwCurve(double deepestNodeAngle) const {
    const double qmax = input_.tip.empty() ? 0 : input_.tip.back() * (english_ ? 1000 : 1);
    Curve10 c{};
    if (!usace_) {
        for (size_t j = 0; j < 10; ++j) c[j] = {kTipWOverD[j] * diameter_, kTipQ[j] * qmax};
        return c;
    }
    // The soil at the tip: that of the last soil point above the embedded length, by the
    // sand rule of every segment (the type is a real as read).
    double tipSoil = project_.soil.front().soilType;
    for (const SoilPoint& s : project_.soil)
        if (s.depth < project_.pile.embeddedLength) tipSoil = s.soilType;
    const double d = diameter_;
    for (size_t j = 1; j < 10; ++j) {
        const double w = english_ ? kUsaceTipW[j] : kUsaceTipW[j] / kInchesPerMetre;
        double q = 0;
        if (isSand(tipSoil)) {
            const double wr = 0.05f * d;
            const double exponent = deepestNodeAngle <= 31 ? 0.5f : deepestNodeAngle <= 38 ? 0.333f : 0.25f;
            // The tip carries no more than its capacity once the movement passes wr.
            q = std::min(qmax, qmax * std::pow(w / wr, exponent));
        } else {
            q = std::min(qmax, 0.5f * qmax * std::sqrt(w / (0.01f * d)));
        }
        c[j] = {w, q};
    }
    return c;
}

std::vector<TzNode> LoadTransferCurves::buildNodes() const {
    const double perFoot = english_ ? 12 : 1;  // working length unit per ft or m
    const double stickup = project_.pile.stickup * perFoot;
    std::vector<TzNode> nodes;
    if (project_.pile.stickup > 0.000001f) {
        for (double depth : {0.0, stickup / 2, stickup - 0.1f}) {
            TzNode n;
            n.depth = depth;
            n.soilType = 2;
            nodes.push_back(n);
        }
    }
    const std::vector<SoilPoint>& soil = project_.soil;
    for (size_t k = 0; k + 1 < soil.size(); ++k) {
        const SoilPoint& a = soil[k];
        const SoilPoint& b = soil[k + 1];
        if (b.depth - a.depth < 0.11f) continue;
        const double top = a.depth * perFoot;
        const double bottom = english_ ? b.depth * perFoot - 0.5f : b.depth - 0.1f;
        const double middle = english_ ? (top + bottom + 1.1f) / 2 : (top + bottom + 0.1f) / 2;
        const int type = (isSand(a.soilType) && isSand(b.soilType)) ? 1 : 2;
        const double angles[3] = {a.frictionAngle, (a.frictionAngle + b.frictionAngle) / 2, b.frictionAngle};
        const double depths[3] = {top, middle, bottom};
        for (int i = 0; i < 3; ++i) {
            TzNode n;
            n.depth = depths[i] + stickup;
            n.soilType = type;
            n.frictionAngle = angles[i];
            nodes.push_back(n);
        }
    }
    for (TzNode& n : nodes) {
        n.belowGround = n.depth - stickup;
        if (n.belowGround < 0) {
            n.curve = clayCurve(0);  // above the ground: no load transfer
            continue;
        }
        n.tmax = peakUnitTransfer(n.belowGround / perFoot);
        n.curve = curveFor(n.soilType, n.tmax, n.frictionAngle);
    }
    return nodes;
}

}  // namespace vantu
