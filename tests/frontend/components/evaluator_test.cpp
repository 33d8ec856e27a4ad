#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "components/evaluator.h"
#include "components/general_format.h"

namespace vantu {
namespace {

using evaluator::evaluate;

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double kEuler = 2.718281828459045235360287471352662498L;

// The six messages of the evaluator and the one for arithmetic faults, written out here.
const std::string kBlank = "Entry could not be evaluated:\rentry cannot be blank";
const std::string kParentheses = "Entry could not be evaluated:\r() (parentheses) do not match";
const std::string kInvalidExpression = "Entry could not be evaluated:\rinvalid expression";
const std::string kInvalidCharacters = "Entry could not be evaluated:\rinvalid character(s) in expression";
const std::string kFactorial = "Entry could not be evaluated:\r! (factoral) applicable to integers only";
const std::string kHex = "Entry could not be evaluated:\rinvalid use of $ (hex function)";
const std::string kNotANumber = "Entry could not be evaluated:\rresult is not a valid number";

// The message of the EAssignError that evaluating text raises, or "no error".
std::string failureOf(const std::string& text) {
    try {
        evaluate(text);
    } catch (const EAssignError& e) {
        return e.what();
    }
    return "no error";
}

std::string repeated(const std::string& part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
}

struct ValueCase {
    std::string text;
    long double expected;
    long double tolerance;  // 0: exactly
};

void expectValues(const std::vector<ValueCase>& cases) {
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.text);
        long double value = 0;
        ASSERT_NO_THROW(value = evaluate(c.text));
        if (c.tolerance == 0)
            EXPECT_EQ(value, c.expected);
        else
            EXPECT_NEAR(static_cast<double>(value), static_cast<double>(c.expected), static_cast<double>(c.tolerance));
    }
}

struct FailureCase {
    std::string text;
    std::string message;
};

void expectFailures(const std::vector<FailureCase>& cases) {
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(failureOf(c.text), c.message);
    }
}

// ---- operators, precedence, minus signs ------------------------------------------------------

TEST(EvaluatorTest, OperatorsApplyLevelByLevelLeftToRight) {
    expectValues({
        {"12", 12, 0},
        {"2^3^2", 64, 0},  // (2^3)^2
        {"2*3*4", 24, 0},
        {"10-4-3", 3, 0},
        {"8/2/2", 2, 0},
        {"2+3*4", 14, 0},
        {"2*3^2", 18, 0},
        {"2^3*2", 16, 0},
        {"2*(3+4)", 14, 0},
        {"12*3.5+2", 44, 0},
        {"7%3", 1, 0},
        {"-7%3", -1, 0},
        {"7.9%3", 1, 0},
        {"9%-4", 1, 0},
        {"-9223372036854775808%-1", 0, 0},
        {"1&0", 0, 0},
        {"0&1", 0, 0},
        {"2&3", 1, 0},
        {"0|0", 0, 0},
        {"0|2", 1, 0},
        {"2|0", 1, 0},
        {"1|0&0", 1, 0},  // & (level 2) before | (level 3)
        {"3=3", 1, 0},
        {"3=4", 0, 0},
        {"1+2=3", 1, 0},  // = last
        {"2^-1", 0.5L, 0},
    });
}

TEST(EvaluatorTest, MinusSignsAndSubtraction) {
    expectValues({
        {"2-(0-3)", 5, 0},  // the inner -3 becomes a sign after the subtraction minus
        {"2*-3", -6, 0},
        {"5--3", 8, 0},
        {"--5", 5, 0},  // a double sign cancels
        {"-----5", -5, 0},
        {"1.5E-7*2", 3e-7L, 0},  // the minus after E belongs to the exponent
        {"1.5e-7*2", 3e-7L, 0},
        {"5!-3", 117, 0},
        {"sqrt(4)-1", 1, 0},
        {"arccos-1", kPi, 1e-18L},  // a minus right after a whole function name is a sign
        {"(0-3)^2", 9, 0},
    });
    expectFailures({
        {"-sqrt(4)", kInvalidCharacters},  // no sign before a function name
        {"e-1", kInvalidCharacters},       // the minus after the letter e is a sign: one operand
        {"sqrt-4", kNotANumber},
    });
}

