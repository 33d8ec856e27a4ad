#include "report/fixed_fields.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

namespace vantu::fields {
namespace {

// Decimals (F) and mantissa digits (E) beyond this print as asterisks.
constexpr int kMaxDigits = 30;

// Room for the longest text of a field before it is justified: a sign, a carry digit,
// up to 30 integer digits (F prints values of 1e30 and more as asterisks), the point
// and up to 31 decimals; an E text is shorter.
constexpr int kTextRoom = 72;

void appendStars(std::string& line, int w) {
    if (w > 0) line.append(static_cast<size_t>(w), '*');
}

// Right-justifies text in w columns, or asterisks when it is wider.
void appendJustified(std::string& line, std::string_view text, int w) {
    if (w <= 0) return;
    if (text.size() > static_cast<size_t>(w)) return appendStars(line, w);
    line.append(static_cast<size_t>(w) - text.size(), ' ');
    line.append(text);
}

// NaN and infinities have no fixed-point form; they are written as words so that a
// fault is visible rather than hidden behind a row of asterisks.
void appendNonFinite(std::string& line, double value, int w) {
    if (std::isnan(value)) return appendJustified(line, "NaN", w);
    appendJustified(line, value < 0 ? "-Inf" : "Inf", w);
}

// A positive finite value as odd x 2^exponent, exactly.
struct Binary {
    std::uint64_t odd;
    int exponent;
};

Binary binaryOf(double magnitude) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int field = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = -1074;
    if (field != 0) {
        significand |= std::uint64_t{1} << 52;
        exponent = field - 1075;
    }
    const int zeros = std::countr_zero(significand);
    return {significand >> zeros, exponent + zeros};
}

// Whether the positive value lies exactly half-way between two values of d decimals:
// value x 10^d = n + 1/2, i.e. odd x 5^d x 2^(exponent + d + 1) is an odd integer.
bool fixedTie(double magnitude, int d) { return magnitude != 0 && binaryOf(magnitude).exponent == -(d + 1); }

// Whether the positive value lies exactly half-way between two values of d significant
// digits: its exact decimal digits are d + 1, the last a 5.
bool significantTie(double magnitude, int d) {
    const Binary b = binaryOf(magnitude);
    // Below 2^1 the digits n of the value (value = n x 10^exponent) are at least the
    // odd part, and most values have far more than d + 1 of them.
    if (b.exponent <= 0 && d < 18) {
        std::uint64_t limit = 1;
        for (int i = 0; i <= d; ++i) limit *= 10;
        if (b.odd >= limit) return false;
    }
    using Wide = unsigned __int128;
    Wide n = b.odd;
    if (b.exponent < 0) {
        // odd x 2^-k = (odd x 5^k) x 10^-k
        constexpr Wide kMax = ~Wide{0} / 5;
        for (int k = 0; k < -b.exponent; ++k) {
            if (n > kMax) return false;  // more than 38 digits
            n *= 5;
        }
    } else {
        // odd x 2^k = (odd / 5^k) x 10^k when 5^k divides the odd part
        for (int k = 0; k < b.exponent; ++k) {
            if (n % 5 != 0) return false;
            n /= 5;
        }
    }
    if (n % 5 != 0) return false;  // n is odd: a last digit 5 is n divisible by 5
    int digits = 0;
    for (; n != 0; n /= 10) ++digits;
    return digits == d + 1;
}

// Adds one unit in the last digit of the digit text [first, last) (a point, if any,
// is passed over). Returns true when the carry runs past the first digit, which the
// caller then writes as a leading 1.
bool incrementLastDigit(char* first, char* last) {
    for (char* p = last; p-- != first;) {
        if (*p == '.') continue;
        if (*p != '9') {
            ++*p;
            return false;
        }
        *p = '0';
    }
    return true;
}

// The text of |value| with d decimals, rounded half away from zero, written from
// `first`, which has one free character in front of it; returns its new start and end
// (d = 0 ends with the point: "12.").
std::pair<char*, char*> fixedDigits(char* first, char* end, double magnitude, int d) {
    if (!fixedTie(magnitude, d)) {
        char* last = std::to_chars(first, end, magnitude, std::chars_format::fixed, d).ptr;
        if (d == 0) *last++ = '.';
        return {first, last};
    }
    // An exact tie: its d + 1 decimals are exact and end in 5; round that 5 up.
    char* last = std::to_chars(first, end, magnitude, std::chars_format::fixed, d + 1).ptr - 1;
    if (incrementLastDigit(first, last)) *--first = '1';
    return {first, last};
}

// The d significant digits of |value| > 0 rounded half away from zero, and the
// exponent of the form 0.ddd x 10^exponent.
int significantDigits(char* digits, double magnitude, int d) {
    char text[kTextRoom];
    const bool tie = significantTie(magnitude, d);
    // d.ddd e+x with d digits, or d + 1 exact digits at a tie
    char* last = std::to_chars(text, text + kTextRoom, magnitude, std::chars_format::scientific, tie ? d : d - 1).ptr;
    int count = 0;
    const char* p = text;
    for (; *p != 'e'; ++p)
        if (*p != '.') digits[count++] = *p;
    int exponent = 0;
    std::from_chars(p[1] == '+' ? p + 2 : p + 1, last, exponent);
    if (tie && incrementLastDigit(digits, digits + d)) {
        // 9.995 to three digits: 10.0
        digits[0] = '1';
        ++exponent;
    }
    return exponent + 1;
}

}  // namespace

