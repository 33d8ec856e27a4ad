/*
 * Computes the FHWA side friction and sand end bearing from chart tables, each read through
 * chart::at. sideFriction fills a MethodData's outside and inside pairs per segment: in clay, an
 * adhesion factor times Su; in sand, the Nordlund product Kd x CF x effective stress x a taper
 * term. The adhesion case is chosen once and held in the caller's variable. The sand rule reads
 * the plug state left by the previous accumulation, so its results depend on that earlier run.
 * sandEndBearing gives alpha-t x N'q x stress, capped by a limiting bearing and the segment's
 * maximum.
 */
#include "methods/fhwa.h"

#include <algorithm>
#include <cmath>

#include "methods/chart.h"

namespace vantu::fhwa {
namespace {

using chart::Curve;

// ---- Adhesion factor against Su (ksf), per case and L/D ----
constexpr float kSu[] = {0, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 4.5f};
// Each row is one curve over kSu. Case 1 blends among three L/D curves, while cases 2 and 3 blend
// between two.
constexpr float kCase1LD10[] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kCase1LD20[] = {1.0f, 1.0f, 1.0f, 1.0f, 0.95f, 0.875f, 0.75f, 0.75f, 0.75f, 0.75f};
constexpr float kCase1LD40[] = {1.0f, 1.0f, 0.9f, 0.815f, 0.68f, 0.5f, 0.44f, 0.4f, 0.4f, 0.4f};
constexpr float kCase2LD10[] = {0.7f, 0.519f, 0.398f, 0.334f, 0.298f, 0.272f, 0.246f, 0.226f, 0.206f, 0.186f};
constexpr float kCase2LD20[] = {0.97f, 0.84f, 0.746f, 0.694f, 0.675f, 0.656f, 0.626f, 0.599f, 0.568f, 0.54f};
constexpr float kCase3LD10[] = {1.0f, 0.984f, 0.923f, 0.829f, 0.688f, 0.443f, 0.303f, 0.245f, 0.238f, 0.238f};
constexpr float kCase3LD40[] = {1.0f, 1.0f, 1.0f, 1.0f, 0.9f, 0.701f, 0.502f, 0.388f, 0.315f, 0.299f};

constexpr float kCase1LD[] = {10, 20, 40};
constexpr Curve kCase1[] = {{kSu, kCase1LD10}, {kSu, kCase1LD20}, {kSu, kCase1LD40}};
constexpr float kCase2LD[] = {10, 20};
constexpr Curve kCase2[] = {{kSu, kCase2LD10}, {kSu, kCase2LD20}};
constexpr float kCase3LD[] = {10, 40};
constexpr Curve kCase3[] = {{kSu, kCase3LD10}, {kSu, kCase3LD40}};

// ---- delta/phi against displaced volume V (ft3/ft), per pile type ----
constexpr float kV[] = {0.08f, 0.1f, 0.2f, 0.3f, 0.4f, 0.52f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 1.9f};
// Rows are pile types 1 to 7, each a curve over kV; V below 0.08 or above 1.9 holds the end value.
constexpr float kDeltaPhi[7][13] = {
    {0.342f, 0.342f, 0.342f, 0.342f, 0.41f, 0.476f, 0.516f, 0.593f, 0.652f, 0.697f, 0.733f, 0.763f, 0.798f},
    {0.404f, 0.404f, 0.404f, 0.404f, 0.466f, 0.527f, 0.562f, 0.637f, 0.693f, 0.734f, 0.766f, 0.793f, 0.825f},
    {0.466f, 0.466f, 0.466f, 0.466f, 0.525f, 0.59f, 0.63f, 0.708f, 0.767f, 0.813f, 0.848f, 0.877f, 0.914f},
    {0.571f, 0.571f, 0.571f, 0.571f, 0.637f, 0.699f, 0.736f, 0.814f, 0.873f, 0.917f, 0.953f, 0.985f, 1.024f},
    {0.801f, 0.801f, 0.801f, 0.801f, 0.845f, 0.895f, 0.925f, 0.994f, 1.053f, 1.11f, 1.159f, 1.207f, 1.27f},
    {0.727f, 0.747f, 0.827f, 0.8875f, 0.933f, 0.972f, 0.98f, 0.98f, 0.98f, 0.98f, 0.98f, 0.98f, 0.98f},
    {0.643f, 0.643f, 0.643f, 0.643f, 0.696f, 0.757f, 0.792f, 0.86f, 0.916f, 0.958f, 0.994f, 1.024f, 1.062f},
};

// ---- Correction factor CF against phi, per delta/phi ratio ----
constexpr float kCfPhi[] = {14, 18, 22, 26, 30, 34, 38, 42, 45};
// The ratio is the family parameter and phi the abscissa; ratios outside 0.2 to 1.4 hold the end
// curve.
constexpr float kCfRatio[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f};
constexpr float kCf[7][9] = {
    {0.83f, 0.77f, 0.71f, 0.64f, 0.58f, 0.50f, 0.42f, 0.32f, 0.24f},
    {0.90f, 0.85f, 0.80f, 0.74f, 0.69f, 0.63f, 0.56f, 0.49f, 0.43f},
    {0.95f, 0.92f, 0.89f, 0.85f, 0.82f, 0.77f, 0.72f, 0.66f, 0.62f},
    {0.99f, 0.98f, 0.97f, 0.95f, 0.94f, 0.92f, 0.90f, 0.87f, 0.84f},
    {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
    {1.01f, 1.02f, 1.02f, 1.02f, 1.03f, 1.05f, 1.07f, 1.09f, 1.12f},
    {1.02f, 1.03f, 1.03f, 1.04f, 1.06f, 1.08f, 1.10f, 1.13f, 1.16f},
};
constexpr Curve kCfCurves[] = {{kCfPhi, kCf[0]}, {kCfPhi, kCf[1]}, {kCfPhi, kCf[2]}, {kCfPhi, kCf[3]},
                               {kCfPhi, kCf[4]}, {kCfPhi, kCf[5]}, {kCfPhi, kCf[6]}};

// ---- K-delta against taper angle omega (degrees), per phi chart and V ----
constexpr float kKdV[] = {0.1f, 1.0f, 10.0f};
// Each phi chart has its own omega axis. The 40-degree axis runs to 2.0, with values flat from
// 0.56.
constexpr float kOmega25[] = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.8f, 1.0f, 1.2f};
constexpr float kKd25[3][10] = {
    {0.7f, 0.739f, 0.817f, 0.922f, 1.042f, 1.194f, 1.4f, 1.808f, 2.322f, 2.917f},
    {0.85f, 0.902f, 0.992f, 1.085f, 1.206f, 1.353f, 1.536f, 1.886f, 2.337f, 2.917f},
    {1.0f, 1.05f, 1.136f, 1.237f, 1.349f, 1.478f, 1.646f, 1.944f, 2.316f, 2.917f},
};
constexpr float kOmega30[] = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.8f, 1.0f, 1.2f};
constexpr float kKd30[3][10] = {
    {0.85f, 1.043f, 1.26f, 1.551f, 2.017f, 2.56f, 3.18f, 4.332f, 5.36f, 5.934f},
    {1.15f, 1.408f, 1.629f, 1.958f, 2.435f, 2.928f, 3.444f, 4.421f, 5.36f, 5.934f},
    {1.45f, 1.745f, 1.978f, 2.339f, 2.746f, 3.18f, 3.638f, 4.499f, 5.36f, 5.934f},
};
constexpr float kOmega35[] = {0, 0.1f, 0.2f, 0.25f, 0.3f, 0.4f, 0.5f, 0.6f, 0.75f, 0.88f};
constexpr float kKd35[3][10] = {
    {1.15f, 1.47f, 2.0f, 2.32f, 2.9f, 4.18f, 5.42f, 6.81f, 8.55f, 9.75f},
    {1.75f, 2.01f, 2.59f, 2.98f, 3.56f, 4.66f, 5.65f, 6.85f, 8.55f, 9.75f},
    {2.35f, 2.76f, 3.37f, 3.72f, 4.26f, 5.19f, 6.08f, 7.12f, 8.55f, 9.75f},
};
constexpr float kOmega40[] = {0, 0.1f, 0.15f, 0.22f, 0.3f, 0.4f, 0.43f, 0.5f, 0.56f, 2.0f};
constexpr float kKd40[3][10] = {
    {1.7f, 5.12f, 7.36f, 10.56f, 13.6f, 15.84f, 16.64f, 17.28f, 17.54f, 17.54f},
    {3.0f, 6.352f, 8.0f, 10.56f, 13.6f, 15.84f, 16.64f, 17.28f, 17.54f, 17.54f},
    {4.3f, 7.04f, 8.48f, 10.56f, 13.6f, 15.84f, 16.64f, 17.28f, 17.54f, 17.54f},
};
// Indexed [phi chart][V curve], in the order of kKdPhi and kKdV.
constexpr Curve kKdCharts[4][3] = {
    {{kOmega25, kKd25[0]}, {kOmega25, kKd25[1]}, {kOmega25, kKd25[2]}},
    {{kOmega30, kKd30[0]}, {kOmega30, kKd30[1]}, {kOmega30, kKd30[2]}},
    {{kOmega35, kKd35[0]}, {kOmega35, kKd35[1]}, {kOmega35, kKd35[2]}},
    {{kOmega40, kKd40[0]}, {kOmega40, kKd40[1]}, {kOmega40, kKd40[2]}},
};
constexpr float kKdPhi[] = {25, 30, 35, 40};

// ---- End bearing: alpha-t against phi per D/b, N'q and the limiting bearing ----
constexpr float kAtPhi[] = {20, 20.5f, 22.5f, 25, 27.5f, 30, 32.5f, 35, 36.5f, 37.5f, 40, 42.5f, 45};
constexpr float kAtDb[] = {20, 30, 45};
constexpr float kAt[3][13] = {
    {0.365f, 0.375f, 0.416f, 0.47f, 0.525f, 0.58f, 0.637f, 0.68f, 0.7f, 0.715f, 0.75f, 0.78f, 0.8f},
    {0.256f, 0.267f, 0.319f, 0.389f, 0.4f, 0.52f, 0.605f, 0.67f, 0.7f, 0.715f, 0.75f, 0.78f, 0.8f},
    {0.177f, 0.19f, 0.242f, 0.318f, 0.4f, 0.49f, 0.578f, 0.66f, 0.7f, 0.715f, 0.75f, 0.78f, 0.8f},
};
constexpr Curve kAtCurves[] = {{kAtPhi, kAt[0]}, {kAtPhi, kAt[1]}, {kAtPhi, kAt[2]}};

constexpr float kNqPhi[] = {15, 17.5f, 20, 22.5f, 25, 27.5f, 30, 32.5f, 35, 37.5f, 40, 42.5f, 45};
constexpr float kNq[] = {4.8f, 6.2f, 8.2f, 12, 15, 21, 30, 43, 64, 98, 160, 265, 475};

// Read in ksf; limitingBearingKsf doubles the value read.
constexpr float kLimitPhi[] = {30, 31.25f, 32.5f, 33.75f, 35, 36.25f, 37.5f, 38.75f, 40, 41.25f, 42.5f, 43.75f};
constexpr float kLimit[] = {6.66f, 11.25f, 20.0f, 32.5f, 53.8f, 81.3f, 117.5f, 159.5f, 208.8f, 262.5f, 318.8f, 368.8f};

constexpr double kDegreesPerRadian = 57.2958f;

// Su in ksf for the charts.
double suKsf(const CapacityContext& ctx, double su) { return ctx.english() ? su : su / 47.88f; }

// Displaced volume per unit length, ft3/ft, for the charts.
double displacedVolume(const CapacityContext& ctx, int plugState) {
    const PileData& pile = ctx.project.pile;
    const double od = pile.outsideDiameter;
    // in2 to ft2, or mm2 to m2 and m3/m to ft3/ft
    auto toChart = [&](double diameterSquared) {
        return ctx.english() ? diameterSquared / 144 : diameterSquared / 1000000 / 0.0929f;
    };
    auto areaToChart = [&](double area) { return ctx.english() ? area : area / 0.0929f; };
    const double annulus = 3.14159f / 4 * toChart(od * od - pile.insideDiameter * pile.insideDiameter);

    // Later assignments win. The annulus comes first, then an entered tip area, then the full
    // circle when plugged. An unplugged English pile returns to the annulus, a closed end section
    // gives the full circle, and pile type 6 with a tip area ends on that area. Example, English,
    // 12 in OD and 11 in ID: annulus 0.7854 x 23/144 = 0.125 ft3/ft; plugged 0.785 ft3/ft.
    double v = annulus;
    if (pile.tipArea > 1e-6f) v = areaToChart(pile.tipArea);
    if (plugState == kPlugged) v = (ctx.english() ? 3.14159f : 3.1416f) / 4 * toChart(od * od);
    if (plugState == kUnplugged && ctx.english()) v = annulus;
    if (pile.endSectionLength > 0.001f && pile.endSectionInsideDiameter < 1e-5f) v = 3.1416f / 4 * toChart(od * od);
    if (pile.pileType == 6 && pile.tipArea > 1e-6f) v = areaToChart(pile.tipArea);
    return v;
}

// The segment above picks the case: sand gives case 1, clay under 0.8 ksf gives case 2, and
// stiffer clay gives case 3.
AdhesionCase chooseCase(const CapacityContext& ctx, const Segment& above) {
    if (isSand(above.soilType)) return kSandOverStiffClay;
    if (suKsf(ctx, above.su) < 0.8f) return kSoftOverStiffClay;
    return kStiffClay;
}

}  // namespace

