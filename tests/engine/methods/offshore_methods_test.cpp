// The offshore methods end to end: NGI, ICP/MTD, Fugro 2004 and UWA run through the
// driver on tiny projects, with unit side friction, skin friction and tip worked out
// by hand from the cone-resistance rules and the common accumulation (trapezoid
// friction between penetration points, zone-mean tip, plug check).
//
// Conventions of the hand values:
// - Decimal constants are single-precision numbers widened to double (0.029 is
//   0.0289999991655, 57.2958 degrees per radian is 57.295799255...).
// - The cone resistance qc of a segment is its entered value (psf / 1000 in English),
//   else the CPT profile at the depth, else 2.8 x pa x the blow-count column (N in
//   sand, YSR in clay), pa = 2.0885546 ksf for side friction and 2.1168 ksf for tip
//   rules in English, 100 kPa in S.I.
// - The unit friction at a penetration point is the bottom value of the segment
//   above it (the top value of segment 1 at the ground); h = embedded length - the
//   segment's top depth.
// - Tip rules: the unit end bearing of segment k takes segment k's own qc at both its
//   ends (with a CPT profile: the profile at its top and bottom depths); the qc of
//   segment k + 1 serves only the bearing on the wall of an open pile at the bottom
//   entry of segment k.
// Relative tolerance 1e-9.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/engine_run.h"

namespace vantu {
namespace {

using namespace vantu::test;

constexpr int kNgiCode = 6, kIcpCode = 7, kFugroCode = 8, kUwaCode = 9;

constexpr double kRelative = 1e-9;

double tolerance(double expected) { return kRelative * std::max(std::abs(expected), 1e-3); }

std::string sandLayer(const std::string& top, const std::string& bottom, const std::string& unitWeight,
                      const std::string& phi, const std::string& blowCount, const std::string& qc) {
    const std::string second = "0 0 0.0 " + blowCount + " 0.0 0.0 " + qc + " 0 0 1 1 ";
    return top + " 1 1 " + unitWeight + " " + phi + " 20 \n" + second + "\n" + bottom + " 1 1 " + unitWeight + " " +
           phi + " 20 \n" + second;
}

std::string clayLayer(const std::string& top, const std::string& bottom, const std::string& unitWeight,
                      const std::string& su, const std::string& sr, const std::string& ysr, const std::string& pi,
                      const std::string& qc) {
    const std::string second = "0 0 " + su + " " + sr + " " + ysr + " " + pi + " " + qc + " 0 0 1 1 ";
    return top + " 2 0.0 " + unitWeight + " 0.0 0.0 \n" + second + "\n" + bottom + " 2 0.0 " + unitWeight +
           " 0.0 0.0 \n" + second;
}

// One small offshore project, the four offshore methods selected, increment 1 ft or
// 1 m, no stick-up.
struct Project {
    int units = 1;
    int printInterval = 1;
    std::string pile = "0 0 12 0 29000000 10 0";
    std::string endSection = "0 0";
    std::string options = "0 1 1 0 7 1 0";  // ZFL, increment, type, taper, load transfer, offshore, reduced
    std::string flags = "0 0 0 0 0 1 1 1 1 ";
    std::string bottom = "20 0";
    std::vector<std::string> layers;
    std::string tension = "0 1";
    std::string clayAndPlug = "0 0";  // drained switch, plug condition

