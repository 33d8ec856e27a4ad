#include "input/number_token.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace vantu {
namespace {

// from_chars also takes "inf", "nan" and hexadecimal digits: only plain decimal text is
// a number here. True when the token holds only the characters of one, and notes a D.
bool plainDecimalCharacters(std::string_view token, bool& fortranExponent) {
    fortranExponent = false;
    for (char c : token) {
        if (c == 'd' || c == 'D') fortranExponent = true;
        else if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+')) return false;
    }
    return !token.empty();
}

// The token as from_chars reads it: without a leading "+", the exponent letter an E.
std::string_view standardForm(std::string_view token, std::string& buffer, bool fortranExponent) {
    if (!fortranExponent) return token;
    buffer = token;
    for (char& c : buffer)
        if (c == 'd' || c == 'D') c = 'e';
    return buffer;
}

template <typename Real>
NumberToken fromChars(std::string_view token, Real& value) {
    const char* last = token.data() + token.size();
    const auto result = std::from_chars(token.data(), last, value, std::chars_format::general);
    if (result.ptr != last) return NumberToken::kNotANumber;
    if (result.ec == std::errc::result_out_of_range) return NumberToken::kOutOfRange;
    if (result.ec != std::errc()) return NumberToken::kNotANumber;
    return std::isfinite(value) ? NumberToken::kNumber : NumberToken::kOutOfRange;
}

std::string_view withoutPlus(std::string_view token) {
    if (!token.empty() && token[0] == '+') token.remove_prefix(1);
    return token;
}

}  // namespace

NumberToken readNumberToken(std::string_view token, double& value) {
    token = withoutPlus(token);
    bool fortranExponent = false;
    if (!plainDecimalCharacters(token, fortranExponent)) return NumberToken::kNotANumber;
    std::string buffer;
    return fromChars(standardForm(token, buffer, fortranExponent), value);
}

NumberToken readNumberToken(std::string_view token, long double& value) {
    double inDouble = 0;
    const NumberToken verdict = readNumberToken(token, inDouble);
    if (verdict != NumberToken::kNumber) return verdict;
    token = withoutPlus(token);
    bool fortranExponent = false;
    plainDecimalCharacters(token, fortranExponent);
    std::string buffer;
    // A decimal within half a unit of the largest double rounds to it in double
    // precision, but not at extended: it is taken as that largest double.
    if (fromChars(standardForm(token, buffer, fortranExponent), value) != NumberToken::kNumber ||
        std::fabs(value) > std::numeric_limits<double>::max())
        value = inDouble;
    return NumberToken::kNumber;
}

}  // namespace vantu
