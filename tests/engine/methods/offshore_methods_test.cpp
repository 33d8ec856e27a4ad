// The offshore methods end to end: NGI, ICP/MTD, Fugro 2004 and UWA run through the
// driver on tiny projects. Each table gives the unit side friction at every
// penetration point, worked out by hand from the method's rule (the rule and its
// inputs in the comment above the table), and the test builds the skin friction from
// it by the common accumulation; the tips are built from hand values of the unit end
// bearing (or the zone-mean qc and the method's ratio) times the area.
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
//   segment's top depth, so at point z >= 1 the rule takes h = L - (z - 1), and at the
//   ground the same h as at point 1 with the stress 0.
// - Skin: Q(0) = 0, Q(z) = Q(z - 1) + (f(z - 1) + f(z)) / 2 x perimeter x 1 (ft or m),
//   perimeter = 3.14159 x OD (trapezoidSkin below).
// - Tip rules: the unit end bearing of segment k takes segment k's own qc at both its
//   ends (with a CPT profile: the profile at its top and bottom depths); the qc of
//   segment k + 1 serves only the bearing on the wall of an open pile at the bottom
//   entry of segment k. The plugged tip at z is the mean of A x q over z - 1.5 D ..
//   z + 1.5 D, q linear within each segment (zoneMeanTip below).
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

const double kPi = double(3.14159f), kPiOver4 = double(0.7853975f);

double tolerance(double expected) { return kRelative * std::max(std::abs(expected), 1e-3); }

// Cumulative skin friction at the penetration points 0, 1, 2, ... (increment 1) from
// the unit friction at the same points.
std::vector<double> trapezoidSkin(const std::vector<double>& unitFriction, double perimeter) {
    std::vector<double> skin(unitFriction.size(), 0.0);
    for (size_t p = 1; p < unitFriction.size(); ++p)
        skin[p] = skin[p - 1] + (unitFriction[p - 1] + unitFriction[p]) / 2 * perimeter * 1.0;
    return skin;
}

// The unit end bearing of one segment (1 ft or 1 m long), linear from its top down.
struct SegmentBearing {
    double top, qTop, qBottom;
};

// Plugged tip at depth z: A x q integrated over the part of z - 1.5 D .. z + 1.5 D
// that the given segments cover (nothing above the ground), divided by 3 D.
double zoneMeanTip(double area, double diameter, double z, const std::vector<SegmentBearing>& segments) {
    const double from = z - 1.5 * diameter, to = z + 1.5 * diameter;
    double integral = 0;
    for (const SegmentBearing& s : segments) {
        const double a = std::max(from, s.top), b = std::min(to, s.top + 1);
        if (b <= a) continue;
        auto q = [&](double depth) { return s.qTop + (s.qBottom - s.qTop) * (depth - s.top); };
        integral += (q(a) + q(b)) / 2 * (b - a);
    }
    return area * integral / (3 * diameter);
}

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

// The hand values of one method: the unit friction at every point from the ground
// down, and the tip and plug state at some points; the skin at those points is the
// trapezoid sum of the unit friction, the ultimate capacity skin + tip.
struct Point {
    size_t p;
    double tip;
    int state;  // 0: not checked
};

struct Expected {
    int code;
    std::vector<double> unitFriction;  // at the points 0, 1, 2, ...
    std::vector<Point> points;
};

void expectUnitFriction(const CapacityResult& m, const std::vector<std::pair<size_t, double>>& unitFriction) {
    for (const auto& [p, f] : unitFriction) {
        ASSERT_LT(p, m.unitFriction.size());
        EXPECT_NEAR(m.unitFriction[p], f, tolerance(f)) << "unit friction at point " << p;
    }
}

void expectMethod(const EngineRun& r, const Expected& e, double perimeter) {
    SCOPED_TRACE("method code " + std::to_string(e.code));
    ASSERT_EQ(r.status, 0);
    const CapacityResult& m = method(r, e.code);
    std::vector<std::pair<size_t, double>> atPoints;
    for (size_t p = 0; p < e.unitFriction.size(); ++p) atPoints.emplace_back(p, e.unitFriction[p]);
    expectUnitFriction(m, atPoints);
    const std::vector<double> skin = trapezoidSkin(e.unitFriction, perimeter);
    for (const Point& x : e.points) {
        SCOPED_TRACE("penetration point " + std::to_string(x.p));
        ASSERT_LT(x.p, m.skin.size());
        ASSERT_LT(x.p, skin.size());
        EXPECT_NEAR(m.penetration[x.p], double(x.p), 1e-12);
        EXPECT_NEAR(m.skin[x.p], skin[x.p], tolerance(skin[x.p]));
        EXPECT_NEAR(m.endBearing[x.p], x.tip, tolerance(x.tip));
        EXPECT_NEAR(m.ultimate[x.p], skin[x.p] + x.tip, tolerance(skin[x.p] + x.tip));
        if (x.state != 0) {
            ASSERT_LT(x.p, m.plugState.size());
            EXPECT_EQ(m.plugState[x.p], x.state);
        }
    }
}

