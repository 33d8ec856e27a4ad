// Fixed-width output fields in the report convention: Fw.d, Ew.d, Iw, Iw.m and nX.
// Every number the engine writes, in the report and in the plot data file, goes
// through these functions. A value that does not fit its field becomes a field of
// asterisks of the same width.
//
// Digits are those of the exact binary value, correctly rounded; a value exactly
// half-way between two printable values rounds away from zero (0.125 in F5.2 is
// " 0.13", where printf would round the tie to even).
//
// Each field comes in two forms: appended to a line being built (the form for rows
// written in bulk: no allocation once the line has its capacity), and as a string.
#pragma once

#include <string>
#include <string_view>

namespace vantu::fields {

// Fw.d: fixed point, d decimals, right-justified in w columns. The leading zero of
// a value below 1 is written when there is room for it ("0.50"), dropped when that
// makes the value fit (".50" in F3.2). A value that rounds to zero has no sign.
void appendF(std::string& line, double value, int w, int d);
std::string F(double value, int w, int d);

// Ew.d: mantissa 0.ddd (leading zero written when there is room), the letter E, the
// exponent's sign and two digits: E10.3 of 29 000 000 is " 0.290E+08". A three-digit
// exponent drops the letter ("0.290+100").
void appendE(std::string& line, double value, int w, int d);
std::string E(double value, int w, int d);

// Iw and Iw.m: an integer right-justified in w columns, with at least m digits
// (zero-filled), so I2.2 of 5 is "05".
void appendI(std::string& line, long long value, int w, int m = 1);
std::string I(long long value, int w, int m = 1);

// nX: n blanks.
void appendX(std::string& line, int n);
std::string X(int n);

// A text in a field of exactly w columns: cut to its first w characters or padded
// with blanks on the right.
std::string A(std::string_view text, int w);

}  // namespace vantu::fields
