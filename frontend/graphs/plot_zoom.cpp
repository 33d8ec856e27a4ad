/*
 * Works out zoomed ranges one axis at a time. Zooming in takes the dragged span, widened to a
 * twentieth of the full range when it is narrower; zooming out doubles the current width, up to
 * the full range. Both centre the new range and let placeInside slide it back within the full
 * bounds.
 */
#include "graphs/plot_zoom.h"

#include <algorithm>

namespace vantu {
namespace {

constexpr long double kNarrowestFraction = 1.0L / 20;

// A range of `width` centred on `centre`, moved to lie inside fullMin .. fullMax.
void placeInside(long double centre, long double width, long double fullMin, long double fullMax, long double& min,
                 long double& max) {
    // Capping the width at the full range keeps the shifted range within the bounds on both sides.
    width = std::min(width, fullMax - fullMin);
    min = centre - width / 2;
    max = centre + width / 2;
    // Example: full 0..100, centre 2, width 10. The min of -3 is raised to 0, and max becomes 10.
    if (min < fullMin) {
        min = fullMin;
        max = fullMin + width;
    } else if (max > fullMax) {
        max = fullMax;
        min = fullMax - width;
    }
}

}  // namespace

void zoomAxisIn(long double a, long double b, long double fullMin, long double fullMax, long double& min,
                long double& max) {
    if (a > b) std::swap(a, b);
    const long double narrowest = (fullMax - fullMin) * kNarrowestFraction;
    // Example: full 0..100, drag 40..42. The span of 2 is below the narrowest width of 5, so the
    // range becomes 38.5..43.5.
    if (b - a < narrowest) {
        placeInside((a + b) / 2, narrowest, fullMin, fullMax, min, max);
        return;
    }
    min = a;
    max = b;
}

void zoomAxisOut(long double at, long double fullMin, long double fullMax, long double& min, long double& max) {
    // Example in full 0..100: a current range 0..30 gives halfWidth 30 and a new width of 60; a
    // current range 0..80 is capped at 50, so the new width is the full 100.
    const long double halfWidth = std::min(max - min, (fullMax - fullMin) / 2);
    placeInside(at, 2 * halfWidth, fullMin, fullMax, min, max);
}

PlotRange zoomIn(const PlotRange& full, long double x1, long double y1, long double x2, long double y2) {
    PlotRange r;
    zoomAxisIn(x1, x2, full.xmin, full.xmax, r.xmin, r.xmax);
    zoomAxisIn(y1, y2, full.ymin, full.ymax, r.ymin, r.ymax);
    return r;
}

PlotRange zoomOut(const PlotRange& full, const PlotRange& current, long double x, long double y) {
    // The copy supplies the current widths, which zoomAxisOut reads from its min and max before it
    // overwrites them.
    PlotRange r = current;
    zoomAxisOut(x, full.xmin, full.xmax, r.xmin, r.xmax);
    zoomAxisOut(y, full.ymin, full.ymax, r.ymin, r.ymax);
    return r;
}

}  // namespace vantu