TEST(EvaluatorTest, BlanksAndTabsAreRemoved) {
    expectValues({
        {"  12  ", 12, 0},
        {"\t1 2\t", 12, 0},
        {" 2 * ( 3 + 4 ) ", 14, 0},
        {"s q r t 16", 4, 0},
    });
}

// Every intermediate result is written back with 18 significant digits and read again.
TEST(EvaluatorTest, IntermediateResultsKeepEighteenDigits) {
    EXPECT_EQ(evaluate("1/3"), 0.333333333333333333L);
    EXPECT_NE(evaluate("1/3"), 1.0L / 3);
    EXPECT_EQ(evaluate("(1/3)"), 0.333333333333333333L);
    EXPECT_EQ(evaluate("1/3*3"), 0.999999999999999999L);
    EXPECT_EQ(evaluate("2*pi"), 6.28318530717958648L);
    EXPECT_EQ(evaluate("(pi)"), 3.14159265358979324L);
    EXPECT_EQ(evaluate("pi"), kPi);  // a lone operand is not written back
}

// ---- operands -------------------------------------------------------------------------------

TEST(EvaluatorTest, NumbersConstantsHexAndFactorial) {
    expectValues({
        {"PI", kPi, 0},
        {"pi", kPi, 0},
        {"-Pi", -kPi, 0},
        {"e", kEuler, 0},
        {"-E", -kEuler, 0},
        {"1e3", 1000, 0},
        {".5", 0.5L, 0},
        {"5.", 5, 0},
        {"-0.25", -0.25L, 0},
        {"1E-5000", 0, 0},  // below the range of long double: zero
        {"$FF", 255, 0},
        {"$1f", 31, 0},
        {"$7FFFFFFF", 2147483647, 0},
        {"$80000000", -2147483648.0L, 0},
        {"$FFFFFFFF", -1, 0},
        {"$00000000FF", 255, 0},  // leading zeros do not count toward the 8 digits
        {"5!", 120, 0},
        {"0!", 1, 0},
        {"1!", 1, 0},
        {"-3!", -6, 0},
        {"3!!", 720, 0},
        {"$5!", 120, 0},
        {"20!", 2432902008176640000.0L, 0},
    });
}

TEST(EvaluatorTest, FunctionsAtAPoint) {
    const long double t = 1e-15L;
    expectValues({
        {"arctanh0.5", 0.54930614433405484570L, t},
        {"arctan1", kPi / 4, t},
        {"cotan1", 0.64209261593433070301L, t},
        {"tanh1", 0.76159415595576488812L, t},
        {"tan1", 1.5574077246549022305L, t},
        {"arccosh2", 1.3169578969248167086L, t},
        {"arccos0.5", kPi / 3, t},
        {"cosh1", 1.5430806348152437785L, t},
        {"cosec1", 1.1883951057781212163L, t},
        {"cos1", 0.54030230586813971740L, t},
        {"sec1", 1.8508157176809256179L, t},
        {"arcsinh1", 0.88137358701954302523L, t},
        {"arcsin0.5", kPi / 6, t},
        {"sinh1", 1.1752011936438014569L, t},
        {"sin1", 0.84147098480789650665L, t},
        {"sin30", -0.98803162409286178999L, t},
        {"csc1", 1.1883951057781212163L, t},
        {"abs-2.5", 2.5L, 0},
        {"frac2.75", 0.75L, 0},
        {"frac-2.75", -0.75L, 0},
        {"int2.75", 2, 0},
        {"int-2.75", -2, 0},
        {"ln1", 0, 0},
        {"lne", 1, 1e-18L},
        {"ln(e)", 1, 1e-17L},
        {"round2.4", 2, 0},
        {"round2.5", 2, 0},  // halves to the even neighbour
        {"round3.5", 4, 0},
        {"round-2.5", -2, 0},
        {"round-2.6", -3, 0},
        {"ceil2.1", 3, 0},
        {"ceil-2.1", -2, 0},
        {"floor2.9", 2, 0},
        {"floor-2.1", -3, 0},
        {"log1000", 3, 1e-18L},
        {"sqrt16", 4, 0},
        {"Sqrt(16)", 4, 0},
        {"sqrt2", 1.4142135623730950488L, 1e-18L},
        {"sqrtsqrt16", 2, 0},
        {"SIN(pi/2)", 1, 1e-18L},
        {"sin(pi/2)", 1, 1e-18L},
        {"cosec(pi/2)", 1, 1e-18L},
        {"csc(pi/2)", 1, 1e-18L},
    });
}

