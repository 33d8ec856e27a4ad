// The general number form used wherever the front end writes a real as text: entry
// fields, table cells, project files and the evaluator's intermediate results.
#pragma once

#include <string>

namespace vantu {

// The shortest general form of value with up to significantDigits significant digits
// (clamped to 1..40), always with "." as the decimal separator:
//  - rounded to the digits (half to even on the exact binary value), trailing zeros
//    dropped, no decimal point for whole values, "-" for negatives, "0" for either zero;
//  - fixed form when the rounded value is at least 0.00001 in magnitude and has no more
//    integer digits than significantDigits ("0.00001", "2.5", "100");
//  - otherwise scientific form: mantissa, "E", "-" only for a negative exponent and no
//    leading zeros in the exponent ("1.5E-7", "1E-7", "1.2E20");
//  - "INF", "-INF" and "NAN" for values that are not finite.
std::string formatGeneral(long double value, int significantDigits);

// The shortest text that reads back as exactly the same (extended precision) value, in
// the general form above with at least 10 significant digits' room for fixed form:
// "400", "18.288", "0.1", "29000000", "19.152103592134337048", "1E-20".
std::string shortestText(long double value);

}  // namespace vantu
