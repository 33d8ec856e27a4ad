#include "components/unit_codes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace vantu::units {
namespace {

// ---- conversion factors ----

struct FactorCase {
    const char* code;
    long double siToEnglish;  // hand-worked from the marker factors
};

class ConversionFactorTest : public ::testing::TestWithParam<FactorCase> {};

void expectRelativelyNear(long double actual, long double expected) {
    EXPECT_NEAR(static_cast<double>(actual / expected), 1.0, 1e-15)
        << "actual " << static_cast<double>(actual) << ", expected " << static_cast<double>(expected);
}

TEST_P(ConversionFactorTest, SiToEnglishIsTheRatioAndEnglishToSiItsReciprocal) {
    const FactorCase& c = GetParam();
    expectRelativelyNear(conversionFactor(kSI, kEnglish, c.code), c.siToEnglish);
    expectRelativelyNear(conversionFactor(kEnglish, kSI, c.code), 1.0L / c.siToEnglish);
    // There and back again: the value times 1.
    expectRelativelyNear(conversionFactor(kSI, kEnglish, c.code) * conversionFactor(kEnglish, kSI, c.code), 1.0L);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedCodes, ConversionFactorTest,
    ::testing::Values(
        // From the sizes of the units: in 0.0254 m, ft 0.3048 m, lbf 4.4482216152605 N
        // (so 224.80894309971048291 lbs in one kN).
        FactorCase{"F/L2^2", 20.885434233150126982L},     // kN/m^2 to lbs/ft^2: 224.8089... x 0.3048^2
        FactorCase{"F/L2^3", 6.3658803542641587042L},     // x 0.3048^3
        FactorCase{"L2", 3.2808398950131233596L},         // m to ft: 1 / 0.3048
        FactorCase{"L^2", 1550.0031000062000124L},        // m^2 to in^2: 1 / 0.0254^2
        FactorCase{"F1/L2^2", 0.020885434233150126982L},  // kN/m^2 to kips/ft^2
        FactorCase{"F1", 0.22480894309971048291L},        // kN to kips
        FactorCase{"L1", 0.039370078740157480315L},       // mm to in: 1 / 25.4
        FactorCase{"F2/L", 0.0028550735773663231330L},    // tons of 2000 lbf, per in
        FactorCase{"F^2", 50539.060897608865548L},        // "F" before "^" is F0
        FactorCase{"F1*L2", 0.73756214927726536388L},     // marker and one separator
        FactorCase{"F4", 5.7101471547326462659L},         // Mg (kN sec^2/m) in lb-sec2/in: 224.8089... x 0.0254
        FactorCase{"F6", 68.521765856791755191L},         // Mg in slugs (lb-sec2/ft): 224.8089... x 0.3048
        FactorCase{"F5/L3", 1.0L},
        FactorCase{"", 1.0L},
        FactorCase{"SPT-N", 1.0L},
        FactorCase{"degrees", 1.0L},
        FactorCase{"/L2", 0.3048L}));  // empty numerator is 1

// A value converted there and back is the value again, exactly: one number each way, and
// no digits kept from the rounding of the conversion.
TEST(Convert, ThereAndBackIsTheValue) {
    for (const char* code : {"F/L2^2", "F/L2^3", "L2", "L1", "L^2", "F/L^2", "F1/L2^2", "F1"}) {
        for (long double value : {400.0L, 60.0L, 999.0L, 57.6L, 119.3L, 0.1L, 16.5L, 2.7L, 1234567.0L, 29000000.0L}) {
            for (int system : {kEnglish, kSI}) {
                const long double other = convert(value, system, 3 - system, code);
                EXPECT_EQ(convert(other, 3 - system, system, code), value) << code << " " << static_cast<double>(value);
            }
        }
    }
    EXPECT_EQ(convert(60, kEnglish, kSI, "L2"), 18.288L) << "no digits of rounding: not 18.287999999999999999";
    EXPECT_EQ(convert(5, kSI, kSI, "L2"), 5);
    EXPECT_EQ(convert(5, kGeneric, kSI, "L2"), 5);
}

TEST(ConversionFactor, SameSystemOrGenericGivesOne) {
    for (const char* code : {"F/L2^2", "L^2", "F1"}) {
        EXPECT_EQ(conversionFactor(kEnglish, kEnglish, code), 1.0L) << code;
        EXPECT_EQ(conversionFactor(kSI, kSI, code), 1.0L) << code;
        EXPECT_EQ(conversionFactor(kGeneric, kEnglish, code), 1.0L) << code;
        EXPECT_EQ(conversionFactor(kSI, kGeneric, code), 1.0L) << code;
        EXPECT_EQ(conversionFactor(kGeneric, kGeneric, code), 1.0L) << code;
    }
}

TEST(ConversionFactor, EmptyCodeGivesOneBothWays) {
    EXPECT_EQ(conversionFactor(kSI, kEnglish, ""), 1.0L);
    EXPECT_EQ(conversionFactor(kEnglish, kSI, ""), 1.0L);
}

// A marker whose exponent digit is missing or is no digit counts once.
TEST(ConversionFactor, MissingExponentDigitCountsTheMarkerOnce) {
    const struct {
        const char* code;
        long double expected;
    } cases[] = {
        {"L2^", 3.2808398950131233596L},    // length term of exactly three characters
        {"L^", 39.370078740157480315L},     // becomes "L0^"
        {"L2^x", 3.2808398950131233596L},   // no digit after "^"
        {"F^", 224.80894309971048291L},     // force with "^" and nothing after it
        {"F1^", 0.22480894309971048291L},
        {"L\u00b2", 39.370078740157480315L},  // "L²": the superscript is no exponent digit
        {"F/L\u00b2", 5.7101471547326462659L},
        {"L", 39.370078740157480315L},
        {"F", 224.80894309971048291L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        expectRelativelyNear(conversionFactor(kSI, kEnglish, c.code), c.expected);
    }
}

// ---- clamping ----

TEST(ClampSystem, BelowOneGivesEnglishAboveThreeGivesGeneric) {
    const struct {
        int in, out;
    } cases[] = {{-5, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {100, 3}};
    for (const auto& c : cases) EXPECT_EQ(clampSystem(c.in), c.out) << c.in;
}

// ---- captions ----

struct CaptionCase {
    const char* code;
    int system;
    CaptionStyle style;
    const char* expected;
};

class CaptionTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionTest, ShowsTheCodeInTheSystem) {
    const CaptionCase& c = GetParam();
    EXPECT_EQ(caption(c.code, c.system, c.style), c.expected);
}

constexpr auto Entry = CaptionStyle::EntryField;
constexpr auto Combo = CaptionStyle::Combo;
constexpr auto Header = CaptionStyle::TableHeader;
constexpr auto Axis = CaptionStyle::GraphAxis;

INSTANTIATE_TEST_SUITE_P(
    EntryField, CaptionTest,
    ::testing::Values(CaptionCase{"F/L2^2", 1, Entry, "lbs/ft^2"}, CaptionCase{"F/L2^2", 2, Entry, "kN/m^2"},
                      CaptionCase{"F/L2^3", 1, Entry, "lbs/ft^3"}, CaptionCase{"F/L2^3", 2, Entry, "kN/m^3"},
                      CaptionCase{"F1", 1, Entry, "kips"}, CaptionCase{"F1", 2, Entry, "kN"},
                      CaptionCase{"L1", 1, Entry, "in"}, CaptionCase{"L1", 2, Entry, "mm"},
                      CaptionCase{"L\u00b2", 1, Entry, "in\u00b2"}, CaptionCase{"L\u00b2", 2, Entry, "m\u00b2"},
                      CaptionCase{"F/L\u00b2", 1, Entry, "lbs/in\u00b2"},
                      CaptionCase{"F/L\u00b2", 2, Entry, "kN/m\u00b2"},
                      CaptionCase{"SPT-N", 1, Entry, "SPT-N"}, CaptionCase{"SPT-N", 2, Entry, "SPT-N"},
                      CaptionCase{"", 1, Entry, ""},
                      // only the first recognised force marker is replaced
                      CaptionCase{"F1/F2", 1, Entry, "F1/tons"},
                      CaptionCase{"F4", 1, Entry, "lb-sec2/in"}, CaptionCase{"F4", 2, Entry, "Mg"},
                      CaptionCase{"F6/L3", 1, Entry, "slug/rad"},
                      // generic, and systems clamped into 1..3
                      CaptionCase{"F/L2^2", 3, Entry, "F/L2^2"}, CaptionCase{"F1", 0, Entry, "kips"},
                      CaptionCase{"F1", 7, Entry, "F1"}));

INSTANTIATE_TEST_SUITE_P(
    Combo, CaptionTest,
    ::testing::Values(CaptionCase{"F1", 1, Combo, "lbs1"}, CaptionCase{"F1", 2, Combo, "kN1"},
                      CaptionCase{"F/L2^2", 1, Combo, "lbs/in2^2"}, CaptionCase{"F/L2^2", 2, Combo, "kN/m2^2"},
                      CaptionCase{"L\u00b2", 2, Combo, "m\u00b2"}, CaptionCase{"SPT-N", 1, Combo, "SPT-N"},
                      CaptionCase{"F/L", 3, Combo, "F/L"}));

INSTANTIATE_TEST_SUITE_P(
    TableHeader, CaptionTest,
    ::testing::Values(CaptionCase{"F/L2^2", 1, Header, "lbs/ft^2"}, CaptionCase{"F/L2^2", 2, Header, "kN/m^2"},
                      CaptionCase{"F/L2^2", 3, Header, "F/L^2"},
                      // every marker is replaced, not only the first found
                      CaptionCase{"F1/F2", 1, Header, "kips/tons"},
                      CaptionCase{"F4/F5", 3, Header, "M/T"}, CaptionCase{"F6*L3", 3, Header, "F*L"},
                      CaptionCase{"F4", 1, Header, "lb-sec2/in"}, CaptionCase{"L1", 2, Header, "mm"},
                      CaptionCase{"F/L\u00b2", 1, Header, "lbs/in\u00b2"},
                      CaptionCase{"Hz", 3, Header, "Hz"}, CaptionCase{"", 2, Header, ""}));

INSTANTIATE_TEST_SUITE_P(
    GraphAxis, CaptionTest,
    ::testing::Values(CaptionCase{"F4", 1, Axis, "lbs4"}, CaptionCase{"F1", 1, Axis, "kips"},
                      CaptionCase{"F/L2^2", 2, Axis, "kN/m^2"}, CaptionCase{"L1", 1, Axis, "in"},
                      CaptionCase{"L3", 2, Axis, "m3"}, CaptionCase{"F1/F2", 1, Axis, "F1/tons"},
                      CaptionCase{"F/L2^2", 3, Axis, "F/L2^2"}));

}  // namespace
}  // namespace vantu::units