TEST(EvaluatorTest, FunctionsAtTheirDomainEdges) {
    expectValues({
        {"arctanh0", 0, 0},
        {"arctan0", 0, 0},
        {"tan0", 0, 0},
        {"tanh0", 0, 0},
        {"arccosh1", 0, 0},
        {"arccos1", 0, 0},
        {"arccos0", kPi / 2, 1e-18L},
        {"arccos(0-1)", kPi, 1e-18L},
        {"cos0", 1, 0},
        {"cosh0", 1, 0},
        {"sec0", 1, 0},
        {"arcsin1", kPi / 2, 1e-18L},
        {"arcsin-1", -kPi / 2, 1e-18L},
        {"arcsinh0", 0, 0},
        {"sin0", 0, 0},
        {"sinh0", 0, 0},
        {"abs0", 0, 0},
        {"frac3", 0, 0},
        {"int0.999", 0, 0},
        {"log1", 0, 0},
        {"sqrt0", 0, 0},
        {"ceil2147483647", 2147483647, 0},
        {"floor-2147483648", -2147483648.0L, 0},
        {"ceil-2147483648.5", -2147483648.0L, 0},
    });
    expectFailures({
        {"arctanh1", kNotANumber},
        {"arctanh-1", kNotANumber},
        {"arctanh2", kNotANumber},
        {"cotan0", kNotANumber},
        {"arccosh0.5", kNotANumber},
        {"arccos1.5", kNotANumber},
        {"cosec0", kNotANumber},
        {"csc0", kNotANumber},
        {"arcsin-1.5", kNotANumber},
        {"ln0", kNotANumber},
        {"ln-1", kNotANumber},
        {"log0", kNotANumber},
        {"log-1", kNotANumber},
        {"sqrt-1", kNotANumber},
        {"sqrt(0-1)", kNotANumber},
        {"ceil2147483647.5", kNotANumber},
        {"floor-2147483648.5", kNotANumber},
        {"ceil1E10", kNotANumber},
        {"sinh20000", kNotANumber},
        {"sqrt", kInvalidCharacters},  // a function name needs an argument
    });
}

// ---- failures ---------------------------------------------------------------------------------

TEST(EvaluatorTest, EachMessageExactly) {
    expectFailures({
        {"", kBlank},
        {"()", kBlank},  // the inner text is evaluated as a whole entry
        {"2*()", kBlank},
        {"2+3)", kParentheses},
        {")(", kParentheses},
        {"2+", kInvalidExpression},
        {"2-", kInvalidExpression},
        {"   ", kInvalidExpression},  // blanks only: nothing left to split
        {"(2+3", kInvalidCharacters},
        {"-sqrt(4)", kInvalidCharacters},
        {"abc", kInvalidCharacters},
        {"+2", kInvalidCharacters},
        {"2++3", kInvalidCharacters},
        {"1e", kInvalidCharacters},
        {"1.2.3", kInvalidCharacters},
        {"inf", kInvalidCharacters},
        {"nan", kInvalidCharacters},
        {"0x1F", kInvalidCharacters},
        {"2.5!", kFactorial},
        {"-0.5!", kFactorial},
        {"$G", kHex},
        {"$", kHex},
        {"$-1", kHex},
        {"$100000000", kHex},
        {"1/0", kNotANumber},
    });
}

TEST(EvaluatorTest, ArithmeticFaultsAreEvaluationErrors) {
    expectFailures({
        {"1/0", kNotANumber},
        {"0/0", kNotANumber},
        {"5%0", kNotANumber},
        {"1E19%2", kNotANumber},  // beyond 64-bit integers
        {"0^-1", kNotANumber},
        {"(0-8)^(1/3)", kNotANumber},
        {"1E3000*1E3000", kNotANumber},
        {"1E4933", kNotANumber},
        {"1755!", kNotANumber},
        {"1E30!", kNotANumber},
        {"9!!", kNotANumber},
    });
    EXPECT_GT(evaluate("1754!"), 1e4930L);
}

