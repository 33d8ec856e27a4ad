#include "report/decimal_digits.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdlib>

namespace vantu::fields {
namespace {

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

constexpr auto kPowersOfFive = [] {
    std::array<std::uint64_t, 28> powers{};
    powers[0] = 1;
    for (size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 5;
    return powers;
}();

using Wide = unsigned __int128;

// x shifted left by `count` bits, or false when that passes 64 bits.
bool shiftedLeft(std::uint64_t& x, int count) {
    if (count >= 64 || (count > 0 && (x >> (64 - count)) != 0)) return false;
    x <<= count;
    return true;
}

// odd x 2^exponent x 10^k rounded to an integer, half away from zero, for any k:
// odd x 5^k x 2^(exponent + k) as a quotient of integers, exactly. False when the
// result passes 64 bits or the power of five 5^|k| does.
bool scaledRounded(const Binary& b, int k, std::uint64_t& n) {
    const int fives = std::abs(k);
    if (fives >= static_cast<int>(kPowersOfFive.size())) return false;
    const std::uint64_t power = kPowersOfFive[static_cast<size_t>(fives)];
    const int twos = b.exponent + k;
    if (k >= 0) {
        // odd x 5^k has at most 53 + 63 bits.
        const Wide numerator = static_cast<Wide>(b.odd) * power;
        Wide scaled = 0;
        if (twos >= 0) {
            if (twos >= 64 || (numerator >> (64 - twos)) != 0) return false;
            scaled = numerator << twos;
        } else {
            // Dividing by a power of two drops bits: the highest of them is the half,
            // and exactly half (a tie) rounds up like anything above it.
            const int dropped = -twos;
            if (dropped > 128) {
                scaled = 0;
            } else if (dropped == 128) {
                scaled = numerator >> 127;
            } else {
                scaled = (numerator >> dropped) + ((numerator >> (dropped - 1)) & 1);
            }
        }
        if ((scaled >> 64) != 0) return false;
        n = static_cast<std::uint64_t>(scaled);
        return true;
    }
    std::uint64_t numerator = b.odd;
    std::uint64_t denominator = power;
    if (!shiftedLeft(twos >= 0 ? numerator : denominator, std::abs(twos))) return false;
    const std::uint64_t rest = numerator % denominator;
    n = numerator / denominator + (rest >= denominator - rest ? 1 : 0);
    return true;
}

// Adds one unit in the last digit of the digit text [first, last) (a point, if any,
// is passed over). Returns true when the carry runs past the first digit.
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

// Whether magnitude x 10^d = n + 1/2 exactly: odd x 5^d x 2^(exponent + d + 1) is then
// an odd integer, which needs exponent = -(d + 1).
bool fixedTie(double magnitude, int d) { return magnitude != 0 && binaryOf(magnitude).exponent == -(d + 1); }

// Whether the exact decimal digits of magnitude > 0 are d + 1 significant ones, the last
// a 5: magnitude = n x 10^j with n = odd x 5^-exponent (exponent < 0) or odd / 5^exponent.
bool significantTie(double magnitude, int d) {
    const Binary b = binaryOf(magnitude);
    Wide n = b.odd;
    if (b.exponent < 0) {
        for (int k = 0; k < -b.exponent; ++k) {
            if (n > ~Wide{0} / 5) return false;  // more than 38 digits
            n *= 5;
        }
    } else {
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

}  // namespace

bool scaledFixed(double magnitude, int d, std::uint64_t& scaled) {
    if (magnitude == 0) {
        scaled = 0;
        return true;
    }
    return scaledRounded(binaryOf(magnitude), d, scaled);
}

bool scaledSignificant(double magnitude, int d, std::uint64_t& digits, int& exponent) {
    static constexpr auto kTens = [] {
        std::array<std::uint64_t, 19> powers{};
        powers[0] = 1;
        for (size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
        return powers;
    }();
    static constexpr double kDecades[] = {1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14,
                                          1e-13, 1e-12, 1e-11, 1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,
                                          1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,
                                          1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,
                                          1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22};
    if (d > 17) return false;
    const std::uint64_t lowest = kTens[static_cast<size_t>(d - 1)];  // the smallest mantissa of d digits
    const std::uint64_t highest = kTens[static_cast<size_t>(d)];
    // The decimal exponent p of the form 0.ddd x 10^p: estimated from the binary one,
    // set against the powers of ten where there is a table of them, and in any case
    // corrected by the size of the rounded mantissa.
    const Binary b = binaryOf(magnitude);
    const int log2 = b.exponent + std::bit_width(b.odd) - 1;
    int p = ((log2 * 78913) >> 18) + 1;  // 78913 / 2^18 = log10(2)
    if (p > -22 && p <= 22) {
        if (magnitude >= kDecades[p + 22]) {
            ++p;
        } else if (magnitude < kDecades[p + 21]) {
            --p;
        }
    }
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::uint64_t scaled = 0;
        if (!scaledRounded(b, d - p, scaled)) return false;
        if (scaled < lowest) {
            --p;
        } else if (scaled > highest) {
            ++p;
        } else {
            if (scaled == highest) {
                // 0.9996 to three digits is 0.100 x 10^1
                scaled = lowest;
                ++p;
            }
            digits = scaled;
            exponent = p;
            return true;
        }
    }
    return false;
}

char* fixedText(char* out, double magnitude, int d, char*& last) {
    char* first = out + 1;
    char* end = out + kDigitsRoom;
    if (!fixedTie(magnitude, d)) {
        last = std::to_chars(first, end, magnitude, std::chars_format::fixed, d).ptr;
        if (d == 0) *last++ = '.';
        return first;
    }
    // An exact tie: its d + 1 decimals are exact and end in 5; round that 5 up.
    last = std::to_chars(first, end, magnitude, std::chars_format::fixed, d + 1).ptr - 1;
    if (incrementLastDigit(first, last)) *--first = '1';
    return first;
}

int significantText(char* out, double magnitude, int d) {
    char text[kDigitsRoom];
    const bool tie = significantTie(magnitude, d);
    // d.ddd e+x with d digits, or d + 1 exact digits at a tie
    const char* last =
        std::to_chars(text, text + kDigitsRoom, magnitude, std::chars_format::scientific, tie ? d : d - 1).ptr;
    int count = 0;
    const char* p = text;
    for (; *p != 'e'; ++p)
        if (*p != '.') out[count++] = *p;
    int exponent = 0;
    std::from_chars(p[1] == '+' ? p + 2 : p + 1, last, exponent);
    if (tie && incrementLastDigit(out, out + d)) {
        out[0] = '1';  // 9.995 to three digits: 10.0
        ++exponent;
    }
    return exponent + 1;
}

}  // namespace vantu::fields
