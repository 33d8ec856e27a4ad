// Data values to pixels of a plot rectangle and back. With the x axis on top y grows
// downward (depth plots); otherwise larger y values are higher.
#pragma once

#include "graphs/plot_layout.h"

namespace vantu {

// The bounds in force (the full bounds or a zoomed part of them).
struct PlotRange {
    long double xmin = 0, xmax = 1, ymin = 0, ymax = 1;
    bool operator==(const PlotRange&) const = default;
};

struct PixelPoint {
    int x = 0, y = 0;
};

class PlotMapping {
public:
    PlotMapping(const PixelRect& plot, const PlotRange& range, bool xOnTop)
        : plot_(plot), range_(range), xOnTop_(xOnTop) {}

    // px = left + round((x - xmin) / (xmax - xmin) * (right - left)).
    int toPixelX(long double x) const;
    // c = round((y - ymin) / (ymax - ymin) * (bottom - top)); top + c with the x axis on
    // top, else bottom - c.
    int toPixelY(long double y) const;
    PixelPoint toPixel(long double x, long double y) const { return {toPixelX(x), toPixelY(y)}; }

    // The inverse, for a pixel clamped to the plot rectangle first.
    long double toValueX(int px) const;
    long double toValueY(int py) const;

    const PixelRect& plot() const { return plot_; }
    const PlotRange& range() const { return range_; }
    bool xOnTop() const { return xOnTop_; }

private:
    PixelRect plot_;
    PlotRange range_;
    bool xOnTop_;
};

}  // namespace vantu
