#include "results/shortest_double.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstddef>
#include <cstring>
#include <utility>

#include <dragonbox/dragonbox.h>

namespace vantu::results {
namespace {

constexpr std::array<std::uint64_t, 20> powersOf10() {
    std::array<std::uint64_t, 20> p{};
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}
constexpr std::array<std::uint64_t, 20> kPowersOf10 = powersOf10();

// The number of decimal digits of v: from its bit length (1233 / 4096 ~ log10(2)), one
// more when it reaches the next power of ten (v | 1 has as many digits as v, and one).
int decimalLength(std::uint64_t v) {
    v |= 1;
    const int guess = (std::bit_width(v) * 1233) >> 12;
    return guess + (v >= kPowersOf10[static_cast<size_t>(guess)] ? 1 : 0);
}

// The digits and the decimal exponent of the last one.
struct Decimal {
    std::uint64_t digits = 0;
    int exponent = 0;
};

// The shortest digits that read back as the finite, non-zero `magnitude` (the nearest of
// them when several qualify, a tie to the even one), without trailing zeros.
Decimal shortestDecimal(double magnitude) {
    const auto d = jkj::dragonbox::to_decimal(magnitude, jkj::dragonbox::policy::sign::ignore);
    return {d.significand, d.exponent};
}

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The eight decimal digits of v (below 10^8, with leading zeros) at `out`, in 64-bit
// lanes: the two halves of four digits, then their pairs, then single digits.
inline void writeEightDigits(char* out, std::uint32_t v) {
    std::uint64_t x = (v / 10000) | (static_cast<std::uint64_t>(v % 10000) << 32);
    const std::uint64_t hundreds = ((x * 10486) >> 20) & 0x0000007f0000007fu;  // /100 of each half
    x = hundreds | ((x - hundreds * 100) << 16);
    const std::uint64_t tens = ((x * 103) >> 10) & 0x000f000f000f000fu;       // /10 of each pair
    x = tens | ((x - tens * 10) << 8);
    x |= 0x3030303030303030u;
    std::memcpy(out, &x, 8);
}

// The digits of n (below 10^17, `length` of them) in `buffer`; returns the first. At
// least 24 characters of the buffer follow it, so that they can be copied 8, 16 or 24
// at a time.
constexpr int kDigitsEnd = 40;
const char* digitsOf(std::uint64_t n, int length, char (&buffer)[64]) {
    if (length <= 8) {
        writeEightDigits(buffer + kDigitsEnd - 8, static_cast<std::uint32_t>(n));
    } else {
        std::uint32_t upper = static_cast<std::uint32_t>(n / 100000000);  // below 10^9
        writeEightDigits(buffer + kDigitsEnd - 8, static_cast<std::uint32_t>(n - std::uint64_t{upper} * 100000000));
        if (length > 16) {
            const std::uint32_t first = upper / 100000000;
            buffer[kDigitsEnd - 17] = static_cast<char>('0' + first);
            upper -= first * 100000000;
        }
        writeEightDigits(buffer + kDigitsEnd - 16, upper);
    }
    return buffer + kDigitsEnd - length;
}

// The digits in fixed notation or, when strictly shorter, in scientific notation with
// an exponent of at least two digits. Fixed notation is chosen only when it is at most
// 23 characters long, so that at most 5 zeros follow the digits and at most 3 lead
// them; the copies of 8, 16 and 24 characters below stay within kShortestRoom.
char* writeDecimal(char* out, const Decimal& d) {
    const int length = decimalLength(d.digits);
    const int exponent = d.exponent;
    char buffer[64] = {};
    const char* digits = digitsOf(d.digits, length, buffer);
    const int integerDigits = length + exponent;
    if (exponent < 0 && integerDigits > 0) {  // a point among the digits: never longer than scientific
        std::memcpy(out, digits, 16);
        std::memcpy(out + integerDigits + 1, digits + integerDigits, 16);
        out[integerDigits] = '.';
        return out + length + 1;
    }
    const int scientificExponent = integerDigits - 1;
    const int scientificLength =
        length + (length > 1 ? 1 : 0) + 2 + (scientificExponent >= 100 || scientificExponent <= -100 ? 3 : 2);
    if (exponent >= 0 && length + exponent <= scientificLength) {
        std::memcpy(out, digits, 24);
        std::memcpy(out + length, "00000000", 8);
        return out + length + exponent;
    }
    if (exponent < 0 && 2 - exponent <= scientificLength) {
        std::memcpy(out, "0.000000", 8);
        std::memcpy(out + 2 - integerDigits, digits, 24);
        return out + 2 - exponent;
    }
    out[0] = digits[0];
    out[1] = '.';
    std::memcpy(out + 2, digits + 1, 16);
    char* p = length > 1 ? out + length + 1 : out + 1;
    *p++ = 'e';
    *p++ = scientificExponent < 0 ? '-' : '+';
    const int magnitude = scientificExponent < 0 ? -scientificExponent : scientificExponent;
    if (magnitude >= 100) {
        *p++ = static_cast<char>('0' + magnitude / 100);
        std::memcpy(p, kPairs + 2 * (magnitude % 100), 2);
    } else {
        std::memcpy(p, kPairs + 2 * magnitude, 2);
    }
    return p + 2;
}

// Zero and the doubles outside the shortest-digit path (by std::to_chars).
char* writeOutsideSearch(char* out, double value) {
    if (value == 0) {
        if (std::signbit(value)) *out++ = '-';
        *out = '0';
        return out + 1;
    }
    return std::to_chars(out, out + kShortestRoom, value).ptr;
}

}  // namespace

char* writeShortest(char* out, double value) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const int exponent = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    // Normal doubles below 2^53 only: std::to_chars writes a whole number from 2^53 on
    // with all its digits, not the shortest ones that read back.
    if (static_cast<unsigned>(exponent - 1) >= 1023 + 52) return writeOutsideSearch(out, value);
    *out = '-';
    out += bits >> 63;
    if (exponent >= 1023 && exponent < 1023 + 17) {
        // a whole number below 10^5: its digits as they are (scientific is never shorter)
        const int fractionBits = 1075 - exponent;
        const std::uint64_t c = (std::uint64_t{1} << 52) | mantissa;
        const std::uint64_t n = c >> fractionBits;
        if ((n << fractionBits) == c && n < 100000) {
            const int length = decimalLength(n);
            char digits[16];
            writeEightDigits(digits, static_cast<std::uint32_t>(n));
            std::memcpy(out, digits + 8 - length, 8);
            return out + length;
        }
    }
    return writeDecimal(out, shortestDecimal(std::fabs(value)));
}

