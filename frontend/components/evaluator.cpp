#include "components/evaluator.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include "components/general_format.h"

namespace vantu::evaluator {
namespace {

using namespace messages;

// Intermediate results are written back into the text with this many significant digits.
constexpr int kWriteBackDigits = 18;

// Functions and factorials applied to one operand may be chained this deep ("sqrtsqrt16",
// "3!!"); deeper chains are refused rather than allowed to exhaust the stack.
constexpr int kMaxChain = 256;

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double kEuler = 2.718281828459045235360287471352662498L;

[[noreturn]] void fail(const char* message) { throw EAssignError(message); }

long double finite(long double value) {
    if (!std::isfinite(value)) fail(kNotANumber);
    return value;
}

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// ---- functions --------------------------------------------------------------------------

long double roundHalfEven(long double x) {
    if (std::fabs(x - std::trunc(x)) == 0.5L) return 2 * std::round(x / 2);
    return std::round(x);
}

long double toInt32(long double x) {
    if (!(x >= std::numeric_limits<std::int32_t>::min() && x <= std::numeric_limits<std::int32_t>::max()))
        fail(kNotANumber);
    return x;
}

struct NamedFunction {
    std::string_view name;
    long double (*apply)(long double);
};

// Matched as a prefix of the operand in this order: a longer name before a shorter one
// that begins it. Angles are in radians.
constexpr std::array<NamedFunction, 25> kFunctions{{
    {"arctanh", [](long double x) { return std::atanh(x); }},
    {"arctan", [](long double x) { return std::atan(x); }},
    {"cotan", [](long double x) { return 1 / std::tan(x); }},
    {"tanh", [](long double x) { return std::tanh(x); }},
    {"tan", [](long double x) { return std::tan(x); }},
    {"arccosh", [](long double x) { return std::acosh(x); }},
    {"arccos", [](long double x) { return std::atan2(std::sqrt(1 - x * x), x); }},
    {"cosh", [](long double x) { return std::cosh(x); }},
    {"cosec", [](long double x) { return 1 / std::sin(x); }},
    {"cos", [](long double x) { return std::cos(x); }},
    {"sec", [](long double x) { return 1 / std::cos(x); }},
    {"arcsinh", [](long double x) { return std::asinh(x); }},
    {"arcsin", [](long double x) { return std::atan2(x, std::sqrt(1 - x * x)); }},
    {"sinh", [](long double x) { return std::sinh(x); }},
    {"sin", [](long double x) { return std::sin(x); }},
    {"csc", [](long double x) { return 1 / std::sin(x); }},
    {"abs", [](long double x) { return std::fabs(x); }},
    {"frac", [](long double x) { return x - std::trunc(x); }},
    {"int", [](long double x) { return std::trunc(x); }},
    {"ln", [](long double x) { return std::log(x); }},
    {"round", [](long double x) { return roundHalfEven(x); }},
    {"ceil", [](long double x) { return toInt32(std::ceil(x)); }},
    {"floor", [](long double x) { return toInt32(std::floor(x)); }},
    {"log", [](long double x) { return std::log10(x); }},
    {"sqrt", [](long double x) { return std::sqrt(x); }},
}};

// ---- operand texts ------------------------------------------------------------------------

long double hexValue(std::string_view text) {
    const std::string_view digits = text.substr(1);  // after "$"
    if (digits.empty()) fail(kHex);
    std::uint32_t value = 0;
    int significant = 0;
    for (char c : digits) {
        int digit;
        if (isDigit(c)) digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else fail(kHex);
        if (value != 0 || digit != 0) ++significant;
        if (significant > 8) fail(kHex);  // beyond 32 bits
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return static_cast<std::int32_t>(value);  // $FFFFFFFF is -1
}

// A decimal number: optional "-", digits with an optional "." (at least one digit), an
// optional exponent "e" with optional "-" and digits. The text is lower case and holds no
// "+" (always an operator). A number too small for long double reads as zero, one too
// large is not a valid number.
long double decimalValue(std::string_view text) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    const bool negative = i < n && text[i] == '-';
    if (negative) ++i;

    long long firstNonZero = -1;  // index among the mantissa digits
    long long mantissaDigits = 0;
    long long integerDigits = 0;
    auto readDigits = [&] {
        for (; i < n && isDigit(text[i]); ++i, ++mantissaDigits)
            if (firstNonZero < 0 && text[i] != '0') firstNonZero = mantissaDigits;
    };
    readDigits();
    integerDigits = mantissaDigits;
    if (i < n && text[i] == '.') {
        ++i;
        readDigits();
    }
    if (mantissaDigits == 0) fail(kInvalidCharacters);

    long long exponent = 0;
    if (i < n && text[i] == 'e') {
        ++i;
        const bool negativeExponent = i < n && text[i] == '-';
        if (negativeExponent) ++i;
        const std::size_t start = i;
        for (; i < n && isDigit(text[i]); ++i)
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
        if (i == start) fail(kInvalidCharacters);
        if (negativeExponent) exponent = -exponent;
    }
    if (i != n) fail(kInvalidCharacters);

    long double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + n, value, std::chars_format::general);
    if (error == std::errc() && end == text.data() + n) return value;
    if (error != std::errc::result_out_of_range) fail(kInvalidCharacters);
    const long long magnitude = integerDigits - 1 - firstNonZero + exponent;  // of the first digit
    if (magnitude < 0) return negative ? -0.0L : 0.0L;
    fail(kNotANumber);
}

// The text with every "--" pair removed (a double sign cancels) and lower-cased. The
// result holds no "--", so any part of it needs no cleaning again.
std::string cleaned(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '-' && i + 1 < text.size() && text[i + 1] == '-') {
            ++i;
            continue;
        }
        out.push_back(lowerAscii(text[i]));
    }
    return out;
}

