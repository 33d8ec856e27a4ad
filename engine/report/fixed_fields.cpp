#include "report/fixed_fields.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "report/decimal_digits.h"

namespace vantu::fields {
namespace {

// Decimals (F) and mantissa digits (E) beyond this print as asterisks.
constexpr int kMaxDigits = 30;

// Room for the text of a field before it is justified: a sign and the digits.
constexpr int kTextRoom = 1 + kDigitsRoom;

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

// The field's text, built from its end backwards in a buffer with room for blanks in
// front, so that a field of usual width goes onto the line whole.
class Backwards {
public:
    void put(char c) { *--first_ = c; }
    // Writes the digits of n, at least `count` of them, two at a time.
    void digits(std::uint64_t n, int count) {
        for (; n >= 100; count -= 2) {
            putPair(static_cast<unsigned>(n % 100));
            n /= 100;
        }
        if (n >= 10) {
            putPair(static_cast<unsigned>(n));
            count -= 2;
        } else if (n != 0 || count > 0) {
            put(static_cast<char>('0' + n));
            --count;
        }
        for (; count > 0; --count) put('0');
    }
    std::string_view text() const { return {first_, static_cast<size_t>(end_ - first_)}; }
    // The text right-justified in w columns, or asterisks when it is wider.
    void appendTo(std::string& line, int w) {
        const std::string_view t = text();
        if (w <= 0 || t.size() > static_cast<size_t>(w) || w > kRoom) return appendJustified(line, t, w);
        while (end_ - first_ < w) put(' ');
        line.append(first_, static_cast<size_t>(w));
    }
    // Drops the leading zero of "0.5" or "-0.5" when the text is wider than w.
    void fitLeadingZero(int w) {
        if (end_ - first_ <= w) return;
        char* zero = first_ + (*first_ == '-' ? 1 : 0);
        if (end_ - zero >= 2 && zero[0] == '0' && zero[1] == '.') {
            for (char* p = zero; p != first_; --p) p[0] = p[-1];
            ++first_;
        }
    }

private:
    void putPair(unsigned pair) {
        static constexpr char kPairs[] =
            "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
            "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
            "8081828384858687888990919293949596979899";
        first_ -= 2;
        first_[0] = kPairs[2 * pair];
        first_[1] = kPairs[2 * pair + 1];
    }

    static constexpr int kRoom = 80;
    char buffer_[kRoom];
    char* const end_ = buffer_ + kRoom;
    char* first_ = end_;
};

// NaN and infinities have no fixed-point form; they are written as words so that a
// fault is visible rather than hidden behind a row of asterisks.
void appendNonFinite(std::string& line, double value, int w) {
    if (std::isnan(value)) return appendJustified(line, "NaN", w);
    appendJustified(line, value < 0 ? "-Inf" : "Inf", w);
}

}  // namespace

void appendF(std::string& line, double value, int w, int d) {
    if (!std::isfinite(value)) return appendNonFinite(line, value, w);
    if (d < 0) d = 0;
    // Values this large cannot fit any field we write; keep the text bounded.
    if (d > kMaxDigits || std::fabs(value) >= 1e30) return appendStars(line, w);
    std::uint64_t scaled = 0;
    if (scaledFixed(std::fabs(value), d, scaled)) {
        // The integer's digits with the point d digits from the right, and at least
        // one digit before it; a value that rounds to zero has no sign.
        Backwards field;
        const bool negative = value < 0 && scaled != 0;
        for (int i = 0; i < d; ++i) {
            field.put(static_cast<char>('0' + scaled % 10));
            scaled /= 10;
        }
        field.put('.');
        field.digits(scaled, 1);
        if (negative) field.put('-');
        field.fitLeadingZero(w);
        return field.appendTo(line, w);
    }
    char text[kTextRoom];
    char* last = nullptr;
    char* first = fixedText(text + 1, std::fabs(value), d, last);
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
    // The mantissa digits and the exponent of 0.ddd x 10^exponent.
    char text[kTextRoom];
    std::uint64_t digits = 0;
    int exponent = 0;
    bool asText = false;
    if (value != 0.0 && !scaledSignificant(std::fabs(value), d, digits, exponent)) {
        exponent = significantText(text, std::fabs(value), d);
        asText = true;
    }
    const int magnitude = std::abs(exponent);
    if (magnitude > 999) return appendStars(line, w);
    Backwards field;
    field.put(static_cast<char>('0' + magnitude % 10));
    field.put(static_cast<char>('0' + magnitude / 10 % 10));
    if (magnitude > 99) field.put(static_cast<char>('0' + magnitude / 100));
    field.put(exponent < 0 ? '-' : '+');
    if (magnitude <= 99) field.put('E');
    if (asText) {
        for (int i = d; i-- > 0;) field.put(text[i]);
    } else {
        field.digits(digits, d);
    }
    field.put('.');
    field.put('0');
    if (value < 0) field.put('-');
    // The leading zero gives way when the text is too wide: "-.290E+08".
    field.fitLeadingZero(w);
    field.appendTo(line, w);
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