// Reads the case's family with L/D as the parameter and Su in ksf as the abscissa; kNotChosen
// gives no adhesion.
double adhesionFactor(AdhesionCase c, double su, double ld) {
    switch (c) {
        case kSandOverStiffClay: return chart::at(kCase1LD, kCase1, ld, su);
        case kSoftOverStiffClay: return chart::at(kCase2LD, kCase2, ld, su);
        case kStiffClay: return chart::at(kCase3LD, kCase3, ld, su);
        case kNotChosen: break;
    }
    return 0;
}

double deltaOverPhi(int pileType, double volume) {
    // Types outside 1 to 7 take the nearest row. Example, type 1 at V = 0.785: between 0.516 at
    // 0.6 and 0.593 at 0.8, giving 0.587.
    const int type = std::clamp(pileType, 1, 7);
    return chart::at(Curve{kV, kDeltaPhi[type - 1]}, volume);
}

double correctionFactor(double phi, double ratio) { return chart::at(kCfRatio, kCfCurves, ratio, phi); }

// Reads each phi chart's V family at omega, blending linearly in V. It then blends in phi between
// the two charts around it, holding the 25-degree chart below 25 and the 40-degree chart from 40
// up.
double kDelta(double phi, double volume, double omega) {
    double k[4];
    for (int c = 0; c < 4; ++c) k[c] = chart::at(kKdV, kKdCharts[c], volume, omega);
    if (phi < kKdPhi[0]) return k[0];
    for (int c = 1; c < 4; ++c)
        if (phi < kKdPhi[c]) return chart::blend(phi, kKdPhi[c - 1], kKdPhi[c], k[c - 1], k[c]);
    return k[3];
}

