#include "methods/revised_lambda.h"

#include <algorithm>
#include <cmath>

#include "methods/method_trace.h"

namespace vantu::lambda {
namespace {

constexpr double kPi = 3.14159f;
constexpr double kDegreesPerRadian = 57.2958f;

// Running integrals over depth of the effective stress (linear within a segment) and of
// the strength value X (constant within a segment), read at any depth.
class MeanIntegrals {
public:
    MeanIntegrals(const CapacityContext& ctx, std::vector<double> x) : ctx_(ctx), x_(std::move(x)) {
        const size_t n = ctx.segments.size();
        stressSum_.assign(n + 1, 0.0);
        xSum_.assign(n + 1, 0.0);
        for (size_t k = 0; k < n; ++k) {
            const double length = ctx.segments[k].bottom - ctx.segments[k].top;
            stressSum_[k + 1] = stressSum_[k] + (ctx.soil.stress[k].top + ctx.soil.stress[k].bottom) / 2 * length;
            xSum_[k + 1] = xSum_[k] + x_[k] * length;
        }
    }
    // Integrals from the ground to depth L. The segment bottoms are sums of increments
    // and may miss a penetration depth by a rounding error: a depth within 1e-6 of a
    // segment bottom is taken at that bottom, so the segment above counts whole and the
    // one below not at all (a sliver of it would give a mean strength near 0 and a
    // stiffness parameter near 0, hence a spurious lambda near 0.7).
    void to(double depth, double& stress, double& x) const {
        const std::vector<Segment>& segs = ctx_.segments;
        const size_t k = std::min(firstSegmentReaching(segs, depth - 1e-6f), segs.size() - 1);
        const Segment& s = segs[k];
        if (std::abs(s.bottom - depth) <= 1e-6f) {
            stress = stressSum_[k + 1];
            x = xSum_[k + 1];
            return;
        }
        const double t = depth - s.top;
        const Pair sigma = ctx_.soil.stress[k];
        const double atDepth = sigma.top + (sigma.bottom - sigma.top) * t / (s.bottom - s.top);
        stress = stressSum_[k] + (sigma.top + atDepth) / 2 * t;
        x = xSum_[k] + x_[k] * t;
    }

private:
    const CapacityContext& ctx_;
    std::vector<double> x_;
    std::vector<double> stressSum_, xSum_;
};

// Steps 1 and 2: the strength value of each segment, 0 down to the zero-friction length.
std::vector<double> strengthValues(const CapacityContext& ctx) {
    const std::vector<Segment>& segs = ctx.segments;
    std::vector<double> x(segs.size());
    for (size_t k = 0; k < segs.size(); ++k) {
        const Segment& s = segs[k];
        const Pair sigma = ctx.soil.stress[k];
        x[k] = isClay(s.soilType) ? s.su
                                  : s.k * (sigma.top + sigma.bottom) / 2 * std::tan(s.frictionAngle / kDegreesPerRadian);
        if (s.bottom <= ctx.project.pile.zeroFrictionLength + 1e-6f) x[k] = 0;
    }
    return x;
}

// Cross-section area for the stiffness parameter, in2 or mm2.
double sectionArea(const CapacityContext& ctx) {
    const PileData& pile = ctx.project.pile;
    const double od = pile.outsideDiameter;
    const double plug = pile.endSectionInsideDiameter;
    double area = kPi / 4 * (od * od - plug * plug);
    if (pile.tipArea > 1e-4f) area = pile.tipArea * (ctx.english() ? 144 : 1000000);
    return area;
}

}  // namespace

double lambdaFactor(double stiffness, double ratio) {
    // No strength, no stiffness parameter and no friction: inside a zero-friction
    // length the mean strength is 0 and so is lambda.
    if (stiffness == 0) return 0;
    double l = 0;  // a stiffness that cannot be evaluated takes the minimum
    if (stiffness > 0) {
        l = ratio < 0.4f ? 0.178f - 0.016f * std::log(stiffness) : 0.232f - 0.032f * std::log(stiffness);
    }
    return std::max(l, double(0.14f));
}

void sideFriction(const CapacityContext& ctx, MethodData& d) {
    const ProjectInput& project = ctx.project;
    const PileData& pile = project.pile;
    const std::vector<double>& z = ctx.penetrations.depth;
    const size_t points = z.size();
    const double increment = pile.increment;
    const double od = pile.outsideDiameter;
    const double perimeter = kPi * ctx.diameter();
    const double area = sectionArea(ctx);
    const MeanIntegrals integrals(ctx, strengthValues(ctx));

    // Step 3: total side friction at each penetration.
    std::vector<double> q(points, 0.0);
    MethodTrace* trace = traceOf(ctx, kIndexLambda);
    if (trace) {
        trace->meanStress.assign(points, 0.0);
        trace->meanStrength.assign(points, 0.0);
        trace->lambda.assign(points, 0.0);
    }
    for (size_t i = 0; i < points; ++i) {
        const double length = z[i];
        if (length <= 0) continue;  // the means are 0 / 0 at the ground: no friction
        double stressIntegral = 0, xIntegral = 0;
        integrals.to(length, stressIntegral, xIntegral);
        const double meanStress = stressIntegral / length;
        const double meanStrength = xIntegral / length;
        const double stiffness = ctx.english()
                                     ? kPi * od * length * length * meanStrength * 1000 / (pile.modulus * area * 0.1f)
                                     : kPi * od * length * length * meanStrength * 1000000 / (pile.modulus * area * 2.54f);
        const double ratio = meanStress != 0 ? meanStrength / meanStress : 0;
        const double lambda = lambdaFactor(stiffness, ratio);
        q[i] = (meanStress + 2 * meanStrength) * lambda * perimeter * length;
        if (trace) {
            trace->meanStress[i] = meanStress;
            trace->meanStrength[i] = meanStrength;
            trace->lambda[i] = lambda;
        }
    }

    // Step 4: unit friction from the increments, a vanishing one taking the previous value.
    std::vector<double> f(points, 0.0);
    for (size_t i = 0; i < points; ++i) {
        f[i] = (q[i] - (i > 0 ? q[i - 1] : 0)) / perimeter / increment;
        if (f[i] < 1e-7f) f[i] = i > 0 ? f[i - 1] : 0;
    }

    // Step 5: the maximum unit friction; Q rebuilt from the unit friction.
    for (size_t i = 0; i < points; ++i) {
        const double fmax = ctx.segmentAtPoint(i + 1).maxFriction;
        f[i] = std::min(f[i], fmax);
        if (i == 0) {
            q[0] = perimeter * f[0] * increment;
            continue;
        }
        double step = perimeter * f[i] * increment;
        const double limit = (ctx.segmentAtPoint(i).maxFriction + fmax) * 0.5f * perimeter * increment;
        if (step - limit > 1e-6f) step = limit;
        q[i] = q[i - 1] + step;
    }

    // Step 6: tension.
    if (project.isTension()) {
        for (size_t i = 0; i < points; ++i) {
            q[i] *= project.tensionReduction;
            f[i] = (q[i] - (i > 0 ? q[i - 1] : 0)) / perimeter / increment;
        }
    }

    // Step 7: the factored sum; the method's result.
    d.skin.assign(points, 0.0);
    double factored = 0;
    for (size_t i = 0; i < points; ++i) {
        factored += (q[i] - (i > 0 ? q[i - 1] : 0)) * ctx.segmentAtPoint(i + 1).lrfdSide;
        d.skin[i] = project.reducedResistance == 1 ? factored : q[i];
    }
    d.unitFriction = std::move(f);
}

}  // namespace vantu::lambda
