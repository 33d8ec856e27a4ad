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
        FactorCase{"F/L2^2", 20.88543243102513L},        // 224.8089237 / 3.280839895^2, kN/m^2 to lbs/ft^2
        FactorCase{"F/L2^3", 6.365879805001923L},        // 224.8089237 / 3.280839895^3
        FactorCase{"L2", 3.280839895L},                  // m to ft
        FactorCase{"L^2", 1550.0030999937997L},          // 39.37007874^2, m^2 to in^2
        FactorCase{"F1/L2^2", 0.020885432431025128L},    // 0.2248089237 / 3.280839895^2
        FactorCase{"F1", 0.2248089237L},                 // kN to kips
        FactorCase{"L1", 0.03937007874L},                // mm to in
        FactorCase{"F2/L", 0.1124044745L / 39.37007874L},
        FactorCase{"F^2", 224.8089237L * 224.8089237L},  // "F" before "^" is F0
        FactorCase{"F1*L2", 0.2248089237L * 3.280839895L},  // marker and one separator
        FactorCase{"F4", 5.7101483L},
        FactorCase{"F6", 68.364249L},
        FactorCase{"F5/L3", 1.0L},
        FactorCase{"", 1.0L},
        FactorCase{"SPT-N", 1.0L},
        FactorCase{"degrees", 1.0L},
        FactorCase{"/L2", 1.0L / 3.280839895L}));  // empty numerator is 1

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
        {"L2^", 3.280839895L},        // length term of exactly three characters
        {"L^", 39.37007874L},         // becomes "L0^"
        {"L2^x", 3.280839895L},       // no digit after "^"
        {"F^", 224.8089237L},         // force with "^" and nothing after it
        {"F1^", 0.2248089237L},
        {"L\u00b2", 39.37007874L},    // "L²": the superscript is no exponent digit
        {"F/L\u00b2", 224.8089237L / 39.37007874L},
        {"L", 39.37007874L},
        {"F", 224.8089237L},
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
