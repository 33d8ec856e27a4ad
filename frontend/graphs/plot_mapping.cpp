/*
 * Maps data values to pixels by linear scaling with rounding and clamping. The inverse clamps the
 * pixel into the plot rectangle and then scales back; a rectangle of no width or height gives the
 * minimum of the range.
 */
#include "graphs/plot_mapping.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantu {
namespace {

// Far outside any canvas but safe to add and subtract in int: a point this far off is
// clipped away, never wrapped around.
constexpr long double kPixelLimit = 1 << 24;

int roundedPixels(long double fraction, int span) {
    // A range of zero width gives 0/0 at its own minimum, hence the NaN check. Infinities and huge
    // fractions are clamped to ±kPixelLimit before the int cast.
    const long double v = std::nearbyint(fraction * span);
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::clamp(v, -kPixelLimit, kPixelLimit));
}

}  // namespace

int PlotMapping::toPixelX(long double x) const {
    return plot_.left + roundedPixels((x - range_.xmin) / (range_.xmax - range_.xmin), plot_.width());
}

int PlotMapping::toPixelY(long double y) const {
    const int c = roundedPixels((y - range_.ymin) / (range_.ymax - range_.ymin), plot_.height());
    // Example: top 10, bottom 110, c 30. With the x axis on top this gives 40, otherwise 80.
    return xOnTop_ ? plot_.top + c : plot_.bottom - c;
}

long double PlotMapping::toValueX(int px) const {
    // Pixels outside the rectangle give the edge values. If right is less than left, every pixel
    // collapses onto left.
    px = std::clamp(px, plot_.left, std::max(plot_.left, plot_.right));
    if (plot_.width() <= 0) return range_.xmin;
    return range_.xmin + (range_.xmax - range_.xmin) * (px - plot_.left) / plot_.width();
}

long double PlotMapping::toValueY(int py) const {
    py = std::clamp(py, plot_.top, std::max(plot_.top, plot_.bottom));
    if (plot_.height() <= 0) return range_.ymin;
    // Measured from whichever edge toPixelY counts from, so this exactly reverses it apart from
    // rounding.
    const int c = xOnTop_ ? py - plot_.top : plot_.bottom - py;
    return range_.ymin + (range_.ymax - range_.ymin) * c / plot_.height();
}

}  // namespace vantu
