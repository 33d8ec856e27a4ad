// The one rule for a number item in the project, CPT and names files, used by the
// engine and by the front end alike: an optional sign, digits with an optional point, an
// optional exponent written with E or D (either case; D is the old Fortran form, "4D0"),
// and a value within the range of double precision. Nothing else is a number: no "inf",
// "nan", hexadecimal digits, thousands separators or decimal commas.
#pragma once

#include <string_view>

namespace vantu {

enum class NumberToken {
    kNumber,      // a number; the value is set
    kNotANumber,  // not written as a number
    kOutOfRange,  // written as a number, but beyond the range of double precision
};

NumberToken readNumberToken(std::string_view token, double& value);

// The same number at extended precision, for the front end, whose reals are extended:
// accepted exactly when readNumberToken accepts it. The value is the extended value
// nearest to the decimal written, within the range of double precision (a decimal that
// rounds to the largest double is that double).
NumberToken readNumberToken(std::string_view token, long double& value);

}  // namespace vantu
