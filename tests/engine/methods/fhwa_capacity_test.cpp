// The FHWA method end to end: tiny projects run through the driver, with the skin
// friction, tip and plug state worked out by hand from the Nordlund, Thurman and
// Tomlinson charts and the common accumulation (trapezoid friction, zone-mean tip,
// plug check, pile weight under tension).
//
// Every chart entry and decimal constant of the engine is a single-precision number;
// the expected values below carry that, and the relative tolerance of 1e-9 is tight
// enough to tell them from values worked out with the decimals as written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "support/engine_run.h"

namespace vantu {
namespace {

using namespace vantu::test;

constexpr double kRelative = 1e-9;

double tolerance(double expected) { return kRelative * std::max(std::abs(expected), 1e-3); }

// One small project, FHWA only. The default is a closed steel pipe (OD 12 in, ID 0)
// 5 ft long in one sand layer 0 to 10 ft: effective unit weight 62.5 pcf, so the
// effective stress is 0.0625 z ksf exactly; friction angle 30 degrees; no limits.
struct Project {
    int units = 1;
    int printInterval = 1;
    std::string pile = "0 0 12 0 29000000 5 0";
    std::string endSection = "0 0";
    std::string options = "0 1 1 0 1 0 0";  // ZFL, increment, type, taper, load transfer, offshore, reduced
    std::string bottom = "10 0";
    std::vector<std::string> soil = {
        "0.0 1 1 62.5 30 20 ", "0 0 0.0 10 0.0 0.0 0 0 0 1 1 ",
        "10 1 1 62.5 30 20 ",  "0 0 0.0 10 0.0 0.0 0 0 0 1 1 ",
    };
    std::string tension = "0 1";
    std::string plug = "0 0";