void appendF(std::string& line, double value, int w, int d) {
    if (!std::isfinite(value)) return appendNonFinite(line, value, w);
    if (d < 0) d = 0;
    // Values this large cannot fit any field we write; keep the text bounded.
    if (d > kMaxDigits || std::fabs(value) >= 1e30) return appendStars(line, w);
    char text[kTextRoom];
    auto [first, last] = fixedDigits(text + 2, text + kTextRoom, std::fabs(value), d);
    // A value that rounds to zero is written without a sign.
    bool zero = true;
    for (const char* p = first; p != last && zero; ++p) zero = *p == '0' || *p == '.';
    if (value < 0 && !zero) *--first = '-';
    // The leading zero of "0.5" or "-0.5" gives way when the text is too wide.
    if (last - first > w) {
        char* zeroDigit = first + (*first == '-' ? 1 : 0);
        if (last - zeroDigit >= 2 && zeroDigit[0] == '0' && zeroDigit[1] == '.') {
            for (char* p = zeroDigit; p != first; --p) p[0] = p[-1];
            ++first;
        }
    }
    appendJustified(line, std::string_view(first, static_cast<size_t>(last - first)), w);
}

void appendE(std::string& line, double value, int w, int d) {
    if (!std::isfinite(value)) return appendNonFinite(line, value, w);
    if (d < 1) d = 1;
    if (d > kMaxDigits) return appendStars(line, w);
    char text[kTextRoom];
    char* out = text;
    if (value < 0) *out++ = '-';
    *out++ = '0';
    *out++ = '.';
    int exponent = 0;
    if (value == 0.0) {
        for (int i = 0; i < d; ++i) out[i] = '0';
    } else {
        exponent = significantDigits(out, std::fabs(value), d);
    }
    out += d;
    const int magnitude = std::abs(exponent);
    if (magnitude > 999) return appendStars(line, w);
    if (magnitude <= 99) *out++ = 'E';
    *out++ = exponent < 0 ? '-' : '+';
    if (magnitude > 99) *out++ = static_cast<char>('0' + magnitude / 100);
    *out++ = static_cast<char>('0' + magnitude / 10 % 10);
    *out++ = static_cast<char>('0' + magnitude % 10);
    std::string_view field(text, static_cast<size_t>(out - text));
    // The leading zero gives way when the text is too wide: "-.290E+08".
    if (field.size() > static_cast<size_t>(w)) {
        char* zeroDigit = text + (value < 0 ? 1 : 0);
        for (char* p = zeroDigit; p != text; --p) p[0] = p[-1];
        field.remove_prefix(1);
    }
    appendJustified(line, field, w);
}

void appendI(std::string& line, long long value, int w, int m) {
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    char digits[24];
    const char* last = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    const int count = static_cast<int>(last - digits);
    const int zeros = m > count ? m - count : 0;
    const int width = count + zeros + (value < 0 ? 1 : 0);
    if (w <= 0) return;
    if (width > w) return appendStars(line, w);
    line.append(static_cast<size_t>(w - width), ' ');
    if (value < 0) line += '-';
    line.append(static_cast<size_t>(zeros), '0');
    line.append(digits, static_cast<size_t>(count));
}

void appendX(std::string& line, int n) {
    if (n > 0) line.append(static_cast<size_t>(n), ' ');
}

std::string F(double value, int w, int d) {
    std::string field;
    appendF(field, value, w, d);
    return field;
}

std::string E(double value, int w, int d) {
    std::string field;
    appendE(field, value, w, d);
    return field;
}

std::string I(long long value, int w, int m) {
    std::string field;
    appendI(field, value, w, m);
    return field;
}

std::string X(int n) {
    std::string field;
    appendX(field, n);
    return field;
}

std::string A(std::string_view text, int w) {
    if (w <= 0) return {};
    std::string out(text.substr(0, static_cast<size_t>(w)));
    out.resize(static_cast<size_t>(w), ' ');
    return out;
}

}  // namespace vantu::fields
