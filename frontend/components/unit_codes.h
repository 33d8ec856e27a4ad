// Unit systems and unit codes. A unit code ("F/L2^2", "L1", "F1", "SPT-N") names the unit
// of an entry field, a table column or a graph axis once; it yields the caption shown in
// the current unit system and the factor that converts a stored value between systems.
#pragma once

#include <string>
#include <string_view>

namespace vantu::units {

inline constexpr int kEnglish = 1;  // lbs, kips, tons, in, ft
inline constexpr int kSI = 2;       // kN, m, mm, Mg
inline constexpr int kGeneric = 3;  // dimension letters F, L, M, T

// A unit-system number as the components accept it: 0 or less gives 1, more than 3 gives 3.
int clampSystem(int system);

// The factor that turns a value held in fromSystem into toSystem for the given code:
// S.I. to English multiplies by the code's ratio, English to S.I. by its reciprocal,
// anything else (same system, or either side generic) by 1.
long double conversionFactor(int fromSystem, int toSystem, std::string_view code);

// A value held in fromSystem, in toSystem: times the code's ratio (English units in one
// S.I. unit, from the sizes of the units registry) to English, divided by the same ratio
// to S.I., so that there and back gives the value again. A result within a few units in
// its last place of a number of 15 significant digits is that number: the rounding of
// the conversion is not kept as digits.
long double convert(long double value, int fromSystem, int toSystem, std::string_view code);

// The component families that show unit captions; each tests the markers in its own order.
enum class CaptionStyle { EntryField, Combo, TableHeader, GraphAxis };

// The caption of a code in a unit system. Systems outside 1..3 are clamped first.
std::string caption(std::string_view code, int system, CaptionStyle style);

}  // namespace vantu::units
