#include "components/unit_codes.h"

#include <array>
#include <utility>

namespace vantu::units {
namespace {

// One unit marker: its captions per system (English, S.I., generic) and the number of
// English units in one S.I. unit.
struct Marker {
    std::string_view code;
    std::string_view english;
    std::string_view si;
    std::string_view generic;
    long double factor;
};

constexpr Marker kF{"F", "lbs", "kN", "F", 224.8089237L};
constexpr Marker kF1{"F1", "kips", "kN", "F", 0.2248089237L};
constexpr Marker kF2{"F2", "tons", "kN", "F", 0.1124044745L};
constexpr Marker kF4{"F4", "lb-sec2/in", "Mg", "M", 5.7101483L};
constexpr Marker kF5{"F5", "sec", "sec", "T", 1.0L};
constexpr Marker kF6{"F6", "slug", "Mg", "F", 68.364249L};
constexpr Marker kL{"L", "in", "m", "L", 39.37007874L};
constexpr Marker kL1{"L1", "in", "mm", "L", 0.03937007874L};
constexpr Marker kL2{"L2", "ft", "m", "L", 3.280839895L};
constexpr Marker kL3{"L3", "rad", "rad", "L", 1.0L};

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
    switch (digit) {
        case '1': return kF1.factor;
        case '2': return kF2.factor;
        case '4': return kF4.factor;
        case '5': return kF5.factor;
        case '6': return kF6.factor;
        default: return kF.factor;
    }
}

long double lengthFactor(char digit) {
    switch (digit) {
        case '1': return kL1.factor;
        case '2': return kL2.factor;
        case '3': return kL3.factor;
        default: return kL.factor;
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

}  // namespace

int clampSystem(int system) {
    if (system <= 0) return kEnglish;
    if (system > kGeneric) return kGeneric;
    return system;
}

long double conversionFactor(int fromSystem, int toSystem, std::string_view code) {
    const std::size_t slash = code.find('/');
    const std::string_view numerator = code.substr(0, slash);
    const std::string_view denominator = slash == std::string_view::npos ? std::string_view() : code.substr(slash + 1);
    const long double ratio = termValue(numerator) / termValue(denominator);

    if (fromSystem == kSI && toSystem == kEnglish) return ratio;
    if (fromSystem == kEnglish && toSystem == kSI) return 1.0L / ratio;
    return 1.0L;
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
