// Zooming a plot with the mouse: in to a dragged rectangle, never narrower than 1/20 of
// the full range; out around a clicked point, never wider than the full range.
#pragma once

#include "graphs/plot_mapping.h"

namespace vantu {

// One axis: the new range for a dragged span a .. b (either order) within the full range
// fullMin .. fullMax. A span below 1/20 of the full range becomes 1/20 of it, centred on
// the span and shifted to stay inside the full range.
void zoomAxisIn(long double a, long double b, long double fullMin, long double fullMax, long double& min,
                long double& max);
// One axis: zoom out around `at`: the new range is twice the current range, at most the
// full range, centred on `at` and shifted to stay inside the full range.
void zoomAxisOut(long double at, long double fullMin, long double fullMax, long double& min, long double& max);

// Both axes.
PlotRange zoomIn(const PlotRange& full, long double x1, long double y1, long double x2, long double y2);
PlotRange zoomOut(const PlotRange& full, const PlotRange& current, long double x, long double y);

}  // namespace vantu