// English closed pipes of OD 12 in: R* = R = 6 in, perimeter 3.14159 ft, A =
// 0.7853975 ft2, D = 1 ft; the ICP and Fugro closed tip ratio r = 1 - 0.5 log10(12 x
// 25.4 / 36) = 0.53637 (no floor at 304.8 mm), the UWA one 0.15 + 0.45 x 1.
const double kEnglishPerimeter = kPi * 12 / 12, kEnglishArea = kPiOver4 * 1.0 * 1.0;
const double kClosedRatio12 = 1 - double(0.5f) * std::log10(12 * double(25.4f) / 36);
const double kUwaClosedRatio = double(0.15f) + double(0.45f) * 1.0;

// English closed pipe OD 12 in, 10 ft, sand of 62.5 pcf (sigma'v = 0.0625 z ksf at
// point z): 0-4 ft N = 1, phi 30; 4-20 ft N = 20, phi 35; no qc and no CPT profile, so
// side friction takes qc = 2.8 x 2.0885546 x N (5.8479528 ksf for N 1, 116.959057 for
// N 20) and the tip rules 2.8 x 2.1168 x N (5.9270396 and 118.540797 ksf). At point z
// (segment top z - 1): h/R* = 2 (11 - z), h/D = 11 - z; at the ground h/R* = 20, h/D =
// 10. pa = 2.0885546, dr = 0.02 mm in inches as the single-precision quotient 0.02f /
// 25.4f.
// - NGI: f = (z_top / L) pa F_Dr F_sig 1.6 x 1.3 with z_top = z - 1, L = 10, F_Dr = 2.1
//   (Dr - 0.1)^1.7, Dr = 0.4 ln(qc / (22 sqrt(sigma'v pa))) at least 0.200001 (the N 1
//   sand sits at the bound), F_sig = (sigma'v / pa)^0.25; nothing at points 0 and 1.
// - ICP: f = (0.029 qc (sigma'v / pa)^0.13 (h/R*)^-0.38 + 2 G dr / R) tan(phi - 5),
//   h/R* at least 8, G = qc / (0.0203 + 0.00125 eta - 1.216e-6 eta^2), eta = qc /
//   sqrt(sigma'v pa); at the ground the stress and the dilation term are 0. At z = 10:
//   sigma'rc = 1.3156552, eta = 102.36958, G = 863.04631, dilation 0.2265213, f =
//   1.5421766 tan 30.
// - Fugro: f = 0.08 qc (sigma'v / pa)^0.05 (h/R*)^-0.9 when h/R* > 4, else 0.08 qc
//   (sigma'v / pa)^0.05 4^-0.9 h / 4R* (z = 9: h/R* = 4, 2.5164233; z = 10: the value
//   at h/R* = 4 times 0.5); 0 at the ground.
// - UWA: f = (0.03 qc Ar^0.3 (h/D)^-0.5 + 4 G dr / D) tan(phi - 5), Ar = 1, h/D at
//   least 2, G = 185 qc / qc1N^0.75, qc1N = (qc / pa) / sqrt(sigma'v / pa) with
//   sigma'v / pa at least 1e-7 (so f(0) > 0).
// Tips (zone z -+ 1.5 ft): at 10 ft the zone 8.5-11.5 ft holds N 20 alone; at 5 ft the
// zone 3.5-6.5 ft holds 0.5 ft of the N 1 sand (the segment 3-4 ft keeps its own qc at
// its bottom entry) and 2.5 ft of N 20: ICP and Fugro A r (0.5 x 5.9270396 + 2.5 x
// 118.540797) / 3, UWA the same with 0.6. NGI q = 0.8 qc / (1 + Dr^2), Dr = 0.4 ln(qc /
// (22 sqrt(sigma'v pa))) with pa = 2.1168 and the stress at each segment end, averaged
// over the zone.
TEST(OffshoreSandClosedPipe, BlowCountFallbackAndRatiosNearTheTip) {
    Project project;
    project.layers = {sandLayer("0.0", "4", "62.5", "30", "1", "0"), sandLayer("4", "20", "62.5", "35", "20", "0")};
    const EngineRun r = run(project);
    const double qc1 = double(2.8f) * double(2.1168f) * 1, qc20 = double(2.8f) * double(2.1168f) * 20;
    const double qcZone5 = (0.5 * qc1 + 2.5 * qc20) / 3;
    const double ngiTip5 = zoneMeanTip(kEnglishArea, 1, 5,
                                       {{3, 4.250834351211462, 4.095131559309502},
                                        {4, 57.770435104252826, 60.324474440034564},
                                        {5, 60.324474440034564, 62.463300672267486},
                                        {6, 62.463300672267486, 64.30304588887023}});
    const double ngiTip10 = zoneMeanTip(kEnglishArea, 1, 10,
                                        {{8, 65.91612072728148, 67.35096576964159},
                                         {9, 67.35096576964159, 68.64170527492054},
                                         {10, 68.64170527492054, 69.81335068686576},
                                         {11, 69.81335068686576, 70.88481937693753}});
    const double icpTip5 = kEnglishArea * kClosedRatio12 * qcZone5, icpTip10 = kEnglishArea * kClosedRatio12 * qc20;
    const double uwaTip5 = kEnglishArea * kUwaClosedRatio * qcZone5, uwaTip10 = kEnglishArea * kUwaClosedRatio * qc20;
    const std::vector<Expected> expected = {
        {kNgiCode,
         {0.0, 0.0, 0.009003301963519287, 0.019927583001258402, 0.03212037226060532, 1.1016014800169933,
          1.3072230868586021, 1.4942882333481682, 1.6651845950587787, 1.8217678352147184, 1.9655261406528286},
         {{5, ngiTip5, 1}, {10, ngiTip10, 1}}},
        {kIcpCode,
         {0.0, 0.033851529000770805, 0.03906238575988348, 0.042610993043786134, 0.045606976651818225,
          0.6958493639150728, 0.7609018762514539, 0.8394927742930515, 0.8580856403970119, 0.8749365692536002,
          0.8903756891595854},
         {{5, icpTip5, 1}, {10, icpTip10, 1}}},
        {kFugroCode,
         {0.0, 0.02648308543677633, 0.030144065307866393, 0.03420138190773756, 0.03912761187914497,
          0.9090985129445512, 1.0810185074036234, 1.3316787763146327, 1.7367765057849298, 2.5164232591356845,
          1.2648574106753576},
         {{5, icpTip5, 1}, {10, icpTip10, 1}}},
        {kUwaCode,
         {0.02601512513279551, 0.042278502718280576, 0.048548554454486484, 0.05369713193196197,
          0.058516235768444086, 0.9055857603441214, 0.990080377856214, 1.1020204839205188, 1.2632923751067113,
          1.5303832064812728, 1.5343300460752722},
         {{5, uwaTip5, 1}, {10, uwaTip10, 1}}},
    };
    for (const Expected& e : expected) expectMethod(r, e, kEnglishPerimeter);
}

