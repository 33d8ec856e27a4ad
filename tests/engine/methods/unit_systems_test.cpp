// One pile in one soil profile, written once in English units and once in its exact S.I.
// conversion, run with all nine methods: every method gives the same skin friction, end
// bearing and ultimate capacity in both (kips x 4.4482216 = kN) at penetrations in sand
// and in clay, within the rounding of the engine's own constants.
//
// How far apart the two runs may be, and the tolerance of each (relative):
// - in general the engine's conversion constants, single-precision decimals a few
//   1e-6 from the exact factors (47.88 for 47.880259 kPa per ksf, 6.8948 for 6.894757
//   kPa per psi) and 3.3e-5 for the FHWA charts' 0.0929 m2 per ft2 (0.09290304), read
//   through charts that are linear between their points: 2e-4;
// - the Army Corps clay adhesion factor turns at 24 and 72 kPa in S.I. against 0.5 and
//   1.5 ksf (23.94 and 71.82 kPa) in English; between them the S.I. factor is larger by
//   Su x 0.5 x (1/47.88 - 1/48) per kPa, at most 0.38 % of the factor (at 72 kPa, where
//   it is 0.5): 0.5 % on its skin friction, and on its end bearing, which takes the
//   clay friction inside the soil plug where the plug governs the open pipe's tip;
// - the NGI sand end bearing takes pa = 2.1168 ksf in English against 100 kPa (2.0886
//   ksf) in S.I. inside Dr = 0.4 ln(qc / (22 sqrt(sigma'v pa))): Dr moves by
//   0.2 ln(2.1168 / 2.0886) = 0.0027, and q = 0.7 qc / (1 + 3 Dr^2) by at most
//   sqrt(3) x 0.0027 = 0.47 % (the largest of 6 Dr / (1 + 3 Dr^2) is sqrt(3)): 0.6 % on
//   its end bearing.
// The ultimate capacity is the sum of the two and takes the larger tolerance. A
// factor-of-ten slip in one unit system's conversion of one quantity moves the compared
// values by far more (the S.I. clay strength of the FHWA charts read ten times too large
// moves its capacity by 5 %).
//
// The profile gives every method substantial side friction in sand and in clay and end
// bearing in both: sand 0-15 ft, clay 15-35 ft, sand 35-50 ft, clay 50-80 ft, each with
// cone resistance, plasticity index, yield stress ratio, remolded strength and user unit
// values given. The open pipe (24 in, wall 1 in) has its tip at 60 ft, 10 ft below the
// last sand, far beyond the 4 R* within which the Fugro rule treats sand near the tip
// differently. The maximum unit bearing of every layer (400 ksf) lies above what any
// rule gives here, so that no tip is cut to a common limit and each method's own
// conversion is seen; no maximum unit friction is given.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "support/engine_run.h"

