#include "report/fixed_fields.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vantu::fields {
namespace {

std::string stars(int w) { return std::string(static_cast<size_t>(w > 0 ? w : 0), '*'); }

// Right-justifies text in w columns, or asterisks when it is wider.
std::string justify(const std::string& text, int w) {
    if (w <= 0) return {};
    if (static_cast<int>(text.size()) > w) return stars(w);
    return std::string(static_cast<size_t>(w) - text.size(), ' ') + text;
}

// Drops the optional leading zero ("0.5" -> ".5", "-0.5" -> "-.5") when the text
// would otherwise be too wide.
std::string fitLeadingZero(std::string text, int w) {
    if (static_cast<int>(text.size()) <= w) return text;
    const size_t zero = (text[0] == '-') ? 1 : 0;
    if (text.size() > zero + 1 && text[zero] == '0' && text[zero + 1] == '.') text.erase(zero, 1);
    return text;
}

// NaN and infinities have no fixed-point form; they are written as words so that a
// fault is visible rather than hidden behind a row of asterisks.
std::string nonFinite(double value, int w) {
    if (std::isnan(value)) return justify("NaN", w);
    return justify(value < 0 ? "-Inf" : "Inf", w);
}

}  // namespace

// Decimal rounding of a digit string to its first `keep` digits, half away from
// zero as the report convention has it (0.125 in F5.2 is " 0.13"), where printf would
// round an exact tie to even. Returns true when the carry adds a digit in front.
bool roundDigits(std::string& digits, size_t keep) {
    const bool up = keep < digits.size() && digits[keep] >= '5';
    digits.resize(keep);
    if (!up) return false;
    for (size_t i = keep; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(0, 1, '1');
    return true;
}

bool allZero(const std::string& digits) { return digits.find_first_not_of('0') == std::string::npos; }

// The decimal digits of |value| as printf writes them with `guard` digits beyond the
// `kept` ones (fixed point when `fixed`, else d.ddd with the exponent returned).
std::string printedDigits(double magnitude, bool fixed, int kept, int guard, size_t& integerDigits, int& exponent) {
    char buf[160];
    if (fixed) {
        std::snprintf(buf, sizeof buf, "%.*f", kept + guard, magnitude);
        const std::string text = buf;
        const size_t point = text.find('.');
        integerDigits = point;
        return text.substr(0, point) + text.substr(point + 1);
    }
    std::snprintf(buf, sizeof buf, "%.*e", kept - 1 + guard, magnitude);
    const std::string text = buf;
    const size_t ePos = text.find('e');
    std::string digits;
    for (size_t i = 0; i < ePos; ++i)
        if (text[i] != '.') digits += text[i];
    exponent = std::atoi(text.c_str() + ePos + 1);
    integerDigits = 1;
    return digits;
}

// Digits of |value| rounded half away from zero after `kept` digits (decimals for F,
// significant digits for E). Three guard digits decide the rounding; when they read
// 500 or 499 the value is close enough to a tie that printf's own rounding of the
// guard digits could mislead, and twenty guard digits settle it.
std::string roundedDigits(double magnitude, bool fixed, int kept, size_t& integerDigits, int& exponent) {
    std::string digits = printedDigits(magnitude, fixed, kept, 3, integerDigits, exponent);
    size_t keep = fixed ? integerDigits + static_cast<size_t>(kept) : static_cast<size_t>(kept);
    const std::string guard = digits.substr(keep, 3);
    if (guard == "500" || guard == "499") {
        digits = printedDigits(magnitude, fixed, kept, 20, integerDigits, exponent);
        keep = fixed ? integerDigits + static_cast<size_t>(kept) : static_cast<size_t>(kept);
    }
    if (roundDigits(digits, keep)) {
        if (fixed) {
            ++integerDigits;
        } else {
            digits.resize(static_cast<size_t>(kept));
            ++exponent;
        }
    }
    return digits;
}

std::string F(double value, int w, int d) {
    if (!std::isfinite(value)) return nonFinite(value, w);
    if (d < 0) d = 0;
    if (d > 30) return stars(w);
    // Values this large cannot fit any field we write; keep the buffer bounded.
    if (std::fabs(value) >= 1e30) return stars(w);
    size_t integerDigits = 0;
    int unused = 0;
    const std::string digits = roundedDigits(std::fabs(value), true, d, integerDigits, unused);
    std::string text = digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
    // A value that rounds to zero is written without a sign.
    if (value < 0 && !allZero(digits)) text.insert(0, 1, '-');
    return justify(fitLeadingZero(text, w), w);
}

std::string E(double value, int w, int d) {
    if (!std::isfinite(value)) return nonFinite(value, w);
    if (d < 1) d = 1;
    if (d > 30) return stars(w);
    std::string digits(static_cast<size_t>(d), '0');
    int exponent = 0;
    if (value != 0.0) {
        size_t unused = 0;
        digits = roundedDigits(std::fabs(value), false, d, unused, exponent);
        // d.ddd x 10^e is 0.dddd x 10^(e+1)
        ++exponent;
    }
    const int magnitude = std::abs(exponent);
    char ebuf[16];
    if (magnitude <= 99) {
        std::snprintf(ebuf, sizeof ebuf, "E%c%02d", exponent < 0 ? '-' : '+', magnitude);
    } else if (magnitude <= 999) {
        std::snprintf(ebuf, sizeof ebuf, "%c%03d", exponent < 0 ? '-' : '+', magnitude);
    } else {
        return stars(w);
    }
    std::string text = (value < 0 ? "-0." : "0.") + digits + ebuf;
    return justify(fitLeadingZero(text, w), w);
}

std::string I(long long value, int w, int m) {
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    if (static_cast<int>(digits.size()) < m) digits.insert(0, static_cast<size_t>(m) - digits.size(), '0');
    if (value < 0) digits.insert(0, 1, '-');
    return justify(digits, w);
}

std::string X(int n) { return std::string(static_cast<size_t>(n > 0 ? n : 0), ' '); }

std::string A(std::string_view text, int w) {
    if (w <= 0) return {};
    std::string out(text.substr(0, static_cast<size_t>(w)));
    out.resize(static_cast<size_t>(w), ' ');
    return out;
}

}  // namespace vantu::fields