// Fugro compression friction near the tip. English closed pipe OD 24 in (R* = 12 in,
// perimeter 3.14159 x 2 ft, A = 0.7853975 x 4 ft2), 10 ft, sand of 62.5 pcf with an
// entered qc of 100000 psf (100 ksf), so that h/R* = 11 - z at point z >= 1 and the
// stress is 0.0625 z ksf. f = 0.08 x 100 x (0.0625 z / 2.0885546)^0.05 x (h/R*)^-0.9
// above four radii; within them the value at h/R* = 4 falls linearly to the tip:
//   z = 5, h/R* = 6: 8 x 0.909390 x 6^-0.9             = 1.4504544
//   z = 7, h/R* = 4: 8 x 0.924819 x 4^-0.9             = 2.1246755
//   z = 9, h/R* = 2: 8 x 0.936513 x 4^-0.9 x 2 / 4     = 1.0757710
//   z = 10, h/R* = 1: 8 x 0.941460 x 4^-0.9 x 1 / 4    = 0.5407266
// (with (h/R*)^-0.9 kept below four radii the last two would be 2.01 and 1.88). Tip at
// 10 ft: A x (1 - 0.5 log10(24 x 25.4 / 36)) x 100 ksf, the zone all in the sand.
TEST(OffshoreFugroNearTheTip, FrictionTapersLinearlyWithinFourRadii) {
    Project project;
    project.pile = "0 0 24 0 29000000 10 0";
    project.layers = {sandLayer("0.0", "20", "62.5", "35", "20", "100000")};
    const EngineRun r = run(project);
    const double area = kPiOver4 * 4, ratio = 1 - double(0.5f) * std::log10(24 * double(25.4f) / 36);
    expectMethod(r,
                 {kFugroCode,
                  {0.0, 0.8450681017541437, 0.9618889804092408, 1.0913568570074619, 1.248551524550262,
                   1.4504543975354156, 1.7247504264440392, 2.124675499637464, 1.6041813785399006,
                   1.0757710127949411, 0.5407265780045185},
                  {{10, area * ratio * 100, 1}}},
                 kPi * 2);
}

