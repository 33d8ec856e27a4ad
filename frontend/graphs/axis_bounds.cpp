#include "graphs/axis_bounds.h"

#include <algorithm>
#include <cmath>

namespace vantu {
namespace {

constexpr long double kEmptyRangeWidening = 0.01L;
// A quotient this close to a whole number is that number: an exact multiple of the step
// is not pushed one step out by the rounding of the division.
constexpr long double kWholeTolerance = 1e-9L;

// A multiple of step at or beyond value, away from zero.
long double roundAway(long double value, long double step) {
    long double q = value / step;
    const long double whole = std::round(q);
    if (std::fabs(q - whole) <= kWholeTolerance * std::max(1.0L, std::fabs(q))) q = whole;
    return step * (q < 0 ? std::floor(q) : std::ceil(q));
}

// Widens an empty range and rounds it; false when there is no usable step.
bool roundRange(long double& lo, long double& hi, long double& step) {
    if (hi == lo) {
        lo -= kEmptyRangeWidening;
        hi += kEmptyRangeWidening;
    }
    step = boundsStep(hi - lo);
    if (step == 0) return false;
    lo = roundAway(lo, step);
    hi = roundAway(hi, step);
    return std::isfinite(lo) && std::isfinite(hi);
}

}  // namespace

long double boundsStep(long double range) {
    if (!(range > 0) || !std::isfinite(range)) return 0;
    const long double a = std::log10(range);
    const long double whole = std::floor(a);
    long double step = std::pow(10.0L, whole);
    if (a - whole < std::log10(3.0L)) step /= 10;
    return std::isfinite(step) ? step : 0;
}

AxisBounds computeAxisBounds(const std::vector<TLine>& lines) {
    AxisBounds b;
    for (const TLine& line : lines) {
        for (const TFloatPoint& p : line.points) {
            b.xmin = std::min(b.xmin, p.x);
            b.xmax = std::max(b.xmax, p.x);
            b.ymin = std::min(b.ymin, p.y);
            b.ymax = std::max(b.ymax, p.y);
        }
    }
    b.valid = roundRange(b.xmin, b.xmax, b.xstep) && roundRange(b.ymin, b.ymax, b.ystep);
    return b;
}

}  // namespace vantu
