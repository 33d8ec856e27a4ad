#include "components/unit_codes.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "components/general_format.h"
#include "components/unit_registry.h"

namespace vantu::units {
namespace {

// One unit marker: its captions per system (English, S.I., generic).
struct Marker {
    std::string_view code;
    std::string_view english;
    std::string_view si;
    std::string_view generic;
};

constexpr Marker kF{"F", "lbs", "kN", "F"};
constexpr Marker kF1{"F1", "kips", "kN", "F"};
constexpr Marker kF2{"F2", "tons", "kN", "F"};
constexpr Marker kF4{"F4", "lb-sec2/in", "Mg", "M"};
constexpr Marker kF5{"F5", "sec", "sec", "T"};
constexpr Marker kF6{"F6", "slug", "Mg", "F"};
constexpr Marker kL{"L", "in", "m", "L"};
constexpr Marker kL1{"L1", "in", "mm", "L"};
constexpr Marker kL2{"L2", "ft", "m", "L"};
constexpr Marker kL3{"L3", "rad", "rad", "L"};

// The English units in one S.I. unit of every marker, from the sizes of the units in the
// registry: the one set of factors of the program.
struct MarkerFactors {
    long double f, f1, f2, f4, f5, f6, l, l1, l2, l3;
};

const MarkerFactors& markerFactors() {
    static const MarkerFactors factors = [] {
        const long double kN = unitSize("Force", "kN");
        const long double m = unitSize("Length", "m");
        const long double in = unitSize("Length", "in");
        MarkerFactors f{};
        f.f = kN / unitSize("Force", "lb");
        f.f1 = kN / unitSize("Force", "kip");
        f.f2 = kN / unitSize("Force", "ton");
        f.l = m / in;
        f.l1 = unitSize("Length", "mm") / in;
        f.l2 = m / unitSize("Length", "ft");
        f.l3 = 1;
        f.f5 = 1;
        // Masses: one Mg is one kN sec^2/m, that is lbs sec^2 per in (or per ft, slugs).
        f.f4 = f.f / f.l;
        f.f6 = f.f / f.l2;
        return f;
    }();
    return factors;
}

// ---- conversion factor ----

bool isDigit(char c) { return c >= '0' && c <= '9'; }

char at(const std::string& s, std::size_t i) { return i < s.size() ? s[i] : '\0'; }

// The exponent written as one digit at position i. A code that has no digit there is
// malformed ("L2^" or "L0" followed by one stray character); the marker then counts once,
// as if it had been written without an exponent.
int exponentAt(const std::string& s, std::size_t i) {
    const char c = at(s, i);
    return isDigit(c) ? c - '0' : 1;
}

long double power(long double base, int exponent) {
    long double result = 1.0L;
    for (int i = 0; i < exponent; ++i) result *= base;
    return result;
}

long double forceFactor(char digit) {
    const MarkerFactors& f = markerFactors();
    switch (digit) {
        case '1': return f.f1;
        case '2': return f.f2;
        case '4': return f.f4;
        case '5': return f.f5;
        case '6': return f.f6;
        default: return f.f;
    }
}

long double lengthFactor(char digit) {
    const MarkerFactors& f = markerFactors();
    switch (digit) {
        case '1': return f.l1;
        case '2': return f.l2;
        case '3': return f.l3;
        default: return f.l;
    }
}

// A numerator or denominator: an optional force marker with its exponent, then an
// optional length marker with its exponent. Markers written without a digit ("F", "L")
// are the digit-0 markers.
long double termValue(std::string_view text) {
    std::string s(text);

    long double force = 1.0L;
    int forceExponent = 0;
    if (at(s, 0) == 'F') {
        const char d = at(s, 1);
        if (d != '0' && d != '1' && d != '2' && d != '4' && d != '5' && d != '6') s.insert(1, 1, '0');
        force = forceFactor(s[1]);
        if (at(s, 2) == '^') {
            forceExponent = exponentAt(s, 3);
            s.erase(0, 5);  // erase clamps at the end of a short text
        } else {
            forceExponent = 1;
            s.erase(0, 3);  // the marker and one separator
        }
    }

    long double length = 1.0L;
    int lengthExponent = 0;
    if (at(s, 0) == 'L') {
        const char d = at(s, 1);
        if (d < '0' || d > '3') s.insert(1, 1, '0');
        length = lengthFactor(s[1]);
        lengthExponent = s.size() >= 3 ? exponentAt(s, 3) : 1;
    }

    return power(force, forceExponent) * power(length, lengthExponent);
}

// ---- captions ----

std::string_view markerCaption(const Marker& m, int system) {
    switch (system) {
        case kEnglish: return m.english;
        case kSI: return m.si;
        default: return m.generic;
    }
}

void replaceAll(std::string& s, std::string_view from, std::string_view to) {
    for (std::size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
        s.replace(pos, from.size(), to);
}

// Replaces every occurrence of the first marker of the list found in the text, or of the
// fallback marker when none of the list occurs.
template <std::size_t N>
void replaceFirstFound(std::string& s, const std::array<const Marker*, N>& list, const Marker& fallback,
                       int system) {
    for (const Marker* m : list) {
        if (s.find(m->code) != std::string::npos) {
            replaceAll(s, m->code, markerCaption(*m, system));
            return;
        }
    }
    replaceAll(s, fallback.code, markerCaption(fallback, system));
}

std::string entryFieldCaption(std::string s, int system) {
    replaceFirstFound(s, std::array{&kF6, &kF5, &kF4, &kF2, &kF1}, kF, system);
    replaceFirstFound(s, std::array{&kL2, &kL1, &kL3}, kL, system);
    return s;
}

std::string graphAxisCaption(std::string s, int system) {
    replaceFirstFound(s, std::array{&kF2, &kF1}, kF, system);
    replaceFirstFound(s, std::array{&kL2, &kL1}, kL, system);
    return s;
}

std::string comboCaption(std::string s, int system) {
    replaceAll(s, kF.code, markerCaption(kF, system));
    replaceAll(s, kL.code, markerCaption(kL, system));
    return s;
}

std::string tableHeaderCaption(std::string s, int system) {
    for (const Marker* m : {&kF2, &kF1, &kF4, &kF5, &kF6, &kF, &kL3, &kL2, &kL1, &kL})
        replaceAll(s, m->code, markerCaption(*m, system));
    return s;
}

// The code's English units in one S.I. unit: numerator over denominator.
long double ratio(std::string_view code) {
    const std::size_t slash = code.find('/');
    const std::string_view numerator = code.substr(0, slash);
    const std::string_view denominator = slash == std::string_view::npos ? std::string_view() : code.substr(slash + 1);
    return termValue(numerator) / termValue(denominator);
}

// A number as formatGeneral writes it.
long double readGeneral(const std::string& text) {
    long double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

int clampSystem(int system) {
    if (system <= 0) return kEnglish;
    if (system > kGeneric) return kGeneric;
    return system;
}

long double conversionFactor(int fromSystem, int toSystem, std::string_view code) {
    const long double r = ratio(code);
    if (fromSystem == kSI && toSystem == kEnglish) return r;
    if (fromSystem == kEnglish && toSystem == kSI) return 1.0L / r;
    return 1.0L;
}

long double convert(long double value, int fromSystem, int toSystem, std::string_view code) {
    // One number, the code's ratio, each way: times it to English, divided by it to S.I.
    long double converted = 0;
    if (fromSystem == kSI && toSystem == kEnglish) {
        converted = value * ratio(code);
    } else if (fromSystem == kEnglish && toSystem == kSI) {
        converted = value / ratio(code);
    } else {
        return value;
    }
    if (!std::isfinite(converted) || converted == 0) return converted;
    // The last bits of a product or quotient are rounding, not data: a result within a
    // few units in the last place of a number of 15 significant digits is that number
    // (60 ft is 18.288 m, not 18.287999999999999999, and 18.288 m is 60 ft again).
    const long double shortest = readGeneral(formatGeneral(converted, 15));
    const long double unit = std::nextafter(std::fabs(converted), std::numeric_limits<long double>::infinity()) -
                             std::fabs(converted);
    return std::fabs(shortest - converted) <= 4 * unit ? shortest : converted;
}

std::string caption(std::string_view code, int system, CaptionStyle style) {
    system = clampSystem(system);
    std::string s(code);
    if (system == kGeneric && style != CaptionStyle::TableHeader) return s;
    switch (style) {
        case CaptionStyle::EntryField: return entryFieldCaption(std::move(s), system);
        case CaptionStyle::Combo: return comboCaption(std::move(s), system);
        case CaptionStyle::TableHeader: return tableHeaderCaption(std::move(s), system);
        case CaptionStyle::GraphAxis: return graphAxisCaption(std::move(s), system);
    }
    return s;
}

}  // namespace vantu::units
