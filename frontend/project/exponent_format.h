// Exponent forms of the driveability file: three significant digits, "." as the decimal
// separator whatever the locale, the exponent's sign always written.
#pragma once

#include <string>

namespace vantu {

// "1.25E+02": at least two exponent digits.
std::string exponentForm2(long double value);
// "1.25E+2": at least one exponent digit.
std::string exponentForm1(long double value);

}  // namespace vantu