TEST(EvaluatorTest, ChainsAreBoundedAndNestingIsNot) {
    expectValues({
        {repeated("sqrt", 200) + "1", 1, 0},
        {"1" + repeated("!", 200), 1, 0},
        {repeated("(", 5000) + "1" + repeated(")", 5000), 1, 0},
        {repeated("-", 10001) + "5", -5, 0},
        {repeated("1+", 20000) + "1", 20001, 0},
    });
    expectFailures({
        {repeated("sqrt", 1000) + "16", kInvalidExpression},
        {"1" + repeated("!", 5000), kInvalidExpression},
        {repeated("(", 5000) + "1", kInvalidCharacters},
        {repeated(")", 5000), kParentheses},
    });
}

// ---- the helpers ------------------------------------------------------------------------------

TEST(EvaluatorTest, IsFunctionName) {
    for (const char* name : {"arctanh", "arctan", "cotan", "tanh", "tan", "arccosh", "arccos", "cosh", "cosec",
                             "cos", "sec", "arcsinh", "arcsin", "sinh", "sin", "csc", "abs", "frac", "int", "ln",
                             "round", "ceil", "floor", "log", "sqrt", "!", "$", "SQRT", "ArcTanH"})
        EXPECT_TRUE(evaluator::isFunctionName(name)) << name;
    for (const char* text : {"", "sqr", "sqrtt", "sqrt4", "pi", "e", "exp", "-", "$$"})
        EXPECT_FALSE(evaluator::isFunctionName(text)) << text;
}

TEST(EvaluatorTest, Factorial) {
    EXPECT_EQ(evaluator::factorial(0), 1);
    EXPECT_EQ(evaluator::factorial(1), 1);
    EXPECT_EQ(evaluator::factorial(5), 120);
    EXPECT_EQ(evaluator::factorial(-3), -6);
    EXPECT_EQ(evaluator::factorial(20), 2432902008176640000.0L);
    for (long double x : {2.5L, -0.5L}) {
        try {
            evaluator::factorial(x);
            ADD_FAILURE() << "no error for " << static_cast<double>(x);
        } catch (const EAssignError& e) {
            EXPECT_EQ(e.what(), kFactorial);
        }
    }
    for (long double x : {1e30L, 1e4000L, std::numeric_limits<long double>::infinity(),
                          std::numeric_limits<long double>::quiet_NaN()})
        EXPECT_THROW(evaluator::factorial(x), EAssignError);
}

TEST(GeneralFormatTest, ShortestFormWithUpToNDigits) {
    struct Case {
        long double value;
        int digits;
        const char* expected;
    };
    const long double inf = std::numeric_limits<long double>::infinity();
    const Case cases[] = {
        {1.0L / 3, 18, "0.333333333333333333"},
        {2.0L / 3, 8, "0.66666667"},
        {1.0L / 3, 10, "0.3333333333"},
        {2.5L, 18, "2.5"},
        {-2.5L, 18, "-2.5"},
        {100, 18, "100"},
        {0, 18, "0"},
        {-0.0L, 18, "0"},
        {0.1L, 18, "0.1"},
        {1e-7L, 18, "1E-7"},
        {1.5e-7L, 18, "1.5E-7"},
        {-1.5e-7L, 18, "-1.5E-7"},
        {0.00001L, 18, "0.00001"},
        {0.0000099999L, 10, "9.9999E-6"},
        {0.00000999999999L, 8, "0.00001"},  // rounds up to the smallest fixed value
        {1.2e20L, 18, "1.2E20"},
        {1234567890, 10, "1234567890"},
        {12345678901.0L, 10, "1.23456789E10"},
        {123456789012345678.0L, 18, "123456789012345678"},
        {1234567890123456789.0L, 18, "1.23456789012345679E18"},
        {9.9999999999L, 8, "10"},   // rounding carry
        {99999999.9L, 8, "1E8"},    // carry into one more integer digit than allowed
        {0.99999999999L, 8, "1"},
        {1.25L, 2, "1.2"},  // an exact half goes to the even digit
        {1e-300L, 10, "1E-300"},
        {1e300L, 10, "1E300"},
        {inf, 18, "INF"},
        {-inf, 18, "-INF"},
        {std::numeric_limits<long double>::quiet_NaN(), 18, "NAN"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatGeneral(c.value, c.digits), c.expected) << static_cast<double>(c.value) << " " << c.digits;
}

}  // namespace
}  // namespace vantu