namespace vantu {
namespace {

using namespace vantu::test;

// Exact factors from the English units to the S.I. ones.
constexpr double kFt = 0.3048;                        // ft -> m
constexpr double kIn = 25.4;                          // in -> mm
constexpr double kPsf = 0.04788025898033584;          // psf -> kPa (4.4482216152605 N / 0.3048^2 m2)
constexpr double kPcf = 0.15708746384584198;          // pcf -> kN/m3
constexpr double kPsi = 6.894757293168361;            // psi -> kPa
constexpr double kKip = 4.4482216152605;              // kip -> kN


std::string number(double v) {
    std::ostringstream out;
    out << std::setprecision(17) << v;
    return out.str();
}

// One soil data point as written in English units.
struct Point {
    double depthFt;
    int type;  // 1 sand, 2 clay
    double k, unitWeightPcf, phi, nq;
    double maxFrictionPsf, maxBearingPsf, suPsf, srOrBlowCount, ysr, pi, qcPsf, userSidePsf, userEndPsf;
};

// A layer: its top and bottom points.
const std::vector<Point> kSoil = {
    {0, 1, 1.0, 60, 32, 20, 0, 400000, 0, 15, 0, 0, 150000, 500, 40000},
    {15, 1, 1.0, 60, 33, 25, 0, 400000, 0, 20, 0, 0, 200000, 800, 50000},
    {15, 2, 0, 50, 0, 0, 0, 400000, 1200, 600, 2.0, 30, 20000, 1000, 20000},
    {35, 2, 0, 50, 0, 0, 0, 400000, 2000, 1000, 1.8, 25, 30000, 1500, 25000},
    {35, 1, 1.0, 62, 34, 30, 0, 400000, 0, 30, 0, 0, 250000, 1500, 80000},
    {50, 1, 1.0, 62, 36, 40, 0, 400000, 0, 40, 0, 0, 300000, 2000, 100000},
    {50, 2, 0, 55, 0, 0, 0, 400000, 2500, 1200, 1.5, 20, 40000, 2000, 40000},
    {80, 2, 0, 55, 0, 0, 0, 400000, 4000, 2000, 1.3, 18, 60000, 2500, 50000},
};

// The project file in English (si false) or converted to S.I.
std::string project(bool si) {
    const double length = si ? kFt : 1, diameter = si ? kIn : 1, stress = si ? kPsf : 1, weight = si ? kPcf : 1,
                 modulus = si ? kPsi : 1;
    auto l = [&](double v) { return number(v * length); };
    auto s = [&](double v) { return number(v * stress); };
    std::ostringstream out;
    out << "Unit systems check\r\nTester\r\nJob 3\r\n";
    out << (si ? 2 : 1) << " 1 " << kSoil.size() << "\r\n";
    // open pipe OD 24 in, ID 22 in, 62 ft long with 2 ft stick-up: 60 ft embedded
    out << "0 0 " << number(24 * diameter) << ' ' << number(22 * diameter) << ' ' << number(29000000 * modulus) << ' '
        << l(62) << ' ' << l(2) << "\r\n";
    out << "0 0\r\n";
    out << "0 " << l(1) << " 1 0 1 1 0\r\n";  // increment 1 ft, steel pipe, FHWA load transfer, offshore on
    out << "1 1 1 1 1 1 1 1 1 \r\n";
    out << l(80) << " 0\r\n";
    for (const Point& p : kSoil) {
        out << l(p.depthFt) << ' ' << p.type << ' ' << number(p.k) << ' ' << number(p.unitWeightPcf * weight) << ' '
            << number(p.phi) << ' ' << number(p.nq) << " \r\n";
        // the fourth item is the remolded strength in clay, the blow count in sand
        const std::string fourth = p.type == 2 ? s(p.srOrBlowCount) : number(p.srOrBlowCount);
        out << s(p.maxFrictionPsf) << ' ' << s(p.maxBearingPsf) << ' ' << s(p.suPsf) << ' ' << fourth << ' '
            << number(p.ysr) << ' ' << number(p.pi) << ' ' << s(p.qcPsf) << ' ' << s(p.userSidePsf) << ' '
            << s(p.userEndPsf) << " 1 1 \r\n";
    }
    out << "0\r\n0 1\r\n0 0\r\n2 0\r\n0 0\r\n" << l(62) << " 0\r\n0 0\r\n";
    return out.str();
}

EngineRun run(bool si) {
    TempDir dir;
    writeProject(dir, "p", project(si));
    return runProject(dir, "p");
}

TEST(UnitSystems, EveryMethodGivesTheSameCapacitiesInEnglishAndSI) {
    const EngineRun english = run(false), si = run(true);
    ASSERT_EQ(english.status, 0) << english.console;
    ASSERT_EQ(si.status, 0) << si.console;
    const struct {
        int code;
        const char* name;
        double skin, tip;  // relative tolerances
    } methods[] = {
        {1, "FHWA", 2e-4, 2e-4},   {2, "USACE", 5e-3, 5e-3}, {3, "Revised Lambda", 2e-4, 2e-4},
        {4, "API RP-2A", 2e-4, 2e-4}, {5, "user-specified", 2e-4, 2e-4}, {6, "NGI", 2e-4, 6e-3},
        {7, "ICP/MTD", 2e-4, 2e-4}, {8, "Fugro", 2e-4, 2e-4},    {9, "UWA", 2e-4, 2e-4},
    };
    // penetrations in ft (the increment is 1 ft): sand, clay, sand, clay, and the tip
    const size_t points[] = {10, 25, 34, 42, 48, 55, 60};
    for (const auto& method : methods) {
        SCOPED_TRACE(method.name);
        ASSERT_TRUE(english.results[size_t(method.code)].has_value());
        ASSERT_TRUE(si.results[size_t(method.code)].has_value());
        const CapacityResult& e = *english.results[size_t(method.code)];
        const CapacityResult& m = *si.results[size_t(method.code)];
        ASSERT_EQ(e.penetration.size(), 61u);
        ASSERT_EQ(m.penetration.size(), 61u);
        for (size_t p : points) {
            SCOPED_TRACE(std::to_string(p) + " ft");
            EXPECT_NEAR(m.penetration[p], e.penetration[p] * kFt, 1e-9);
            const struct {
                const char* what;
                double english, si, tolerance;
            } values[] = {{"skin friction", e.skin[p], m.skin[p], method.skin},
                          {"end bearing", e.endBearing[p], m.endBearing[p], method.tip},
                          {"ultimate capacity", e.ultimate[p], m.ultimate[p], std::max(method.skin, method.tip)}};
            for (const auto& v : values) {
                EXPECT_GT(v.english, 1) << v.what;
                EXPECT_NEAR(v.si, v.english * kKip, v.tolerance * v.english * kKip)
                    << v.what << ": " << v.english << " kips, " << v.si << " kN";
            }
        }
    }
}

}  // namespace
}  // namespace vantu