// D/b is the family parameter; below 20 or above 45 the end curve holds.
double alphaT(double phi, double depthRatio) { return chart::at(kAtDb, kAtCurves, depthRatio, phi); }

double bearingFactorNq(double phi) { return chart::at(Curve{kNqPhi, kNq}, phi); }

double limitingBearingKsf(double phi) { return chart::at(Curve{kLimitPhi, kLimit}, phi) * 2.0f; }

void sideFriction(const CapacityContext& ctx, MethodData& d, AdhesionCase& adhesionCase) {
    const PileData& pile = ctx.project.pile;
    const std::vector<Segment>& segs = ctx.segments;
    const size_t n = segs.size();
    d.outside.assign(n, {});
    d.inside.assign(n, {});
    // Embedded length in ft or m times perLength is in in or mm, the diameter's unit. Example: 60
    // ft with a 24 in OD gives 30, halfway between case 1's L/D 20 and 40 curves.
    const double lengthOverDiameter = pile.embeddedLength * ctx.perLength() / pile.outsideDiameter;
    const double omega = pile.taperAngle;

    for (size_t k = 0; k < n; ++k) {
        const Segment& seg = segs[k];
        const Pair stress = ctx.soil.stress[k];
        if (isClay(seg.soilType)) {
            // Set only while still kNotChosen, at a clay segment below the first when there are
            // more than two segments, from the segment above it. Because it is held by reference,
            // an earlier choice stays. If no case is ever chosen, the factor is 0.
            if (k > 0 && n > 2 && adhesionCase == kNotChosen) adhesionCase = chooseCase(ctx, segs[k - 1]);
            // The first segment has no adhesion of its own.
            const double alpha = k == 0 ? 0 : adhesionFactor(adhesionCase, suKsf(ctx, seg.su), lengthOverDiameter);
            d.outside[k] = {alpha * seg.su, alpha * seg.su};
            d.inside[k] = {alpha * seg.sr, alpha * seg.su};
            continue;
        }
        // Nordlund: the plug state at the segment's top point, from the previous accumulation.
        const int plugState = k < d.plugState.size() ? d.plugState[k] : kPlugNone;
        const double volume = displacedVolume(ctx, plugState);
        const double phi = seg.frictionAngle;
        const double ratio = deltaOverPhi(pile.pileType, volume);
        const double delta = ratio * phi;
        const double cf = correctionFactor(phi, ratio);
        const double kd = kDelta(phi, volume, omega);
        // The angles are in degrees. With no taper the term is sin(delta); for example, phi 30 and
        // ratio 0.6 give delta 18 and 0.309.
        const double shape = std::sin((delta + omega) / kDegreesPerRadian) / std::cos(omega / kDegreesPerRadian);
        // Uses the stress pair, not the critical-depth limited values; in sand the inside friction
        // equals the outside.
        d.outside[k] = {kd * cf * stress.top * shape, kd * cf * stress.bottom * shape};
        d.inside[k] = d.outside[k];
    }
}

Pair sandEndBearing(const CapacityContext& ctx, size_t k) {
    const Segment& seg = ctx.segments[k];
    const Pair stress = ctx.soil.stress[k];
    const double phi = seg.frictionAngle;
    // Both are in ft or m, since diameter() converts the OD from in or mm.
    const double depthRatio = ctx.project.pile.embeddedLength / ctx.diameter();
    const double factor = alphaT(phi, depthRatio) * bearingFactorNq(phi);
    double limit = limitingBearingKsf(phi);
    // Converted from ksf to kPa for S.I. before the cap by the segment's maxBearing.
    if (!ctx.english()) limit *= 47.88f;
    limit = std::min(limit, seg.maxBearing);
    // Example: phi 35 and D/b 20 give alpha-t 0.68 and N'q 64, a factor of 43.52. At 2 ksf stress
    // that gives 87.0 ksf, under the 107.6 ksf limit, so it holds unless maxBearing is lower.
    return {std::min(factor * stress.top, limit), std::min(factor * stress.bottom, limit)};
}

}  // namespace vantu::fhwa
