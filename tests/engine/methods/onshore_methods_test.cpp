// The Army Corps (USACE), API RP-2A, Revised Lambda and user-specified (general)
// methods end to end: tiny projects run through the driver, with the skin friction,
// tip and ultimate capacity worked out by hand from each method's rules and the common
// accumulation (trapezoid friction, limit increments, zone-mean tip of a closed pipe,
// pile weight under tension), then one run with all five onshore methods for the
// order of the report tables and of the plot blocks.
//
// Every decimal constant of the engine is a single-precision number (3.14159,
// 0.7853975, 57.2958, the chart and table entries, ...); the expected values carry
// that, and the relative tolerance of 1e-9 tells them from the decimals as written.
//
// Closed pipes (inside diameter 0) take the plugged tip everywhere: the mean of A x q
// over the zone from 1.5 diameters above to 1.5 below the tip, q linear within each
// segment, so where q is linear across the zone the mean is q at the tip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "methods/api.h"
#include "methods/usace.h"
#include "methods/revised_lambda.h"
#include "support/engine_run.h"

namespace vantu {
namespace {

using namespace vantu::test;

constexpr int kFhwa = 1, kUsace = 2, kLambda = 3, kApi = 4, kGeneral = 5;

constexpr double kRelative = 1e-9;

double tolerance(double expected) { return kRelative * std::max(std::abs(expected), 1e-3); }

std::string number(double v) {
    std::ostringstream out;
    out << std::setprecision(17) << v;
    return out.str();
}

// One soil data point: its two records.
struct Point {
    double depth;
    int type;  // 1 sand, 2 clay
    double k, unitWeight, phi, nq;
    double maxFriction, maxBearing, su, sr;  // file units (psf or kPa)
    double userSide, userTip, lrfdSide, lrfdTip;
};

Point sand(double depth, double k, double unitWeight, double phi, double nq) {
    return {depth, 1, k, unitWeight, phi, nq, 0, 0, 0, 0, 0, 0, 1, 1};
}

Point clay(double depth, double unitWeight, double su) {
    return {depth, 2, 0, unitWeight, 0, 0, 0, 0, su, su / 2, 0, 0, 1, 1};
}

// A layer: the same point at its top and at its bottom.
std::vector<Point> layer(Point p, double top, double bottom) {
    Point b = p;
    p.depth = top;
    b.depth = bottom;
    return {p, b};
}

struct Project {
    int units = 1;
    int printInterval = 1;
    std::string pile = "0 0 12 0 29000000 8 0";  // closed pipe OD 12 in, 8 ft, no stick-up
    std::string endSection = "0 0";
    std::string options = "0 1 1 0 1 0 0";  // ZFL, increment, type, taper, load transfer, offshore, reduced
    std::string flags = "0 0 0 0 0 0 0 0 0 ";
    std::string bottom = "12 0";
    std::vector<Point> soil;
    std::string tension = "0 1";
    std::string plug = "0 0";
    std::string critical = "0 0";

    void add(const std::vector<Point>& points) { soil.insert(soil.end(), points.begin(), points.end()); }