// The same closed pipe, 8 ft, with a CPT profile (2 ft: 100000 psf, 12 ft: 200000 psf,
// so qc = 100 + 10 (z - 2) ksf, 100 ksf above 2 ft) and an entered qc of 150000 psf in
// the sand above 3 ft (phi 35 throughout): side friction takes the entered 150 ksf at
// points 0 to 3 and the profile at the depth below (120 ksf at 4, 160 ksf at 8). The
// rules of the test above with L = 8: h/R* = 2 (9 - z), h/D = 9 - z, z_top / L = (z - 1)
// / 8, sigma'v = 0.0625 z.
// Tips: at point 3 the zone 1.5-4.5 ft sees 150 ksf down to 3 ft (the segment 2-3 keeps
// its own entered 150 ksf at its bottom entry) and the profile below, 115 ksf mean over
// 3-4 ft and 122.5 over 4-4.5 ft: ICP and Fugro A r (150 x 1.5 + 115 + 122.5 x 0.5) / 3
// with r = 1 - 0.5 log10(8.4666667); at point 8 the zone lies in the linear part: A r
// 160. UWA the same with 0.6; NGI q = 0.8 qc / (1 + Dr^2) at each segment end.
TEST(OffshoreSandConeProfile, EnteredConeFirstThenTheProfileAtTheDepth) {
    Project project;
    project.pile = "0 0 12 0 29000000 8 0";
    project.layers = {sandLayer("0.0", "3", "62.5", "35", "20", "150000"),
                      sandLayer("3", "20", "62.5", "35", "20", "0")};
    const EngineRun r = run(project, " 1 2\r\n  2.00E+00  1.00E+05\r\n  1.20E+01  2.00E+05\r\n");
    const double qcZone3 = (150 * 1.5 + 115 + 122.5 * 0.5) / 3, qcZone8 = 160;
    const double ngiTip3 = zoneMeanTip(kEnglishArea, 1, 3,
                                       {{1, 50.53780084739965, 58.00948146273598},
                                        {2, 58.00948146273598, 62.90809913072745},
                                        {3, 52.1772037123338, 58.20276163549256},
                                        {4, 58.20276163549256, 63.833483968796706}});
    const double ngiTip8 = zoneMeanTip(kEnglishArea, 1, 8,
                                       {{6, 69.2014221439062, 74.37758521083244},
                                        {7, 74.37758521083244, 79.4047301526755},
                                        {8, 79.4047301526755, 84.31077129008827},
                                        {9, 84.31077129008827, 89.11508278869196}});
    const double icpTip3 = kEnglishArea * kClosedRatio12 * qcZone3, icpTip8 = kEnglishArea * kClosedRatio12 * qcZone8;
    const double uwaTip3 = kEnglishArea * kUwaClosedRatio * qcZone3, uwaTip8 = kEnglishArea * kUwaClosedRatio * qcZone8;
    const std::vector<Expected> expected = {
        {kNgiCode,
         {0.0, 0.0, 0.5044444278410604, 0.9571753199162785, 1.1202294783056828, 1.531840696337356,
          1.9708194550808271, 2.438332196748241, 2.934796999356008},
         {{3, ngiTip3, 1}, {8, ngiTip8, 1}}},
        {kIcpCode,
         {0.0, 0.6238911897214956, 0.7193498073361732, 0.8049848620665468, 0.7291450209006402, 0.8752429881268998,
          0.9638941950514922, 1.0519129512918648, 1.1396235064849198},
         {{3, icpTip3, 1}, {8, icpTip8, 1}}},
        {kFugroCode,
         {0.0, 0.8303763824998883, 0.9694362147518435, 1.1365169353415487, 1.0868658797178041, 1.4554676982531103,
          2.0492322269243535, 3.187013249456196, 1.7111268037758942},
         {{3, icpTip3, 1}, {8, icpTip8, 1}}},
        {kUwaCode,
         {0.9189624473419977, 0.964278222021763, 1.0412715427440629, 1.1296878862701278, 1.0022351055002334,
          1.2064970830418136, 1.48798706530488, 1.9319622163162804, 2.060928829040673},
         {{3, uwaTip3, 1}, {8, uwaTip8, 1}}},
    };
    for (const Expected& e : expected) expectMethod(r, e, kEnglishPerimeter);
}

