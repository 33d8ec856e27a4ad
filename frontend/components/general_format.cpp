#include "components/general_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace vantu {
namespace {

constexpr int kMinDigits = 1;
constexpr int kMaxDigits = 40;

// Whole numbers of up to this many digits are written in fixed form by shortestText
// (29000000, not 2.9E7).
constexpr int kShortestFixedDigits = 10;

// Smallest decimal exponent shown in fixed form: 0.00001 is 1E-5.
constexpr int kSmallestFixedExponent = -5;

// A positive finite value as significant decimal digits (no trailing zeros, at least one
// digit) and the decimal exponent of the first one: value = d.ddd * 10^exponent.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

DecimalDigits toDecimalDigits(long double magnitude, int significantDigits) {
    // to_chars rounds correctly and ignores the locale: "d.ddde+XX" or "de+XX".
    char buffer[kMaxDigits + 32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, significantDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');

    DecimalDigits out;
    for (char c : text.substr(0, e))
        if (c != '.') out.digits.push_back(c);
    while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();

    std::string_view exponent = text.substr(e + 1);
    const bool negative = exponent.front() == '-';
    exponent.remove_prefix(1);  // the sign is always written
    int value = 0;
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), value);
    out.exponent = negative ? -value : value;
    return out;
}

std::string fixedForm(const DecimalDigits& d) {
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent < 0) return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    const int integerDigits = d.exponent + 1;
    if (count <= integerDigits) return d.digits + std::string(static_cast<std::size_t>(integerDigits - count), '0');
    return d.digits.substr(0, static_cast<std::size_t>(integerDigits)) + "." +
           d.digits.substr(static_cast<std::size_t>(integerDigits));
}

std::string scientificForm(const DecimalDigits& d) {
    std::string out(1, d.digits.front());
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    return out + "E" + std::to_string(d.exponent);
}

}  // namespace

std::string formatGeneral(long double value, int significantDigits) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return "0";  // negative zero included

    const int digits = std::clamp(significantDigits, kMinDigits, kMaxDigits);
    const DecimalDigits d = toDecimalDigits(std::fabs(value), digits);
    const bool fixed = d.exponent >= kSmallestFixedExponent && d.exponent < digits;
    return (value < 0 ? "-" : "") + (fixed ? fixedForm(d) : scientificForm(d));
}

std::string shortestText(long double value) {
    if (!std::isfinite(value) || value == 0) return formatGeneral(value, kMinDigits);
    // The fewest significant digits that read back as the same value: the standard
    // library's shortest round-trip digits, counted; then the general form with them,
    // which rounds to the same digits (the nearest of that many is within the value's
    // rounding interval whenever any is).
    char buffer[kMaxDigits + 32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    int digits = 0;
    for (char c : text.substr(0, text.find('e')))
        if (c >= '0' && c <= '9') ++digits;
    return formatGeneral(value, std::max(digits, kShortestFixedDigits));
}

}  // namespace vantu