    std::string text() const {
        std::ostringstream out;
        out << "Onshore methods check\r\nTester\r\nJob 2\r\n";
        out << units << ' ' << printInterval << ' ' << soil.size() << "\r\n";
        out << pile << "\r\n" << endSection << "\r\n" << options << "\r\n" << flags << "\r\n" << bottom << "\r\n";
        for (const Point& p : soil) {
            out << number(p.depth) << ' ' << p.type << ' ' << number(p.k) << ' ' << number(p.unitWeight) << ' '
                << number(p.phi) << ' ' << number(p.nq) << " \r\n";
            out << number(p.maxFriction) << ' ' << number(p.maxBearing) << ' ' << number(p.su) << ' ' << number(p.sr)
                << " 0 0 0 " << number(p.userSide) << ' ' << number(p.userTip) << ' ' << number(p.lrfdSide) << ' '
                << number(p.lrfdTip) << " \r\n";
        }
        out << "0\r\n" << tension << "\r\n" << plug << "\r\n";
        out << "2 0\r\n0 0\r\n5 0\r\n" << critical << "\r\n";
        return out.str();
    }
};

EngineRun run(const Project& project) {
    TempDir dir;
    writeProject(dir, "p", project.text());
    return runProject(dir, "p");
}

// Hand values at one penetration point (0-based index; the increment is 1 ft or 1 m,
// so the index is also the depth).
struct Expected {
    size_t p;
    double skin, tip, ultimate;
};

void expectPoints(const EngineRun& r, int code, const std::vector<Expected>& points) {
    ASSERT_EQ(r.status, 0) << r.console;
    ASSERT_TRUE(r.results[code].has_value()) << "method " << code;
    const CapacityResult& m = *r.results[code];
    for (const Expected& e : points) {
        SCOPED_TRACE("method " + std::to_string(code) + ", penetration point " + std::to_string(e.p));
        ASSERT_LT(e.p, m.skin.size());
        EXPECT_NEAR(m.penetration[e.p], double(e.p), 1e-12);
        EXPECT_NEAR(m.skin[e.p], e.skin, tolerance(e.skin));
        EXPECT_NEAR(m.endBearing[e.p], e.tip, tolerance(e.tip));
        EXPECT_NEAR(m.ultimate[e.p], e.ultimate, tolerance(e.ultimate));
    }
}

void expectUnitFriction(const EngineRun& r, int code, const std::vector<double>& f) {
    ASSERT_TRUE(r.results[code].has_value());
    const CapacityResult& m = *r.results[code];
    ASSERT_EQ(m.unitFriction.size(), f.size());
    for (size_t p = 0; p < f.size(); ++p)
        EXPECT_NEAR(m.unitFriction[p], f[p], tolerance(f[p])) << "method " << code << ", point " << p;
}

// Single-precision constants as the engine holds them.
const double kPi = 3.1415901184082031;         // 3.14159
const double kQuarterPi = 0.78539752960205078;  // 0.7853975

// ---------------------------------------------------------------------------------
// USACE

// Clay, English: adhesion factor 1 up to 0.5 ksf, 1 - (Su - 0.5) x 0.5 up to 1.5 ksf,
// 0.5 above. Layers 0-2 ft Su 0.4 (f = 0.4), 2-4 Su 1.2 (0.65, f = 0.78), 4-6 Su 1.5
// (0.5 by either rule, f = 0.75), 6-12 Su 3.0 (0.5, f = 1.5). Perimeter 3.14159 ft;
// skin = sum of trapezoids of the friction at the points (at a boundary the value of
// the segment above). Tip 9 Su, A = 0.7853975 ft2, zone +-1.5 ft: at 3 ft the zone
// holds 0.5 ft of 3.6, 2 ft of 10.8, 0.5 ft of 13.5 ksf: mean 10.05 ksf.
TEST(UsaceClay, AdhesionFactorBranchesInEnglishUnits) {
    Project project;
    project.options = "0 1 1 0 2 0 0";
    project.flags = "0 1 0 0 0 0 0 0 0 ";
    project.add(layer(clay(0, 62.5, 400), 0, 2));
    project.add(layer(clay(0, 62.5, 1200), 2, 4));
    project.add(layer(clay(0, 62.5, 1500), 4, 6));
    project.add(layer(clay(0, 62.5, 3000), 6, 12));
    const EngineRun r = run(project);
    expectPoints(r, kUsace,
                 {
                     {3, 4.3668102645874027, 7.8932451725006096, 12.260055437088013},   // tip 10.05 A
                     {5, 9.220566997528076, 12.016582202911376, 21.237149200439454},    // 15.3 A
                     {8, 19.82343364715576, 21.205733299255375, 41.029166946411138},    // 27 A
                 });
    expectUnitFriction(r, kUsace, {0.4, 0.4, 0.4, 0.78000000000000003, 0.78000000000000003, 0.75, 0.75, 1.5, 1.5});
}

// Clay, S.I.: factor 1 up to 24 kPa, 1 - (Su - 24) / 48 x 0.5 up to 72, 0.5 above.
// Layers 0-2 m Su 20 (f 20), 2-4 m Su 60 (0.625, f 37.5), 4-8 m Su 100 (f 50); pipe
// OD 300 mm, 5 m. The reduced-resistance option takes each increment times the side
// factor of the segment that begins at the step's lower point (0.8, 0.8, 0.9, 0.9,
// 1.0 at 0..4 m), and the tip is times the bearing factor of the segment beginning at
// the tip (0.7, 0.6, 0.5 by layer). Tip at 2 m: zone 1.55..2.45 m, mean (180 + 540)
// / 2 = 360 kPa, x A = 0.7853975 x 0.09 m2 x 0.6.
TEST(UsaceClay, AdhesionFactorBranchesInSIWithLrfdFactors) {
    Project project;
    project.units = 2;
    project.pile = "0 0 300 0 200000000 5 0";
    project.options = "0 1 1 0 2 0 1";
    project.flags = "0 1 0 0 0 0 0 0 0 ";
    project.bottom = "8 0";
    Point top = clay(0, 8, 20), middle = clay(0, 8, 60), deep = clay(0, 8, 100);
    top.lrfdSide = 0.8, top.lrfdTip = 0.7;
    middle.lrfdSide = 0.9, middle.lrfdTip = 0.6;
    deep.lrfdSide = 1.0, deep.lrfdTip = 0.5;
    project.add(layer(top, 0, 2));
    project.add(layer(middle, 2, 4));
    project.add(layer(deep, 4, 8));
    const EngineRun r = run(project);
    expectPoints(r, kUsace,
                 {
                     {2, 32.044219207763675, 15.268127975463871, 47.312347183227544},  // unfactored 37.699081
                     {4, 91.773701333999639, 25.446879959106454, 117.22058129310609},  // tip 720 A x 0.5
                     {5, 133.00707163810731, 31.808599948883064, 164.81567158699036},  // tip 900 A x 0.5
                 });
    expectUnitFriction(r, kUsace, {20, 20, 20, 37.5, 37.5, 50});
}

// Sand, one layer with K 1, closed pipes. The side friction is K x (stress limited at
// the critical depth of the soil column) x tan(delta); the tip is Nq(phi) x the plain
// stress down to the segment whose top reaches the tip's critical depth, and Nq x the
// limit from there on (the limited bottom stress of that segment).
//
//  - option 0, loose (phi 30, OD 9 in): side limit at 10 D = 7.5 ft (0.46875 ksf);
//    tip critical depth 10 D + 1 = 8.5 ft, so from the segment 9-10 ft on q = 23 x
//    0.46875 = 10.78125 ksf, above it q = 23 x 0.0625 z (12.9375 at 9 ft).
//  - option 0, medium (phi 34, Nq 43, OD 6 in): side limit at 15 D = 7.5 ft; tip at
//    15 D + 1 = 8.5 ft, medium limit 0.46875 from the segment 9-10: q = 20.15625.
//  - option 1 (phi 30, 500 pcf, sigma = 0.5 z): the soil column reaches 3.5 ksf at
//    7 ft (side limit 3.5); the tip's critical depth is the bottom of the first segment
//    whose stress exceeds 3.5 ksf, 8 ft: q = 11.5 z down to 8 ft, then 23 x 3.5 = 80.5.
//    At 7 ft the zone 6.25..7.75 is linear (mean 80.5); at 8 ft it takes 92 -> 80.5.
//  - option 2 (user depth 4.5 ft, no added 1), H-pile, phi 36 (delta 0.875 phi =
//    31.5, Nq 56): side limit 0.28125; dense limit fixed at the segment 5-6 ft: q =
//    3.5 z down to 5 ft, then 15.75.
TEST(UsaceSand, CriticalDepthOptionsAndWallFriction) {
    struct Case {
        const char* name;
        std::string pile, options, critical, bottom;
        double unitWeight, phi;
        double tanDelta, sideLimitDepth, stressPerFoot;
        std::vector<Expected> points;
    };
    const double tan22_5 = 0.41421340384585903, tan25_5 = 0.47697534445650314, tan31_5 = 0.61280052756597037;
    const std::vector<Case> cases = {
        {"option 0 loose", "0 0 9 0 29000000 10 0", "0 1 1 0 2 0 0", "0 0", "14 0", 62.5, 30, tan22_5, 7.5, 0.0625,
         {{4, 0.48798327616289139, 2.540270134806633, 3.0282534109695245},    // q mean 5.75
          {9, 2.3941679486741858, 5.0606944091850892, 7.454862357859275},     // 11.455078125
          {10, 2.8516522700768965, 4.8137237016344443, 7.6653759717113408}}}, // 10.896050347
        {"option 0 medium", "0 0 6 0 29000000 11 0", "0 1 1 0 2 0 0", "0 0", "14 0", 62.5, 34, tan25_5, 7.5, 0.0625,
         {{4, 0.37461525721722477, 2.1107558608055115, 2.4853711180227362},   // q mean 10.75
          {9, 1.8379561057220091, 4.2544922819361091, 6.0924483876581181},    // 21.66796875
          {11, 2.5403597130043059, 3.957667239010334, 6.4980269520146399}}},  // 20.15625
        {"option 1", "0 0 6 0 29000000 10 0", "0 1 1 0 2 0 0", "1 0", "14 0", 500, 30, tan22_5, 7, 0.5,
         {{7, 7.9703935106605597, 15.806125283241272, 23.776518793901833},    // 80.5
          {8, 10.24764879942072, 16.511755876243114, 26.759404675663834},     // 84.09375
          {10, 14.802159376941038, 15.806125283241272, 30.60828466018231}}},  // 80.5
        {"option 2 H-pile", "0 0 6 0 29000000 8 0", "0 1 6 0 2 0 0", "2 4.5", "12 0", 62.5, 36, tan31_5, 4.5, 0.0625,
         {{3, 0.27072676152514491, 2.0616685152053833, 2.3323952767305283},   // 10.5
          {5, 0.73697840637400569, 3.1354542002081871, 3.8724326065821928},   // 15.96875
          {8, 1.5491586909494406, 3.092502772808075, 4.6416614637575151}}},   // 15.75
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project project;
        project.pile = c.pile;
        project.options = c.options;
        project.flags = "0 1 0 0 0 0 0 0 0 ";
        project.bottom = c.bottom;
        project.critical = c.critical;
        const double bottom = std::stod(c.bottom);
        project.add(layer(sand(0, 1, c.unitWeight, c.phi, 20), 0, bottom));
        const EngineRun r = run(project);
        expectPoints(r, kUsace, c.points);
        ASSERT_TRUE(r.results[kUsace].has_value());
        std::vector<double> f;
        for (size_t p = 0; p < r.results[kUsace]->skin.size(); ++p)
            f.push_back(c.tanDelta * c.stressPerFoot * std::min(double(p), c.sideLimitDepth));
        expectUnitFriction(r, kUsace, f);
    }
}

// S.I., option 0: closed pipe OD 500 mm (D = 0.5 m), 9 m, sand K 1, 10 kN/m3, phi 30
// (loose): the side limit lies at 10 D = 5 m (50 kPa), the tip's critical depth at
// 10 D + 1 = 6 m. Unit friction 10 z tan 22.5 down to 5 m, then 50 tan 22.5. The tip
// limit is the limited bottom stress of the first loose segment whose top reaches 6 m
// (the segment 6-7 m): 50 kPa, so q = 23 x 50 = 1150 kPa from 6 m on; at 8 m the zone
// 7.25-8.75 m lies there: tip = 1150 x 0.7853975 x 0.25 m2. (With the diameter left in
// millimetres both depths would lie far below the pile: 70 tan 22.5 at 7 m and 23 x 80
// kPa at the tip.)
TEST(UsaceSand, DensityCriticalDepthInSI) {
    Project project;
    project.units = 2;
    project.pile = "0 0 500 0 200000000 9 0";
    project.options = "0 1 1 0 2 0 0";
    project.flags = "0 1 0 0 0 0 0 0 0 ";
    project.bottom = "14 0";
    project.add(layer(sand(0, 1, 10, 30, 20), 0, 14));
    const EngineRun r = run(project);
    ASSERT_EQ(r.status, 0) << r.console;
    ASSERT_TRUE(r.results[kUsace].has_value());
    const CapacityResult& m = *r.results[kUsace];
    const double tan22_5 = 0.41421340384585903;  // tan(0.75 x 30 / 57.2958)
    for (size_t p = 0; p <= 9; ++p) {
        const double f = 10 * std::min(double(p), 5.0) * tan22_5;
        EXPECT_NEAR(m.unitFriction[p], f, tolerance(f)) << "point " << p;
    }
    const double tip = 23 * 50 * kQuarterPi * 0.25;
    EXPECT_NEAR(m.endBearing[8], tip, tolerance(tip));
    EXPECT_NEAR(m.endBearing[9], tip, tolerance(tip));
}

// The wall friction angle by pile type, sand K 1, 62.5 pcf, phi 32, a user critical
// depth far below the pile (no limit): unit friction at 2 ft = 0.125 tan(delta) with
// delta 0.75 phi (steel pipe, tapers and monotube: 24), 0.9 phi (timber: 28.8), 0.95 phi
// (precast concrete: 30.4), 0.875 phi (H-pile: 28).
TEST(UsaceSand, WallFrictionAngleOfEveryPileType) {
    auto s = [](double x) { return double(float(x)); };  // the factors in single precision
    const struct {
        int type;
        double delta;
    } cases[] = {{1, s(0.75) * 32}, {2, s(0.9) * 32},  {3, s(0.95) * 32}, {4, s(0.75) * 32},
                 {5, s(0.75) * 32}, {6, (s(0.75) * 32 + 32) / 2}, {7, s(0.75) * 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE("pile type " + std::to_string(c.type));
        Project project;
        project.pile = "0 0 12 0 29000000 4 0";
        project.options = "0 1 " + std::to_string(c.type) + " 0 2 0 0";
        project.flags = "0 1 0 0 0 0 0 0 0 ";
        project.critical = "2 100";
        project.add(layer(sand(0, 1, 62.5, 32, 20), 0, 12));
        const EngineRun r = run(project);
        ASSERT_EQ(r.status, 0) << r.console;
        ASSERT_TRUE(r.results[kUsace].has_value());
        const double f = 0.125 * std::tan(c.delta / 57.295799255371094);
        EXPECT_NEAR(r.results[kUsace]->unitFriction[2], f, tolerance(f));
    }
    // any other code: phi - 5
    EXPECT_NEAR(usace::wallFrictionAngle(8, 32), 27, 1e-12);
}

// ---------------------------------------------------------------------------------
// API RP-2A

// Clay, closed pipe OD 12 in, 8 ft. 0-2 ft: no effective weight, so the bottom stress
// is raised to 1e-10 (single precision) and psi = 1 / 1e-10 > 1: alpha = 0.5 x
// psi^-0.25 = 0.0015811388353618, f = alpha x 1.0 ksf. 2-6 ft: Su rises with depth
// so that Su at each mid-depth equals the bottom stress 0.0625 k: psi = 1, alpha 0.5.
// 6-12 ft: Su 0.1 ksf, psi 0.32, 0.2667, 0.2286 -> alpha 0.88388, 0.96825, 1.118
// (held at 1.0). Tip 9 Su by segment, zone +-1.5 ft.
TEST(ApiClay, AlphaFromPsiIncludingZeroStressAndPsiOne) {
    Project project;
    project.options = "0 1 1 0 4 0 0";
    project.flags = "0 0 0 1 0 0 0 0 0 ";
    project.add(layer(clay(0, 0, 1000), 0, 2));
    project.add({clay(2, 62.5, 31.25), clay(6, 62.5, 281.25)});
    project.add(layer(clay(0, 62.5, 100), 6, 12));
    const EngineRun r = run(project);
    expectPoints(r, kApi,
                 {
                     {2, 0.0099345802820082121, 3.8288129568099976, 3.8387475370920057},  // tip 4.875 A
                     {4, 0.20876760775302294, 1.1044652760028839, 1.3132328837559069},    // 1.40625 A
                     {8, 1.4239366745245192, 0.70685777664184457, 2.1307944511663637},    // 0.9 A
                 });
    const double a = 0.0015811388353618066;
    expectUnitFriction(r, kApi, {a, a, a, 0.03125, 0.0625, 0.09375, 0.125, 0.08838834764831845, 0.09682458365518543});
}

// Sand with the limit tables, closed pipe OD 12 in, 8 ft, 500 pcf (sigma = 0.5 z to
// 6 ft). 0-3 ft: K 4, phi 27.5, Nq 20; 3-6 ft: K 2, phi 32.5, Nq 60; maximum unit
// friction 9999 ksf in both, so the friction table gives 1.55 and 1.85 ksf; no maximum
// unit bearing, so the bearing table gives 80 and 150 ksf. 6-12 ft: clay Su 0.3 ksf
// (alpha held at 1.0, f 0.3) with maximum unit friction 1.0 ksf.
// Raw unit friction at 0..8 ft: 0, 0.828, 1.657, 2.485, 2.082, 2.603, 3.123, 0.3, 0.3
// (K sigma tan(phi - 5)); each increment is the raw trapezoid capped by the limit
// increment: from 2 ft (1.55 + 1.85) / 2, from 4 and 5 ft 1.85 and 1.425, and from
// 6 ft 1.0 (the raw 3.123 at 6 ft still counts: (3.123 + 0.3) / 2 > 1.0; capping the
// friction at 6 ft first would give 0.65 and 29.631 kips at 8 ft).
// Tip at 5 ft, zone 3.5..6.5: (56.25 + 135 + 150 + 1.35) / 3 = 114.2 ksf (the segment
// 5-6 ft is held at 150 at its bottom instead of 180).
TEST(ApiSand, LimitTablesAndRawIncrements) {
    Project project;
    project.options = "0 1 1 0 4 0 0";
    project.flags = "0 0 0 1 0 0 0 0 0 ";
    Point loose = sand(0, 4, 500, 27.5, 20), dense = sand(0, 2, 500, 32.5, 60);
    loose.maxFriction = dense.maxFriction = 9999000;
    Point deep = clay(0, 62.5, 300);
    deep.maxFriction = 1000;
    project.add(layer(loose, 0, 3));
    project.add(layer(dense, 3, 6));
    project.add(layer(deep, 6, 12));
    const EngineRun r = run(project);
    expectPoints(r, kApi,
                 {
                     {2, 5.2051549457375081, 24.216423829396565, 29.421578775134073},  // tip 30.8333 A
                     {5, 22.169741791120504, 89.692397880554196, 111.8621396716747},   // 114.2 A
                     {8, 30.730574901233531, 2.120573329925528, 32.851148231159058},   // 2.7 A
                 });
    const double f155 = 1.550000011920929, f185 = 1.8500000238418579;
    expectUnitFriction(r, kApi, {0, 0.8284268076917181, f155, f185, f185, f185, 1.0, 0.3, 0.3});
    ASSERT_GE(r.segments.size(), 7u);
    EXPECT_NEAR(r.segments[0].maxFriction, f155, 1e-12);
    EXPECT_NEAR(r.segments[2].maxFriction, f155, 1e-12);
    EXPECT_NEAR(r.segments[3].maxFriction, f185, 1e-12);
    EXPECT_NEAR(r.segments[6].maxFriction, 1.0, 1e-12);
}

// The limit tables by friction angle, linear within each band and held beyond 20 and
// 40 degrees: sand friction 1.0, 1.4, 1.7, 2.0, 2.4 ksf or 47.8, 67.0, 81.3, 95.5,
// 114.8 kPa (1.7 ksf is 81.4 kPa; the S.I. row must not lie above the English one);
// end bearing 40, 60, 100, 200, 250 ksf or 1900, 2900, 4800, 9600, 12000 kPa. The
// entries are single-precision numbers, the midpoints their means.
TEST(ApiLimitTables, FiveAnglesInBothUnitSystems) {
    auto s = [](double x) { return double(float(x)); };
    const struct {
        double phi;
        double frictionKsf, frictionKpa, bearingKsf, bearingKpa;
    } cases[] = {
        {10, s(1.0), s(47.8), 40, 1900},
        {20, s(1.0), s(47.8), 40, 1900},
        {22.5, (s(1.0) + s(1.4)) / 2, (s(47.8) + s(67.0)) / 2, 50, 2400},
        {25, s(1.4), s(67.0), 60, 2900},
        {27.5, (s(1.4) + s(1.7)) / 2, (s(67.0) + s(81.3)) / 2, 80, 3850},
        {30, s(1.7), s(81.3), 100, 4800},
        {32.5, (s(1.7) + s(2.0)) / 2, (s(81.3) + s(95.5)) / 2, 150, 7200},
        {35, s(2.0), s(95.5), 200, 9600},
        {37.5, (s(2.0) + s(2.4)) / 2, (s(95.5) + s(114.8)) / 2, 225, 10800},
        {40, s(2.4), s(114.8), 250, 12000},
        {45, s(2.4), s(114.8), 250, 12000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("phi " + number(c.phi));
        EXPECT_NEAR(api::frictionLimit(true, c.phi), c.frictionKsf, 1e-12);
        EXPECT_NEAR(api::frictionLimit(false, c.phi), c.frictionKpa, 1e-9);
        EXPECT_NEAR(api::bearingLimit(true, c.phi), c.bearingKsf, 1e-9);
        EXPECT_NEAR(api::bearingLimit(false, c.phi), c.bearingKpa, 1e-9);
        // the S.I. friction limit never lies above the English one in kPa (the tables are
        // rounded down to 0.1 kPa)
        EXPECT_LE(api::frictionLimit(false, c.phi), api::frictionLimit(true, c.phi) * 47.88 + 0.05);
    }
}

// S.I. run: closed pipe OD 300 mm, 4 m, sand K 2, 40 kN/m3, phi 30, maximum unit
// friction 9999 kPa (the value that calls for the table): the limit is 81.3 kPa. Raw
// unit friction f(z) = 2 x 40 z x tan 25 = 37.30 z kPa at the points. Increments x
// perimeter 3.14159 x 0.3 m: (0 + f1) / 2, (f1 + f2) / 2, then (f2 + f3) / 2 = 93.3
// and (f3 + f4) / 2 exceed the limit increment 81.3: 81.3 each. The unit friction kept
// for a point is the smaller of its value and 81.3.
TEST(ApiSand, SiFrictionLimitFromTheTable) {
    Project project;
    project.units = 2;
    project.pile = "0 0 300 0 200000000 4 0";
    project.options = "0 1 1 0 4 0 0";
    project.flags = "0 0 0 1 0 0 0 0 0 ";
    project.bottom = "8 0";
    Point p = sand(0, 2, 40, 30, 20);
    p.maxFriction = 9999;
    project.add(layer(p, 0, 8));
    const EngineRun r = run(project);
    ASSERT_EQ(r.status, 0) << r.console;
    const double limit = double(81.3f);
    const double f1 = 2 * 40 * std::tan(25 / 57.295799255371094);
    const double perimeter = kPi * 0.3;
    const double skin[] = {0, f1 / 2 * perimeter, (f1 / 2 + (f1 + 2 * f1) / 2) * perimeter,
                           (f1 / 2 + 1.5 * f1 + limit) * perimeter, (f1 / 2 + 1.5 * f1 + 2 * limit) * perimeter};
    ASSERT_TRUE(r.results[kApi].has_value());
    const CapacityResult& m = *r.results[kApi];
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(m.skin[i], skin[i], tolerance(skin[i])) << "point " << i;
        EXPECT_NEAR(m.unitFriction[i], std::min(f1 * double(i), limit), 1e-9) << "point " << i;
    }
    EXPECT_NEAR(r.segments[0].maxFriction, limit, 1e-12);
}

// ---------------------------------------------------------------------------------
// Revised Lambda

// S.I., closed pipe OD 300 mm, E 2e8 kPa, clay 16 kN/m3 with Su = 0.4 x 8 kPa in
// single precision (3.2000000476837158): at 1 m sigma-m = 8 kPa and c-m / sigma-m is
// exactly the constant 0.4, so lambda = 0.232 - 0.032 ln(Pi) = 0.53231 (Pi 8.4e-5);
// at 2 m the ratio is 0.2: lambda = 0.178 - 0.016 ln(Pi) = 0.30598. Q = (sigma-m +
// 2 c-m) lambda x 3.14159 x 0.3 x L. Tip 9 Su x 0.7853975 x 0.09 m2.
TEST(RevisedLambda, RatioAtTheConstantTakesTheSecondPair) {
    Project project;
    project.units = 2;
    project.pile = "0 0 300 0 200000000 4 0";
    project.options = "0 1 1 0 3 0 0";
    project.flags = "0 0 1 0 0 0 0 0 0 ";
    project.bottom = "8 0";
    project.add(layer(clay(0, 16, 3.2000000476837158), 0, 8));
    const EngineRun r = run(project);
    expectPoints(r, kLambda,
                 {
                     {1, 7.2243924306358203, 2.0357504270635598, 9.2601428576993801},
                     {2, 12.919232732794555, 2.0357504270635607, 14.954983159858116},
                     {4, 41.083533233518523, 2.0357504270635607, 43.119283660582084},
                 });
    expectUnitFriction(r, kLambda, {0, 7.665324626855219, 6.042418104120498, 13.013995508684035, 16.869279562428044});
}

// English, closed pipe OD 12 in, a very soft pile (E 1000 psi), zero-friction length
// 2 ft, clay 0-4 ft Su 1 ksf over sand 4-10 ft (K 1, phi 30, Nq 20), 62.5 pcf.
// At 1 and 2 ft c-m = 0 (X = 0 inside the zero-friction length), so Pi = 0 and lambda
// = 0: no friction there. At 3 ft c-m = 1/3, sigma-m = 0.09375, Pi = pi 12 L2 c-m 1000
// / (E x pi/4 x 144 x 0.1) = L2 c-m / 0.1f / 3 = 9.9999999 (0.1 in single precision),
// lambda = 0.232 - 0.032 ln(Pi) = 0.15831727, Q = (0.09375 + 2/3) x 0.15831727 x
// 3.14159 x 3 = 1.1346207. From 4 ft Pi > 26 and lambda is held at 0.14: Q(4) = (0.125
// + 1) x 0.14 x 3.14159 x 4 = 1.9792018; X of the sand segments 4-5 and 5-6 ft is the
// mean stress (0.28125, 0.34375 ksf) x tan 30, so c-m(5) = 0.43247594, c-m(6) =
// 0.39347396 and Q(5) = 2.2457384, Q(6) = 2.5715054. The unit friction is the increment
// of Q over the perimeter: 0 at the first three points, then 1.1346207 / 3.14159.
// Tip: clay 9 ksf, sand 20 x 0.0625 z (below the 100 ksf of phi 30).
TEST(RevisedLambda, ZeroFrictionLengthAndLowerBound) {
    Project project;
    project.pile = "0 0 12 0 1000 6 0";
    project.options = "2 1 1 0 3 0 0";
    project.flags = "0 0 1 0 0 0 0 0 0 ";
    project.bottom = "10 0";
    project.add(layer(clay(0, 62.5, 1000), 0, 4));
    project.add(layer(sand(0, 1, 62.5, 30, 20), 4, 10));
    const EngineRun r = run(project);
    expectPoints(r, kLambda,
                 {
                     {1, 0, 5.8904814720153809, 5.8904814720153809},  // tip 7.5 A
                     {3, 1.1346206646889785, 6.5858855346838627, 7.7205061993728412},
                     {4, 1.9792017830235693, 5.8659377992153168, 7.8451395822388861},
                     {6, 2.5715054212504382, 5.8904814720153809, 8.46198689326582},     // 7.5 A
                 });
    expectUnitFriction(r, kLambda,
                       {0, 0, 0, 0.3611612660864473, 0.26883873659576174, 0.0848413151162893, 0.10369494069768695});
}

// The segment bottoms are sums of increments: with 0.1 ft the bottom of segment 11 is
// 1.0999999999999999 while the penetration 11 x 0.1 is 1.1000000000000001. Clay of
// 120 pcf with Su 0.05 ksf below a zero-friction length of 1.1 ft, closed pipe OD 12
// in, E 1000 psi, 1.5 ft. At 1.1 ft the depth lies within 1e-6 of the segment bottom
// and is taken there: c-m = 0, Pi = 0, lambda = 0, no friction (a sliver of 2e-16 ft
// of the next segment would give Pi near 4e-17, lambda 0.78 and Q(1.1) = 0.178 kips,
// which the unit-friction rule then carries on to a total of 0.376 kips at 1.5 ft).
// Below: sigma-m = 0.06 L, c-m = 0.05 (L - 1.1) / L, Pi = pi 12 L2 c-m 1000 / (1000 x
// pi/4 x 144 x 0.1f) = 0.05 (L - 1.1) L / (3 x 0.1f): 0.02, 0.043333, 0.07, 0.1 at
// 1.2 .. 1.5 ft; c-m / sigma-m is below 0.4, so lambda = 0.178 - 0.016 ln(Pi) (0.2406,
// 0.2282, 0.2205, 0.2148), and Q = (sigma-m + 2 c-m) lambda 3.14159 L = (0.06 L2 + 0.1
// (L - 1.1)) lambda 3.14159. The unit friction is the increment of Q over 3.14159 x 0.1.
TEST(RevisedLambda, ADepthWithinAMillionthOfASegmentBottomIsTakenThere) {
    Project project;
    project.pile = "0 0 12 0 1000 1.5 0";
    project.options = "1.1 0.1 1 0 3 0 0";
    project.flags = "0 0 1 0 0 0 0 0 0 ";
    project.bottom = "5 0";
    project.add(layer(clay(0, 120, 50), 0, 5));
    const EngineRun r = run(project);
    ASSERT_EQ(r.status, 0) << r.console;
    ASSERT_TRUE(r.results[kLambda].has_value());
    const CapacityResult& m = *r.results[kLambda];
    ASSERT_EQ(m.skin.size(), 16u);
    ASSERT_GT(m.penetration[11], r.segments[10].bottom);  // the sliver is there
    auto single = [](double x) { return double(float(x)); };
    std::vector<double> q(16, 0.0);
    for (size_t p = 12; p < 16; ++p) {
        const double L = 0.1 * double(p);
        const double stiffness = 0.05 * (L - 1.1) * L / (3 * single(0.1));
        const double lambda = single(0.178) - single(0.016) * std::log(stiffness);
        q[p] = (0.06 * L * L + 0.1 * (L - 1.1)) * lambda * kPi;
    }
    for (size_t p = 0; p < 16; ++p) {
        SCOPED_TRACE("point " + std::to_string(p));
        EXPECT_NEAR(m.skin[p], q[p], tolerance(q[p]));
        const double f = p < 12 ? 0.0 : (q[p] - q[p - 1]) / kPi / 0.1;
        EXPECT_NEAR(m.unitFriction[p], f, tolerance(f));
    }
}

// lambda: 0 for a stiffness parameter of exactly 0; otherwise 0.178 - 0.016 ln(Pi) below
// the ratio 0.4, 0.232 - 0.032 ln(Pi) from it on, and at least 0.14.
TEST(RevisedLambda, LambdaFactorBranches) {
    const struct {
        double stiffness, ratio, lambda;
    } cases[] = {
        {0, 0.1, 0},
        {0, 1.0, 0},
        {1e-14, 0.1, 0.17800000309944153 + 0.01600000075995922 * 32.236191301916641},  // ln(1e14)
        {10, 0.5, 0.23199999332427979 - 0.03200000151991844 * 2.302585092994046},
        {10, 0.39, 0.17800000309944153 - 0.01600000075995922 * 2.302585092994046},
        {1e6, 0.1, 0.14000000059604645},  // 0.178 - 0.016 x 13.8 is below the minimum
        {-1, 0.1, 0.14000000059604645},   // cannot be evaluated: the minimum
    };
    for (const auto& c : cases)
        EXPECT_NEAR(lambda::lambdaFactor(c.stiffness, c.ratio), c.lambda, 1e-15)
            << "Pi " << c.stiffness << ", ratio " << c.ratio;
}

// ---------------------------------------------------------------------------------
// General method

// A noncircular pile one segment long (perimeter 40 in, tip area 100 in2), no user
// side friction, user end bearing 40 ksf at 0 rising to 80 ksf at 4 ft: 45 ksf at the
// segment's mid-depth. Both points take segment 1: tip = 100 / 144 x 45 = 31.25 kips;
// the ultimate is skin + tip, without the bearing factor 0.5 of the layer.
TEST(GeneralMethod, OneSegmentNoSkinFrictionNoncircularTip) {
    Project project;
    project.pile = "40 100 0 0 29000000 1 0";
    project.options = "0 1 3 0 5 0 0";
    project.flags = "0 0 0 0 1 0 0 0 0 ";
    project.bottom = "4 0";
    Point top = sand(0, 1, 62.5, 30, 20), bottom = top;
    bottom.depth = 4;
    top.userTip = 40000, bottom.userTip = 80000;
    top.lrfdTip = bottom.lrfdTip = 0.5;
    project.add({top, bottom});
    const EngineRun r = run(project);
    expectPoints(r, kGeneral, {{0, 0, 31.25, 31.25}, {1, 0, 31.25, 31.25}});
    expectUnitFriction(r, kGeneral, {0, 0});
    EXPECT_NE(r.report.find("* GENERAL METHOD *"), std::string::npos);
}

// Tension with the reduction factor 0.8, open pipe OD 12 in / ID 11 in, 5 ft. User
// side friction 0.5 ksf over 0-3 ft (side factor 0.9) and 1.0 ksf below (0.8), times
// 0.8: 0.4 and 0.8 ksf. Increments x 3.14159: the first segment 0.4 without factor;
// then the friction of the segment above the point times the side factor of the
// segment that begins there: 0.4 x 0.9, 0.4 x 0.8, 0.8 x 0.8, 0.8 x 0.8.
// Tip column: the buoyant weight 0.7853975 x 23/144 ft2 x (0.49 x 0.1 + 0.4276 (z -
// 0.1)) kips.
TEST(GeneralMethod, TensionReducesTheUserFrictionAndCarriesThePileWeight) {
    Project project;
    project.pile = "0 0 12 11 29000000 5 0";
    project.options = "0 1 1 0 5 0 0";
    project.flags = "0 0 0 0 1 0 0 0 0 ";
    project.bottom = "10 0";
    project.tension = "1 0.8";
    Point upper = sand(0, 1, 62.5, 30, 20), lower = upper;
    upper.userSide = 500, upper.userTip = 20000, upper.lrfdSide = 0.9;
    lower.userSide = 1000, lower.userTip = 40000, lower.lrfdSide = 0.8;
    project.add(layer(upper, 0, 3));
    project.add(layer(lower, 3, 10));
    const EngineRun r = run(project);
    expectPoints(r, kGeneral,
                 {
                     {1, 1.2566360473632814, 0.05442325054897304, 1.3110592979122544},
                     {3, 3.3929173278808595, 0.16170419259038715, 3.5546215204712466},
                     {5, 7.4141526794433608, 0.26898513463180124, 7.6831378140751623},
                 });
    expectUnitFriction(r, kGeneral, {0.4, 0.4, 0.4, 0.8, 0.8, 0.8});
}

// ---------------------------------------------------------------------------------
// All five onshore methods in one run

// Closed pipe OD 12 in, 5 ft, print interval 2 (rows at 0, 2, 4 and 5 ft), sand 0-3 ft
// over clay 3-10 ft, user values 0.5 / 20 ksf in the sand and 0.8 / 30 ksf in the clay,
// load transfer by USACE.
Project allFive(const std::string& tension) {
    Project project;
    project.printInterval = 2;
    project.pile = "0 0 12 0 29000000 5 0";
    project.options = "0 1 1 0 2 0 0";
    project.flags = "1 1 1 1 1 0 0 0 0 ";
    project.bottom = "10 0";
    project.tension = tension;
    Point upper = sand(0, 1, 62.5, 30, 20), lower = clay(0, 62.5, 1000);
    upper.userSide = 500, upper.userTip = 20000;
    lower.userSide = 800, lower.userTip = 30000;
    project.add(layer(upper, 0, 3));
    project.add(layer(lower, 3, 10));
    return project;
}

std::vector<std::vector<double>> numberLines(const std::string& text) {
    std::vector<std::vector<double>> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::vector<double> values;
        for (double v; fields >> v;) values.push_back(v);
        lines.push_back(values);
    }
    return lines;
}

const int kBlockOrder[] = {kGeneral, kFhwa, kUsace, kLambda, kApi};
const size_t kRows[] = {0, 2, 4, 5};

// The report's tables come in the order general, FHWA, USACE, Revised Lambda, API.
void expectTableOrder(const std::string& report) {
    const char* titles[] = {"* GENERAL METHOD *", "*  FED. HWY. METHOD  *", "* ARMY CORPS METHOD  *",
                            "*  LAMBDA 2 METHOD   *", "*  API RP-2A (1994)  *"};
    size_t last = 0;
    for (const char* title : titles) {
        const size_t at = report.find(title);
        ASSERT_NE(at, std::string::npos) << title;
        EXPECT_GT(at, last) << title;
        EXPECT_EQ(report.find(title, at + 1), std::string::npos) << title;
        last = at;
    }
}

// Header 5 methods, 4 rows, English, load transfer 2; then the five blocks in the
// order general, FHWA, USACE, Revised Lambda, API, each row the results of its method
// at 0, 2, 4 and 5 ft to the printed decimals.
void expectPlotBlocks(const EngineRun& r) {
    const auto lines = numberLines(r.plot);
    ASSERT_GE(lines.size(), 21u);
    EXPECT_EQ(lines[0], (std::vector<double>{5, 4, 1, 2}));
    for (size_t b = 0; b < 5; ++b) {
        const int code = kBlockOrder[b];
        ASSERT_TRUE(r.results[code].has_value());
        const CapacityResult& m = *r.results[code];
        for (size_t j = 0; j < 4; ++j) {
            SCOPED_TRACE("block " + std::to_string(b + 1) + " (method " + std::to_string(code) + "), row " +
                         std::to_string(j + 1));
            const std::vector<double>& row = lines[1 + b * 4 + j];
            ASSERT_EQ(row.size(), 5u);
            const size_t p = kRows[j];
            EXPECT_NEAR(row[0], double(p), 1e-9);
            EXPECT_NEAR(row[1], m.skin[p], 0.05 + 1e-9);
            EXPECT_NEAR(row[2], m.endBearing[p], 0.05 + 1e-9);
            EXPECT_NEAR(row[3], m.ultimate[p], 0.05 + 1e-9);
            EXPECT_NEAR(row[4], m.unitFriction[p], 0.0005 + 1e-9);
        }
    }
    // the blocks can only be told apart if the methods differ at the tip
    for (size_t a = 0; a < 5; ++a)
        for (size_t b = a + 1; b < 5; ++b)
            EXPECT_GT(std::abs(r.results[kBlockOrder[a]]->ultimate[5] - r.results[kBlockOrder[b]]->ultimate[5]), 0.2)
                << kBlockOrder[a] << " and " << kBlockOrder[b];
}

const std::string kCompressionHeading =
    "             PILE       TOTAL SKIN       END       ULTIMATE\n"
    "          PENETRATION   FRICTION       BEARING     CAPACITY\n";
const std::string kTensionHeading =
    "             PILE       TOTAL SKIN       SELF      ULTIMATE\n"
    "          PENETRATION   FRICTION        WEIGHT     CAPACITY\n";

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// General method by hand: perimeter 3.14159 ft, friction of the segment above each
// point (0.5 to 3 ft, 0.8 below): 0, pi, 2.3 pi, 3.1 pi at 0, 2, 4, 5 ft; tip
// 0.7853975 x 20 (to 3 ft) or x 30; the plot's last column is the user friction of the
// segment that begins at the point.
TEST(AllOnshoreMethods, CompressionTablesAndPlotBlocksInOrder) {
    const EngineRun r = run(allFive("0 1"));
    ASSERT_EQ(r.status, 0) << r.console;
    expectTableOrder(r.report);
    EXPECT_EQ(count(r.report, kCompressionHeading), 5u);
    EXPECT_EQ(count(r.report, kTensionHeading), 0u);
    expectPlotBlocks(r);
    expectPoints(r, kGeneral,
                 {
                     {0, 0, 15.707950592041016, 15.707950592041016},
                     {2, 3.1415901184082031, 15.707950592041016, 18.849540710449219},
                     {4, 7.2256572723388679, 23.561925888061523, 30.787583160400391},
                     {5, 9.7389293670654311, 23.561925888061523, 33.300855255126955},
                 });
    const auto lines = numberLines(r.plot);
    ASSERT_GE(lines.size(), 5u);
    const double userFriction[] = {0.5, 0.5, 0.8, 0.8};
    for (size_t j = 0; j < 4; ++j) EXPECT_NEAR(lines[1 + j][4], userFriction[j], 1e-9) << "row " << j + 1;
}

// Tension with the factor 0.7: every table has the SELF / WEIGHT heading and every
// block's third column is the buoyant weight of the closed pipe, 0.7853975 ft2 x
// (0.49 x 0.1 + 0.4276 (z - 0.1)) kips: 0, 0.67657, 1.34824, 1.68408 at 0, 2, 4, 5 ft.
// The general method's user values are times 0.7 (0.35 and 0.56 ksf).
TEST(AllOnshoreMethods, TensionTablesAndPlotBlocksCarryTheWeight) {
    const EngineRun r = run(allFive("1 0.7"));
    ASSERT_EQ(r.status, 0) << r.console;
    expectTableOrder(r.report);
    EXPECT_EQ(count(r.report, kTensionHeading), 5u);
    EXPECT_EQ(count(r.report, kCompressionHeading), 0u);
    expectPlotBlocks(r);
    const double weight[] = {0, 0.67657286547973639, 1.3482448504346769, 1.6840808429121472};
    for (int code : kBlockOrder) {
        for (size_t j = 0; j < 4; ++j)
            EXPECT_NEAR(r.results[code]->endBearing[kRows[j]], weight[j], tolerance(weight[j]))
                << "method " << code << ", row " << j + 1;
    }
    expectPoints(r, kGeneral,
                 {
                     {2, 2.1991130828857419, 0.67657286547973639, 2.8756859483654784},
                     {5, 6.8172505569458011, 1.6840808429121472, 8.5013313998579481},
                 });
}

}  // namespace
}  // namespace vantu
