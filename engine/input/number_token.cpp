#include "input/number_token.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace vantu {
namespace {

// The common numbers of the files, such as "-12.375" or "1.25E+01", read at once: the
// digits as an integer of at most 19 digits and a power of ten of at most 22, both exact
// in double precision, so that one multiplication or division rounds correctly. False
// for anything else, which from_chars then reads.
bool parseSimpleNumber(std::string_view token, double& value) {
    const char* p = token.data();
    const char* const end = p + token.size();
    const bool negative = p != end && *p == '-';
    if (negative) ++p;
    std::uint64_t digits = 0;
    int count = 0, scale = 0;
    bool point = false;
    for (; p != end; ++p) {
        if (*p >= '0' && *p <= '9') {
            if (++count > 19) return false;
            digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
            if (point) --scale;
        } else if (*p == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (count == 0) return false;
    if (p != end) {
        if (*p != 'e' && *p != 'E' && *p != 'd' && *p != 'D') return false;
        ++p;
        const bool negativeExponent = p != end && *p == '-';
        if (p != end && (*p == '-' || *p == '+')) ++p;
        int exponent = 0, exponentDigits = 0;
        for (; p != end && *p >= '0' && *p <= '9'; ++p) {
            if (++exponentDigits > 3) return false;
            exponent = exponent * 10 + (*p - '0');
        }
        if (exponentDigits == 0 || p != end) return false;
        scale += negativeExponent ? -exponent : exponent;
    }
    constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (digits > (std::uint64_t{1} << 53) || scale < -22 || scale > 22) return false;
    const double d = static_cast<double>(digits);
    value = scale < 0 ? d / kPowers[-scale] : d * kPowers[scale];
    if (negative) value = -value;
    return true;
}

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
    if (parseSimpleNumber(token, value)) return NumberToken::kNumber;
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
