// The decimal digits of a double as the report's fields print them: correctly rounded
// from the exact binary value, and a value exactly half-way between two printable
// values rounded away from zero (0.125 to two decimals is 0.13; 2.675, stored as
// 2.67499999999999982..., is 2.67). No locale, no allocation.
//
// The digits come as an integer from exact 64-bit arithmetic on the binary value
// where that holds them (the fields the engine writes), else as text from
// std::to_chars, whose rounding of an exact tie to even is then turned away from zero.
#pragma once

#include <cstdint>

namespace vantu::fields {

// magnitude >= 0 times 10^d, rounded to an integer: false when that needs more than
// 64 bits.
bool scaledFixed(double magnitude, int d, std::uint64_t& scaled);

// The d significant digits (1 to 17) of magnitude > 0 as an integer of d digits, with
// the exponent of the form 0.ddd x 10^exponent: false when 64 bits cannot hold them.
bool scaledSignificant(double magnitude, int d, std::uint64_t& digits, int& exponent);

// Room that the two functions below need at `out`.
constexpr int kDigitsRoom = 72;

// The text of magnitude >= 0 (below 1e30) with d decimals (0 to 30), with at least
// one digit before the point: "12.34", "0.50", and "12." when d is 0. Writes from
// out[1] on, or from out[0] when rounding adds a digit in front ("9.5" to "10."):
// returns the start and sets `last` to the end.
char* fixedText(char* out, double magnitude, int d, char*& last);

// The d (1 to 30) significant digits of magnitude > 0, written at out[0 .. d-1]; returns
// the exponent of the form 0.ddd x 10^exponent.
int significantText(char* out, double magnitude, int d);

}  // namespace vantu::fields
