// The expression evaluator behind every numeric entry: a field accepts a number or an
// arithmetic expression such as 12*3.5+2, sqrt(2)/2, $1F or 30!. It keeps no state.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vantu {

// An entry that cannot be evaluated; the message is meant to be shown to the user as is
// ("\r" is a line break).
class EAssignError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace evaluator {

// The messages of EAssignError raised by the evaluator.
namespace messages {
inline constexpr const char* kBlank = "Entry could not be evaluated:\rentry cannot be blank";
inline constexpr const char* kParentheses = "Entry could not be evaluated:\r() (parentheses) do not match";
inline constexpr const char* kInvalidExpression = "Entry could not be evaluated:\rinvalid expression";
inline constexpr const char* kInvalidCharacters = "Entry could not be evaluated:\rinvalid character(s) in expression";
inline constexpr const char* kFactorial = "Entry could not be evaluated:\r! (factoral) applicable to integers only";
inline constexpr const char* kHex = "Entry could not be evaluated:\rinvalid use of $ (hex function)";
// Division by zero, logarithm of a non-positive value, overflow and the like.
inline constexpr const char* kNotANumber = "Entry could not be evaluated:\rresult is not a valid number";
}  // namespace messages

// The value of an entry text. Throws EAssignError (and nothing else) when the text cannot
// be evaluated, when an arithmetic fault occurs, or when functions or factorials are
// chained deeper than a few hundred levels.
long double evaluate(std::string_view text);

// True when the text, lower-cased, is exactly one of the function names, "!" or "$".
bool isFunctionName(std::string_view text);

// x! for a whole x, with the sign of x (-3! is -6); EAssignError for a fractional x or a
// result beyond the range of long double.
long double factorial(long double x);

}  // namespace evaluator
}  // namespace vantu