// S.I. closed pipe OD 500 mm (R* = 250 mm, perimeter 3.14159 x 0.5 m, A = 0.7853975 x
// 0.25 m2, D = 0.5 m), 10 m, clay of 8 kN/m3 (sigma'v = 8 z kPa at point z): 0-5 m Su =
// Sr = 40 kPa, YSR 2, PI 30 (delta 20); 5-20 m Su 60, Sr 6, YSR 2, PI 22 (delta 23.7).
// - ICP, Fugro and UWA share the clay rule f = 0.8 Kc sigma'v tan(delta), Kc = (2 -
//   0.625 log10(Su / Sr)) YSR^0.42 (h/R*)^-0.2, h/R* = 4 (11 - z) at least 8: point 5
//   Kc = 2 x 2^0.42 x 24^-0.2, f = 0.8 Kc 40 tan 20 = 16.505779; point 10 Kc = (2 -
//   0.625) 2^0.42 8^-0.2, f = 0.8 Kc 80 tan 23.7 = 34.098185; 0 at the ground.
// - NGI (closed, F_tip,clay 1): psi = Su / sigma'v; above 1 (points 0 to 4 with psi =
//   5 / z, 5 at the ground as at point 1; points 6 and 7 with 60 / (8 z)) f = 0.5 /
//   psi^0.3 x Su; from 0.25 to 1 (points 5, 8, 9, 10) f = alpha Su with alpha =
//   alpha-NC + (psi - 0.25) (0.5 / psi^0.3 - alpha-NC) / 0.75, alpha-NC = 0.32 (PI -
//   10)^0.3, at least 0.06 (PI - 12)^0.33 sigma'v: point 5 psi 1, alpha 0.5, f = 20;
//   point 8 psi 0.9375 with PI 22.
// Tip (closed, undrained): qc = 2.8 x 100 x YSR = 560 kPa, q = 0.8 qc over the whole
// zone at 5 and 10 m; NGI 9 Su, at 5 m the zone 4.25-5.75 m takes 9 x 40 above and
// 9 x 60 below 5 m.
TEST(OffshoreClaySideFriction, ShaftRuleAndNgiStrengthRatio) {
    Project project;
    project.units = 2;
    project.pile = "0 0 500 0 200000000 10 0";
    project.layers = {clayLayer("0.0", "5", "8", "40", "40", "2", "30", "0"),
                      clayLayer("5", "20", "8", "60", "6", "2", "22", "0")};
    const EngineRun r = run(project);
    const double perimeter = kPi * 0.5, area = kPiOver4 * 0.5 * 0.5;
    const double clayTip = area * double(0.8f) * double(2.8f) * 100 * 2;
    const std::vector<double> clayRule = {0.0,
                                          2.9805490479886827,
                                          6.088043780694698,
                                          9.349739925263457,
                                          12.803734405553204,
                                          16.505779074893034,
                                          17.033131921400145,
                                          20.778935862259544,
                                          25.15376488662807,
                                          30.688366490836735,
                                          34.09818498981859};
    const std::vector<Point> clayPoints = {{5, clayTip, 1}, {10, clayTip, 1}};
    expectMethod(r, {kIcpCode, clayRule, clayPoints}, perimeter);
    expectMethod(r, {kFugroCode, clayRule, clayPoints}, perimeter);
    expectMethod(r, {kUwaCode, clayRule, clayPoints}, perimeter);
    expectMethod(r,
                 {kNgiCode,
                  {12.340677017632022, 12.340677017632022, 15.19315569269208, 17.15834390439589, 18.704968906695743,
                   20.0, 28.057453360043617, 29.385446047967925, 31.40952817282559, 33.636859219726276,
                   35.29035708002646},
                  {{5, area * (9 * 40 * 0.75 + 9 * 60 * 0.75) / 1.5, 1}, {10, area * 9 * 60, 1}}},
                 perimeter);
}

// The clay tip of ICP, Fugro and UWA by plug condition and drainage, on the pile above
// (qc = 2.8 x 100 x 2 = 560 kPa, Su 60 kPa at the tip, A = 0.7853975 x 0.25 m2), alone
// and as an open pipe of ID 450 mm:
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
    const double qc = double(2.8f) * 100 * 2, area = kPiOver4 * 0.25;
    const double wallArea = kPiOver4 * (0.25 - 0.45 * 0.45);
    const std::vector<Case> cases = {
        {"0 0 500 0 200000000 10 0", "0 0", area * double(0.8f) * qc, 1},
        {"0 0 500 0 200000000 10 0", "1 0", area * double(1.3f) * qc, 1},
        {"0 0 500 0 200000000 10 0", "0 2", area * double(0.8f) * qc, 1},
        {"0 0 500 0 200000000 10 0", "1 1", area * double(0.65f) * qc, 1},
        {"0 0 500 450 200000000 10 0", "0 1", area * double(0.4f) * qc, 1},
        {"0 0 500 450 200000000 10 0", "1 0", area * 9 * 60, 1},
        {"0 0 500 450 200000000 10 0", "1 2", wallArea * qc, 2},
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
        const EngineRun r = run(project);
        ASSERT_EQ(r.status, 0);
        expectUnitFriction(method(r, kNgiCode), c.unitFriction);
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
// kN/m3, phi 32), 5 m piles, tip = A q with A = 0.7853975 (OD / 1000)^2, q = ratio x
// qc; closed ratio 1 - 0.5 log10(OD / 36), open ratio 0.5 - 0.25 log10(OD / 36), both
// floored (0.3 and 0.15) only above OD 900 mm; UWA (0.15 + 0.45 Arb) with Arb = 1 -
// FFR (Di / OD)^2, FFR = (Di / 1.5 m)^0.2 at most 1, at least 0.3 closed or plugged:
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
        double od;
        double icp, fugro, uwa;  // ratios q / qc
    };
    auto closed = [](double od) { return 1 - double(0.5f) * std::log10(od / 36); };
    auto open = [](double od) { return double(0.5f) - double(0.25f) * std::log10(od / 36); };
    auto uwa = [](double arb) { return double(0.15f) + double(0.45f) * arb; };
    auto arb = [](double di, double od) {
        const double ffr = std::min(std::pow(di * double(0.001f) / double(1.5f), double(0.2f)), 1.0);
        return 1 - ffr * (di / od) * (di / od);
    };
    const double floor15 = double(0.15f), floor30 = double(0.3f);
    const std::vector<Case> cases = {
        {"0 0 36 0 200000000 5 0", "0 0", 36, closed(36), closed(36), uwa(1)},
        {"0 0 600 0 200000000 5 0", "0 0", 600, closed(600), closed(600), uwa(1)},
        {"0 0 600 0 200000000 5 0", "0 1", 600, closed(600), open(600), uwa(1)},
        {"0 0 600 560 200000000 5 0", "0 1", 600, open(600), open(600), std::max(uwa(arb(560, 600)), floor30)},
        {"0 0 1000 0 200000000 5 0", "0 0", 1000, std::max(closed(1000), floor30), std::max(closed(1000), floor30),
         uwa(1)},
        {"0 0 1000 950 200000000 5 0", "0 1", 1000, std::max(open(1000), floor15), std::max(open(1000), floor15),
         std::max(uwa(arb(950, 1000)), floor30)},
        {"0 0 2000 1600 200000000 5 0", "0 1", 2000, floor15, floor15, uwa(arb(1600, 2000))},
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
        const double area = kPiOver4 * (c.od / 1000) * (c.od / 1000);
        const std::pair<int, double> tips[] = {
            {kIcpCode, area * c.icp * 10000}, {kFugroCode, area * c.fugro * 10000}, {kUwaCode, area * c.uwa * 10000}};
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
    const EngineRun r = run(project);
    ASSERT_EQ(r.status, 0);
    expectUnitFriction(method(r, kUwaCode), {{0, 71.15819923467899},
                                             {2, 80.18091779512243},
                                             {3, 80.28384845196764},
                                             {5, 80.43792027703346}});
}

