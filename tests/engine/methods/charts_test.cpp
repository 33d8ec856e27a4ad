// The method charts against points read from their tables and midpoints worked out by
// hand. Table values are single precision, so the expectations are written with float
// literals.
#include <gtest/gtest.h>

#include "methods/blow_count_chart.h"
#include "methods/chart.h"
#include "methods/fhwa.h"

namespace vantu {
namespace {

// Absolute tolerance 1e-12 works because both sides carry the same single-precision table values
// widened to double; a double literal such as 0.95 differs from f(0.95f) by about 1e-8 and would
// fail.
constexpr double kTol = 1e-12;

// A single curve clamps outside its x range: x -5 gives the first y 1, x 50 the last y 3, and x 5
// interpolates to 2. A family interpolates between the curves of the two neighbouring parameters
// and clamps to the outer curve beyond them, so 0 reads c1 (2) and 9 reads c2 (7).
TEST(Chart, CurveHoldsItsEndsAndFamilyItsOuterCurves) {
    constexpr float x[] = {0, 10};
    constexpr float y1[] = {1, 3};
    constexpr float y2[] = {5, 9};
    const chart::Curve c1{x, y1}, c2{x, y2};
    // Exact equality holds here because every value involved, 1, 2, 3, 4.5 and 7, is exactly
    // representable in float and double.
    EXPECT_EQ(chart::at(c1, -5), 1);
    EXPECT_EQ(chart::at(c1, 5), 2);
    EXPECT_EQ(chart::at(c1, 50), 3);
    constexpr float params[] = {2, 4};
    const chart::Curve curves[] = {c1, c2};
    EXPECT_EQ(chart::at(params, curves, 3, 5), 4.5);  // (2 + 7) / 2
    EXPECT_EQ(chart::at(params, curves, 0, 5), 2);
    EXPECT_EQ(chart::at(params, curves, 9, 5), 7);
}

// One chart reading: a label printed on failure, the value the chart function returned, and the
// hand value it must match.
struct ChartCase {
    const char* what;
    double value;
    double expected;
};

// One fixture serves every FHWA chart, since each case carries its own computed value and
// expectation.
class FhwaCharts : public ::testing::TestWithParam<ChartCase> {};

TEST_P(FhwaCharts, ReadAsTheTables) {
    EXPECT_NEAR(GetParam().value, GetParam().expected, kTol) << GetParam().what;
}

using namespace fhwa;
// Chart abscissae are single precision too: inputs on a table point are written as floats.
double f(float v) { return v; }

// Inputs on a table point expect that entry, inputs halfway between two points expect the mean of
// the two entries, and inputs past the table (Su 3.0 at L/D 5, phi 10 or 50) expect the end entry.
// Inputs written as floats must hit the table abscissa exactly, or the expected entry would not be
// read.
INSTANTIATE_TEST_SUITE_P(
    Points, FhwaCharts,
    ::testing::Values(
        ChartCase{"case 1, Su 2.0, L/D 20", adhesionFactor(kSandOverStiffClay, 2.0, 20), f(0.95f)},
        ChartCase{"case 1, Su 2.25, L/D 20", adhesionFactor(kSandOverStiffClay, 2.25, 20), (f(0.95f) + f(0.875f)) / 2},
        ChartCase{"case 1, Su 2.0, L/D 30", adhesionFactor(kSandOverStiffClay, 2.0, 30), (f(0.95f) + f(0.68f)) / 2},
        ChartCase{"case 1, Su 3.0, L/D 5", adhesionFactor(kSandOverStiffClay, 3.0, 5), 1.0},
        ChartCase{"case 2, Su 1.0, L/D 15", adhesionFactor(kSoftOverStiffClay, 1.0, 15), (f(0.398f) + f(0.746f)) / 2},
        ChartCase{"case 3, Su 5.0, L/D 50", adhesionFactor(kStiffClay, 5.0, 50), f(0.299f)},
        ChartCase{"case 3, Su 2.0, L/D 25", adhesionFactor(kStiffClay, 2.0, 25), (f(0.688f) + f(0.9f)) / 2},
        ChartCase{"no case chosen", adhesionFactor(kNotChosen, 2.0, 25), 0.0},
        ChartCase{"delta/phi type 6, V 0.6", deltaOverPhi(6, f(0.6f)), f(0.98f)},
        ChartCase{"delta/phi type 1, V 0.05", deltaOverPhi(1, 0.05), f(0.342f)},
        ChartCase{"delta/phi type 1, V 0.46", deltaOverPhi(1, (f(0.4f) + f(0.52f)) / 2), (f(0.41f) + f(0.476f)) / 2},
        ChartCase{"delta/phi type 5, V 2.5", deltaOverPhi(5, 2.5), f(1.27f)},
        ChartCase{"CF phi 30, ratio 0.6", correctionFactor(30, f(0.6f)), f(0.82f)},
        ChartCase{"CF phi 32, ratio 0.6", correctionFactor(32, f(0.6f)), (f(0.82f) + f(0.77f)) / 2},
        ChartCase{"CF phi 30, ratio 0.5", correctionFactor(30, (f(0.4f) + f(0.6f)) / 2), (f(0.69f) + f(0.82f)) / 2},
        ChartCase{"CF phi 10, ratio 0.1", correctionFactor(10, 0.1), f(0.83f)},
        ChartCase{"CF phi 50, ratio 1.5", correctionFactor(50, 1.5), f(1.16f)},
        ChartCase{"K-delta phi 35, V 1, omega 0", kDelta(35, 1.0, 0), f(1.75f)},
        ChartCase{"K-delta phi 27.5, V 1, omega 0", kDelta(27.5, 1.0, 0), (f(0.85f) + f(1.15f)) / 2},
        ChartCase{"K-delta phi 30, V 0.55, omega 0", kDelta(30, (f(0.1f) + 1) / 2, 0), (f(0.85f) + f(1.15f)) / 2},
        ChartCase{"K-delta phi 40, V 1, omega 0.1", kDelta(40, 1.0, f(0.1f)), f(6.352f)},
        ChartCase{"K-delta phi 45, V 1, omega 0.1", kDelta(45, 1.0, f(0.1f)), f(6.352f)},
        ChartCase{"K-delta phi 20, V 10, omega 1.2", kDelta(20, 10, f(1.2f)), f(2.917f)},
        ChartCase{"K-delta phi 35, V 0.1, omega 0.225", kDelta(35, f(0.1f), (f(0.2f) + f(0.25f)) / 2), (f(2.0f) + f(2.32f)) / 2},
        ChartCase{"alpha-t phi 30, D/b 20", alphaT(30, 20), f(0.58f)},
        ChartCase{"alpha-t phi 30, D/b 25", alphaT(30, 25), (f(0.58f) + f(0.52f)) / 2},
        ChartCase{"alpha-t phi 31.25, D/b 45", alphaT(31.25, 45), (f(0.49f) + f(0.578f)) / 2},
        ChartCase{"alpha-t phi 40, D/b 10", alphaT(40, 10), f(0.75f)},
        ChartCase{"N'q phi 36.25", bearingFactorNq(36.25), 81.0},
        ChartCase{"N'q phi 10", bearingFactorNq(10), f(4.8f)},
        ChartCase{"N'q phi 50", bearingFactorNq(50), 475.0},
        ChartCase{"limit phi 29", limitingBearingKsf(29), f(6.66f) * 2},
        ChartCase{"limit phi 30.625", limitingBearingKsf(30.625), (f(6.66f) + f(11.25f))}));

// The blow-count chart gets its own suite so its failures are reported apart from the FHWA tables.
class BlowCountChart : public ::testing::TestWithParam<ChartCase> {};

// Expectations are whole or half degrees, so the same tight tolerance applies to this chart too.
TEST_P(BlowCountChart, GivesTheAngleOfItsBand) {
    EXPECT_NEAR(GetParam().value, GetParam().expected, kTol) << GetParam().what;
}

// Cases are grouped by overburden pressure band. Between two pressure curves the angle
// interpolates: N 10 at 10 psi lies halfway from 0 to 20 psi. A blow count below a curve's start
// keeps the lowest angle, as for N 1 at 0 psi or N 5 at 50 psi.
INSTANTIATE_TEST_SUITE_P(
    Bands, BlowCountChart,
    ::testing::Values(
        // below 20 psi
        ChartCase{"N 2 at 0 psi", frictionAngleFromBlowCount(2, 0), 32},
        ChartCase{"N 1 at 0 psi holds 32", frictionAngleFromBlowCount(1, 0), 32},
        ChartCase{"N 5 at 0 psi", frictionAngleFromBlowCount(5, 0), 35},
        ChartCase{"N 4 at 10 psi, half way to 30", frictionAngleFromBlowCount(4, 10), 32},
        ChartCase{"N 10 at 10 psi, between 0 and 20 psi curves", frictionAngleFromBlowCount(10, 10), 35},
        ChartCase{"N 30 at 10 psi, between 45 and the 20 psi curve", frictionAngleFromBlowCount(30, 10), 42},
        ChartCase{"N 60 at 10 psi", frictionAngleFromBlowCount(60, 10), 45},
        // 20 to 40 psi
        ChartCase{"N 5 at 30 psi", frictionAngleFromBlowCount(5, 30), 30},
        ChartCase{"N 8 at 30 psi", frictionAngleFromBlowCount(8, 30), 31},
        ChartCase{"N 20 at 30 psi", frictionAngleFromBlowCount(20, 30), 35},
        ChartCase{"N 20 at 20 psi", frictionAngleFromBlowCount(20, 20), 36},
        ChartCase{"N 70 at 30 psi", frictionAngleFromBlowCount(70, 30), 43.5},
        ChartCase{"N 95 at 30 psi", frictionAngleFromBlowCount(95, 30), 50},
        // 40 psi and more
        ChartCase{"N 20 at 50 psi", frictionAngleFromBlowCount(20, 50), 34},
        ChartCase{"N 5 at 50 psi holds 31", frictionAngleFromBlowCount(5, 50), 31},
        ChartCase{"N 100 at 50 psi", frictionAngleFromBlowCount(100, 50), 44},
        ChartCase{"N 62.5 at 40 psi", frictionAngleFromBlowCount(62.5, 40), 40.5}));

}  // namespace
}  // namespace vantu
