// The one painting routine of a graph, used alike by its window, the printer, saved
// pictures (PNG, BMP, SVG, PDF) and the command line's plots: captions, ticks, labels and
// dotted grid, the curves with their colours and markers, the legend box, the soil-layer
// strip and the frame, on any QPaintDevice.
#pragma once

#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <optional>

#include "graphs/axis_bounds.h"
#include "graphs/graph_plot.h"
#include "graphs/plot_layout.h"
#include "graphs/plot_mapping.h"

namespace vantu {

struct GraphPaintOptions {
    PlotTarget target = PlotTarget::Screen;
    // Resolution that text, margins, markers and pen widths are measured in: the device's
    // own for the screen and the printer, the screen's for a saved picture.
    double ppx = 96, ppy = 96;
    // The bounds in force (full or zoomed).
    PlotRange range;
    // The legend box (printing and saving; on the screen the legend is a window of its own).
    bool legendBox = false;
    // Top-left of the legend box as fractions of the plot rectangle; unset: the corner of
    // the plot where the box hides the fewest curve points.
    std::optional<QPointF> legendAt;
};

// The full range of rounded bounds.
PlotRange fullRange(const AxisBounds& bounds);
// Options for a graph painted on its own: full bounds of its curves, target and resolution.
GraphPaintOptions defaultPaintOptions(const TGraphPlot& graph, PlotTarget target, double dpi);

// Where things go on a canvas of `size` pixels.
struct GraphGeometry {
    int textHeight = 0;  // h
    PlotLayout layout;
    bool tooSmall = false;  // under one inch either way: only the white canvas
    PlotMapping mapping{{}, {}, true};
};
GraphGeometry graphGeometry(QSize size, const TGraphPlot& graph, const GraphPaintOptions& options);

// Paints the graph on the painter's device, in the rectangle (0, 0, size) of the
// painter's coordinates (translate the painter to paint elsewhere, as on a page).
void paintGraph(QPainter& painter, QSize size, const TGraphPlot& graph, const GraphPaintOptions& options);

// The legend entries' font, line height and box size at a resolution.
struct LegendMetrics {
    QFont font;
    int lineHeight = 0;
    QSize box;  // the whole box (entries with marker and name, and a small margin)
};
LegendMetrics legendMetrics(const TGraphPlot& graph, double ppx, double ppy);

// The gap between the plot's frame and a legend placed in one of its corners.
inline int legendInset(double ppx) { return static_cast<int>(ppx / 8); }

// The top-left corner for a box of `box` pixels inside the plot, in the corner that
// covers the fewest points of the listed active curves (bottom right on a tie).
QPoint quietestCorner(const TGraphPlot& graph, const PlotMapping& mapping, QSize box, int inset);

}  // namespace vantu