// Tension, S.I. open pipe OD 800 / ID 400 mm (perimeter 3.14159 x 0.8 m), 6 m, sand
// 9 kN/m3 (sigma'v = 9 z kPa), phi 32 (tan 27), N 30 (qc = 2.8 x 100 x 30 = 8400 kPa),
// reduction factor 1; at point z the segment top is z - 1 and h = 1000 (7 - z) mm:
// - NGI: f = (z_top / 6) pa F_Dr F_sig with F_tip 1 (open) and F_load 1, the density
//   rule of the closed-pipe test above; nothing at points 0 and 1;
// - ICP: f = (0.8 sigma'rc + 2 G dr / R) tan 27 x 0.9 (open), R* = 400 sqrt(0.75) =
//   346.41 mm with h/R* raised to 8, R = 400 mm;
// - Fugro: f = 0.045 qc (sigma'v / pa)^0.15 (h/R*)^-0.85, h/R* raised to 4: point 6
//   h/R* = 2.89 taken as 4, 106.07178; point 5 h/R* = 5.77, 75.552737;
// - UWA: the compression rule x 0.75, IFR = (0.4 / 1.5)^0.2, Ar = 1 - IFR x 0.25, h/D =
//   (7 - z) / 0.8 raised to 2.
// The tip column holds the pile's buoyant weight 0.7853975 x 0.48 m2 x (76.97263 x 0.1
// + (76.97263 - 9.8) x 5.9) = 152.31025 kN.
TEST(OffshoreSandTension, OpenPipeNearTheTip) {
    Project project;
    project.units = 2;
    project.pile = "0 0 800 400 200000000 6 0";
    project.tension = "1 1";
    project.layers = {sandLayer("0.0", "20", "9", "32", "30", "0")};
    const EngineRun r = run(project);
    const double steel = double(76.97263f), water = double(9.8f), top = double(0.1f);
    const double weight = kPiOver4 * (0.64 - 0.16) * (steel * top + (steel - water) * (6 - top));
    const std::vector<Expected> expected = {
        {kNgiCode,
         {0.0, 0.0, 14.906513021382965, 27.368855113722198, 38.110763630265104, 47.51908690540228, 55.83809748507701},
         {{6, weight, 0}}},
        {kIcpCode,
         {0.0, 23.5101538732468, 27.67961266221549, 31.7729297130676, 36.69999518600366, 38.99437585446241,
          40.04448215640844},
         {{6, weight, 0}}},
        {kFugroCode,
         {0.0, 23.326609392332827, 30.22109383103987, 38.823741132413225, 51.76498862036295, 75.55273664076293,
          106.07178201416349},
         {{6, weight, 0}}},
        {kUwaCode,
         {32.991269083103305, 33.85377353876379, 37.25967660242448, 41.70954676565125, 48.108612053332884,
          58.720201797075205, 65.57618740603752},
         {{6, weight, 0}}},
    };
    for (const Expected& e : expected) expectMethod(r, e, kPi * 0.8);
}

