#include "results/shortest_double.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstddef>
#include <cstring>

namespace vantu::results {
namespace {

__extension__ typedef unsigned __int128 Uint128;

// 5^i in its 125 leading bits (shifted left while shorter), split into 64-bit halves:
// the multipliers of the shortest-interval search for doubles below 2^53. i up to 55
// (5^55 < 2^128) reaches down to binary exponents of about -180.
constexpr int kPow5Bits = 125;
constexpr int kLargestPow5 = 55;

struct Split {
    std::uint64_t low, high;
};

constexpr std::array<Split, kLargestPow5 + 1> pow5Table() {
    std::array<Split, kLargestPow5 + 1> table{};
    Uint128 power = 1;
    for (int i = 0; i <= kLargestPow5; ++i) {
        int bits = 0;
        for (Uint128 p = power; p != 0; p >>= 1) ++bits;
        const Uint128 split = bits >= kPow5Bits ? power >> (bits - kPow5Bits) : power << (kPow5Bits - bits);
        table[static_cast<size_t>(i)] = {static_cast<std::uint64_t>(split), static_cast<std::uint64_t>(split >> 64)};
        if (i < kLargestPow5) power *= 5;
    }
    return table;
}
constexpr std::array<Split, kLargestPow5 + 1> kPow5 = pow5Table();

// ceil(log2(5^e)) for e >= 1 (1 for e = 0), and floor(log10(5^e)), both exact over
// the range used.
int pow5Bits(int e) { return static_cast<int>((static_cast<std::uint32_t>(e) * 1217359u) >> 19) + 1; }
int log10Pow5(int e) { return static_cast<int>((static_cast<std::uint32_t>(e) * 732923u) >> 20); }

std::uint64_t mulShift(std::uint64_t m, const Split& mul, int j) {
    const Uint128 low = static_cast<Uint128>(m) * mul.low;
    const Uint128 high = static_cast<Uint128>(m) * mul.high;
    return static_cast<std::uint64_t>(((low >> 64) + high) >> (j - 64));
}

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

// Ryu's search: the shortest digits inside the interval of decimals that read back as
// the double (bounds included when the binary mantissa is even), the nearest to the
// double among them, an exact tie going to the even digit. Only for normal doubles below
// 2^53 (binary exponent e2 below zero); false when the double is too small for the
// multipliers kept here.
bool shortestDecimal(std::uint64_t ieeeMantissa, int ieeeExponent, Decimal& out) {
    const int e2 = ieeeExponent - 1023 - 52 - 2;
    const std::uint64_t m2 = (std::uint64_t{1} << 52) | ieeeMantissa;
    const bool acceptBounds = (m2 & 1) == 0;
    const std::uint64_t mv = 4 * m2;
    const std::uint64_t mmShift = ieeeMantissa != 0 || ieeeExponent <= 1;

    const int q = log10Pow5(-e2) - (-e2 > 1 ? 1 : 0);
    const int i = -e2 - q;
    if (i > kLargestPow5) return false;
    const int j = q - (pow5Bits(i) - kPow5Bits);
    const Split& mul = kPow5[static_cast<size_t>(i)];
    std::uint64_t vr = mulShift(mv, mul, j);
    std::uint64_t vp = mulShift(mv + 2, mul, j);
    std::uint64_t vm = mulShift(mv - 1 - mmShift, mul, j);
    const int e10 = q + e2;

    bool vmIsTrailingZeros = false;
    bool vrIsTrailingZeros = false;
    if (q <= 1) {
        vrIsTrailingZeros = true;
        if (acceptBounds)
            vmIsTrailingZeros = mmShift == 1;
        else
            --vp;
    } else if (q < 63) {
        vrIsTrailingZeros = (mv & ((std::uint64_t{1} << q) - 1)) == 0;
    }

    int removed = 0;
    // Drops the last digit of the three bounds; returns the digit dropped from vr.
    auto removeDigit = [&] {
        const unsigned digit = static_cast<unsigned>(vr % 10);
        vr /= 10;
        vp /= 10;
        vm /= 10;
        ++removed;
        return digit;
    };
    std::uint64_t output;
    if (vmIsTrailingZeros || vrIsTrailingZeros) {
        // The rare case of an exact product: bounds and ties need the removed digits.
        unsigned lastRemovedDigit = 0;
        while (vp / 10 > vm / 10) {
            vmIsTrailingZeros &= vm % 10 == 0;
            vrIsTrailingZeros &= lastRemovedDigit == 0;
            lastRemovedDigit = removeDigit();
        }
        if (vmIsTrailingZeros) {
            while (vm % 10 == 0) {
                vrIsTrailingZeros &= lastRemovedDigit == 0;
                lastRemovedDigit = removeDigit();
            }
        }
        if (vrIsTrailingZeros && lastRemovedDigit == 5 && vr % 2 == 0) lastRemovedDigit = 4;  // tie: to even
        output = vr + ((vr == vm && (!acceptBounds || !vmIsTrailingZeros)) || lastRemovedDigit >= 5);
    } else {
        bool roundUp = false;
        if (vp / 100 > vm / 100) {  // two digits at once, as most doubles allow
            roundUp = vr % 100 >= 50;
            vr /= 100;
            vp /= 100;
            vm /= 100;
            removed += 2;
        }
        while (vp / 10 > vm / 10) roundUp = removeDigit() >= 5;
        output = vr + (vr == vm || roundUp);
    }
    out = {output, e10 + removed};
    return true;
}

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The eight decimal digits of v (below 10^8, with leading zeros) at `out`, in 64-bit
// lanes: the two halves of four digits, then their pairs, then single digits.
void writeEightDigits(char* out, std::uint32_t v) {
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
    const std::uint64_t upper = n / 100000000;
    writeEightDigits(buffer + kDigitsEnd - 24, static_cast<std::uint32_t>(upper / 100000000));
    writeEightDigits(buffer + kDigitsEnd - 16, static_cast<std::uint32_t>(upper % 100000000));
    writeEightDigits(buffer + kDigitsEnd - 8, static_cast<std::uint32_t>(n - upper * 100000000));
    return buffer + kDigitsEnd - length;
}

// The digits in fixed notation or, when strictly shorter, in scientific notation with
// an exponent of at least two digits. Fixed notation is chosen only when it is at most
// 23 characters long, so that at most 5 zeros follow the digits and at most 3 lead
// them; the copies of 8, 16 and 24 characters below stay within kShortestRoom.
char* writeDecimal(char* out, const Decimal& d) {
    const int length = decimalLength(d.digits);
    const int exponent = d.exponent;
    const int scientificExponent = exponent + length - 1;
    const int scientificLength =
        length + (length > 1 ? 1 : 0) + 2 + (scientificExponent >= 100 || scientificExponent <= -100 ? 3 : 2);
    const int fixedLength = exponent >= 0 ? length + exponent : length + exponent > 0 ? length + 1 : 2 - exponent;
    char buffer[64] = {};
    const char* digits = digitsOf(d.digits, length, buffer);
    if (fixedLength <= scientificLength) {
        if (exponent >= 0) {
            std::memcpy(out, digits, 24);
            std::memcpy(out + length, "00000000", 8);
            return out + length + exponent;
        }
        const int integerDigits = length + exponent;
        if (integerDigits > 0) {
            std::memcpy(out, digits, 16);
            std::memcpy(out + integerDigits + 1, digits + integerDigits, 16);
            out[integerDigits] = '.';
            return out + length + 1;
        }
        std::memcpy(out, "0.000000", 8);
        std::memcpy(out + 2 - integerDigits, digits, 24);
        return out + fixedLength;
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

// Zero, whole numbers below 10^5 and the doubles outside the digit search's range (the
// last by std::to_chars); nullptr for a value that needs the digit search.
char* writeWithoutSearch(char* out, double value) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const int exponent = static_cast<int>((bits >> 52) & 0x7ff);
    const bool negative = (bits >> 63) != 0;
    if ((bits << 1) == 0) {
        if (negative) *out++ = '-';
        *out = '0';
        return out + 1;
    }
    if (exponent == 0 || exponent >= 1023 + 53) return std::to_chars(out, out + kShortestRoom, value).ptr;
    const double magnitude = negative ? -value : value;
    if (magnitude < 1e5 && static_cast<double>(static_cast<std::uint32_t>(magnitude)) == magnitude) {
        // A whole number below 10^5: its digits as they are (scientific is never shorter).
        if (negative) *out++ = '-';
        const std::uint32_t n = static_cast<std::uint32_t>(magnitude);
        const int length = decimalLength(n);
        char digits[16];
        writeEightDigits(digits, n);
        std::memcpy(out, digits + 8 - length, 8);
        return out + length;
    }
    return nullptr;
}

// A normal double below 2^53 through the digit search.
char* writeSearched(char* out, double value) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    Decimal d;
    if (!shortestDecimal(bits & ((std::uint64_t{1} << 52) - 1), static_cast<int>((bits >> 52) & 0x7ff), d))
        return std::to_chars(out, out + kShortestRoom, value).ptr;
    if ((bits >> 63) != 0) *out++ = '-';
    return writeDecimal(out, d);
}

}  // namespace

char* writeShortest(char* out, double value) {
    if (char* end = writeWithoutSearch(out, value)) return end;
    return writeSearched(out, value);
}

ShortestDoubles::ShortestDoubles(size_t values)
    : slotBits_(std::clamp(static_cast<int>(std::bit_width(values / 16)), 8, 13)), recent_(size_t{1} << slotBits_) {}

char* ShortestDoubles::write(char* out, double value) {
    if (char* end = writeWithoutSearch(out, value)) return end;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    Recent& recent = recent_[static_cast<size_t>((bits * 0x9e3779b97f4a7c15u) >> (64 - slotBits_))];
    if (recent.bits == bits) {
        std::memcpy(out, recent.text, sizeof recent.text);
        return out + recent.length;
    }
    char* end = writeSearched(out, value);
    // The digit search's forms have at most 23 characters ("-1.2345678901234567e-36");
    // a longer one, of std::to_chars, is not remembered.
    if (end - out <= static_cast<std::ptrdiff_t>(sizeof recent.text)) {
        recent.bits = bits;
        recent.length = static_cast<std::uint8_t>(end - out);
        std::memcpy(recent.text, out, sizeof recent.text);
    }
    return end;
}

}  // namespace vantu::results