    std::string text() const {
        std::ostringstream out;
        out << "FHWA capacity check\r\nTester\r\nJob 1\r\n";
        out << units << ' ' << printInterval << ' ' << soil.size() / 2 << "\r\n";
        out << pile << "\r\n" << endSection << "\r\n" << options << "\r\n";
        out << "1 0 0 0 0 0 0 0 0 \r\n" << bottom << "\r\n";
        for (const std::string& line : soil) out << line << "\r\n";
        out << "0\r\n" << tension << "\r\n" << plug << "\r\n";
        out << "2 0\r\n0 0\r\n5 0\r\n0 0\r\n";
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
struct Point {
    size_t p;
    double skin, tip, ultimate;
    int state;
};

void expectPoints(const EngineRun& r, const std::vector<Point>& points) {
    ASSERT_EQ(r.status, 0);
    ASSERT_TRUE(r.results[1].has_value());
    const CapacityResult& fhwa = *r.results[1];
    for (const Point& e : points) {
        SCOPED_TRACE("penetration point " + std::to_string(e.p));
        ASSERT_LT(e.p, fhwa.skin.size());
        EXPECT_NEAR(fhwa.penetration[e.p], double(e.p), 1e-12);
        EXPECT_NEAR(fhwa.skin[e.p], e.skin, tolerance(e.skin));
        EXPECT_NEAR(fhwa.endBearing[e.p], e.tip, tolerance(e.tip));
        EXPECT_NEAR(fhwa.ultimate[e.p], e.ultimate, tolerance(e.ultimate));
        EXPECT_EQ(fhwa.plugState[e.p], e.state);
    }
}

void expectUnitFriction(const EngineRun& r, const std::vector<double>& f) {
    ASSERT_TRUE(r.results[1].has_value());
    const CapacityResult& fhwa = *r.results[1];
    ASSERT_EQ(fhwa.unitFriction.size(), f.size());
    for (size_t p = 0; p < f.size(); ++p)
        EXPECT_NEAR(fhwa.unitFriction[p], f[p], tolerance(f[p])) << "point " << p;
}

// Closed pipe in sand. Closed end, so V = 3.1416/4 x 1 ft2 = 0.78539997 ft3/ft;
// delta/phi (type 1, between V 0.6 and 0.8) = 0.58737898, delta = 17.621369;
// CF (phi 30, between ratio 0.4 and 0.6) = 0.81179631; K-delta (phi 30, omega 0,
// between V 0.1 and 1.0) = 1.0784666; f = K CF sin(delta) sigma = 0.26503454 x
// 0.0625 z ksf. Skin = 3.14159 x 0.26503454 x 0.0625 z^2 / 2.
// Tip: D/b = 5 uses the D/b = 20 curve, alpha-t 0.58, N'q 30: q = 17.4 x 0.0625 z,
// below the 13.32 ksf limit down to 7 ft; A = 0.7853975 ft2; deeper than 1.5 D the zone
// mean of a linear q is q(z), so tip = A x 1.0875 z.
TEST(FhwaClosedPipe, SandSkinTipAndUltimate) {
    const EngineRun r = run(Project{});
    expectPoints(r, {
                        {1, 0.02601968414448346, 0.8897081134012774, 0.9157277975457608, 1},
                        {3, 0.23417715730035116, 2.5623593665956794, 2.7965365238960307, 1},
                        {5, 0.6504921036120865, 4.270598944326132, 4.921091047938218, 1},
                    });
    expectUnitFriction(r, {0.0, 0.016564658764375823, 0.033129317528751645, 0.04969397629312747,
                           0.06625863505750329, 0.08282329382187911});

    // The same numbers with the decimals taken as written (3.1416, 0.58, 0.85, ...) lie
    // well outside the tolerance: the engine's figures are not those.
    const double skinWithDecimals = 0.6504921362461898, tipWithDecimals = 4.27059890625;
    ASSERT_TRUE(r.results[1].has_value());
    EXPECT_GT(std::abs(r.results[1]->skin[5] - skinWithDecimals), 5 * tolerance(0.65));
    EXPECT_GT(std::abs(r.results[1]->endBearing[5] - tipWithDecimals), 5 * tolerance(4.27));
}

// Near the ground the zone z - 1.5 D .. z + 1.5 D reaches above the ground, where the
// integral is 0, and the divisor stays 3 D: tip = A x 1.0875 x (z + 1.5)^2 / 2 / 3.
TEST(FhwaClosedPipe, ZoneMeanNearTheGroundStillDividesByThreeDiameters) {
    const EngineRun r = run(Project{});
    const double slope = 0.7853975296020508 * 0.57999998331069946 * 30 * 0.0625;  // A x q per ft
    expectPoints(r, {
                        {0, 0.0, slope * 2.25 / 6, slope * 2.25 / 6, 1},   // 0.32029492
                        {1, 0.02601968414448346, slope * 6.25 / 6, 0.9157277975457608, 1},  // 0.88970811
                        {2, 0.10407873657793384, slope * 2, 1.8123183143083865, 1},  // fully below: A q(z)
                    });
    ASSERT_TRUE(r.results[1].has_value());
    EXPECT_NEAR(r.results[1]->endBearing[0], 0.32029492082445987, tolerance(0.32));  // the figure above
}

// Open pipe OD 12 in, ID 11 in. The first accumulation (no FHWA friction yet) finds
// the wall bearing below the plugged tip, so the plug state is 2 and the FHWA volume
// is the annulus 3.14159/4 x 23/144 = 0.12544544 ft3/ft: delta/phi 0.342, CF 0.6581,
// K-delta 0.85848183, f = 0.10062921 x 0.0625 z. The inside pair equals the outside
// pair; the plug (11 in) friction counts over the whole pile (section = 5 - 1e-7 ft).
// Unplugged tip = q(z) x 0.7853975 x 23/144 + 3.14159 x 11/12 x 0.10062921 x 0.0625
// z^2 / 2 (less the friction of the top 1e-7 ft), far below the plugged tip
// A q(z): state 2. Plug condition 1 takes the plugged tip and, plugged, the full
// volume 3.14159/4 = 0.78539753 ft3/ft for the side friction; plug condition 2
// counts no plug friction, the tip is the wall bearing alone.
TEST(FhwaOpenPipe, PlugFrictionGovernsUnlessTheConditionIsGiven) {
    struct Case {
        const char* plug;
        std::vector<Point> points;
    };
    const std::vector<Case> cases = {
        {"0 0",
         {{0, 0.0, 0.0, 0.0, 2},
          {2, 0.03951696636245511, 0.3090677072753089, 0.348584673637764, 2},
          {5, 0.2469810397653444, 0.9085088391536145, 1.155489878918959, 2}}},
        {"0 1",
         {{0, 0.0, 0.32029492082445987, 0.32029492082445987, 1},
          {2, 0.10407841813504272, 1.7082395777304527, 1.8123179958654954, 1},
          {5, 0.6504901133440171, 4.270598944326132, 4.921089057670149, 1}}},
        {"0 2",
         {{0, 0.0, 0.0, 0.0, 2},
          {2, 0.03951696636245511, 0.2728438214430584, 0.3123607878055135, 2},
          {5, 0.2469810397653444, 0.6821095536076459, 0.9290905933729903, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("plug line ") + c.plug);
        Project project;
        project.pile = "0 0 12 11 29000000 5 0";
        project.plug = c.plug;
        expectPoints(run(project), c.points);
    }
}

// Zero-friction length 2 ft: f = 0 at z = 0 and 1; at z = 2 (z - ZFL = 0) the full
// value, so the step from 1 to 2 ft takes half of f(2). Tip unchanged.
TEST(FhwaZeroFrictionLength, NoFrictionAboveItThenAHalfStep) {
    Project project;
    project.options = "2 1 1 0 1 0 0";
    const EngineRun r = run(project);
    expectPoints(r, {
                        {1, 0.0, 0.8897081134012774, 0.8897081134012774, 1},
                        {2, 0.05203936828896692, 1.7082395777304527, 1.7602789460194195, 1},
                        {5, 0.5984527353231196, 4.270598944326132, 4.869051679649251, 1},
                    });
    expectUnitFriction(r, {0.0, 0.0, 0.033129317528751645, 0.04969397629312747, 0.06625863505750329,
                           0.08282329382187911});
}

// Maximum unit friction 20 psf. The step 0 to 1 ft stays below the limit
// (0.0165647 < 0.02); from 1 to 2 ft the trapezoid 0.0248470 x pi exceeds the limit
// 0.02 x pi and the limit increment is used, and so on; f is capped at 0.02 after its
// step. Skin(z >= 2) = 3.14159 x (0.0165647 / 2 + 0.02 (z - 1)).
TEST(FhwaMaximumUnitFriction, TheLimitIncrementGoverns) {
    Project project;
    project.soil = {"0.0 1 1 62.5 30 20 ", "20 0 0.0 10 0.0 0.0 0 0 0 1 1 ",
                    "10 1 1 62.5 30 20 ",  "20 0 0.0 10 0.0 0.0 0 0 0 1 1 "};
    const EngineRun r = run(project);
    expectPoints(r, {
                        {1, 0.02601968414448346, 0.8897081134012774, 0.9157277975457608, 1},
                        {2, 0.08885148651264752, 1.7082395777304527, 1.7970910642431002, 1},
                        {5, 0.27734689361713966, 4.270598944326132, 4.547945837943272, 1},
                    });
    expectUnitFriction(r, {0.0, 0.016564658764375823, 0.02, 0.02, 0.02, 0.02});
}

// Timber pile (type 2), OD 12 in, taper 0.5 degrees. V = 0.78539997 (closed end);
// delta/phi (type 2) 0.63152501, delta 18.945750; CF 0.83891498; K-delta (phi 30,
// omega 0.5, between 2.56 and 2.928) 2.8402524; f = K CF sin(delta + omega) /
// cos(omega) x sigma = 0.79327465 x 0.0625 z. tan(0.5 / 57.2958) = 0.0087268648.
// Perimeter of the step ending at z: 3.14159 (1 - 2 z tan). Tip area at the tip
// diameter 1 - 2 x 5 tan = 0.91273135 ft: A = 0.65429781 ft2, zone of the full 1 ft.
TEST(FhwaTaperedTimber, PerimeterAndTipAreaShrink) {
    Project project;
    project.pile = "0 0 12 0 1600000 5 0";
    project.options = "0 1 2 0.5 1 0 0";
    const EngineRun r = run(project);
    expectPoints(r, {
                        {1, 0.07652020597271485, 0.7411967194324168, 0.8177169254051316, 1},
                        {3, 0.6710111146944466, 2.1346465519653606, 2.8056576666598074, 1},
                        {5, 1.817855015917941, 3.557744253275601, 5.3755992691935415, 1},
                    });
}

// S.I.: closed pipe OD 300 mm, 5 m, sand 0 to 8 m of 5 kN/m3 (sigma = 5 z kPa),
// LRFD factors 0.8 on friction and 0.7 on bearing. V = 3.1416/4 x 0.09 / 0.0929 =
// 0.76088264 ft3/ft: delta/phi 0.57793980, CF 0.80566085, K-delta 1.0702942,
// f = 0.25697328 x 5 z kPa; perimeter 3.14159 x 0.3 m. Tip: D/b 16.7, alpha-t 0.58,
// q = 87 z kPa (limit 6.66 x 2 x 47.88 = 637.76 kPa not reached), A = 0.7853975 x
// 0.09 m2, zone +-0.45 m, times 0.7. Option 1 gives 0.8 x skin, option 0 the skin.
TEST(FhwaLrfdFactors, ReducedResistanceOptionInSI) {
    struct Case {
        const char* options;
        std::vector<Point> points;
    };
    const std::vector<Case> cases = {
        {"0 1 1 0 1 0 0",
         {{0, 0.0, 0.48428592028658324, 0.48428592028658324, 1},
          {2, 2.4219141377271343, 8.609527471761481, 11.031441609488615, 1},
          {5, 15.136963360794592, 21.523818679403714, 36.660782040198306, 1}}},
        {"0 1 1 0 1 0 1",
         {{0, 0.0, 0.48428592028658324, 0.48428592028658324, 1},
          {2, 1.9375313101817075, 8.609527471761481, 10.54705878194319, 1},
          {5, 12.109570688635674, 21.523818679403714, 33.63338936803939, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("options ") + c.options);
        Project project;
        project.units = 2;
        project.pile = "0 0 300 0 200000000 5 0";
        project.options = c.options;
        project.bottom = "8 0";
        project.soil = {"0.0 1 1 5 30 20 ", "0 0 0.0 10 0.0 0.0 0 0 0 0.8 0.7 ",
                        "8 1 1 5 30 20 ",   "0 0 0.0 10 0.0 0.0 0 0 0 0.8 0.7 "};
        const EngineRun r = run(project);
        expectPoints(r, c.points);
        expectUnitFriction(r, {0.0, 1.284866392731017, 2.569732785462034, 3.8545991781930518,
                               5.139465570924068, 6.424331963655086});
    }
}

// Tension with the reduction factor 0.7 on the open pipe: skin = 0.7 x the compression
// skin, the tip column holds the buoyant weight 0.7853975 x 23/144 ft2 x (0.49 x 0.1 +
// (0.49 - 0.0624)(z - 0.1)) kips, and the plug state stays 2 (marked in the report).
TEST(FhwaTension, ReducedSkinAndPileWeight) {
    Project project;
    project.pile = "0 0 12 11 29000000 5 0";
    project.tension = "1 0.7";
    const EngineRun r = run(project);
    expectPoints(r, {
                        {1, 0.006915469113429643, 0.054423250537308725, 0.061338719650738366, 2},
                        {3, 0.06223922202086679, 0.16170419257872282, 0.2239434145995896, 2},
                        {5, 0.17288672783574108, 0.26898513462013696, 0.44187186245587806, 2},
                    });
    // every point: 0.7 x the skin friction of the same pile in compression
    Project compression = project;
    compression.tension = "0 1";
    const EngineRun c = run(compression);
    ASSERT_TRUE(c.results[1].has_value());
    ASSERT_EQ(c.results[1]->skin.size(), r.results[1]->skin.size());
    for (size_t p = 0; p < c.results[1]->skin.size(); ++p)
        EXPECT_NEAR(r.results[1]->skin[p], 0.7 * c.results[1]->skin[p], tolerance(c.results[1]->skin[p])) << p;
    EXPECT_NE(r.report.find("          PENETRATION   FRICTION        WEIGHT     CAPACITY\n"), std::string::npos);
    EXPECT_NE(r.report.find("\n              5.00           0.2           0.3*         0.4\n"), std::string::npos);
}

// Closed-end pipe OD 6 in (ID 5.5 in, end section 1 ft with ID 0), 6 ft long, sand
// 0-2 ft (125 pcf) over clay 2-10 ft with Su 2250 psf. Sand: V = 3.1416/4 x 0.25 =
// 0.19635 ft3/ft, delta/phi 0.342, CF 0.6581, K-delta 0.88211668, f = 0.10339963 x
// 0.125 z. Clay under sand is adhesion case 1; L/D = 12 lies between the L/D 10 curve
// (1.0) and the L/D 20 curve (0.95 .. 0.875 at Su 2.0 .. 2.5: 0.9125), alpha =
// 0.9825, f = 2.210625 ksf. At z = 2 the friction is still the sand's (bottom of the
// segment above). Tip: sand q = 17.4 x 0.125 z, clay 9 x 2.25 = 20.25 ksf, A =
// 0.7853975 x 0.25; at z = 2 the zone 1.25..2.75 ft takes both layers:
// A (2.175 x (4 - 1.5625) / 2 + 20.25 x 0.75) / 1.5.
TEST(FhwaClayUnderSand, AdhesionCaseOneInEnglishUnits) {
    Project project;
    project.pile = "0 0 6 5.5 29000000 6 0";
    project.endSection = "1 0";
    project.soil = {"0.0 1 1 125 30 20 ", "0 0 0.0 10 0.0 0.0 0 0 0 1 1 ",
                    "2 1 1 125 30 20 ",   "0 0 0.0 10 0.0 0.0 0 0 0 1 1 ",
                    "2 2 0.0 62.5 0.0 0.0 ", "0 0 2250 1000 0 0 0 0 0 1 1 ",
                    "10 2 0.0 62.5 0.0 0.0 ", "0 0 2250 1000 0 0 0 0 0 1 1 "};
    const EngineRun r = run(project);
    expectPoints(r, {
                        {1, 0.010151226811504693, 0.42705989443261316, 0.4372111212441179, 1},
                        {2, 0.04060490724601877, 2.335023661031689, 2.375628568277708, 1},
                        {3, 1.797126772638961, 3.976074993610382, 5.773201766249343, 1},
                        {6, 12.21444324325856, 3.976074993610382, 16.19051823686894, 1},
                    });
    expectUnitFriction(r, {0.0, 0.01292495383407708, 0.02584990766815416, 2.2106249973177907,
                           2.2106249973177907, 2.2106249973177907, 2.2106249973177907});
}

// The FHWA table of the report and the FHWA block of the plot file, with print
// interval 2 over 6 points (rows 1, 3, 5 and the last, 6), written by hand from the
// layouts: row = 11X F7.2 6X F8.1 6X F8.1 4X (or "*" 3X) F9.1; plot row = 2X F7.2
// 2X F8.1 2X F8.1 2X F9.1 2X F9.3.
std::string tableHead(const std::string& length, const std::string& force) {
    const std::string indent(28, ' '), frame(22, '*');
    return "\n\n\n\n" + indent + frame + "\n" + indent + "*  FED. HWY. METHOD  *\n" + indent + frame + "\n\n" +
           "             PILE       TOTAL SKIN       END       ULTIMATE\n" +
           "          PENETRATION   FRICTION       BEARING     CAPACITY\n" +
           "              " + length + "          " + force + "           " + force + "          " + force + "\n";
}

std::vector<double> numbersOfFirstLine(const std::string& text) {
    std::istringstream line(text.substr(0, text.find('\n')));
    std::vector<double> values;
    for (double v; line >> v;) values.push_back(v);
    return values;
}

// Runs `project` and compares its FHWA table rows and plot block with the hand-written
// text; `header` holds the plot header's four numbers.
void expectTableAndBlock(const Project& project, const std::string& length, const std::string& force,
                         const std::string& rows, const std::vector<double>& header, const std::string& block) {
    TempDir dir;
    writeProject(dir, "p", project.text());
    const EngineRun r = runProject(dir, "p");
    ASSERT_EQ(r.status, 0);
    const std::string plot = readFile(dir.file("p.vt6p"));  // read again once the run is over
    EXPECT_EQ(r.plot, plot) << "the plot file should be complete when the run returns";
    const std::string table = tableHead(length, force) + rows;
    const size_t at = r.report.find(tableHead(length, force));
    ASSERT_NE(at, std::string::npos) << r.report;
    EXPECT_EQ(r.report.substr(at, table.size()), table);

    EXPECT_EQ(numbersOfFirstLine(plot), header);
    const size_t first = plot.find('\n') + 1;
    EXPECT_EQ(plot.substr(first, block.size()), block);
}

TEST(FhwaTableAndPlot, OpenPipeRowsCarryTheStar) {
    Project project;
    project.printInterval = 2;
    project.pile = "0 0 12 11 29000000 5 0";
    expectTableAndBlock(project, "FT.", "KIP",
                        "              0.00           0.0           0.0*         0.0\n"
                        "              2.00           0.0           0.3*         0.3\n"
                        "              4.00           0.2           0.7*         0.8\n"
                        "              5.00           0.2           0.9*         1.2\n",
                        {1, 4, 1, 1},
                        "     0.00       0.0       0.0        0.0      0.000\n"
                        "     2.00       0.0       0.3        0.3      0.013\n"
                        "     4.00       0.2       0.7        0.8      0.025\n"
                        "     5.00       0.2       0.9        1.2      0.031\n");
}

TEST(FhwaTableAndPlot, SIClosedPipeRowsWithoutTheStar) {
    Project project;
    project.units = 2;
    project.printInterval = 2;
    project.pile = "0 0 300 0 200000000 5 0";
    project.bottom = "8 0";
    project.soil = {"0.0 1 1 5 30 20 ", "0 0 0.0 10 0.0 0.0 0 0 0 0.8 0.7 ",
                    "8 1 1 5 30 20 ",   "0 0 0.0 10 0.0 0.0 0 0 0 0.8 0.7 "};
    expectTableAndBlock(project, "M. ", "KN.",
                        "              0.00           0.0           0.5          0.5\n"
                        "              2.00           2.4           8.6         11.0\n"
                        "              4.00           9.7          17.2         26.9\n"
                        "              5.00          15.1          21.5         36.7\n",
                        {1, 4, 2, 1},
                        "     0.00       0.0       0.5        0.5      0.000\n"
                        "     2.00       2.4       8.6       11.0      2.570\n"
                        "     4.00       9.7      17.2       26.9      5.139\n"
                        "     5.00      15.1      21.5       36.7      6.424\n");
}

}  // namespace
}  // namespace vantu