    std::string text() const {
        std::ostringstream out;
        out << "Offshore capacity check\r\nTester\r\nJob 6\r\n";
        out << units << ' ' << printInterval << ' ' << 2 * layers.size() << "\r\n";
        out << pile << "\r\n" << endSection << "\r\n" << options << "\r\n" << flags << "\r\n" << bottom << "\r\n";
        for (const std::string& layer : layers) {
            std::istringstream lines(layer);
            for (std::string line; std::getline(lines, line);) out << line << "\r\n";
        }
        out << "0\r\n" << tension << "\r\n" << clayAndPlug << "\r\n";
        out << "2 0\r\n0 0\r\n10 0\r\n0 0\r\n";
        return out.str();
    }
};

EngineRun run(const Project& project, const std::string& cpt = " 1 0\r\n") {
    TempDir dir;
    writeProject(dir, "p", project.text(), cpt);
    return runProject(dir, "p");
}

const CapacityResult& method(const EngineRun& r, int code) {
    EXPECT_TRUE(r.results[code].has_value()) << "method " << code << " did not run";
    static const CapacityResult none;
    return r.results[code] ? *r.results[code] : none;
}

// Hand values at one penetration point (the increment is 1, so the index is the depth).
// The ultimate capacity is checked as skin + tip.
struct Point {
    size_t p;
    double skin, tip;
    int state;  // 0: not checked
};

struct Expected {
    int code;
    std::vector<std::pair<size_t, double>> unitFriction;
    std::vector<Point> points;
};

void expectMethod(const EngineRun& r, const Expected& e) {
    SCOPED_TRACE("method code " + std::to_string(e.code));
    ASSERT_EQ(r.status, 0);
    const CapacityResult& m = method(r, e.code);
    for (const auto& [p, f] : e.unitFriction) {
        ASSERT_LT(p, m.unitFriction.size());
        EXPECT_NEAR(m.unitFriction[p], f, tolerance(f)) << "unit friction at point " << p;
    }
    for (const Point& x : e.points) {
        SCOPED_TRACE("penetration point " + std::to_string(x.p));
        ASSERT_LT(x.p, m.skin.size());
        EXPECT_NEAR(m.penetration[x.p], double(x.p), 1e-12);
        EXPECT_NEAR(m.skin[x.p], x.skin, tolerance(x.skin));
        EXPECT_NEAR(m.endBearing[x.p], x.tip, tolerance(x.tip));
        EXPECT_NEAR(m.ultimate[x.p], x.skin + x.tip, tolerance(x.skin + x.tip));
        if (x.state != 0) {
            ASSERT_LT(x.p, m.plugState.size());
            EXPECT_EQ(m.plugState[x.p], x.state);
        }
    }
}

// English closed pipe OD 12 in (R* = 6 in), 10 ft, sand of 62.5 pcf (sigma = 0.0625 z
// ksf): 0-4 ft N = 1, phi 30; 4-20 ft N = 20, phi 35; no qc and no CPT profile, so
// side friction takes qc = 2.8 x 2.0885546 x N (116.959057 ksf for N 20) and the tip
// rules 2.8 x 2.1168 x N (118.540797 ksf).
// - ICP: h/R* = 2 (11 - z) at point z: 8 at z = 7, below 8 (taken as 8) at 8 to 10. At
//   z = 10: sigma'rc = 0.029 qc (0.625/pa)^0.13 8^-0.38 = 1.3156552, eta = 102.36958,
//   G = 863.04631, dilation 2 G dr / 6 = 0.2265213 with dr = 0.02 mm in inches as the
//   single-precision quotient 0.02f / 25.4f, f = 1.5421766 tan 30.
//   At the ground the stress is 0 and so is the dilation term.
// - Fugro: h/R* = 4 at z = 9 (both forms 0.08 qc (0.5625/pa)^0.05 4^-0.9 = 2.5164233);
//   at z = 10, h/R* = 2: the form times h / 4R* = 0.5.
// - UWA: closed, Ar = 1; h/D = 11 - z, 2 at z = 9 and taken as 2 at z = 10. At the
//   ground sigma/pa is raised to 1e-7, so f(0) > 0.
// - NGI: F_tip 1.6, F_load 1.3, z/L with the segment top: nothing at points 0 and 1;
//   at N 1 the density is below the lower bound 0.200001.
// Tip (closed, A = 0.7853975 ft2): ICP and Fugro r qc with r = 1 - 0.5 log10(12 x
// 25.4 / 36) = 0.53637, no floor at 304.8 mm; UWA (0.15 + 0.45) qc; NGI 0.8 qc / (1 +
// Dr^2) with Dr from the stress at each entry, averaged over the zone. At 10 ft the zone
// 8.5-11.5 ft holds N 20 alone. At 5 ft the zone 3.5-6.5 ft holds 0.5 ft of the N 1
// sand (the segment 3-4 ft keeps its own qc 5.9270396 ksf at its bottom entry) and
// 2.5 ft of N 20 (118.540797 ksf): ICP and Fugro A r (0.5 x 5.9270396 + 2.5 x
// 118.540797) / 3 = 42.012525, UWA A 0.6 (...) / 3 = 47.016334.
TEST(OffshoreSandClosedPipe, BlowCountFallbackAndRatiosNearTheTip) {
    Project project;
    project.layers = {sandLayer("0.0", "4", "62.5", "30", "1", "0"), sandLayer("4", "20", "62.5", "35", "20", "0")};
    const EngineRun r = run(project);
    const std::vector<Expected> expected = {
        {kNgiCode,
         {{0, 0.0}, {1, 0.0}, {4, 0.03212037226060532}, {7, 1.4942882333481682}, {8, 1.6651845950587787},
          {9, 1.8217678352147184}, {10, 1.9655261406528286}},
         {{5, 1.9221881884382797, 40.30921644769059, 1},
          {10, 26.495792679411863, 53.86795556130469, 1}}},
        {kIcpCode,
         {{0, 0.0}, {1, 0.033851529000770805}, {4, 0.045606976651818225}, {7, 0.8394927742930515},
          {8, 0.8580856403970119}, {9, 0.8749365692536002}, {10, 0.8903756891595854}},
         {{5, 1.5992470787563877, 42.01252511805159, 1},
          {10, 14.563111023436104, 49.915871427388026, 1}}},
        {kFugroCode,
         {{0, 0.0}, {1, 0.02648308543677633}, {4, 0.03912761187914497}, {7, 1.3316787763146327},
          {8, 1.7367765057849298}, {9, 2.5164232591356845}, {10, 2.3603073484936155}},
         {{5, 1.8362763919497649, 42.01252511805159, 1},
          {10, 27.913359263960047, 49.915871427388026, 1}}},
        {kUwaCode,
         {{0, 0.02601512513279551}, {1, 0.042278502718280576}, {4, 0.058516235768444086}, {7, 1.1020204839205188},
          {8, 1.2632923751067113}, {9, 1.5303832064812728}, {10, 1.5343300460752722}},
         {{5, 2.101223860476271, 47.01633427869165, 1},
          {10, 21.282938549300017, 55.86099122220789, 1}}},
    };
    for (const Expected& e : expected) expectMethod(r, e);
}

// The same closed pipe, 8 ft, with a CPT profile (2 ft: 100000 psf, 12 ft: 200000 psf,
// so 100 + 10 (z - 2) ksf, 100 ksf above 2 ft) and an entered qc of 150000 psf in the
// sand above 3 ft. Side friction at points 1 and 3 uses the entered 150 ksf, at 4 the
// profile's 120 ksf, at 8 its 160 ksf. The tip rules at point 3 see 150 ksf down to
// 3 ft (the segment 2-3 keeps its own entered 150 ksf at its bottom entry) and the
// profile below: the ICP closed tip there is A r (150 x 0.5 + 150 + 115 + 122.5 x 0.5)
// / 3 = 56.320252 with r = 1 - 0.5 log10(8.4666667); at point 8 the zone lies in the
// linear part: A r 160 = 67.373759.
TEST(OffshoreSandConeProfile, EnteredConeFirstThenTheProfileAtTheDepth) {
    Project project;
    project.pile = "0 0 12 0 29000000 8 0";
    project.layers = {sandLayer("0.0", "3", "62.5", "35", "20", "150000"),
                      sandLayer("3", "20", "62.5", "35", "20", "0")};
    const EngineRun r = run(project, " 1 2\r\n  2.00E+00  1.00E+05\r\n  1.20E+01  2.00E+05\r\n");
    const std::vector<Expected> expected = {
        {kNgiCode,
         {{1, 0.0}, {3, 0.9571753199162785}, {4, 1.1202294783056828}, {8, 2.934796999356008}},
         {{3, 3.0882838931081507, 45.42864313374423, 1},
          {8, 31.385239496713282, 62.320405220056365, 1}}},
        {kIcpCode,
         {{1, 0.6238911897214956}, {3, 0.8049848620665468}, {4, 0.7291450209006402}, {8, 1.1396235064849198}},
         {{3, 5.484378887065381, 56.32025173557218, 1},
          {8, 19.912129431295433, 67.37375908554428, 1}}},
        {kFugroCode,
         {{1, 0.8303763824998883}, {3, 1.1365169353415487}, {4, 1.0868658797178041}, {8, 3.1930754684831766}},
         {{3, 7.439508657248936, 56.32025173557218, 1},
          {8, 38.67751810595201, 67.37375908554428, 1}}},
        {kUwaCode,
         {{1, 0.964278222021763}, {3, 1.1296878862701278}, {4, 1.0022351055002334}, {8, 2.060928829040673}},
         {{3, 9.518625145038976, 63.02815112443614, 1},
          {8, 32.2134402035953, 75.39816209278344, 1}}},
    };
    for (const Expected& e : expected) expectMethod(r, e);
}

// S.I. closed pipe OD 500 mm (R* = 250 mm), 10 m, clay of 8 kN/m3 (sigma = 8 z kPa):
// 0-5 m Su = Sr = 40 kPa, YSR 2, PI 30 (delta 20); 5-20 m Su 60, Sr 6, YSR 2, PI 22
// (delta 23.7). ICP, Fugro and UWA share the clay rule:
// - point 5: Su = Sr, Kc = 2 x 2^0.42 x 24^-0.2, f = 0.8 Kc 40 tan 20 = 16.505779;
// - point 10: h/R* = 4 taken as 8, Kc = (2 - 0.625) 2^0.42 8^-0.2, f = 0.8 Kc 80
//   tan 23.7 = 34.098185.
// The same rule at every point (h/R* = 4 (11 - p), sigma = 8 p) gives 0, 2.980549,
// 6.088044, 9.349740, 12.803734, 16.505779, 17.033132, 20.778936, 25.153765, 30.688367,
// 34.098185 kPa at 0 .. 10 m; skin(p) = 3.14159 x 0.5 m x the sum of (f(i-1) + f(i)) / 2
// x 1 m: 62.007067 kN at 5 m, 248.86285 kN at 10 m.
// NGI (closed, F_tip 1): psi = Su / sigma(bottom) = 5 / k in the upper clay, exactly 1
// at point 5 (middle band, alpha 0.5, f = 20); point 1: psi 5, 0.5 / 5^0.3 x 40, the
// same at the ground (top = bottom); point 8: psi 0.9375 with PI 22.
// Tip (closed, undrained, zone 9.25-10.75 m): qc = 2.8 x 100 x YSR = 560 kPa, q = 0.8
// qc, A = 0.7853975 x 0.25 m2; NGI 9 Su. At point 5 NGI's zone takes 9 x 40 above and
// 9 x 60 below 5 m.
TEST(OffshoreClaySideFriction, ShaftRuleAndNgiStrengthRatio) {
    Project project;
    project.units = 2;
    project.pile = "0 0 500 0 200000000 10 0";
    project.layers = {clayLayer("0.0", "5", "8", "40", "40", "2", "30", "0"),
                      clayLayer("5", "20", "8", "60", "6", "2", "22", "0")};
    const EngineRun r = run(project);
    const std::vector<std::pair<size_t, double>> clayRule = {
        {0, 0.0}, {1, 2.9805490479886827}, {5, 16.505779074893034}, {6, 17.033131921400145},
        {8, 25.15376488662807}, {10, 34.09818498981859}};
    const std::vector<Point> clayPoints = {{5, 62.00706694185951, 87.96452312817628, 1},
                                           {10, 248.86284862236624, 87.96452312817632, 1}};
    expectMethod(r, {kIcpCode, clayRule, clayPoints});
    expectMethod(r, {kFugroCode, clayRule, clayPoints});
    expectMethod(r, {kUwaCode, clayRule, clayPoints});
    expectMethod(r, {kNgiCode,
                     {{0, 12.340677017632022}, {1, 12.340677017632022}, {5, 20.0}, {6, 28.057453360043617},
                      {8, 31.40952817282559}, {10, 35.29035708002646}},
                     {{5, 124.98421078798927, 88.35722208023071, 1},
                      {10, 360.8146871612165, 106.02866649627686, 1}}});
}

// The clay tip of ICP, Fugro and UWA by plug condition and drainage, on the pile above
// (qc = 560 kPa, Su 60 kPa at the tip, A = 0.19634938 m2), alone and as an open pipe
// of ID 450 mm:
// - closed, plug 0 or 2: 0.8 qc undrained, 1.3 qc drained;
// - plug 1, closed or open: 0.4 qc undrained, 0.65 qc drained;
// - open, plug 0: 9 Su stays; the plug (wall 560 x 0.7853975 x 0.0475 = 20.89 kN plus
//   the inside friction 177.97 kN) is stronger, so the plugged tip governs;
// - open, plug 2: no plug friction, the wall bearing on qc alone, state 2.
TEST(OffshoreClayEndBearing, PlugConditionAndDrainage) {
    struct Case {
        const char* pile;
        const char* clayAndPlug;
        double tip;
        int state;
    };
    const std::vector<Case> cases = {
        {"0 0 500 0 200000000 10 0", "0 0", 87.96452312817632, 1},
        {"0 0 500 0 200000000 10 0", "1 0", 142.94234271018544, 1},
        {"0 0 500 0 200000000 10 0", "0 2", 87.96452312817632, 1},
        {"0 0 500 0 200000000 10 0", "1 1", 71.47117135509272, 1},
        {"0 0 500 450 200000000 10 0", "0 1", 43.98226156408816, 1},
        {"0 0 500 450 200000000 10 0", "1 0", 106.02866649627686, 1},
        {"0 0 500 450 200000000 10 0", "1 2", 20.89157393163316, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pile) + ", drained and plug " + c.clayAndPlug);
        Project project;
        project.units = 2;
        project.pile = c.pile;
        project.clayAndPlug = c.clayAndPlug;
        project.layers = {clayLayer("0.0", "5", "8", "40", "40", "2", "30", "0"),
                          clayLayer("5", "20", "8", "60", "6", "2", "22", "0")};
        const EngineRun r = run(project);
        ASSERT_EQ(r.status, 0);
        for (int code : {kIcpCode, kFugroCode, kUwaCode}) {
            const CapacityResult& m = method(r, code);
            ASSERT_GT(m.endBearing.size(), 10u);
            EXPECT_NEAR(m.endBearing[10], c.tip, tolerance(c.tip)) << "method " << code;
            EXPECT_EQ(m.plugState[10], c.state) << "method " << code;
        }
    }
}

// NGI clay in its three strength-ratio bands on open pipes (plug condition 1):
// S.I. OD 600 / ID 560 mm, English OD 24 / ID 22 in, clay 8 kN/m3 or 62.5 pcf:
// 0-4 PI 30, 4-8 PI 40, 8-20 PI 8, with Su such that point 2 is above psi 1 (S.I. 2.5,
// English 4), points 5 and 8 below 0.25 and point 10 in the middle band (S.I. 0.5,
// English 0.64). Open pile: F_tip,clay = 0.8 + 0.2 sqrt(psi) in both unit systems.
// - point 2 (S.I.): 0.5 / 2.5^0.3 x 40 x (0.8 + 0.2 sqrt 2.5) = 16.959022;
// - point 5 (S.I.): the segment's own PI 40: 0.08 x 30^0.3 x 40 = 8.8774117;
// - point 10 (S.I.): PI 8 is taken as 12.000001; alpha-NC = 0.32 x 2.000001^0.3,
//   alpha = alpha-NC + 0.25 (0.5 / 0.5^0.3 - alpha-NC) / 0.75, f = alpha 40 (0.8 + 0.2
//   sqrt 0.5) = 17.617191 (the minimum 0.06 x 1e-6^0.33 x 80 is far below);
// - point 0 equals point 1 (top value = bottom value).
TEST(NgiClay, StrengthRatioBandsAndTheOpenPileTipFactor) {
    struct Case {
        int units;
        const char* pile;
        const char* gamma;
        const char *suUpper, *suMiddle, *suLower;
        std::vector<std::pair<size_t, double>> unitFriction;
    };
    const std::vector<Case> cases = {
        {2, "0 0 600 560 200000000 10 0", "8", "40", "8", "40",
         {{0, 15.391460383415161}, {1, 15.391460383415161}, {2, 16.959022490308808}, {5, 8.877411728463859},
          {8, 14.203858765542172}, {10, 17.617191380540532}}},
        {1, "0 0 24 22 29000000 10 0", "62.5", "500", "50", "400",
         {{0, 0.18296317277006174}, {2, 0.1979261862943525}, {5, 0.0693547791286239},
          {8, 0.11096764660579822}, {10, 0.1867592059616358}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("unit system " + std::to_string(c.units));
        Project project;
        project.units = c.units;
        project.pile = c.pile;
        project.clayAndPlug = "0 1";
        const std::string su[3] = {c.suUpper, c.suMiddle, c.suLower};
        auto half = [](const std::string& s) {
            std::ostringstream out;
            out << std::stod(s) / 2;
            return out.str();
        };
        project.layers = {clayLayer("0.0", "4", c.gamma, su[0], half(su[0]), "1", "30", "0"),
                          clayLayer("4", "8", c.gamma, su[1], half(su[1]), "1", "40", "0"),
                          clayLayer("8", "20", c.gamma, su[2], half(su[2]), "1", "8", "0")};
        expectMethod(run(project), {kNgiCode, c.unitFriction, {}});
    }
}

// NGI low band inside the plug: S.I. open pipe OD 600 / ID 560 mm, 5 m, plug condition
// 0, clay of 20 kN/m3 with Su 4, Sr 1 kPa, YSR 0.1, PI 30, no qc: psi = 4 / (20 k) =
// 0.2 / k below 0.25 in every segment k (bottom at k m). The inside friction of the plug
// is alpha-NC x Sr x F_tip,clay with alpha-NC = 0.32 x 20^0.3 = 0.78606595 and F_tip,clay
// = 0.8 + 0.2 sqrt(psi) (0.88944273, 0.86324557, 0.85163979, 0.84472137, 0.84 for
// k = 1 .. 5); the plug takes its top value over the segment: 3.14159 x 0.56 m x 1 m x
// that per segment (1.2300267, 2.4238248, 3.6015730, 4.7697537, 5.9314051 kN summed).
// The wall bears on qc = 2.8 x 100 x 0.1 = 28 kPa over 0.7853975 x (0.36 - 0.3136) m2
// = 1.0203885 kN. Unplugged at 3 m: wall + 3.6015730; at 5 m: wall + 5.9314051 less the
// plug friction of the top (5 - section length) = 1e-7 m of the pile (the section is the
// whole pile, 5 - 1e-7 m). Both stay below the plugged tip 9 x 4 x 0.7853975 x 0.36 =
// 10.178752 kN, so the plug friction governs (state 2).
TEST(NgiClay, LowBandPlugFrictionTakesAlphaNcTimesTheRemoldedStrengthAndTheTipFactor) {
    Project project;
    project.units = 2;
    project.pile = "0 0 600 560 200000000 5 0";
    project.layers = {clayLayer("0.0", "20", "20", "4", "1", "0.1", "30", "0")};
    const EngineRun r = run(project);
    ASSERT_EQ(r.status, 0);
    const double alphaNc = double(0.32f) * std::pow(20.0, double(0.3f));
    std::vector<double> plug(6, 0.0);  // cumulative plug friction at 0 .. 5 m
    for (size_t k = 1; k <= 5; ++k) {
        const double psi = 0.2 / double(k);
        const double fTip = double(0.8f) + double(0.2f) * std::sqrt(psi);
        plug[k] = plug[k - 1] + double(3.14159f) * 0.56 * 1.0 * alphaNc * 1.0 * fTip;
    }
    const double wall = double(2.8f) * 100 * 0.1 * double(0.7853975f) * (0.36 - 0.56 * 0.56);
    const double topSliver = 5 - (5 - double(1e-7f));
    const double tip3 = wall + plug[3];
    const double tip5 = wall + plug[5] - plug[1] * topSliver;
    const CapacityResult& m = method(r, kNgiCode);
    ASSERT_GT(m.endBearing.size(), 5u);
    EXPECT_NEAR(m.endBearing[3], tip3, tolerance(tip3));
    EXPECT_NEAR(m.endBearing[5], tip5, tolerance(tip5));
    EXPECT_EQ(m.plugState[3], 2);
    EXPECT_EQ(m.plugState[5], 2);
}

// Sand tips of ICP, Fugro and UWA in S.I. with an entered qc of 10000 kPa (sand 9
// kN/m3, phi 32), 5 m piles, tip = A q with A = 0.7853975 (OD / 1000)^2:
// - OD 36 mm: D ratio 1, ICP closed q = qc; UWA 0.6 qc;
// - OD 600 mm closed: (1 - 0.5 log10 16.667) qc = 0.38907563 qc, no floor; with plug
//   condition 1 Fugro takes the open form 0.19453781 qc, ICP keeps the closed form;
// - OD 600 / ID 560, plug 1: open form 0.19453781 qc (no floor at 600 mm); UWA: Arb =
//   1 - (0.56/1.5)^0.2 (0.56/0.6)^2 = 0.2846, 0.278 qc raised to 0.3 qc;
// - OD 1000 mm closed: 0.27815125 qc raised to 0.3 qc above 900 mm;
// - OD 1000 / ID 950, plug 1: 0.13907563 qc raised to 0.15 qc; UWA 0.3 qc;
// - OD 2000 / ID 1600, plug 1: ICP and Fugro 0.15 qc; UWA FFR = 1 (Di above 1.5 m),
//   Arb = 0.36, q = (0.15 + 0.45 x 0.36) qc = 0.312 qc.
TEST(OffshoreSandEndBearing, DiameterRatioAndFloors) {
    struct Case {
        const char* pile;
        const char* clayAndPlug;
        double icp, fugro, uwa;
    };
    const std::vector<Case> cases = {
        {"0 0 36 0 200000000 5 0", "0 0", 10.178751983642577, 10.178751983642577, 6.107251129515456},
        {"0 0 600 0 200000000 5 0", "0 0", 1100.084525474509, 1100.084525474509, 1696.458647087627},
        {"0 0 600 0 200000000 5 0", "0 1", 1100.084525474509, 550.0422627372545, 1696.458647087627},
        {"0 0 600 560 200000000 5 0", "0 1", 550.0422627372545, 550.0422627372545, 848.2293656758202},
        {"0 0 1000 0 200000000 5 0", "0 0", 2356.192682432834, 2356.192682432834, 4712.385130798964},
        {"0 0 1000 950 200000000 5 0", "0 1", 1178.096341216417, 1178.096341216417, 2356.192682432834},
        {"0 0 2000 1600 200000000 5 0", "0 1", 4712.385364865668, 4712.385364865668, 9801.761221864534},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pile) + ", plug " + c.clayAndPlug);
        Project project;
        project.units = 2;
        project.pile = c.pile;
        project.clayAndPlug = c.clayAndPlug;
        project.layers = {sandLayer("0.0", "20", "9", "32", "0", "10000")};
        const EngineRun r = run(project);
        ASSERT_EQ(r.status, 0);
        const std::pair<int, double> tips[] = {{kIcpCode, c.icp}, {kFugroCode, c.fugro}, {kUwaCode, c.uwa}};
        for (const auto& [code, tip] : tips) {
            const CapacityResult& m = method(r, code);
            ASSERT_GT(m.endBearing.size(), 5u);
            EXPECT_NEAR(m.endBearing[5], tip, tolerance(tip)) << "method " << code;
            EXPECT_EQ(m.plugState[5], 1) << "method " << code;
        }
    }
}

// UWA side friction on the OD 2000 / ID 1600 mm pipe: IFR = 1, Ar = 1 - 0.64 = 0.36.
// Point 2 (segment top 1 m, h/D = 4000 / 2000 = 2, sigma 18 kPa): sigma'rc = 0.03 x
// 10000 x 0.36^0.3 x 2^-0.5 = 156.13382, qc1N = 100 / sqrt(0.18), G = 185 qc /
// qc1N^0.75, dilation 4 G 0.02 / 2000 = 1.2301523, f = 157.36398 tan 27 = 80.180918.
// Deeper points keep h/D = 2.
TEST(UwaSand, LargeOpenPileTakesTheFullInnerFactor) {
    Project project;
    project.units = 2;
    project.pile = "0 0 2000 1600 200000000 5 0";
    project.clayAndPlug = "0 1";
    project.layers = {sandLayer("0.0", "20", "9", "32", "0", "10000")};
    expectMethod(run(project), {kUwaCode,
                                {{0, 71.15819923467899}, {2, 80.18091779512243}, {3, 80.28384845196764},
                                 {5, 80.43792027703346}},
                                {}});
}

// Tension, S.I. open pipe OD 800 / ID 400 mm, 6 m, sand 9 kN/m3, phi 32, N 30 (qc =
// 2.8 x 100 x 30 = 8400 kPa), reduction factor 1:
// - Fugro: R* = 400 sqrt(0.75) = 346.41 mm; point 6: h/R* = 2.89 taken as 4, f =
//   0.045 qc 0.54^0.15 4^-0.85 = 106.07178; point 5: h/R* = 5.77, 75.552737;
// - ICP: (0.8 sigma'rc + dilation) tan 27 x 0.9 (open), h/R* raised to 8;
// - UWA: x 0.75; NGI: F_load 1, F_tip 1 (open), nothing at point 1.
// The tip column holds the pile's buoyant weight 0.7853975 x 0.48 m2 x (76.97263 x 0.1
// + (76.97263 - 9.8) x 5.9) = 152.31025 kN.
TEST(OffshoreSandTension, OpenPipeNearTheTip) {
    Project project;
    project.units = 2;
    project.pile = "0 0 800 400 200000000 6 0";
    project.tension = "1 1";
    project.layers = {sandLayer("0.0", "20", "9", "32", "30", "0")};
    const EngineRun r = run(project);
    const double weight = 152.31024504098534;
    const std::vector<Expected> expected = {
        {kNgiCode,
         {{1, 0.0}, {4, 38.110763630265104}, {5, 47.51908690540228}, {6, 55.83809748507701}},
         {{6, 391.6287829710843, weight, 0}}},
        {kIcpCode,
         {{1, 23.5101538732468}, {4, 36.69999518600366}, {5, 38.99437585446241}, {6, 40.04448215640844}},
         {{6, 449.0697196243266, weight, 0}}},
        {kFugroCode,
         {{1, 23.326609392332827}, {4, 51.76498862036295}, {5, 75.55273664076293}, {6, 106.07178201416349}},
         {{6, 685.432284398893, weight, 0}}},
        {kUwaCode,
         {{1, 33.85377353876379}, {4, 48.108612053332884}, {5, 58.720201797075205}, {6, 65.57618740603752}},
         {{6, 675.9081854535164, weight, 0}}},
    };
    for (const Expected& e : expected) expectMethod(r, e);
}

// English open pipe OD 12 / ID 11 in, 10 ft, plug condition 0, sand 62.5 pcf, phi 35,
// N 20, with and without a CPT profile (0 ft: 50000 psf, 20 ft: 250000 psf, so qc =
// 50 + 10 z ksf). Unplugged tip = wall bearing on qc x 0.7853975 x (144 - 121) / 144
// ft2 + the inside friction of the plug, pi x 11/12 ft x the trapezoid of the inside
// pair (equal to the outside pair, the top value with the top stress and the profile's
// qc at the top depth), less the plug friction above z - (10 - 1e-7) ft. Without a
// profile the wall takes 2.8 x 2.1168 x 20 = 118.5408 ksf (14.870403 kips) while the
// shaft takes 2.8 x 2.0885546 x 20. At 2 and 6 ft the plug friction governs (state 2),
// at the tip the plugged section (state 1).
TEST(OffshoreOpenPipe, WallOnTheConeAndPlugFriction) {
    struct Case {
        const char* cpt;
        std::vector<Expected> expected;
    };
    const std::vector<Case> cases = {
        {" 1 2\r\n  0.00E+00  5.00E+04\r\n  2.00E+01  2.50E+05\r\n",
         {{kNgiCode, {}, {{2, 0.20282261170767113, 9.157196884061378, 2},
                          {6, 5.55980200926316, 19.86988453638725, 2},
                          {10, 20.516491144451134, 32.69587845074715, 1}}},
          {kIcpCode, {}, {{2, 0.9982665097973858, 9.704723528444354, 2},
                          {6, 5.874823940132995, 19.286183814986195, 2},
                          {10, 15.898786665478337, 31.581449571348873, 1}}},
          {kFugroCode, {}, {{2, 0.6221943002463134, 9.368571991311253, 2},
                            {6, 4.112218996075073, 17.792658803527708, 2},
                            {10, 17.659439028380476, 31.581449571348873, 1}}},
          {kUwaCode, {}, {{2, 1.7845306367271656, 10.43643900215573, 2},
                          {6, 8.386887333813755, 21.695632147724375, 2},
                          {10, 22.472796926448982, 38.85529637656912, 1}}}}},
        {" 1 0\r\n",
         {{kNgiCode, {}, {{2, 0.32729907686688864, 15.4978141051443, 2},
                          {6, 7.035849160888731, 22.73664296940491, 2},
                          {10, 20.029495694040772, 30.356697183212606, 1}}},
          {kIcpCode, {}, {{2, 1.6851389851110707, 16.431614967482158, 2},
                          {6, 7.701580693927832, 22.0709426440968, 2},
                          {10, 16.71969763362145, 24.957935713694003, 1}}},
          {kFugroCode, {}, {{2, 1.1437166748812397, 15.95203890448403, 2},
                            {6, 5.57163711425681, 20.284285903445642, 2},
                            {10, 17.249177065310654, 24.957935713694003, 1}}},
          {kUwaCode, {}, {{2, 3.3211539447722984, 17.95268590594354, 2},
                          {6, 11.613246414229556, 25.806035786702886, 2},
                          {10, 24.201425952094695, 30.70625326782681, 1}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("CPT file ") + c.cpt);
        Project project;
        project.pile = "0 0 12 11 29000000 10 0";
        project.layers = {sandLayer("0.0", "20", "62.5", "35", "20", "0")};
        const EngineRun r = run(project, c.cpt);
        for (const Expected& e : c.expected) expectMethod(r, e);
    }
}

// The wall of an open pipe bears on the cone resistance of the segment that begins at
// the depth: English open pipe OD 12 / ID 11.9 in, 6 ft, unplugged (plug condition 2:
// no plug friction, the tip is the wall bearing alone, far below the plugged tip), sand
// 62.5 pcf, N 1 to 4 ft and N 20 below, no qc and no CPT profile: qc = 2.8 x 2.1168 x
// N. Wall area 0.7853975 x (144 - 11.9^2) / 144 ft2. At 3 ft the wall takes the N 1 of the segment 3-4 ft, at 4 ft
// (the bottom entry of the segment 3-4 ft) the N 20 of the segment 4-5 ft, for every
// offshore method alike.
TEST(OffshoreOpenPipe, WallTakesTheConeOfTheSegmentBelowAtItsBottom) {
    Project project;
    project.pile = "0 0 12 11.9 29000000 6 0";
    project.clayAndPlug = "0 2";
    project.layers = {sandLayer("0.0", "4", "62.5", "30", "1", "0"), sandLayer("4", "20", "62.5", "35", "20", "0")};
    const EngineRun r = run(project);
    ASSERT_EQ(r.status, 0);
    const double qcPerBlow = double(2.8f) * double(2.1168f);
    const double wallArea = double(0.7853975f) * (144 - 11.9 * 11.9) / 144;
    for (int code : {kNgiCode, kIcpCode, kFugroCode, kUwaCode}) {
        SCOPED_TRACE("method code " + std::to_string(code));
        const CapacityResult& m = method(r, code);
        ASSERT_GT(m.endBearing.size(), 4u);
        EXPECT_NEAR(m.endBearing[3], qcPerBlow * 1 * wallArea, tolerance(0.08));
        EXPECT_NEAR(m.endBearing[4], qcPerBlow * 20 * wallArea, tolerance(1.5));
        EXPECT_EQ(m.plugState[3], 2);
        EXPECT_EQ(m.plugState[4], 2);
    }
}

// One English offshore project through the report and the plot file, with API RP-2A
// and the four offshore methods selected: closed pipe OD 12 in, 6 ft, print interval
// 2 (rows 0, 2, 4, 6 ft); clay 0-4 ft (50 pcf, Su 1000, Sr 500 psf, YSR 1.5, PI -5, qc
// 20000 psf) over sand 4-20 ft (62.5 pcf, phi 34, N 25, qc 80000 psf).
// - The plasticity/cone table follows the LRFD table: depth F7.2, PI F6.2, YSR (N in
//   sand) F6.2, qc E10.3 in ksf.
// - Four clay segments have a negative PI: four message lines before each of the
//   ICP/MTD, Fugro and UWA tables, none for NGI.
// - ICP/MTD rows: clay friction with delta 34 (PI beyond the low end of the table);
//   tip: clay 0.8 x 20 ksf, sand r x 80 ksf with r = 1 - 0.5 log10 8.4666667, A =
//   0.7853975 ft2, each segment on its own qc (the clay segment 3-4 ft keeps 0.8 x 20
//   at its bottom entry): 0 ft: A 16 x 1.5 / 3 = 6.2831803 (zone from the ground to
//   1.5 ft over 3 ft), 2 ft: A 16 = 12.566361, 4 ft: A (16 x 1.5 + r 80 x 1.5) / 3 =
//   23.126620 (skin 0.941216), 6 ft: A r 80 = 33.686880 (skin 3.700598).
Project reportProject(int offshore) {
    Project project;
    project.printInterval = 2;
    project.pile = "0 0 12 0 29000000 6 0";
    project.options = "0 1 1 0 4 " + std::to_string(offshore) + " 0";
    project.flags = "0 0 0 1 0 1 1 1 1 ";
    project.layers = {clayLayer("0.0", "4", "50", "1000", "500", "1.5", "-5", "20000"),
                      sandLayer("4", "20", "62.5", "34", "25", "80000")};
    return project;
}

std::string framed(int indent, const std::string& title) {
    const std::string blanks(static_cast<size_t>(indent), ' '), frame(title.size(), '*');
    return blanks + frame + "\n" + blanks + title + "\n" + blanks + frame + "\n";
}

size_t countOf(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

std::vector<double> numbersOfFirstLine(const std::string& text) {
    std::istringstream line(text.substr(0, text.find('\n')));
    std::vector<double> values;
    for (double v; line >> v;) values.push_back(v);
    return values;
}

const std::string kPlasticIndexMessage = "ERROR - NO DATA FOUND FOR PLASTIC INDEX.";

TEST(OffshoreReport, ConeTableMessagesAndTableOrder) {
    const EngineRun r = run(reportProject(1));
    ASSERT_EQ(r.status, 0);

    const std::string echo =
        "            20.00    1.000       1.000\n"
        "\n\n" +
        std::string(53, ' ') +  // the whole line: 53 blanks
        "\n\n"
        "                  PLASTIC    YIELD      Qc                             \n"
        "                   INDEX    STRESS     FROM                            \n"
        "           DEPTH     PI      RATIO     CPT                             \n"
        "            FT.      %                 KSF\n"
        "             0.00  -5.00     1.50    0.200E+02\n"
        "             4.00  -5.00     1.50    0.200E+02\n"
        "             4.00   0.00    25.00    0.800E+02\n"
        "            20.00   0.00    25.00    0.800E+02\n"
        "\n\n\n1\n";
    EXPECT_NE(r.report.find(echo), std::string::npos) << r.report;

    const std::vector<std::string> titles = {
        framed(28, "*  API RP-2A (1994)  *"),
        framed(10, "*  NORWEIGIAN GEOTECHNICAL INSTITUTE (NGI) METHOD  *"),
        framed(20, "*  IMPERIAL COLLEGE (MTD) METHOD  *"),
        framed(20, "*    FUGRO 2004 (FUGRO) METHOD    *"),
        framed(13, "*  UNIV. OF WESTERN AUSTRALIA (UWA) METHOD  *"),
    };
    std::vector<size_t> at;
    for (const std::string& title : titles) {
        at.push_back(r.report.find(title));
        ASSERT_NE(at.back(), std::string::npos) << title;
    }
    for (size_t i = 1; i < at.size(); ++i) EXPECT_LT(at[i - 1], at[i]) << "table " << i;
    at.push_back(r.report.size());
    const size_t messagesBefore[] = {0, 0, 4, 4, 4, 0};  // before API, NGI, ICP, Fugro, UWA; after UWA
    EXPECT_EQ(countOf(r.report.substr(0, at[0]), kPlasticIndexMessage), messagesBefore[0]);
    for (size_t i = 1; i < at.size(); ++i)
        EXPECT_EQ(countOf(r.report.substr(at[i - 1], at[i] - at[i - 1]), kPlasticIndexMessage), messagesBefore[i])
            << "between tables " << i - 1 << " and " << i;

    const std::string icpTable = "\n\n\n\n" + titles[2] + "\n" +
                                 "             PILE       TOTAL SKIN       END       ULTIMATE\n"
                                 "          PENETRATION   FRICTION       BEARING     CAPACITY\n"
                                 "              FT.          KIP           KIP          KIP\n"
                                 "              0.00           0.0           6.3          6.3\n"
                                 "              2.00           0.2          12.6         12.8\n"
                                 "              4.00           0.9          23.1         24.1\n"
                                 "              6.00           3.7          33.7         37.4\n";
    EXPECT_NE(r.report.find(icpTable), std::string::npos);
    expectMethod(r, {kIcpCode,
                     {},
                     {{0, 0.0, 6.283180330443088, 1},
                      {2, 0.2256643097253801, 12.566360660886176, 1},
                      {4, 0.9412163481870377, 23.126620101829158, 1},
                      {6, 3.700597799776185, 33.68687954277215, 1}}});

    EXPECT_EQ(numbersOfFirstLine(r.plot), (std::vector<double>{5, 4, 1, 4}));
}

// The same project with the offshore switch 0: no plasticity/cone table, no offshore
// table or message, and the plot header counts API RP-2A alone.
TEST(OffshoreReport, SwitchOffLeavesOnlyTheOnshoreTables) {
    const EngineRun r = run(reportProject(0));
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.report.find("PLASTIC    YIELD"), std::string::npos);
    EXPECT_EQ(r.report.find(kPlasticIndexMessage), std::string::npos);
    EXPECT_NE(r.report.find("*  API RP-2A (1994)  *"), std::string::npos);
    for (const char* title : {"(NGI) METHOD", "(MTD) METHOD", "(FUGRO) METHOD", "(UWA) METHOD"})
        EXPECT_EQ(r.report.find(title), std::string::npos) << title;
    for (int code : {kNgiCode, kIcpCode, kFugroCode, kUwaCode}) EXPECT_FALSE(r.results[code].has_value()) << code;
    EXPECT_EQ(numbersOfFirstLine(r.plot), (std::vector<double>{1, 4, 1, 4}));
}

}  // namespace
}  // namespace vantu
