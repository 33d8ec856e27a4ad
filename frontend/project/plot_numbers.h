// The numbers of the plot data file as the engine writes them: the numbers of the
// project files, the exponent form of a three-digit exponent, which has no letter
// ("0.1000-319" is 0.1 x 10^-319), and the field of asterisks that stands for a value
// too wide for its field.
#pragma once

#include <string_view>

namespace vantu {

enum class PlotNumber {
    kNumber,      // the value is set
    kTooWide,     // a field of asterisks: the engine could not write the value
    kNotANumber,  // anything else
};

PlotNumber readPlotNumber(std::string_view word, long double& value);

}  // namespace vantu