// English open pipe OD 12 / ID 11 in, 10 ft, plug condition 0, sand 62.5 pcf, phi 35,
// N 20, with and without a CPT profile (0 ft: 50000 psf, 20 ft: 250000 psf, so qc =
// 50 + 10 z ksf; without it the shaft takes 2.8 x 2.0885546 x 20 and the tip rules and
// the wall 2.8 x 2.1168 x 20 = 118.5408 ksf). Side friction by the rules of the closed
// pipe above with the open section: ICP and Fugro R* = sqrt(36 - 30.25) in, UWA IFR =
// (11 x 0.0254 / 1.5)^0.2 and Ar = 1 - IFR (11/12)^2, NGI F_tip 1; sigma'v = 0.0625 z.
// The inside pair of segment k is the outside rule at its top (stress, h and qc at the
// top depth: insideTop) and at its bottom (the unit friction at point k).
// Unplugged tip at z = the wall bearing qc(z) x 0.7853975 x (144 - 121) / 144 ft2 + the
// inside friction of the plug, 3.14159 x 11/12 ft x the sum over the segments down to z
// of (top + bottom) / 2 x 1 ft, less the plug friction above z - (10 - 1e-7) ft (above
// the ground at 2 and 6 ft). There the plug friction governs (state 2); at the tip the
// plugged section does (state 1): A x the open ratio x the zone-mean qc (150 ksf with
// the profile, 118.5408 without), ICP and Fugro 0.5 - 0.25 log10(8.4666667), UWA 0.15 +
// 0.45 Arb with FFR = IFR; NGI q = 0.7 qc / (1 + 3 Dr^2) at each segment end, Dr =
// 0.4 ln(qc / (22 sqrt(sigma'v pa))), pa = 2.1168.
TEST(OffshoreOpenPipe, WallOnTheConeAndPlugFriction) {
    struct Friction {
        int code;
        std::vector<double> outside;   // at the points 0 .. 10
        std::vector<double> insideTop;  // at the tops of the segments 1 .. 6
    };
    struct Case {
        const char* cpt;
        double wallQc2, wallQc6, zoneQc;
        std::vector<SegmentBearing> ngiZone10;
        std::vector<Friction> methods;
    };
    const double qc20 = double(2.8f) * double(2.1168f) * 20;
    const std::vector<Case> cases = {
        {" 1 2\r\n  0.00E+00  5.00E+04\r\n  2.00E+01  2.50E+05\r\n",
         70,
         110,
         150,
         {{8, 36.88942943904742, 39.318292408851},
          {9, 39.318292408851, 41.663026158000804},
          {10, 41.663026158000804, 43.93532425093336},
          {11, 43.93532425093336, 46.14430037653231}},
         {{kNgiCode,
           {0.0, 0.0, 0.12912098909353478, 0.2648263162394044, 0.41441243883850976, 0.5800984674714567,
            0.7625663225284195, 0.9619006963501503, 1.1779257068623283, 1.410347049704607, 1.6588184880373245},
           {0.0, 0.13202030813191357, 0.25824197818706957, 0.39723947435910656, 0.5525499184513464,
            0.7251230843393208}},
          {kIcpCode,
           {0.0, 0.19070209789721052, 0.25411251528002854, 0.31660177580802124, 0.3828327442448092,
            0.4559293049528279, 0.5396752212075706, 0.6401352031858454, 0.7690683023386441, 0.9550660908315325,
            1.1132436041774976},
           {0.0, 0.196581122953169, 0.26286660513151294, 0.3291430953948448, 0.40069160361003964,
            0.4816860617887955}},
          {kFugroCode,
           {0.0, 0.11902286081892167, 0.1580557917967418, 0.20494824030669787, 0.26377668383766384,
            0.34047992014627815, 0.4453550399876986, 0.5984960401506072, 0.8456055893350118, 1.319448012921586,
            2.6519807680670886},
           {0.0, 0.1308615696125224, 0.1757307181064375, 0.23111968913688405, 0.3030320146354158,
            0.4011941797777734}},
          {kUwaCode,
           {0.20828345998055783, 0.2859313592024606, 0.3559222261276856, 0.43102907003308366, 0.5151158115040058,
            0.6125360552296182, 0.729910109793508, 0.8789142476379789, 1.0834605317493817, 1.4045746541146356,
            1.5035668180896744},
           {0.20828345998055783, 0.299431324514544, 0.37453985380769167, 0.45671651706895694, 0.5509664627210047,
            0.6637893749460557}}}},
        {" 1 0\r\n",
         qc20,
         qc20,
         qc20,
         {{8, 35.827466333547534, 37.30864810274936},
          {9, 37.30864810274936, 38.69040854191625},
          {10, 38.69040854191625, 39.987314295292165},
          {11, 39.987314295292165, 41.210612349224654}},
         {{kNgiCode,
           {0.0, 0.0, 0.2083652319563102, 0.3878217241376727, 0.5463870734907317, 0.6885009147511577,
            0.8170144171121628, 0.9339301319259616, 1.040740356403497, 1.1386048800426642, 1.2284538196026293},
           {0.0, 0.2273686210712094, 0.4167304639126204, 0.5817325862065089, 0.7285160979876424,
            0.860626143438947}},
          {kIcpCode,
           {0.0, 0.34011618278658207, 0.39256129725189315, 0.43607249425310113, 0.4776163106616453,
            0.520753174977968, 0.5687435849527992, 0.6260959190547204, 0.7011073024152755, 0.813795234603721,
            0.8903756891595854},
           {0.0, 0.3515762698744304, 0.407188012850574, 0.45440775562214425, 0.5008247033987764,
            0.5508780348278057}},
          {kFugroCode,
           {0.0, 0.23201335892372937, 0.2640865189364307, 0.29963191091126024, 0.3427896904390866,
            0.39822210309364076, 0.47353004913305374, 0.5833294361372737, 0.7607787086760791, 1.1022956789149285,
            2.067821128031768},
           {0.0, 0.2550907624882598, 0.2936185576458258, 0.33789426052972965, 0.39380376225343533,
            0.4692329284834025}},
          {kUwaCode,
           {0.48687414411291213, 0.5294570268195533, 0.5685257767616757, 0.6087824353152259, 0.6537263002573644,
            0.706622172469545, 0.7721266874540802, 0.8583408500774615, 0.9819153707160747, 1.1857681634263115,
            1.189715003020311},
           {0.48687414411291213, 0.5557727469749906, 0.5996329220866008, 0.6463371800169737, 0.7003158374898435,
            0.766567571773098}}}},
    };
    const double wallArea = kPiOver4 * (144 - 121) / 144, plugPerimeter = kPi * 11 / 12;
    const double openRatio = double(0.5f) - double(0.25f) * std::log10(12 * double(25.4f) / 36);
    const double ffr = std::pow(11 * double(0.0254f) / double(1.5f), double(0.2f));
    const double uwaRatio = double(0.15f) + double(0.45f) * (1 - ffr * (11.0 / 12) * (11.0 / 12));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("CPT file ") + c.cpt);
        Project project;
        project.pile = "0 0 12 11 29000000 10 0";
        project.layers = {sandLayer("0.0", "20", "62.5", "35", "20", "0")};
        const EngineRun r = run(project, c.cpt);
        for (const Friction& f : c.methods) {
            auto unplugged = [&](size_t z, double wallQc) {
                double plug = 0;
                for (size_t k = 1; k <= z; ++k) plug += (f.insideTop[k - 1] + f.outside[k]) / 2 * plugPerimeter * 1.0;
                return wallQc * wallArea + plug;
            };
            const double plugged = f.code == kNgiCode ? zoneMeanTip(kEnglishArea, 1, 10, c.ngiZone10)
                                   : f.code == kUwaCode ? kEnglishArea * uwaRatio * c.zoneQc
                                                        : kEnglishArea * openRatio * c.zoneQc;
            expectMethod(r,
                         {f.code,
                          f.outside,
                          {{2, unplugged(2, c.wallQc2), 2}, {6, unplugged(6, c.wallQc6), 2}, {10, plugged, 1}}},
                         kEnglishPerimeter);
        }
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
// - ICP/MTD rows, at point z the segment top z - 1 and h/R* = 2 (7 - z), raised to 8:
//   in the clay (points 0 to 4, sigma'v = 0.05 z) f = 0.8 Kc sigma'v tan 34 (delta 34:
//   PI beyond the low end of the table), Kc = (2 - 0.625 log10 2) 1.5^0.42
//   (h/R*)^-0.2; in the sand (points 5, 6, sigma'v = 0.2 + 0.0625 (z - 4), qc 80 ksf)
//   the ICP sand rule of the closed-pipe test with tan 29. Tip: clay 0.8 x 20 ksf, sand
//   r x 80 ksf with r = 1 - 0.5 log10 8.4666667, A = 0.7853975 ft2, each segment on its
//   own qc (the clay segment 3-4 ft keeps 0.8 x 20 at its bottom entry): 0 ft: A 16 x
//   1.5 / 3 (zone from the ground to 1.5 ft over 3 ft), 2 ft: A 16, 4 ft: A (16 x 1.5 +
//   r 80 x 1.5) / 3, 6 ft: A r 80.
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
    const double clayTip = double(0.8f) * 20, sandTip = kClosedRatio12 * 80;
    expectMethod(r,
                 {kIcpCode,
                  {0.0, 0.035260872728830765, 0.07314073196298994, 0.11471826344525844, 0.15295768459367792,
                   0.528080446900698, 0.5475596307834579},
                  {{0, kEnglishArea * clayTip * 1.5 / 3, 1},
                   {2, kEnglishArea * clayTip, 1},
                   {4, kEnglishArea * (clayTip * 1.5 + sandTip * 1.5) / 3, 1},
                   {6, kEnglishArea * sandTip, 1}}},
                 kEnglishPerimeter);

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
