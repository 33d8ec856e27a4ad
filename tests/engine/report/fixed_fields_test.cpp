#include "report/fixed_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vantu::fields {
namespace {

struct RealCase {
    char kind;  // 'F' or 'E'
    double value;
    int w, d;
    const char* expected;
};

class RealFields : public ::testing::TestWithParam<RealCase> {};

TEST_P(RealFields, WritesTheFieldAsExpected) {
    const RealCase& c = GetParam();
    const std::string out = c.kind == 'F' ? F(c.value, c.w, c.d) : E(c.value, c.w, c.d);
    EXPECT_EQ(out, c.expected) << c.kind << c.w << "." << c.d << " of " << c.value;
    EXPECT_EQ(static_cast<int>(out.size()), c.w);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RealFields,
    ::testing::Values(
        RealCase{'F', 3.14159, 7, 2, "   3.14"}, RealCase{'F', -3.14159, 7, 2, "  -3.14"},
        RealCase{'F', 0.0, 7, 2, "   0.00"},
        // exact ties round away from zero
        RealCase{'F', 0.125, 7, 2, "   0.13"}, RealCase{'F', -0.125, 7, 2, "  -0.13"},
        RealCase{'F', 2.5, 5, 0, "   3."},
        // 2.675 is stored just below the tie
        RealCase{'F', 2.675, 7, 2, "   2.67"},
        // just either side of a tie
        RealCase{'F', 0.1249996, 7, 2, "   0.12"}, RealCase{'F', 0.1250004, 7, 2, "   0.13"},
        RealCase{'E', 1.2349999999, 10, 3, " 0.123E+01"},
        // the carry lengthens the number
        RealCase{'F', 9.999, 6, 2, " 10.00"}, RealCase{'F', 0.999, 4, 2, "1.00"},
        // a value that rounds to zero has no sign
        RealCase{'F', -0.001, 7, 2, "   0.00"},
        // the leading zero goes when the field is too narrow for it
        RealCase{'F', 0.5, 3, 2, ".50"}, RealCase{'F', -0.5, 4, 2, "-.50"},
        // overflow fills the field with asterisks
        RealCase{'F', 9999.99, 7, 2, "9999.99"}, RealCase{'F', 12345.678, 7, 2, "*******"},
        RealCase{'F', 99999.999, 8, 2, "********"}, RealCase{'F', 1e300, 10, 2, "**********"},
        RealCase{'F', -1234.5, 7, 2, "*******"},
        // Ew.d: mantissa 0.ddd with its leading zero
        RealCase{'E', 29000000, 10, 3, " 0.290E+08"}, RealCase{'E', 9999999, 8, 2, "0.10E+08"},
        RealCase{'E', -29000000, 10, 3, "-0.290E+08"}, RealCase{'E', -29000000, 9, 3, "-.290E+08"},
        RealCase{'E', 0.0, 10, 3, " 0.000E+00"}, RealCase{'E', 1.0, 10, 3, " 0.100E+01"},
        RealCase{'E', 0.9996, 10, 3, " 0.100E+01"}, RealCase{'E', 0.00012345, 10, 3, " 0.123E-03"},
        RealCase{'E', 0.125, 9, 2, " 0.13E+00"}, RealCase{'E', 45.0, 16, 4, "      0.4500E+02"},
        // three-digit exponents drop the letter; wider ones cannot be written
        RealCase{'E', 1.5e120, 10, 3, " 0.150+121"}, RealCase{'E', 1e-300, 10, 3, " 0.100-299"},
        // exponents 99 and 100 either side: 0.123E+99 is 1.23e98
        RealCase{'E', 1.23e98, 10, 3, " 0.123E+99"}, RealCase{'E', 1.23e99, 10, 3, " 0.123+100"},
        RealCase{'E', -1.23e98, 10, 3, "-0.123E+99"}, RealCase{'E', -1.23e99, 10, 3, "-0.123+100"},
        RealCase{'E', 1.23e-100, 10, 3, " 0.123E-99"}, RealCase{'E', 1.23e-101, 10, 3, " 0.123-100"},
        // the rounding carry lifts the exponent from 99 to 100
        RealCase{'E', 9.9996e98, 10, 3, " 0.100+100"}, RealCase{'E', 9.9949e98, 10, 3, " 0.999E+99"},
        RealCase{'E', 123.0, 7, 3, "*******"}));

// The digits are those of the exact binary value: a value is a tie only when its binary
// value lies exactly half-way (0.625 = 5/8), and rounds away from zero then, where
// printf's rounding would go to the even digit; any other value rounds to the nearer
// neighbour of its binary value, whatever its decimal text suggests.
INSTANTIATE_TEST_SUITE_P(
    BinaryValue, RealFields,
    ::testing::Values(
        // exact ties whose even neighbour is the lower one
        RealCase{'F', 0.625, 5, 2, " 0.63"}, RealCase{'F', -0.625, 5, 2, "-0.63"},
        RealCase{'F', -2.5, 5, 0, "  -3."}, RealCase{'F', 0.5, 2, 0, "1."},
        // 2^-20 = 0.00000095367431640625 is a tie at its 20th decimal
        RealCase{'F', 0.00000095367431640625, 21, 19, "0.0000009536743164063"},
        // 1.005 is 1.00499999999999989... and 0.005 is 0.00500000000000000010...
        RealCase{'F', 1.005, 6, 2, "  1.00"}, RealCase{'F', -0.005, 6, 2, " -0.01"},
        RealCase{'F', -0.004, 6, 2, "  0.00"},
        // rounding up that makes the number one digit longer: 9.995 is 9.99499999...,
        // 99.995 is 99.99500000000000454...; an exact tie carries the same way
        RealCase{'F', 9.995, 5, 2, " 9.99"}, RealCase{'F', 99.995, 6, 2, "100.00"},
        RealCase{'F', 99.995, 5, 2, "*****"}, RealCase{'F', 9.5, 3, 0, "10."}, RealCase{'F', 9.5, 2, 0, "**"},
        RealCase{'F', 9.4, 2, 0, "9."},
        // the largest values F writes, digit for digit: 1e29 is 99999999999999991433150857216
        RealCase{'F', 1e29, 33, 2, " 99999999999999991433150857216.00"},
        RealCase{'F', 1e30, 40, 2, "****************************************"},
        // E fields: ties at the last mantissa digit, below 1, in the integers and above 2^64
        RealCase{'E', -0.125, 9, 2, "-0.13E+00"}, RealCase{'E', 125.0, 9, 2, " 0.13E+03"},
        RealCase{'E', 1250.0, 9, 2, " 0.13E+04"}, RealCase{'E', 1.25e20, 9, 2, " 0.13E+21"},
        RealCase{'E', 99.5, 8, 2, "0.10E+03"},
        // whole numbers, stored as odd x 2^k with k > 0
        RealCase{'E', 20200.0, 17, 4, "       0.2020E+05"}, RealCase{'E', 464.0, 9, 2, " 0.46E+03"},
        RealCase{'E', -1710.0, 10, 3, "-0.171E+04"}, RealCase{'E', 6.8272e21, 8, 1, " 0.7E+22"},
        // not ties: 2.675 and 1.005 lie below, 0.0125 above
        RealCase{'E', 2.675, 10, 3, " 0.267E+01"}, RealCase{'E', 1.005, 10, 3, " 0.100E+01"},
        RealCase{'E', 0.0125, 9, 2, " 0.13E-01"},
        // the extremes of double
        RealCase{'E', 5e-324, 10, 3, " 0.494-323"},
        RealCase{'E', 1.7976931348623157e308, 10, 3, " 0.180+309"}));

TEST(Fields, NonFiniteValuesAreVisible) {
    EXPECT_EQ(F(std::nan(""), 7, 2), "    NaN");
    EXPECT_EQ(E(std::numeric_limits<double>::infinity(), 10, 3), "       Inf");
    EXPECT_EQ(E(-std::numeric_limits<double>::infinity(), 10, 3), "      -Inf");
    EXPECT_EQ(E(std::nan(""), 2, 1), "**");
    EXPECT_EQ(F(-std::numeric_limits<double>::infinity(), 2, 0), "**");
}

// A row is built field after field on one line, and each field comes out as the
// function of the same name writes it alone.
TEST(Fields, AppendedFieldsFollowTheLine) {
    std::string row = "ROW";
    appendX(row, 2);
    appendF(row, -0.125, 6, 2);
    appendE(row, 29000000, 10, 3);
    appendI(row, 7, 3, 2);
    appendF(row, 12345.0, 4, 1);
    EXPECT_EQ(row, "ROW   -0.13 0.290E+08 07****");
}

TEST(Fields, Integers) {
    EXPECT_EQ(I(5, 2, 2), "05");
    EXPECT_EQ(I(0, 4), "   0");
    EXPECT_EQ(I(-7, 4), "  -7");
    EXPECT_EQ(I(501, 4), " 501");
    EXPECT_EQ(I(12345, 4), "****");
    EXPECT_EQ(I(-5, 4, 2), " -05");
    EXPECT_EQ(I(2014, 4), "2014");
}

TEST(Fields, BlanksAndText) {
    EXPECT_EQ(X(3), "   ");
    EXPECT_EQ(X(0), "");
    EXPECT_EQ(A("abc", 5), "abc  ");
    EXPECT_EQ(A("abcdef", 3), "abc");
}

}  // namespace
}  // namespace vantu::fields