long double cleanedOperandValue(std::string_view text, int chain) {
    if (chain > kMaxChain) fail(kInvalidExpression);
    if (text == "pi") return kPi;
    if (text == "-pi") return -kPi;
    if (text == "e") return kEuler;
    if (text == "-e") return -kEuler;
    for (const NamedFunction& f : kFunctions)
        if (text.starts_with(f.name)) return finite(f.apply(cleanedOperandValue(text.substr(f.name.size()), chain + 1)));
    if (text.ends_with('!')) return factorial(cleanedOperandValue(text.substr(0, text.size() - 1), chain + 1));
    if (text.starts_with('$')) return hexValue(text);
    return decimalValue(text);
}

long double operandValue(std::string_view text) { return cleanedOperandValue(cleaned(text), 0); }

// ---- two-operand operators ------------------------------------------------------------------

// 1 binds tightest; 0 for a character that is no two-operand operator. "-" here is the
// subtraction minus; a sign minus never reaches the operator list.
int levelOf(char op) {
    switch (op) {
        case '^': return 1;
        case '*': case '/': case '%': case '&': return 2;
        case '+': case '-': case '|': return 3;
        case '=': return 4;
        default: return 0;
    }
}

long double remainderOf(long double left, long double right) {
    constexpr long double kLimit = 9223372036854775808.0L;  // 2^63
    const long double a = std::trunc(left);
    const long double b = std::trunc(right);
    if (!(a >= -kLimit && a < kLimit && b >= -kLimit && b < kLimit) || b == 0) fail(kNotANumber);
    const auto x = static_cast<std::int64_t>(a);
    const auto y = static_cast<std::int64_t>(b);
    if (y == -1) return 0;  // also keeps INT64_MIN % -1 defined
    return static_cast<long double>(x % y);
}

long double applyOperator(char op, long double left, long double right) {
    switch (op) {
        case '^': return finite(std::pow(left, right));
        case '*': return finite(left * right);
        case '/': return finite(left / right);
        case '%': return remainderOf(left, right);
        case '&': return (left != 0 && right != 0) ? 1 : 0;
        case '+': return finite(left + right);
        case '-': return finite(left - right);
        case '|': return (left != 0 || right != 0) ? 1 : 0;
        default: return left == right ? 1 : 0;  // '='
    }
}

