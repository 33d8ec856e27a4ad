// Where a graph's plot rectangle and soil-layer strip go on a canvas of given size and
// resolution. Pixel figures: ppx, ppy the pixels per inch across and down, h the text
// height (the window font's height times SizeFont / 10).
#pragma once

namespace vantu {

// A rectangle of whole pixels, edges included (right and bottom are the last column and
// row the frame is drawn on).
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const PixelRect&) const = default;
};

// What the canvas is used for: the window, a saved picture or a printed page. Saving
// keeps a narrower layer strip; printing gives a title more room.
enum class PlotTarget { Screen, Picture, Printer };

struct PlotLayoutInput {
    int width = 0, height = 0;  // canvas size in pixels
    double ppx = 96, ppy = 96;  // resolution that margins are measured in
    int textHeight = 0;         // h
    bool xOnTop = true;
    bool hasTitle = false;
    bool titleOnTop = true;
    bool showLayers = false;
    PlotTarget target = PlotTarget::Screen;
};

struct PlotLayout {
    PixelRect plot;
    // The soil-layer strip (same height as the plot); empty without ShowLayers.
    bool hasStrip = false;
    PixelRect strip;
};

// The layout:
//  - left = 2h + ppx/8 + h/8, right = width - ppx/4 - h/2;
//  - x axis on top: top = 2h + ppy/8 + h/8, bottom = height - ppy/4 - h/2; otherwise
//    top = h/2 + ppy/4, bottom = height - 2h - ppy/8 - h/8;
//  - a title on top moves the top down by h/8 + h (a quarter inch when printing), one at
//    the bottom moves the bottom up by h (half an inch when printing);
//  - the layer strip takes one inch from the plot's right (half an inch in a saved
//    picture) and starts ppx/5 to the right of the new plot edge.
// Fractions of pixels are truncated term by term.
PlotLayout layoutPlot(const PlotLayoutInput& in);

}  // namespace vantu
