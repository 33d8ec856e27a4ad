// The rounded axis bounds of a plot area, taken when its window opens: zero is always
// inside, and each bound is a whole multiple of a step of 1, 2, ... in the range's decade.
#pragma once

#include <vector>

#include "graphs/graph_plot.h"

namespace vantu {

struct AxisBounds {
    long double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    // The rounding steps of x and y.
    long double xstep = 0, ystep = 0;
    // False when a step comes out zero or not finite: the window then closes.
    bool valid = false;
};

// Bounds over every point of every line of the list:
//  1. start from 0, 0, 0, 0 and extend over the points;
//  2. an empty range is widened by 0.01 on both sides;
//  3. step s = 10^floor(log10(range)), divided by 10 when the fractional part of
//     log10(range) is below log10(3) (a range of 25 gives 1, one of 35 gives 10);
//  4. min and max are rounded away from zero to multiples of s (a quotient within 1e-9
//     of a whole number counts as whole).
AxisBounds computeAxisBounds(const std::vector<TLine>& lines);

// The rounding step of one axis range (max - min > 0); 0 when there is none.
long double boundsStep(long double range);

}  // namespace vantu
