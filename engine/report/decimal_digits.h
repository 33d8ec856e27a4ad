// The decimal digits of a double as the report's fields print them: correctly rounded
// from the exact binary value, and a value exactly half-way between two printable
// values rounded away from zero (0.125 to two decimals is 0.13; 2.675, stored as
// 2.67499999999999982..., is 2.67). No locale, no allocation.
#pragma once

namespace vantu::fields {

// Room that the two functions below need at `out`.
constexpr int kDigitsRoom = 72;

// The text of magnitude >= 0 (below 1e30) with d decimals (0 to 30), with at least
// one digit before the point: "12.34", "0.50", and "12." when d is 0. Writes from
// out[1] on, or from out[0] when rounding adds a digit in front ("9.5" to "10."):
// returns the start and sets `last` to the end.
char* fixedText(char* out, double magnitude, int d, char*& last);

// The d (1 to 30) significant digits of magnitude > 0, written at out[0 .. d-1]; returns
// the exponent of the form 0.ddd x 10^exponent.
int significantDigits(char* out, double magnitude, int d);

}  // namespace vantu::fields
