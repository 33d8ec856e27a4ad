#include "report/decimal_digits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdlib>

namespace vantu::fields {
namespace {

using Wide = unsigned __int128;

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

// x times 5^count, or false when that passes 128 bits.
bool timesPowerOfFive(Wide& x, int count) {
    constexpr Wide kLimit = ~Wide{0} / 5;
    for (int i = 0; i < count; ++i) {
        if (x > kLimit) return false;
        x *= 5;
    }
    return true;
}

// x times 2^count, or false when that passes 128 bits.
bool timesPowerOfTwo(Wide& x, int count) {
    if (count >= 128 || (count > 0 && (x >> (128 - count)) != 0)) return false;
    x <<= count;
    return true;
}

// numerator / denominator rounded half away from zero.
template <typename Unsigned>
Unsigned roundedQuotient(Unsigned numerator, Unsigned denominator) {
    const Unsigned rest = numerator % denominator;
    return numerator / denominator + (rest >= denominator - rest ? 1 : 0);
}

// The common case of scaledRounded below in 64-bit arithmetic: false when the numbers
// do not fit it.
bool scaledRounded64(const Binary& b, int k, std::uint64_t& n) {
    static constexpr auto kPowersOfFive = [] {
        std::array<std::uint64_t, 28> powers{};
        powers[0] = 1;
        for (size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 5;
        return powers;
    }();
    const int fives = std::abs(k);
    if (fives >= static_cast<int>(kPowersOfFive.size())) return false;
    const int twos = b.exponent + k;
    std::uint64_t numerator = b.odd;
    if (k >= 0) {
        if (__builtin_mul_overflow(numerator, kPowersOfFive[static_cast<size_t>(fives)], &numerator)) return false;
        if (twos >= 0) {
            if (twos >= 64 || (numerator >> (63 - twos)) > 1) return false;
            n = numerator << twos;
            return true;
        }
        // Dividing by a power of two drops bits: the highest of them is the half.
        const int dropped = -twos;
        if (dropped > 64) {
            n = 0;
        } else if (dropped == 64) {
            n = numerator >> 63;
        } else {
            n = (numerator >> dropped) + ((numerator >> (dropped - 1)) & 1);
        }
        return true;
    }
    std::uint64_t denominator = kPowersOfFive[static_cast<size_t>(fives)];
    std::uint64_t& scaled = twos >= 0 ? numerator : denominator;
    const int shift = std::abs(twos);
    if (shift >= 64 || (scaled >> (63 - shift)) > 1) return false;
    scaled <<= shift;
    n = roundedQuotient(numerator, denominator);
    return true;
}

// magnitude x 10^k rounded to an integer, half away from zero, for any k: exact
// integer arithmetic on magnitude x 10^k = odd x 5^k x 2^(exponent + k). False when
// the numbers pass 128 bits (values far from the decimal point's reach).
bool scaledRounded(double magnitude, int k, Wide& n) {
    if (magnitude == 0) {
        n = 0;
        return true;
    }
    const Binary b = binaryOf(magnitude);
    if (std::uint64_t narrow = 0; scaledRounded64(b, k, narrow)) {
        n = narrow;
        return true;
    }
    Wide numerator = b.odd;
    Wide denominator = 1;
    if (!timesPowerOfFive(k >= 0 ? numerator : denominator, std::abs(k))) return false;
    const int twos = b.exponent + k;
    if (k >= 0 && twos < 0) {
        // Dividing by a power of two drops bits; exactly half of them is a tie. The
        // numerator is odd, so it is never exactly half of 2^128.
        const int dropped = -twos;
        if (dropped >= 128) {
            n = (dropped == 128 && (numerator >> 127) != 0) ? 1 : 0;
            return true;
        }
        const Wide rest = numerator & ((Wide{1} << dropped) - 1);
        n = (numerator >> dropped) + (rest >= (Wide{1} << (dropped - 1)) ? 1 : 0);
        return true;
    }
    if (!timesPowerOfTwo(twos >= 0 ? numerator : denominator, std::abs(twos))) return false;
    if (denominator == 1) {
        n = numerator;
        return true;
    }
    n = roundedQuotient(numerator, denominator);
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

// The cases beyond 128-bit arithmetic (values near 1e30 with many decimals, extreme
// exponents) take the digits from std::to_chars, which rounds the exact binary value
// correctly but an exact tie to even; such a tie is recognised from the binary value
// and its one exact digit more is rounded up instead.

// Whether magnitude x 10^d = n + 1/2 exactly: odd x 5^d x 2^(exponent + d + 1) is then
// an odd integer, which needs exponent = -(d + 1).
bool fixedTie(double magnitude, int d) { return magnitude != 0 && binaryOf(magnitude).exponent == -(d + 1); }

// Whether the exact decimal digits of magnitude > 0 are d + 1 significant ones, the last
// a 5: magnitude = n x 10^j with n = odd x 5^-exponent (exponent < 0) or odd / 5^exponent.
bool significantTie(double magnitude, int d) {
    const Binary b = binaryOf(magnitude);
    Wide n = b.odd;
    if (b.exponent < 0) {
        if (!timesPowerOfFive(n, -b.exponent)) return false;  // more than 38 digits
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

char* fixedTextFromChars(char* out, double magnitude, int d, char*& last) {
    char* first = out + 1;
    char* end = out + kDigitsRoom;
    if (!fixedTie(magnitude, d)) {
        last = std::to_chars(first, end, magnitude, std::chars_format::fixed, d).ptr;
        if (d == 0) *last++ = '.';
        return first;
    }
    last = std::to_chars(first, end, magnitude, std::chars_format::fixed, d + 1).ptr - 1;
    if (incrementLastDigit(first, last)) *--first = '1';
    return first;
}

int significantDigitsFromChars(char* out, double magnitude, int d) {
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

}  // namespace

char* fixedText(char* out, double magnitude, int d, char*& last) {
    Wide scaled = 0;
    if (!scaledRounded(magnitude, d, scaled) || (scaled >> 64) != 0) return fixedTextFromChars(out, magnitude, d, last);
    // The integer's digits with the point d digits from the right, and at least one
    // digit in front of it.
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, static_cast<std::uint64_t>(scaled)).ptr;
    const int count = static_cast<int>(end - digits);
    char* first = out + 1;
    char* p = first;
    if (count > d)
        p = std::copy(digits, end - d, p);
    else
        *p++ = '0';
    *p++ = '.';
    for (int i = count; i < d; ++i) *p++ = '0';
    last = std::copy(end - std::min(count, d), end, p);
    return first;
}

int significantDigits(char* out, double magnitude, int d) {
    if (d > 17) return significantDigitsFromChars(out, magnitude, d);
    std::uint64_t lowest = 1;  // 10^(d-1), the smallest d-digit mantissa
    for (int i = 1; i < d; ++i) lowest *= 10;
    const std::uint64_t highest = lowest * 10;
    // The decimal exponent p of the form 0.ddd x 10^p, from the binary one: an estimate
    // that may be one off, which the size of the rounded mantissa then corrects.
    const Binary b = binaryOf(magnitude);
    const int log2 = b.exponent + std::bit_width(b.odd) - 1;
    int p = ((log2 * 78913) >> 18) + 1;  // 78913 / 2^18 = log10(2)
    for (int attempt = 0; attempt < 3; ++attempt) {
        Wide scaled = 0;
        if (!scaledRounded(magnitude, d - p, scaled)) break;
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
            std::to_chars(out, out + d, static_cast<std::uint64_t>(scaled));
            return p;
        }
    }
    return significantDigitsFromChars(out, magnitude, d);
}

}  // namespace vantu::fields
