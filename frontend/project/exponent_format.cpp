#include "project/exponent_format.h"

#include <charconv>
#include <cmath>

namespace vantu {
namespace {

constexpr int kDecimals = 2;  // 3 significant digits

// The value as d.ddE±x with at least minExponentDigits exponent digits.
std::string exponentForm(long double value, size_t minExponentDigits) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF");
    if (value == 0) value = 0;  // no "-0.00"
    char buffer[64];
    // to_chars rounds correctly, ignores the locale and writes "d.dde+XX".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, kDecimals);
    std::string text(buffer, result.ptr);
    const size_t e = text.find('e');
    std::string digits = text.substr(e + 2);
    while (digits.size() > minExponentDigits && digits.front() == '0') digits.erase(0, 1);
    return text.substr(0, e) + "E" + text[e + 1] + digits;
}

}  // namespace

std::string exponentForm2(long double value) { return exponentForm(value, 2); }
std::string exponentForm1(long double value) { return exponentForm(value, 1); }

}  // namespace vantu
