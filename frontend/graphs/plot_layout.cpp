/*
 * Computes the plot rectangle from the canvas size, resolution and text height; the base margins
 * are set first, then a title and the layer strip take their room out of that rectangle.
 */
#include "graphs/plot_layout.h"

namespace vantu {
namespace {

int px(double value) { return static_cast<int>(value); }

}  // namespace

PlotLayout layoutPlot(const PlotLayoutInput& in) {
    const int h = in.textHeight;
    PlotLayout out;
    PixelRect& r = out.plot;
    // Example: h 16 at 96 ppx gives left = 32 + 12 + 2 = 46.
    r.left = 2 * h + px(in.ppx / 8) + h / 8;
    r.right = in.width - px(in.ppx / 4) - h / 2;
    if (in.xOnTop) {
        r.top = 2 * h + px(in.ppy / 8) + h / 8;
        r.bottom = in.height - px(in.ppy / 4) - h / 2;
    } else {
        r.top = h / 2 + px(in.ppy / 4);
        r.bottom = in.height - 2 * h - px(in.ppy / 8) - h / 8;
    }
    if (in.hasTitle) {
        const bool printing = in.target == PlotTarget::Printer;
        if (in.titleOnTop)
            r.top += printing ? px(in.ppy / 4) : h / 8 + h;
        else
            r.bottom -= printing ? px(in.ppy / 2) : h;
    }
    if (in.showLayers) {
        const double stripInches = in.target == PlotTarget::Picture ? 0.5 : 1.0;
        const int stripRight = r.right;
        // The strip keeps the old right edge. On screen at 96 ppx the plot loses 96 pixels, and
        // the strip starts 19 pixels (96/5 truncated) past the new plot edge.
        r.right -= px(in.ppx * stripInches);
        out.hasStrip = true;
        out.strip = {r.right + px(in.ppx / 5), r.top, stripRight, r.bottom};
    }
    return out;
}

}  // namespace vantu