char* writeLongerInteger(char* out, long long n) {
    if (n < 0 || n >= 1000) return std::to_chars(out, out + kShortestRoom, n).ptr;
    if (n < 10) {
        *out = static_cast<char>('0' + n);
        return out + 1;
    }
    if (n >= 100) {
        *out++ = static_cast<char>('0' + n / 100);
        n %= 100;
    }
    std::memcpy(out, kPairs + 2 * n, 2);
    return out + 2;
}

ShortestDoubles::ShortestDoubles() : recent_(size_t{kWays} << setBits_) {}

void ShortestDoubles::grow() {
    const int wanted = std::clamp(static_cast<int>(std::bit_width(expected_ / 16)), kFewestSetBits, kMostSetBits);
    growAt_ = wanted < kMostSetBits ? size_t{16} << wanted : SIZE_MAX;
    if (wanted <= setBits_) return;
    std::vector<Recent> old(size_t{kWays} << wanted);
    old.swap(recent_);
    setBits_ = wanted;
    for (size_t set = 0; set < old.size(); set += kWays)
        for (int way = kWays - 1; way >= 0; --way) {  // the least recent first, so that the order stays
            const Recent& r = old[set + static_cast<size_t>(way)];
            if (r.bits != 0) remember(r);
        }
}

// Puts `r` first in its set, the others one way down (the last falls out).
void ShortestDoubles::remember(const Recent& r) {
    Recent* set = setOf(r.bits);
    shiftDown(set);
    set[0] = r;
}

char* ShortestDoubles::writeNotFirst(char* out, double value, Recent* set) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    for (int way = 1; way < kWays; ++way) {
        if (set[way].bits != bits) continue;
        const Recent found = set[way];
        for (int w = way; w > 0; --w) set[w] = set[w - 1];  // the most recent first
        set[0] = found;
        std::memcpy(out, found.text, sizeof found.text);
        return out + found.length;
    }
    char* end = writeShortest(out, value);
    // The forms of whole numbers and of the digit search have at most 23 characters
    // ("-1.2345678901234567e-36"); a longer one, of std::to_chars, is not remembered.
    if (end - out <= static_cast<std::ptrdiff_t>(sizeof(Recent::text))) {
        shiftDown(set);
        set[0].bits = bits;
        std::memcpy(set[0].text, out, sizeof set[0].text);
        set[0].length = static_cast<std::uint8_t>(end - out);
    }
    return end;
}

}  // namespace vantu::results
