// The load-transfer analysis: t-z and Q-w curves from a method's skin friction and end
// bearing, the load distribution walked up the pile for the nine tip movements, the
// load-settlement table, and the verification t-z curves.
//
// Expected values are worked by hand from the curve tables and the segment-by-segment
// walk; every decimal constant (table entries, 3.1416, 1.1, 0.1, 0.11, 39.37, 20.89,
// 1333.3, 0.333, the tip movements and the 0.0001 tolerance) is taken as the nearest
// single-precision number, widened.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "loadtransfer/load_settlement.h"
#include "loadtransfer/tz_curves.h"
#include "loadtransfer/verification_curves.h"
#include "support/engine_run.h"

namespace vantu {
namespace {

using namespace vantu::test;

constexpr double kRelative = 1e-9;
double tolerance(double expected) { return kRelative * std::max(std::abs(expected), 1e-6); }
double single(double x) { return static_cast<double>(static_cast<float>(x)); }
const double kPi = single(3.1416);

SoilPoint point(double depth, int type, double phi) {
    SoilPoint p;
    p.depth = depth;
    p.soilType = type;
    p.frictionAngle = phi;
    return p;
}

// A pile of the given outside diameter (in or mm), embedded length and stick-up (ft or m).
ProjectInput pile(int units, int method, double od, double embedded, double stickup, std::vector<SoilPoint> soil) {
    ProjectInput p;
    p.unitSystem = units;
    p.loadTransferMethod = method;
    p.pile.outsideDiameter = p.pile.outsideDiameterAsRead = od;
    p.pile.embeddedLength = embedded;
    p.pile.stickup = stickup;
    p.pile.totalLength = embedded + stickup;
    p.pile.modulus = 29000000;
    p.pile.increment = 1;
    p.profileBottom = soil.back().depth;
    p.soil = std::move(soil);
    return p;
}

// Penetrations 0, 1, ..., steps - 1 with a skin friction growing by `perStep` per step
// (a constant unit friction) and a constant tip.
LoadTransferInput linearSkin(int steps, double perStep, double tip) {
    LoadTransferInput in;
    for (int k = 0; k < steps; ++k) {
        in.penetration.push_back(k);
        in.skin.push_back(perStep * k);
        in.tip.push_back(tip);
    }
    return in;
}

void expectCurve(const Curve10& actual, const std::vector<CurvePoint>& expected) {
    ASSERT_EQ(expected.size(), 10u);
    for (size_t j = 0; j < 10; ++j) {
        EXPECT_NEAR(actual[j].movement, expected[j].movement, tolerance(expected[j].movement)) << "point " << j;
        EXPECT_NEAR(actual[j].load, expected[j].load, tolerance(expected[j].load)) << "point " << j;
    }
}

// ---------------------------------------------------------------------------------
// Nodes

// Sand 0-10 ft (phi 30 to 34), a 0.05 ft sliver at 10 ft, clay 10.05-40 ft.
std::vector<SoilPoint> sandOverClay() {
    return {point(0, 1, 30), point(10, 1, 34), point(10.05, 2, 0), point(40, 2, 0)};
}

struct ExpectedNode {
    double depth;  // in, from the pile top
    int type;
    double phi;
};

// 2 kips per ft of skin friction on a 12 in pile: tmax = 2000 / (12 x 12 x 3.1416) psi
// at every depth in the soil.
const double kTmaxTwoKipsPerFt = 2000.0 / (144.0 * kPi);  // 4.420960453085035

void expectNodes(std::vector<TzNode> nodes, double stickupIn, std::vector<ExpectedNode> expected) {
    ASSERT_EQ(nodes.size(), expected.size());
    auto byDepth = [](const auto& a, const auto& b) { return a.depth < b.depth; };
    std::stable_sort(nodes.begin(), nodes.end(), byDepth);
    std::stable_sort(expected.begin(), expected.end(), byDepth);
    for (size_t i = 0; i < nodes.size(); ++i) {
        SCOPED_TRACE("node at " + std::to_string(expected[i].depth) + " in");
        const TzNode& n = nodes[i];
        EXPECT_NEAR(n.depth, expected[i].depth, 1e-9);
        EXPECT_NEAR(n.belowGround, expected[i].depth - stickupIn, 1e-9);
        EXPECT_EQ(n.soilType, expected[i].type);
        EXPECT_DOUBLE_EQ(n.frictionAngle, expected[i].phi);
        const double tmax = n.belowGround < 0 ? 0.0 : kTmaxTwoKipsPerFt;
        EXPECT_NEAR(n.tmax, tmax, tolerance(tmax));
        // the shapes themselves are checked against the tables below
        EXPECT_NEAR(n.curve[5].load, tmax * (n.soilType == 1 ? single(0.8) : 1.0), tolerance(tmax));
        EXPECT_EQ(n.curve[0].movement, 0.0);
        EXPECT_EQ(n.curve[0].load, 0.0);
    }
}

// Per thick layer: top at the upper point, bottom 0.5 in above the lower point, middle at
// (top + bottom + 1.1) / 2; the 0.05 ft sliver (thinner than 0.11 ft) has no node.
const double kMidSand = (0.0 + 119.5 + single(1.1)) / 2;     // 60.30000001192093
const double kMidClay = (120.6 + 479.5 + single(1.1)) / 2;   // 300.6000000119209

TEST(TzNodes, ThreeNodesPerLayerThickerThanElevenHundredths) {
    const ProjectInput project = pile(kEnglish, kFhwa, 12, 30, 0, sandOverClay());
    const LoadTransferInput input = linearSkin(31, 2.0, 50);
    const LoadTransferCurves curves(project, input);
    expectNodes(curves.buildNodes(), 0,
                {{0, 1, 30}, {119.5, 1, 34}, {kMidSand, 1, 32}, {120.6, 2, 0}, {479.5, 2, 0}, {kMidClay, 2, 0}});
}

// A 5 ft stick-up: clay nodes with tmax 0 at 0, 30 and 60 - 0.1 in, then the soil
// nodes shifted down by 60 in.
TEST(TzNodes, StickUpNodesComeFirstAndCarryNothing) {
    const ProjectInput project = pile(kEnglish, kFhwa, 12, 30, 5, sandOverClay());
    const LoadTransferInput input = linearSkin(31, 2.0, 50);
    const LoadTransferCurves curves(project, input);
    const std::vector<TzNode> nodes = curves.buildNodes();
    ASSERT_EQ(nodes.size(), 9u);
    EXPECT_DOUBLE_EQ(nodes[0].depth, 0.0);
    EXPECT_DOUBLE_EQ(nodes[1].depth, 30.0);
    EXPECT_NEAR(nodes[2].depth, 60 - single(0.1), 1e-12);  // 59.89999999850988
    expectNodes(nodes, 60,
                {{0, 2, 0}, {30, 2, 0}, {60 - single(0.1), 2, 0}, {60, 1, 30}, {179.5, 1, 34},
                 {60 + kMidSand, 1, 32}, {180.6, 2, 0}, {539.5, 2, 0}, {60 + kMidClay, 2, 0}});
}

// The nodes run down the pile: within a layer top, middle, bottom, so that the nodes
// around a depth are neighbours in the list.
TEST(TzNodes, ListedDownThePile) {
    const ProjectInput project = pile(kEnglish, kFhwa, 12, 30, 0, sandOverClay());
    const LoadTransferInput input = linearSkin(31, 2.0, 50);
    const std::vector<TzNode> nodes = LoadTransferCurves(project, input).buildNodes();
    ASSERT_EQ(nodes.size(), 6u);
    const double expected[] = {0, kMidSand, 119.5, 120.6, kMidClay, 479.5};
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(nodes[i].depth, expected[i], 1e-9) << "node " << i;
}

TEST(TzNodes, SiLayersUseATenthOfAMetre) {
    // S.I.: bottom 0.1 m above the lower point, middle (top + bottom + 0.1) / 2
    const ProjectInput project = pile(kSI, kFhwa, 300, 10, 0, {point(0, 2, 0), point(12, 2, 0)});
    const LoadTransferInput input = linearSkin(11, 3.0, 100);
    const std::vector<TzNode> nodes = LoadTransferCurves(project, input).buildNodes();
    ASSERT_EQ(nodes.size(), 3u);
    std::vector<double> depths;
    for (const TzNode& n : nodes) depths.push_back(n.depth);
    std::sort(depths.begin(), depths.end());
    EXPECT_DOUBLE_EQ(depths[0], 0.0);
    EXPECT_NEAR(depths[1], (12 - single(0.1) + single(0.1)) / 2, 1e-12);
    EXPECT_NEAR(depths[2], 12 - single(0.1), 1e-12);
    for (const TzNode& n : nodes) EXPECT_NEAR(n.tmax, 3.0 / (0.3 * kPi), tolerance(3.0 / (0.3 * kPi)));
}

// ---------------------------------------------------------------------------------
// Peak unit load transfer

struct PeakCase {
    std::vector<double> skin;  // kips at penetrations 0, 1, 2, 3, 4 ft
    double depth;              // ft below the ground line
    double slope;              // kips per ft, worked by hand
};

class PeakUnitTransfer : public ::testing::TestWithParam<PeakCase> {};

TEST_P(PeakUnitTransfer, FromTheSlopeOfTheSkinFriction) {
    const PeakCase& c = GetParam();
    LoadTransferInput input;
    input.penetration = {0, 1, 2, 3, 4};
    input.skin = c.skin;
    input.tip = {0, 0, 0, 0, 0};
    const ProjectInput project = pile(kEnglish, kFhwa, 12, 4, 0, {point(0, 2, 0), point(10, 2, 0)});
    const LoadTransferCurves curves(project, input);
    const double expected = c.slope * 1000 / (12 * 12 * kPi);
    EXPECT_NEAR(curves.peakUnitTransfer(c.depth), expected, tolerance(expected));
}

// Skin 0, 1, 3, 6, 10 kips: c is the first step deeper than d (at least the second), the
// central difference about c unless c is the last step; a zero skin at c takes the
// forward difference instead (0, 0, 0, 2, 5 kips).
INSTANTIATE_TEST_SUITE_P(
    Cases, PeakUnitTransfer,
    ::testing::Values(PeakCase{{0, 1, 3, 6, 10}, 0.0, (3 - 0) / 2.0},    // c = 1 ft
                      PeakCase{{0, 1, 3, 6, 10}, 0.5, 1.5},
                      PeakCase{{0, 1, 3, 6, 10}, 1.0, (6 - 1) / 2.0},    // on a step: the next one
                      PeakCase{{0, 1, 3, 6, 10}, 1.5, 2.5},
                      PeakCase{{0, 1, 3, 6, 10}, 3.5, 10 - 6},           // c is the last step
                      PeakCase{{0, 1, 3, 6, 10}, 4.0, 4},                // at the last step
                      PeakCase{{0, 1, 3, 6, 10}, 7.0, 4},                // beyond: the last step
                      PeakCase{{0, 0, 0, 2, 5}, 0.5, 0 - 0},             // forward from a zero
                      PeakCase{{0, 0, 0, 2, 5}, 1.5, 2 - 0},
                      PeakCase{{0, 0, 0, 2, 5}, 2.5, (5 - 0) / 2.0}));

TEST(PeakUnitTransferSi, DividesByThePerimeterInMetres) {
    LoadTransferInput input;
    input.penetration = {0, 1, 2, 3, 4};
    input.skin = {0, 1, 3, 6, 10};
    input.tip = {0, 0, 0, 0, 0};
    const ProjectInput project = pile(kSI, kFhwa, 300, 4, 0, {point(0, 2, 0), point(10, 2, 0)});
    const LoadTransferCurves curves(project, input);
    EXPECT_NEAR(curves.diameter(), 0.3, 1e-15);
    EXPECT_NEAR(curves.peakUnitTransfer(1.5), 2.5 / (0.3 * kPi), tolerance(2.652576271851021));  // kPa
}

// ---------------------------------------------------------------------------------
// Curve shapes

struct CurveFixture {
    ProjectInput project;
    LoadTransferInput input = linearSkin(31, 2.0, 50);
    explicit CurveFixture(int units, int method, double od)
        : project(pile(units, method, od, 30, 0, {point(0, 1, 30), point(40, 1, 30)})) {}
    LoadTransferCurves curves() const { return LoadTransferCurves(project, input); }
};

TEST(TzCurveShapes, ClayOtherMethodsScaleWithTheDiameter) {
    // tmax 5 psi, OD 12 in: (0.0192 in, 1.5 psi), (0.12 in, 5 psi), (2.4 in, 4.5 psi)
    const CurveFixture fx(kEnglish, kFhwa, 12);
    const Curve10 c = fx.curves().clayCurve(5);
    const double r[] = {0, 0.0016, 0.0031, 0.0057, 0.008, 0.01, 0.02, 0.03, 0.05, 0.2};
    const double t[] = {0, 0.3, 0.5, 0.75, 0.9, 1.0, 0.9, 0.9, 0.9, 0.9};
    std::vector<CurvePoint> expected;
    for (int j = 0; j < 10; ++j) expected.push_back({single(r[j]) * 12, single(t[j]) * 5});
    expectCurve(c, expected);
    EXPECT_NEAR(c[1].movement, 0.0192, 1e-8);
    EXPECT_NEAR(c[1].load, 1.5, 1e-6);
    EXPECT_NEAR(c[5].movement, 0.12, 1e-8);
    EXPECT_DOUBLE_EQ(c[5].load, 5.0);
    EXPECT_NEAR(c[9].movement, 2.4, 1e-7);
    EXPECT_NEAR(c[9].load, 4.5, 1e-6);
}

TEST(TzCurveShapes, SandOtherMethodsInInchesOrMetres) {
    const double z[] = {0, 0.01, 0.02, 0.04, 0.06, 0.08, 0.09, 0.1, 0.5, 2.0};
    const double t[] = {0, 0.1, 0.2, 0.4, 0.6, 0.8, 0.9, 1.0, 1.0, 1.0};
    std::vector<CurvePoint> english, si;
    for (int j = 0; j < 10; ++j) {
        english.push_back({single(z[j]), single(t[j]) * 5});
        si.push_back({single(z[j]) / single(39.37), single(t[j]) * 80});
    }
    expectCurve(CurveFixture(kEnglish, kFhwa, 12).curves().sandCurve(5, 30), english);
    expectCurve(CurveFixture(kSI, kLambda, 300).curves().sandCurve(80, 30), si);
}

TEST(TzCurveShapes, ClayArmyCorpsInFixedMovements) {
    const double z[] = {0, 0.01, 0.02, 0.04, 0.06, 0.08, 0.12, 0.16, 0.5, 10.0};
    const double t[] = {0, 0.18, 0.38, 0.79, 0.97, 1.0, 0.97, 0.93, 0.93, 0.93};
    std::vector<CurvePoint> english, si;
    for (int j = 0; j < 10; ++j) {
        english.push_back({single(z[j]), single(t[j]) * 5});
        si.push_back({single(z[j]) / single(39.37), single(t[j]) * 80});
    }
    expectCurve(CurveFixture(kEnglish, kUsace, 12).curves().clayCurve(5), english);
    expectCurve(CurveFixture(kSI, kUsace, 300).curves().clayCurve(80), si);
}

TEST(TzCurveShapes, SandArmyCorpsHyperbola) {
    // English, tmax 5 psi, phi 30: w = 720, K = 6000 + 2 x 1333.3 = 8666.6001;
    // t = z / (1/K + z/w) / 144 at z = 0, 0.01, ... 10 in.
    expectCurve(CurveFixture(kEnglish, kUsace, 12).curves().sandCurve(5, 30),
                {{0.0, 0.0},
                 {0.009999999776482582, 0.5371863890546263},
                 {0.019999999552965164, 0.9701432303533873},
                 {0.03999999910593033, 1.6249915503215862},
                 {0.05999999865889549, 2.096764814779543},
                 {0.07999999821186066, 2.4528205628318225},
                 {0.11999999731779099, 2.954536143585981},
                 {0.1599999964237213, 3.291130575535865},
                 {0.5, 4.287594252228334},
                 {10.0, 4.958803470123716}});
    // S.I., tmax 100 kPa, phi 33: w = 100 x 20.89, K = 10000 + 1333.3; the hyperbola is
    // taken in inches, t divided by 20.89, then the movements divided by 39.37.
    expectCurve(CurveFixture(kSI, kUsace, 300).curves().sandCurve(100, 33),
                {{0.0, 0.0},
                 {0.0002540005092147421, 5.146042910005822},
                 {0.0005080010184294842, 9.788371996862123},
                 {0.0010160020368589684, 17.831345558420132},
                 {0.0015240030552884525, 24.557547738653547},
                 {0.0020320040737179367, 30.265877850948325},
                 {0.003048006110576905, 39.431649361273806},
                 {0.0040640081474358734, 46.46785228834658},
                 {0.0127000257446048, 73.06479858130771},
                 {0.254000514892096, 98.19011979411881}});
}

TEST(TzCurveShapes, ArmyCorpsSandStiffnessByFrictionAngle) {
    const double k1333 = single(1333.3);
    const struct {
        double phi, k;
    } cases[] = {{20, 6000},
                 {28, 6000},
                 {30, 6000 + 2 * k1333},  // 8666.60009765625
                 {31, 6000 + 3 * k1333},
                 {31.5, 10000},
                 {32, 10000},
                 {33, 10000 + k1333},
                 {34, 10000 + 2 * k1333},
                 {34.5, 14000},
                 {35, 14000},
                 {36, 14000 + k1333},
                 {38, 14000 + 3 * k1333},
                 {40, 18000}};
    for (const auto& c : cases) EXPECT_NEAR(usaceSandStiffness(c.phi), c.k, 1e-9) << "phi " << c.phi;
    EXPECT_NEAR(usaceSandStiffness(30), 8666.60009765625, 1e-9);
}

TEST(TzCurveShapes, NoPeakGivesAFlatCurve) {
    const Curve10 c = CurveFixture(kEnglish, kUsace, 12).curves().sandCurve(0, 30);
    for (const CurvePoint& p : c) EXPECT_EQ(p.load, 0.0);
}

// ---------------------------------------------------------------------------------
// Q-w curve

TEST(QwCurve, OtherMethodsScaleWithTheDiameter) {
    const CurveFixture fx(kEnglish, kFhwa, 12);  // tip 50 kips
    const Curve10 qw = fx.curves().qwCurve(30);
    const double r[] = {0, 0.0005, 0.001, 0.002, 0.013, 0.042, 0.073, 0.1, 0.15, 0.2};
    const double q[] = {0, 0.0625, 0.125, 0.25, 0.5, 0.75, 0.9, 1.0, 1.0, 1.0};
    std::vector<CurvePoint> expected;
    for (int j = 0; j < 10; ++j) expected.push_back({single(r[j]) * 12, single(q[j]) * 50000});
    expectCurve(qw, expected);
    // The first level, 0.0001 in, on the first leg: Qmax x 0.0625 x 0.0001 / (0.0005 D)
    const double first = 50000 * 0.0625 * (single(0.0001) / (single(0.0005) * 12));  // 52.083 lb
    EXPECT_NEAR(loadAt(qw, single(0.0001)), first, tolerance(first));
}

TEST(QwCurve, OtherMethodsSiInMetresAndKilonewtons) {
    CurveFixture fx(kSI, kFhwa, 300);
    fx.input = linearSkin(31, 2.0, 200);
    const Curve10 qw = fx.curves().qwCurve(30);
    EXPECT_NEAR(qw[1].movement, single(0.0005) * 0.3, 1e-15);
    EXPECT_NEAR(qw[1].load, 12.5, 1e-12);
    EXPECT_NEAR(qw[9].movement, single(0.2) * 0.3, 1e-15);
    EXPECT_NEAR(qw[9].load, 200, 1e-12);
}

struct ArmyCorpsTipCase {
    const char* name;
    std::vector<SoilPoint> soil;
    double embedded;
    double phi;            // of the deepest node
    double q1, q4, q9;     // lb at w = 0.0001, 0.05 and 2.0 in
};

class ArmyCorpsQw : public ::testing::TestWithParam<ArmyCorpsTipCase> {};

TEST_P(ArmyCorpsQw, SandPowerLawOrClayRoot) {
    const ArmyCorpsTipCase& c = GetParam();
    const ProjectInput project = pile(kEnglish, kUsace, 12, c.embedded, 0, c.soil);
    const LoadTransferInput input = linearSkin(static_cast<int>(c.embedded) + 1, 2.0, 50);
    const Curve10 qw = LoadTransferCurves(project, input).qwCurve(c.phi);
    const double w[] = {0, 0.0001, 0.005, 0.01, 0.05, 0.1, 0.2, 0.5, 1.0, 2.0};
    for (int j = 0; j < 10; ++j) EXPECT_NEAR(qw[j].movement, single(w[j]), 1e-15) << j;
    EXPECT_EQ(qw[0].load, 0.0);
    EXPECT_NEAR(qw[1].load, c.q1, tolerance(c.q1));
    EXPECT_NEAR(qw[4].load, c.q4, tolerance(c.q4));
    EXPECT_NEAR(qw[9].load, c.q9, tolerance(c.q9));
}

// Qmax 50 000 lb, D 12 in. Sand: wr = 0.05 D = 0.6 in, Q = Qmax (w / wr)^e with e = 0.5
// (phi <= 31), 0.333 (to 38), 0.25 (above), held at Qmax beyond wr (without the cap the
// tip would carry 1.8 Qmax at 2 in). Clay: min(Qmax, 0.5 Qmax
// sqrt(w / (0.01 D))). The tip soil is that of the last point strictly above the tip.
const std::vector<SoilPoint> kAllSand = {point(0, 1, 30), point(40, 1, 30)};
const std::vector<SoilPoint> kSandOverClayAt20 = {point(0, 1, 30), point(20, 1, 30), point(20, 2, 0),
                                                  point(40, 2, 0)};
INSTANTIATE_TEST_SUITE_P(
    Tips, ArmyCorpsQw,
    ::testing::Values(
        ArmyCorpsTipCase{"sand_phi30", kAllSand, 30, 30, 645.4972114052581, 14433.756729740644, 50000},
        ArmyCorpsTipCase{"sand_phi35", kAllSand, 30, 35, 2759.596693658146, 21857.60859514429, 50000},
        ArmyCorpsTipCase{"sand_phi40", kAllSand, 30, 40, 5681.096775294617, 26864.24829558855, 50000},
        // the bands at their limits: 31 still takes 0.5 and 38 still 0.333; the next
        // angles above them take the next exponent
        ArmyCorpsTipCase{"sand_phi31", kAllSand, 30, 31, 645.4972114052581, 14433.756729740644, 50000},
        ArmyCorpsTipCase{"sand_just_above_31", kAllSand, 30, std::nextafter(31.0, 32.0), 2759.596693658146,
                         21857.60859514429, 50000},
        ArmyCorpsTipCase{"sand_phi38", kAllSand, 30, 38, 2759.596693658146, 21857.60859514429, 50000},
        ArmyCorpsTipCase{"sand_just_above_38", kAllSand, 30, std::nextafter(38.0, 39.0), 5681.096775294617,
                         26864.24829558855, 50000},
        ArmyCorpsTipCase{"clay", kSandOverClayAt20, 30, 0, 721.6878354368381, 16137.430909780642, 50000},
        // tip exactly at the clay point: the point at 20 ft is not above the tip
        ArmyCorpsTipCase{"tip_on_boundary", kSandOverClayAt20, 20, 30, 645.4972114052581, 14433.756729740644, 50000}),
    [](const auto& info) { return std::string(info.param.name); });

// The soil type is a real as the file gives it; the tip takes the rule of every segment
// and node (sand when the type exceeds 1 by no more than 1E-06), never an integer cast,
// which is undefined beyond the range of an int.
struct TipSoilTypeCase {
    double type;
    bool sand;
    friend std::ostream& operator<<(std::ostream& out, const TipSoilTypeCase& c) {
        return out << "type " << c.type << (c.sand ? " sand" : " clay");
    }
};

class ArmyCorpsTipSoilType : public ::testing::TestWithParam<TipSoilTypeCase> {};

TEST_P(ArmyCorpsTipSoilType, DecidedByTheSandRule) {
    const TipSoilTypeCase& c = GetParam();
    SoilPoint top = point(0, 1, 30), bottom = point(40, 1, 30);
    top.soilType = bottom.soilType = c.type;
    const ProjectInput project = pile(kEnglish, kUsace, 12, 30, 0, {top, bottom});
    const LoadTransferInput input = linearSkin(31, 2.0, 50);
    const Curve10 qw = LoadTransferCurves(project, input).qwCurve(30);
    // the first points of the sand and of the clay case of ArmyCorpsQw
    const double q1 = c.sand ? 645.4972114052581 : 721.6878354368381;
    EXPECT_NEAR(qw[1].load, q1, tolerance(q1)) << "soil type " << c.type;
}

INSTANTIATE_TEST_SUITE_P(
    Types, ArmyCorpsTipSoilType,
    ::testing::Values(TipSoilTypeCase{1.0, true}, TipSoilTypeCase{2.0, false}, TipSoilTypeCase{1.0000005, true},
                      TipSoilTypeCase{1.000002, false}, TipSoilTypeCase{1.5, false}, TipSoilTypeCase{0.5, true},
                      TipSoilTypeCase{0, true}, TipSoilTypeCase{-0.0, true},
                      TipSoilTypeCase{2147483647.0, false}, TipSoilTypeCase{2147483648.0, false},
                      TipSoilTypeCase{3e9, false}, TipSoilTypeCase{1e308, false},
                      TipSoilTypeCase{-2147483648.0, true}, TipSoilTypeCase{-2147483649.0, true},
                      TipSoilTypeCase{-1e10, true}));

TEST(QwCurve, ArmyCorpsClaySi) {
    // 300 mm, Qmax 200 kN: w = 0.0001 / 39.37 m, Q = 100 sqrt(w / 0.003)
    CurveFixture fx(kSI, kUsace, 300);
    fx.project.soil = {point(0, 2, 0), point(40, 2, 0)};
    fx.input = linearSkin(31, 2.0, 200);
    const Curve10 qw = fx.curves().qwCurve(0);
    EXPECT_NEAR(qw[1].movement, 2.540005084755033e-06, 1e-18);
    EXPECT_NEAR(qw[1].load, 2.9097566573676295, tolerance(2.9));
    EXPECT_NEAR(qw[4].load, 65.06413814516063, tolerance(65));
    EXPECT_NEAR(qw[9].load, 200, tolerance(200));
}

// ---------------------------------------------------------------------------------
// Reading curves

Curve10 ramp(double slope) {
    Curve10 c{};
    for (int j = 0; j < 10; ++j) c[j] = {double(j), slope * (j < 6 ? j : 5)};
    return c;
}

TEST(CurveReading, LinearBetweenPointsAndTheLastLoadBeyond) {
    const Curve10 c = ramp(2);  // 0, 2, 4, ... 10 at 5, flat to 9
    EXPECT_DOUBLE_EQ(loadAt(c, 0), 0.0);
    EXPECT_DOUBLE_EQ(loadAt(c, 0.25), 0.5);
    EXPECT_DOUBLE_EQ(loadAt(c, 3), 6.0);
    EXPECT_DOUBLE_EQ(loadAt(c, 3.5), 7.0);
    EXPECT_DOUBLE_EQ(loadAt(c, 9), 10.0);
    EXPECT_DOUBLE_EQ(loadAt(c, 50), 10.0);

    Curve10 falling = ramp(1);
    falling[9].load = 2;  // 5 at 8 in, 2 at 9 in: held at 2 beyond
    EXPECT_DOUBLE_EQ(loadAt(falling, 8.5), 3.5);
    EXPECT_DOUBLE_EQ(loadAt(falling, 12), 2.0);
}

TEST(CurveReading, UnitTransferBetweenTheBracketingNodes) {
    std::vector<TzNode> nodes(3);
    nodes[0].depth = 10, nodes[0].curve = ramp(1);
    nodes[1].depth = 20, nodes[1].curve = ramp(3);
    nodes[2].depth = 30, nodes[2].curve = ramp(5);
    EXPECT_DOUBLE_EQ(unitTransferAt(nodes, 5, 1), 1.0);     // above the first node: its curve
    EXPECT_DOUBLE_EQ(unitTransferAt(nodes, 10, 1), 1.0);
    EXPECT_DOUBLE_EQ(unitTransferAt(nodes, 15, 1), 2.0);    // halfway between 1 and 3
    EXPECT_DOUBLE_EQ(unitTransferAt(nodes, 17.5, 2), 5.0);  // 2 + 0.75 x (6 - 2)
    EXPECT_DOUBLE_EQ(unitTransferAt(nodes, 20, 1), 3.0);    // on a node: that node
    EXPECT_DOUBLE_EQ(unitTransferAt(nodes, 30, 1), 5.0);
    EXPECT_DOUBLE_EQ(unitTransferAt(nodes, 45, 1), 5.0);    // below the deepest: its curve
    EXPECT_DOUBLE_EQ(unitTransferAt(nodes, 45, 20), 25.0);  // beyond its last point
}

TEST(CurveReading, NodesAreTakenInListOrder) {
    // The bracketing pair is found by walking the list, not by searching depths: with a
    // list 0, 100, 50 the first node at or below 30 is the one at 100, and the node
    // before it is the one at 0.
    std::vector<TzNode> nodes(3);
    nodes[0].depth = 0, nodes[0].curve = ramp(1);
    nodes[1].depth = 100, nodes[1].curve = ramp(3);
    nodes[2].depth = 50, nodes[2].curve = ramp(100);
    EXPECT_DOUBLE_EQ(unitTransferAt(nodes, 30, 1), 1.0 + 0.3 * (3.0 - 1.0));
}

// ---------------------------------------------------------------------------------
// Axial rigidity

struct RigidityCase {
    const char* name;
    int units;
    double od, id, perimeter, constantArea, tipArea;  // tip area in ft2 or m2
    double area;                                      // in2 or m2, by hand
};

class Rigidity : public ::testing::TestWithParam<RigidityCase> {};

TEST_P(Rigidity, ConstantAlongThePile) {
    const RigidityCase& c = GetParam();
    ProjectInput p = pile(c.units, kFhwa, c.od, 10, 5, {point(0, 2, 0), point(20, 2, 0)});
    p.pile.insideDiameter = c.id;
    p.pile.perimeter = c.perimeter;
    p.constantArea = c.constantArea;
    p.pile.tipArea = c.tipArea;
    p.pile.modulus = 2000000;
    for (int option : {0, 1}) {
        p.areaOption = option;
        const std::vector<RigidityPoint> table = rigidityTable(p);
        ASSERT_EQ(table.size(), 2u);
        EXPECT_DOUBLE_EQ(table[0].depth, 0.0);
        EXPECT_DOUBLE_EQ(table[1].depth, c.units == kEnglish ? 180.0 : 15.0);
        EXPECT_NEAR(table[0].rigidity, 2000000 * c.area, tolerance(2000000 * c.area));
        EXPECT_NEAR(table[1].rigidity, 2000000 * c.area, tolerance(2000000 * c.area));
    }
}

const double kSiNoncircularOd = 1200 / kPi;  // mm, perimeter 1200 mm
INSTANTIATE_TEST_SUITE_P(
    Areas, Rigidity,
    ::testing::Values(
        RigidityCase{"english_constant", kEnglish, 12, 11, 0, 10, 0.5, 10},
        RigidityCase{"english_tip_area", kEnglish, 12, 11, 0, 0, 0.5, 72},
        RigidityCase{"english_annulus", kEnglish, 12, 11, 0, 0, 0, kPi * 0.25 * (144 - 121)},
        RigidityCase{"si_constant", kSI, 300, 280, 0, 0.05, 0.07, 0.05},
        RigidityCase{"si_annulus_ignores_tip_area", kSI, 300, 280, 0, 0, 0.07, kPi * 0.25 * (0.09 - 0.28 * 0.28)},
        RigidityCase{"si_noncircular", kSI, kSiNoncircularOd, 0, 1200, 0, 0,
                     kPi * 0.25 * (kSiNoncircularOd / 1000) * (kSiNoncircularOd / 1000)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RigidityTable, OneEntryPerAreaRowFromTheTable) {
    ProjectInput p = pile(kEnglish, kFhwa, 12, 10, 0, {point(0, 2, 0), point(20, 2, 0)});
    p.constantArea = 10;
    p.areaTable = {{0, 20}, {4, 15}, {10, 10}};
    p.areaRowCount = 3;
    for (int option : {2, 3}) {
        p.areaOption = option;
        const std::vector<RigidityPoint> table = rigidityTable(p);
        ASSERT_EQ(table.size(), 3u);
        EXPECT_DOUBLE_EQ(table[0].depth, 0.0);
        EXPECT_DOUBLE_EQ(table[1].depth, 48.0);
        EXPECT_DOUBLE_EQ(table[2].depth, 120.0);
        EXPECT_DOUBLE_EQ(table[0].rigidity, 29000000.0 * 20);
        EXPECT_DOUBLE_EQ(table[1].rigidity, 29000000.0 * 15);
        EXPECT_DOUBLE_EQ(table[2].rigidity, 29000000.0 * 10);
    }
}

// ---------------------------------------------------------------------------------
// Load distribution and load-settlement

// A 12 in pile 10 ft into clay (0-20 ft), FHWA shapes, 2 kips of skin friction per ft
// (tmax 4.420960 psi at every node), 50 kips at the tip; two segments of 60 in.
struct SmallPile {
    ProjectInput project = pile(kEnglish, kFhwa, 12, 10, 0, {point(0, 2, 0), point(20, 2, 0)});
    LoadTransferInput input = linearSkin(11, 2.0, 50);

    LoadSettlement run(int segments) const {
        const LoadTransferCurves curves(project, input);
        const std::vector<TzNode> nodes = curves.buildNodes();
        return computeLoadSettlement(project, curves, nodes, curves.qwCurve(nodes.back().frictionAngle), segments);
    }
};

struct Level {
    double top, topMovement, tip;
};

void expectLevels(const LoadSettlement& r, const std::vector<Level>& expected) {
    ASSERT_FALSE(r.rigidityMissing);
    ASSERT_EQ(r.levels.size(), 9u);
    const double w[] = {0.0001, 0.001, 0.005, 0.01, 0.05, 0.1, 0.5, 1.0, 2.0};
    for (size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        const SettlementLevel& l = r.levels[i];
        EXPECT_DOUBLE_EQ(l.tipMovement, single(w[i]));
        EXPECT_NEAR(l.tipLoad, expected[i].tip, tolerance(expected[i].tip));
        EXPECT_NEAR(l.topLoad, expected[i].top, tolerance(expected[i].top));
        EXPECT_NEAR(l.topMovement, expected[i].topMovement, tolerance(expected[i].topMovement));
        EXPECT_FALSE(l.iterationBounded);
    }
}

void expectRows(const SettlementLevel& level, const std::vector<DistributionRow>& expected) {
    ASSERT_EQ(level.rows.size(), expected.size());
    for (size_t s = 0; s < expected.size(); ++s) {
        SCOPED_TRACE("segment " + std::to_string(s + 1) + " from the tip");
        EXPECT_DOUBLE_EQ(level.rows[s].depth, expected[s].depth);
        EXPECT_NEAR(level.rows[s].load, expected[s].load, tolerance(expected[s].load));
        EXPECT_NEAR(level.rows[s].movement, expected[s].movement, tolerance(expected[s].movement));
    }
}

// AE = 29e6 x 10 in2. First level, w = 0.0001 in, Q = 52.083330 lb. Lower segment (mid
// 90 in): t = 0.3 tmax x 0.0001 / 0.0192 = 0.0069077 psi, dP = t x 3.1416 x 12 x 60 =
// 15.625 lb; the new mid movement 0.0001 + (52.08 + 15.625/4) x 30 / AE = 0.00010579
// differs by less than 0.0001 from the guess: one repetition. Upper segment the same
// way from P = 67.708 lb, z = 0.0001 + 59.896 x 60 / AE. At the larger movements the
// first new mid movement differs by more than 0.0001 and a second pass settles it.
//
// The walk level by level: Q from the Q-w curve at w (first leg 0 .. 0.006 in and 0 ..
// 3125 lb, then 0.012 in 6250 lb, 0.024 in 12500 lb, 0.156 in 25000 lb, 0.504 in 37500
// lb, 0.876 in 45000 lb, 1.2 in 50000 lb); per segment from the tip up, the passes of the
// mid-point movement, t read on the clay curve (0.0192 in 0.3 tmax, 0.0372 in 0.5, 0.0684
// in 0.75, 0.096 in 0.9, 0.12 in tmax, 0.24 in and beyond 0.9 tmax; tmax 4.4209605 psi)
// at the last mid movement, the load P = P below + t x 3.1416 x 12 x 60 at the segment
// top and its movement z = z below + (P below + dP / 2) x 60 / AE:
// w = 0.0001 in: Q = 52.08333 lb
//   mid 90 in, 1 pass: t(0.0001) = 0.006907751 psi, top P = 67.7083302 lb, z = 0.0001123922 in
//   mid 30 in, 1 pass: t(0.000112392) = 0.007763776 psi, top P = 85.2696185 lb, z = 0.0001282175 in
// w = 0.001 in: Q = 520.83333 lb
//   mid 90 in, 1 pass: t(0.001) = 0.06907751 psi, top P = 677.083351 lb, z = 0.001123922 in
//   mid 30 in, 1 pass: t(0.00112392) = 0.07763777 psi, top P = 852.696247 lb, z = 0.001282176 in
// w = 0.005 in: Q = 2604.1665 lb
//   mid 90 in, 2 passes: t(0.0052896) = 0.3653925 psi, top P = 3430.66672 lb, z = 0.005624293 in
//   mid 30 in, 2 passes: t(0.00600192) = 0.4145975 psi, top P = 4368.46631 lb, z = 0.0064311 in
// w = 0.01 in: Q = 5208.333 lb
//   mid 90 in, 2 passes: t(0.0105792) = 0.730785 psi, top P = 6861.33344 lb, z = 0.01124859 in
//   mid 30 in, 2 passes: t(0.0120038) = 0.829195 psi, top P = 8736.93263 lb, z = 0.0128622 in
// w = 0.05 in: Q = 14962.121 lb
//   mid 90 in, 2 passes: t(0.0517036) = 2.724262 psi, top P = 21124.2718 lb, z = 0.05373308 in
//   mid 30 in, 2 passes: t(0.0560819) = 2.87936 psi, top P = 27637.2459 lb, z = 0.05877737 in
// w = 0.1 in: Q = 19696.97 lb
//   mid 90 in, 2 passes: t(0.102275) = 4.094448 psi, top P = 28958.4147 lb, z = 0.1050333 in
//   mid 30 in, 2 passes: t(0.108272) = 4.204914 psi, top P = 38469.7273 lb, z = 0.1120086 in
// w = 0.5 in: Q = 37356.322 lb
//   mid 90 in, 2 passes: t(0.504097) = 3.978864 psi, top P = 46356.3218 lb, z = 0.5086599 in
//   mid 30 in, 2 passes: t(0.513688) = 3.978864 psi, top P = 55356.3216 lb, z = 0.5191819 in
// w = 1 in: Q = 46913.58 lb
//   mid 90 in, 2 passes: t(1.00509) = 3.978864 psi, top P = 55913.5793 lb, z = 1.010637 in
//   mid 30 in, 2 passes: t(1.01665) = 3.978864 psi, top P = 64913.5791 lb, z = 1.023137 in
// w = 2 in: Q = 50000 lb
//   mid 90 in, 2 passes: t(2.00541) = 3.978864 psi, top P = 58999.9998 lb, z = 2.011276 in
//   mid 30 in, 2 passes: t(2.01761) = 3.978864 psi, top P = 67999.9995 lb, z = 2.024414 in
TEST(LoadSettlement, StiffPileConvergesInOneOrTwoPasses) {
    SmallPile p;
    p.project.constantArea = 10;
    const LoadSettlement r = p.run(2);
    expectLevels(r, {{85.26961851443727, 0.00012821754316904796, 52.08332954377226},
                     {852.6962471861873, 0.0012821755249810226, 520.8333333333334},
                     {4368.466314689551, 0.0064310998441027955, 2604.166484767735},
                     {8736.932629379102, 0.012862199688205591, 5208.33296953547},
                     {27637.24586360548, 0.05877737081582894, 14962.121135954163},
                     {38469.727342463666, 0.11200864214026071, 19696.969616793856},
                     {55356.32160217976, 0.5191819262788683, 37356.32207901692},
                     {64913.5790512504, 1.0231366534991735, 46913.57952808756},
                     {67999.99952316284, 2.0244137930047925, 50000.0}});
    expectRows(r.levels[0], {{90, 59.89582985421312, 0.00010579202295989021},
                             {30, 76.48897433954562, 0.00011985071940073848}});
}

// A soft pile, E = 1e6 psi with an area table of 6 in2 at the head and 4 in2 at the tip
// (AE read at the mid-points: 4.5e6 lb at 90 in, 5.5e6 lb at 30 in): the mid-point
// movement has to be repeated (2 and 3 times at the first level) before it settles. The
// walk as above, with AE read at each mid-point:
// w = 0.0001 in: Q = 52.08333 lb
//   mid 90 in, 2 passes: t(0.000473264) = 0.03269189 psi, top P = 126.030813 lb, z = 0.001287428 in
//   mid 30 in, 3 passes: t(0.0024541) = 0.1695229 psi, top P = 509.483458 lb, z = 0.004753869 in
// w = 0.001 in: Q = 520.83333 lb
//   mid 90 in, 4 passes: t(0.00595782) = 0.4115511 psi, top P = 1451.74218 lb, z = 0.0141505 in
//   mid 30 in, 4 passes: t(0.0273496) = 1.726613 psi, top P = 5357.25706 lb, z = 0.0512905 in
// w = 0.005 in: Q = 2604.1665 lb
//   mid 90 in, 5 passes: t(0.0291806) = 1.816555 psi, top P = 6713.12695 lb, z = 0.06711529 in
//   mid 30 in, 4 passes: t(0.117199) = 4.369369 psi, top P = 16596.4291 lb, z = 0.1942583 in
// w = 0.01 in: Q = 5208.333 lb
//   mid 90 in, 5 passes: t(0.0554799) = 2.858034 psi, top P = 11673.0696 lb, z = 0.1225427 in
//   mid 30 in, 3 passes: t(0.198943) = 4.130123 psi, top P = 21015.2088 lb, z = 0.3008424 in
// w = 0.05 in: Q = 14962.121 lb
//   mid 90 in, 3 passes: t(0.165861) = 4.252001 psi, top P = 24579.9419 lb, z = 0.3136138 in
//   mid 30 in, 2 passes: t(0.459959) = 3.978864 psi, top P = 33579.9416 lb, z = 0.6308495 in
// w = 0.1 in: Q = 19696.97 lb
//   mid 90 in, 3 passes: t(0.246313) = 3.978864 psi, top P = 28696.9694 lb, z = 0.4226263 in
//   mid 30 in, 2 passes: t(0.591428) = 3.978864 psi, top P = 37696.9691 lb, z = 0.784775 in
// w = 0.5 in: Q = 37356.322 lb
//   mid 90 in, 2 passes: t(0.764042) = 3.978864 psi, top P = 46356.3218 lb, z = 1.058084 in
//   mid 30 in, 2 passes: t(1.32321) = 3.978864 psi, top P = 55356.3216 lb, z = 1.612881 in
// w = 1 in: Q = 46913.58 lb
//   mid 90 in, 2 passes: t(1.32776) = 3.978864 psi, top P = 55913.5793 lb, z = 1.685514 in
//   mid 30 in, 2 passes: t(2.00277) = 3.978864 psi, top P = 64913.5791 lb, z = 2.344572 in
// w = 2 in: Q = 50000 lb
//   mid 90 in, 2 passes: t(2.34833) = 3.978864 psi, top P = 58999.9998 lb, z = 2.726667 in
//   mid 30 in, 2 passes: t(3.06076) = 3.978864 psi, top P = 67999.9995 lb, z = 3.419394 in
TEST(LoadSettlement, SoftPileIteratesTheMidPointMovement) {
    SmallPile p;
    p.project.pile.modulus = 1000000;
    p.project.areaOption = 2;
    p.project.areaRowCount = 2;
    p.project.areaTable = {{0, 6}, {10, 4}};
    const LoadSettlement r = p.run(2);
    expectLevels(r, {{509.4834580514032, 0.004753869090575054, 52.08332954377226},
                     {5357.257056617171, 0.05129049929184792, 520.8333333333334},
                     {16596.429116320014, 0.19425832258045195, 2604.166484767735},
                     {21015.208767036944, 0.3008423834367815, 5208.33296953547},
                     {33579.94161164968, 0.6308494819582144, 14962.121135954163},
                     {37696.969139956695, 0.7847750170124483, 19696.969616793856},
                     {55356.32160217976, 1.612880529758043, 37356.32207901692},
                     {64913.5790512504, 2.3445716194324824, 46913.57952808756},
                     {67999.99952316284, 3.419393933903087, 50000.0}});
    expectRows(r.levels[0], {{90, 89.05707117621027, 0.0005704679998737292},
                             {30, 317.75713543002576, 0.0024977583810802473}});
}

// S.I.: the nine assumed tip movements are the inch values / 39.37, in metres. A 300 mm
// pile 10 m in clay with no skin friction (every tmax 0) and a tip of 200 kN (FHWA
// shapes: Q-w points at w / D = 0.0005, 0.001, 0.002, 0.013, 0.042, 0.073, 0.1 times
// 0.3 m with 12.5, 25, 50, 100, 150, 0.9 x 200, 200 kN). The tip load is read on the leg of
// the Q-w curve that holds w (by hand below); no load is shed, so the top carries the
// tip load and moves by w + Q x 10 m / AE, AE = 2e8 kPa x 0.01 m2.
TEST(LoadSettlement, SiTipMovementsInMetres) {
    ProjectInput project = pile(kSI, kFhwa, 300, 10, 0, {point(0, 2, 0), point(20, 2, 0)});
    project.pile.modulus = 2e8;
    project.constantArea = 0.01;
    const LoadTransferInput input = linearSkin(11, 0.0, 200);
    const LoadTransferCurves curves(project, input);
    const std::vector<TzNode> nodes = curves.buildNodes();
    const LoadSettlement r = computeLoadSettlement(project, curves, nodes, curves.qwCurve(0), 2);
    ASSERT_FALSE(r.rigidityMissing);
    ASSERT_EQ(r.levels.size(), 9u);
    const double d = 0.3;
    auto q = [](double ratio) { return double(float(ratio)); };
    // level: the tip movement in inches, and the Q-w leg (movement, load) to (movement, load)
    const struct {
        double inches, w0, q0, w1, q1;
    } legs[] = {
        {0.0001, 0, 0, q(0.0005) * d, 12.5},
        {0.001, 0, 0, q(0.0005) * d, 12.5},
        {0.005, 0, 0, q(0.0005) * d, 12.5},
        {0.01, q(0.0005) * d, 12.5, q(0.001) * d, 25},
        {0.05, q(0.002) * d, 50, q(0.013) * d, 100},
        {0.1, q(0.002) * d, 50, q(0.013) * d, 100},
        {0.5, q(0.042) * d, 150, q(0.073) * d, q(0.9) * 200},
        {1.0, q(0.073) * d, q(0.9) * 200, q(0.1) * d, 200},
        {2.0, q(0.2) * d, 200, q(0.2) * d, 200},  // beyond 0.2 D = 0.06 m: the last load
    };
    for (size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        const double w = q(legs[i].inches) / q(39.37);
        const double tip = legs[i].w1 == legs[i].w0
                               ? legs[i].q1
                               : legs[i].q0 + (legs[i].q1 - legs[i].q0) * (w - legs[i].w0) / (legs[i].w1 - legs[i].w0);
        const SettlementLevel& l = r.levels[i];
        EXPECT_DOUBLE_EQ(l.tipMovement, w);
        EXPECT_NEAR(l.tipLoad, tip, tolerance(tip));
        EXPECT_NEAR(l.topLoad, tip, tolerance(tip));
        EXPECT_NEAR(l.topMovement, w + tip * 10 / 2e6, tolerance(w));
    }
    EXPECT_NEAR(r.levels[0].tipMovement, 2.5400050e-6, 1e-12);  // 0.0001 in
    EXPECT_NEAR(r.levels[8].tipMovement, 0.050800102, 1e-9);     // 2 in
}

// 5 ft stick-up over the same 10 ft: three segments of 60 in, mids at 150, 90 and 30 in.
// The top segment lies in the stick-up: no load transfer, only shortening P h / AE.
TEST(LoadSettlement, StickUpSegmentsShortenButTransferNothing) {
    SmallPile p;
    p.project = pile(kEnglish, kFhwa, 12, 10, 5, {point(0, 2, 0), point(20, 2, 0)});
    p.project.constantArea = 10;
    const LoadSettlement r = p.run(3);
    ASSERT_EQ(r.levels.size(), 9u);
    const SettlementLevel& first = r.levels[0];
    expectRows(first, {{150, 59.89582985421312, 0.00010579202295989021},
                       {90, 76.48897433954562, 0.00011985071940073848},
                       {30, 85.26961851443727, 0.00013703853818778286}});
    EXPECT_NEAR(first.topLoad, 85.26961851443727, tolerance(85.27));
    EXPECT_DOUBLE_EQ(first.topLoad, first.rows[2].load);
    const double shortening = 85.26961851443727 * 60 / 2.9e8;
    EXPECT_NEAR(first.topMovement, 0.00012821754316904796 + shortening, 1e-15);
    EXPECT_NEAR(first.topMovement, 0.00014585953320651773, tolerance(0.000146));
    for (const SettlementLevel& l : r.levels) EXPECT_DOUBLE_EQ(l.topLoad, l.rows[2].load);
}

// A t-z curve that gives up all its load past 0.011 in makes the mid-point movement of
// a single 120 in segment flip between about 0.0001 in (t = 250 psi) and 0.0586 in
// (t = 0) for the small tip movements: the repetition stops at its bound. At 2 in the
// curve is flat and the second repetition agrees with the first.
TEST(LoadSettlement, FlippingMidPointStopsAtTheBound) {
    SmallPile p;
    p.project.constantArea = 10;
    const LoadTransferCurves curves(p.project, p.input);
    std::vector<TzNode> nodes(1);
    nodes[0].curve = {{{0, 0}, {1e-6, 250}, {0.01, 250}, {0.011, 0}, {0.02, 0},
                       {0.03, 0}, {0.04, 0}, {0.05, 0}, {0.06, 0}, {0.07, 0}}};
    const LoadSettlement r = computeLoadSettlement(p.project, curves, nodes, curves.qwCurve(0), 1);
    ASSERT_EQ(r.levels.size(), 9u);
    EXPECT_TRUE(r.levels[0].iterationBounded);
    EXPECT_FALSE(r.levels[8].iterationBounded);
    for (const SettlementLevel& l : r.levels) {
        EXPECT_TRUE(std::isfinite(l.topLoad));
        EXPECT_TRUE(std::isfinite(l.topMovement));
    }
    // at 2 in: no transfer, the top carries the tip load and shortens by Q h / AE
    EXPECT_DOUBLE_EQ(r.levels[8].topLoad, 50000.0);
    EXPECT_NEAR(r.levels[8].topMovement, 2.0 + 50000.0 * 120 / 2.9e8, 1e-12);
    EXPECT_NEAR(r.levels[8].rows[0].movement, 2.0 + 50000.0 * 60 / 2.9e8, 1e-12);
}

// ---------------------------------------------------------------------------------
// Verification curves

TEST(VerificationCurves, SoilAndAngleAtEachListedDepth) {
    // Army Corps shapes, sand 0-10 ft (phi 30 to 34) over clay 10-40 ft.
    ProjectInput project = pile(kEnglish, kUsace, 12, 30, 0,
                                {point(0, 1, 30), point(10, 1, 34), point(10, 2, 0), point(40, 2, 0)});
    project.printExtraTz = 1;
    project.verificationDepths = {0, 7.5, 10, 15, 45, -1};
    const LoadTransferInput input = linearSkin(31, 2.0, 50);
    const LoadTransferCurves curves(project, input);
    const std::vector<VerificationCurve> v = verificationCurves(project, curves);
    ASSERT_EQ(v.size(), 6u);
    const struct {
        double depth;
        bool inRange;
        int type;
        double phi;
    } expected[] = {{0, true, 1, 30}, {7.5, true, 1, 33}, {10, true, 1, 34},
                    {15, true, 2, 0}, {45, false, 0, 0}, {-1, false, 0, 0}};
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE("depth " + std::to_string(expected[i].depth));
        EXPECT_DOUBLE_EQ(v[i].depth, expected[i].depth);
        ASSERT_EQ(v[i].node.has_value(), expected[i].inRange);
        if (!expected[i].inRange) continue;
        const TzNode& n = *v[i].node;
        EXPECT_EQ(n.soilType, expected[i].type);
        EXPECT_NEAR(n.frictionAngle, expected[i].phi, 1e-12);
        EXPECT_NEAR(n.tmax, kTmaxTwoKipsPerFt, tolerance(kTmaxTwoKipsPerFt));
    }
    // phi 33: K = 10000 + 1333.3; at z = 0.08 in, t = z / (1/K + z / (144 tmax)) / 144
    EXPECT_NEAR(v[1].node->curve[5].movement, single(0.08), 1e-15);
    EXPECT_NEAR(v[1].node->curve[5].load, 2.597273126751315, tolerance(2.6));
    EXPECT_NEAR(v[0].node->curve[5].load, 2.3047363947458837, tolerance(2.3));
    expectCurve(v[3].node->curve, [] {
        const double z[] = {0, 0.01, 0.02, 0.04, 0.06, 0.08, 0.12, 0.16, 0.5, 10.0};
        const double t[] = {0, 0.18, 0.38, 0.79, 0.97, 1.0, 0.97, 0.93, 0.93, 0.93};
        std::vector<CurvePoint> c;
        for (int j = 0; j < 10; ++j) c.push_back({single(z[j]), single(t[j]) * kTmaxTwoKipsPerFt});
        return c;
    }());
}

// ---------------------------------------------------------------------------------
// End to end: a small general-method project

// A closed 12 in pile 3 ft into clay (0-10 ft) with user unit values 1000 psf skin and
// 20 000 psf end bearing: skin 3.14159 kips per ft, tip 0.7853975 x 20 = 15.70795 kips.
// tmax = 3141.59 / (144 x 3.1416) = 6.944423 psi. Four segments of 9 in; the rigidity
// is 29e6 x 3.1416 / 4 x 144 in2.
struct GeneralProject {
    int printInterval = 1;
    std::string modulus = "29000000";
    std::string tz = "0";

    std::string text() const {
        std::ostringstream out;
        out << "Load transfer check\r\nTester\r\nJob 2\r\n";
        out << "1 " << printInterval << " 2\r\n";
        out << "0 0 12 0 " << modulus << " 3 0\r\n0 0\r\n0 1 1 0 5 0 0\r\n0 0 0 0 1 0 0 0 0 \r\n10 0\r\n";
        out << "0.0 2 0.0 50 0.0 0.0 \r\n0 0 500 250 0 0 0 1000 20000 1 1 \r\n";
        out << "10 2 0.0 50 0.0 0.0 \r\n0 0 500 250 0 0 0 1000 20000 1 1 \r\n";
        out << tz << "\r\n0 1\r\n0 0\r\n2 0\r\n0 0\r\n3 0\r\n0 0\r\n";
        return out.str();
    }
};

EngineRun run(const GeneralProject& project) {
    TempDir dir;
    writeProject(dir, "p", project.text());
    return runProject(dir, "p");
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

std::string joined(const std::vector<std::string>& ls) {
    std::string out;
    for (const std::string& l : ls) out += l + "\n";
    return out;
}

// The clay curve of tmax 6.944423 psi on a 12 in pile, as printed (40X, E17.4, E16.4).
const std::vector<std::string> kClayCurveLines = {
    "                                               0.0000E+00      0.0000E+00",
    "                                               0.2083E+01      0.1920E-01",
    "                                               0.3472E+01      0.3720E-01",
    "                                               0.5208E+01      0.6840E-01",
    "                                               0.6250E+01      0.9600E-01",
    "                                               0.6944E+01      0.1200E+00",
    "                                               0.6250E+01      0.2400E+00",
    "                                               0.6250E+01      0.3600E+00",
    "                                               0.6250E+01      0.6000E+00",
    "                                               0.6250E+01      0.2400E+01",
};

std::vector<std::string> curveBlock(const std::string& header) {
    std::vector<std::string> out{header};
    out.insert(out.end(), kClayCurveLines.begin(), kClayCurveLines.end());
    return out;
}

const char* const kTzHeading = "        T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD TRANSFER   PILE MOVEMENT";
const char* const kTzUnits = "           NO.      POINTS        FT.              PSI             IN.";

// Nodes at 0, 60.3 and 119.5 in: printed at 0, 5.025 and 9.958 ft.
std::vector<std::string> tzCurveLines() {
    std::vector<std::string> out;
    for (const char* h : {"            1         10      0.0000E+00", "            2         10      0.5025E+01",
                          "            3         10      0.9958E+01"}) {
        const std::vector<std::string> b = curveBlock(h);
        out.insert(out.end(), b.begin(), b.end());
    }
    return out;
}

// Nine levels, all converging at the first repetition (the pile is stiff).
const std::vector<std::string> kSettlementRows = {
    "       0.3110E-01      0.1003E-03      0.1636E-01      0.1000E-03",
    "       0.3110E+00      0.1003E-02      0.1636E+00      0.1000E-02",
    "       0.1555E+01      0.5013E-02      0.8181E+00      0.5000E-02",
    "       0.3110E+01      0.1003E-01      0.1636E+01      0.1000E-01",
    "       0.1038E+02      0.5008E-01      0.4700E+01      0.5000E-01",
    "       0.1483E+02      0.1001E+00      0.6188E+01      0.1000E+00",
    "       0.2022E+02      0.5002E+00      0.1174E+02      0.5000E+00",
    "       0.2322E+02      0.1000E+01      0.1474E+02      0.1000E+01",
    "       0.2419E+02      0.2000E+01      0.1571E+02      0.2000E+01",
};

size_t lineStart(const std::string& text, const std::string& line, size_t from = 0) {
    const size_t at = text.find("\n" + line + "\n", from);
    return at == std::string::npos ? at : at + 1;
}

TEST(LoadTransferReport, TzQwAndSettlementBlocksAsLaidOut) {
    const EngineRun r = run(GeneralProject{});
    ASSERT_EQ(r.status, kStatusRan);
    ASSERT_TRUE(r.loadTransfer.ran);
    const double perFt = single(3.14159);
    const LoadTransferInput& in = r.loadTransfer.input;
    ASSERT_EQ(in.skin.size(), 4u);
    for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(in.skin[k], perFt * k, 1e-12) << k;
    EXPECT_NEAR(in.tip.back(), single(0.7853975) * 20, 1e-12);

    std::vector<std::string> expected = {kTzHeading, kTzUnits, ""};
    for (const std::string& l : tzCurveLines()) expected.push_back(l);
    for (const std::string& l : std::vector<std::string>{
             "", "", "",
             "        TIP   LOAD        TIP MOVEMENT",
             "            KIP               IN.",
             "",
             "        0.0000E+00         0.0000E+00",
             "        0.9817E+00         0.6000E-02",
             "        0.1963E+01         0.1200E-01",
             "        0.3927E+01         0.2400E-01",
             "        0.7854E+01         0.1560E+00",
             "        0.1178E+02         0.5040E+00",
             "        0.1414E+02         0.8760E+00",
             "        0.1571E+02         0.1200E+01",
             "        0.1571E+02         0.1800E+01",
             "        0.1571E+02         0.2400E+01",
             "", "", "",
             "                      LOAD VERSUS SETTLEMENT CURVE",
             "                      ****************************",
             "", "", "",
             "        TOP  LOAD     TOP MOVEMENT       TIP  LOAD      TIP MOVEMENT",
             "           KIP             IN.              KIP            IN.",
         })
        expected.push_back(l);
    for (const std::string& l : kSettlementRows) expected.push_back(l);

    const size_t at = lineStart(r.report, kTzHeading);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(r.report.substr(at), joined(expected));

    const size_t banner = r.report.find("                * COMPUTE LOAD-DISTRIBUTION AND LOAD-SETTLEMENT *\n"
                                        "                * CURVES FOR AXIAL LOADING                      *\n"
                                        "                *************************************************\n\n\n" +
                                        std::string(kTzHeading));
    EXPECT_NE(banner, std::string::npos);
}

// Plot file: header, one method block of 4 rows, then the t-z section (count, then the
// lines of the report), 9 x 4 load-distribution rows, 9 load-settlement rows.
TEST(LoadTransferPlot, SectionsThreeToFive) {
    const EngineRun r = run(GeneralProject{});
    ASSERT_EQ(r.status, kStatusRan);
    const std::vector<std::string> plot = lines(r.plot);
    ASSERT_EQ(plot.size(), 1u + 4 + 1 + 33 + 36 + 9);
    EXPECT_EQ(std::stoi(plot[5]), 3);
    const std::vector<std::string> tz = tzCurveLines();
    EXPECT_EQ(std::vector<std::string>(plot.begin() + 6, plot.begin() + 39), tz);
    // First level (w = 0.0001 in): mid-points 31.5, 22.5, 13.5 and 4.5 in from the top.
    const std::vector<std::string> firstLevel = {
        "    0.263E+01    0.182E-01    0.100E-03",
        "    0.188E+01    0.219E-01    0.100E-03",
        "    0.113E+01    0.256E-01    0.100E-03",
        "    0.375E+00    0.293E-01    0.100E-03",
    };
    EXPECT_EQ(std::vector<std::string>(plot.begin() + 39, plot.begin() + 43), firstLevel);
    EXPECT_EQ(std::vector<std::string>(plot.begin() + 75, plot.end()), kSettlementRows);
}

TEST(LoadTransferPlot, SegmentsFollowThePrintedRows) {
    // Print interval 2 with 4 penetration steps prints steps 1, 3 and 4: three segments
    // of 12 in, mid-points 30, 18 and 6 in.
    GeneralProject project;
    project.printInterval = 2;
    const EngineRun r = run(project);
    ASSERT_EQ(r.status, kStatusRan);
    const LoadSettlement& s = r.loadTransfer.settlement;
    ASSERT_EQ(s.levels.size(), 9u);
    for (const SettlementLevel& l : s.levels) {
        ASSERT_EQ(l.rows.size(), 3u);
        EXPECT_DOUBLE_EQ(l.rows[0].depth, 30.0);
        EXPECT_DOUBLE_EQ(l.rows[1].depth, 18.0);
        EXPECT_DOUBLE_EQ(l.rows[2].depth, 6.0);
    }
    EXPECT_EQ(lines(r.plot).size(), 1u + 3 + 1 + 33 + 27 + 9);
}

TEST(VerificationReport, CurvesInRangeAndTheLineForTheOthers) {
    // Depths 0, 12 (below the 10 ft profile) and 5 ft.
    GeneralProject project;
    project.tz = "1\r\n3\r\n0 \r\n12 \r\n5 ";
    const EngineRun r = run(project);
    ASSERT_EQ(r.status, kStatusRan);
    const std::string banner =
        "\n\n"
        "                *************************************************\n"
        "                * COMPUTE INTERNALLY-GENERATED LOAD-TRANSFER    *\n"
        "                * (t-z) CURVES FOR VERIFICATION                 *\n"
        "                *************************************************\n"
        "\n\n";
    std::vector<std::string> expected = {kTzHeading, kTzUnits, ""};
    for (const std::string& l : curveBlock("            1         10      0.0000E+00")) expected.push_back(l);
    expected.push_back("               CURVE NOT PRINTED SINCE DEPTH OUTSIDE SOIL RANGE");
    for (const std::string& l : curveBlock("            2         10      0.5000E+01")) expected.push_back(l);
    const size_t at = r.report.find(joined(kSettlementRows) + banner);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(r.report.substr(at + joined(kSettlementRows).size() + banner.size()), joined(expected));

    // Plot section 6: the count of curves written, then their lines.
    const std::vector<std::string> plot = lines(r.plot);
    ASSERT_EQ(plot.size(), 1u + 4 + 1 + 33 + 36 + 9 + 1 + 22);
    EXPECT_EQ(std::stoi(plot[84]), 2);
    std::vector<std::string> section6 = curveBlock("            1         10      0.0000E+00");
    for (const std::string& l : curveBlock("            2         10      0.5000E+01")) section6.push_back(l);
    EXPECT_EQ(std::vector<std::string>(plot.begin() + 85, plot.end()), section6);
}

// The largest verification table, 100 depths (0, 0.1, ... 9.9 ft, all in the soil): the
// plot file ends with the count 100 and 100 curves of a header and 10 points each.
TEST(VerificationReport, OneHundredCurvesInThePlotFile) {
    GeneralProject project;
    project.tz = "1\r\n100";
    for (int i = 0; i < 100; ++i) project.tz += "\r\n" + std::to_string(0.1 * i);
    const EngineRun r = run(project);
    ASSERT_EQ(r.status, kStatusRan) << r.console;
    ASSERT_EQ(r.loadTransfer.verification.size(), 100u);
    const std::vector<std::string> plot = lines(r.plot);
    ASSERT_EQ(plot.size(), 1u + 4 + 1 + 33 + 36 + 9 + 1 + 100 * 11);
    EXPECT_EQ(std::stoi(plot[84]), 100);
    EXPECT_EQ(plot[85], "            1         10      0.0000E+00");
    EXPECT_EQ(plot[85 + 99 * 11], "          100         10      0.9900E+01");
}

// A not-a-number or an infinity as a formatted number would print it ("nan", "-inf", ...).
bool hasNonFinite(const std::string& text) {
    static const std::regex bad(R"((^|[^A-Za-z])[-+]?(nan|NAN|NaN|inf|INF|Inf)([^A-Za-z]|$))");
    return std::regex_search(text, bad) || text.find("infinity") != std::string::npos ||
           text.find("INFINITY") != std::string::npos;
}

size_t numberCount(const std::string& text) {
    std::istringstream in(text);
    size_t n = 0;
    for (std::string w; in >> w;) ++n;
    return n;
}

TEST(ZeroModulus, NoSettlementAndNothingInfinite) {
    GeneralProject project;
    project.modulus = "0";
    project.tz = "1\r\n1\r\n5 ";
    const EngineRun r = run(project);
    ASSERT_EQ(r.status, kStatusRan);
    EXPECT_TRUE(r.loadTransfer.settlement.rigidityMissing);
    EXPECT_TRUE(r.loadTransfer.settlement.levels.empty());
    // (the report header holds the folder's random name, so start at the input echo)
    const size_t echo = r.report.find("INPUT INFORMATION");
    ASSERT_NE(echo, std::string::npos);
    EXPECT_FALSE(hasNonFinite(r.report.substr(echo)));
    EXPECT_FALSE(hasNonFinite(r.plot));
    // the curves are still written; the settlement table is not
    EXPECT_NE(lineStart(r.report, kTzHeading), std::string::npos);
    EXPECT_EQ(r.report.find("LOAD VERSUS SETTLEMENT CURVE"), std::string::npos);
    // plot: header (4), one method block 4 x 5, the t-z count and 3 x (3 + 20); nothing more
    EXPECT_EQ(numberCount(r.plot), 4u + 20 + 1 + 3 * 23);
    const std::vector<std::string> plot = lines(r.plot);
    ASSERT_EQ(plot.size(), 1u + 4 + 1 + 33);
    EXPECT_EQ(plot.back(), kClayCurveLines.back());
}

}  // namespace
}  // namespace vantu