// ---- the expression -----------------------------------------------------------------------------

// A "-" is a sign (part of its operand) at the start, after a whole preceding text that is
// a function name, "!" or "$", or directly after an operator character, an exponent letter
// or another minus; any other "-" is the subtraction operator.
bool isSignMinus(std::string_view text, std::size_t at) {
    if (at == 0 || isFunctionName(text.substr(0, at))) return true;
    switch (text[at - 1]) {
        case '%': case '&': case '*': case '+': case '/': case '=':
        case 'E': case '^': case 'e': case '|': case '-':
            return true;
        default:
            return false;
    }
}

struct Split {
    std::vector<std::string> operands;
    std::vector<char> operators;
};

// Operands are the (possibly empty) runs before each operator, and the run after the last
// one when it is not empty.
Split split(std::string_view text) {
    Split out;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool isOperator = c == '-' ? !isSignMinus(text, i) : levelOf(c) != 0;
        if (isOperator) {
            out.operands.push_back(std::move(current));
            current.clear();
            out.operators.push_back(c);
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) out.operands.push_back(std::move(current));
    return out;
}

// Applies the operators of one level from left to right, each result written back as text
// in place of the operator and its two operands.
void applyLevel(int level, Split& s) {
    Split out;
    out.operands.push_back(std::move(s.operands.front()));
    for (std::size_t i = 0; i < s.operators.size(); ++i) {
        const char op = s.operators[i];
        if (levelOf(op) != level) {
            out.operators.push_back(op);
            out.operands.push_back(std::move(s.operands[i + 1]));
            continue;
        }
        const long double left = operandValue(out.operands.back());
        const long double right = operandValue(s.operands[i + 1]);
        out.operands.back() = formatGeneral(applyOperator(op, left, right), kWriteBackDigits);
    }
    s = std::move(out);
}

long double evaluateText(std::string_view text);

// Replaces each parenthesised group, innermost first, by its formatted value. A "(" left
// without its ")" stays in the text.
void resolveParentheses(std::string& text) {
    std::size_t from = 0;  // no ")" before this position
    for (;;) {
        const std::size_t close = text.find(')', from);
        if (close == std::string::npos) return;
        const std::size_t open = text.rfind('(', close);
        if (open == std::string::npos) fail(kParentheses);
        const long double value = evaluateText(std::string_view(text).substr(open + 1, close - open - 1));
        text.replace(open, close - open + 1, formatGeneral(value, kWriteBackDigits));
        from = open;
    }
}

long double evaluateText(std::string_view text) {
    if (text.empty()) fail(kBlank);
    std::string expression;
    expression.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t') expression.push_back(c);

    resolveParentheses(expression);
    Split s = split(expression);
    if (s.operands.size() != s.operators.size() + 1) fail(kInvalidExpression);
    for (int level = 1; level <= 4; ++level) applyLevel(level, s);
    return operandValue(s.operands.front());
}

}  // namespace

long double evaluate(std::string_view text) {
    try {
        return evaluateText(text);
    } catch (const std::bad_alloc&) {
        fail(kInvalidExpression);  // a text too long to work on
    } catch (const std::length_error&) {
        fail(kInvalidExpression);
    }
}

bool isFunctionName(std::string_view text) {
    if (text == "!" || text == "$") return true;
    for (const NamedFunction& f : kFunctions) {
        if (f.name.size() != text.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < text.size() && same; ++i) same = lowerAscii(text[i]) == f.name[i];
        if (same) return true;
    }
    return false;
}

long double factorial(long double x) {
    if (!std::isfinite(x)) fail(kNotANumber);
    if (x != std::trunc(x)) fail(kFactorial);
    long double product = 1;
    // Stops at the first overflow, so even a huge x ends after a few thousand steps.
    for (long double k = std::fabs(x); k > 1; k -= 1) product = finite(product * k);
    return x < 0 ? -product : product;
}

}  // namespace vantu::evaluator
