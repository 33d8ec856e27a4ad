// The drawing area of a graph window: paints the graph with the one painting routine,
// shows the legend list, reads out the mouse position, zooms in to a dragged rectangle
// and out around a right click.
#pragma once

#include <QRubberBand>
#include <QWidget>
#include <optional>

#include "graphs/graph_painter.h"
#include "ui/legend_list.h"

namespace vantu {

class TPlotCanvas : public QWidget {
    Q_OBJECT
public:
    TPlotCanvas(TGraphPlot& graph, QWidget* parent);

    // Takes the full bounds from the graph's curves and shows them whole; false when the
    // bounds have no usable step (the window then closes).
    bool open();

    const PlotRange& fullRange() const { return full_; }
    const PlotRange& range() const { return range_; }
    // The options that paint what the window shows, for another target (the legend box
    // goes where the legend list is).
    GraphPaintOptions paintOptions(PlotTarget target, bool legendBox) const;
    GraphGeometry currentGeometry() const;

    TLegendList* legend() const { return legend_; }
    // Shows or hides the legend list by ShowLegend and the listed curves, rebuilt.
    void refreshLegend();
    // Puts the legend list back in the quietest corner of the plot.
    void placeLegend();

    // Zooms to the rectangle between two pixels (nothing when they share an x or a y).
    void zoomToPixels(QPoint a, QPoint b);
    // Zooms out around a pixel.
    void zoomOutAt(QPoint p);

    // The title text for the mouse at a pixel: Caption, " X: ", x, " Y: ", y.
    QString readoutAt(QPoint p) const;

signals:
    void readout(const QString& title);
    void curveToggled(int curve);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    double dpi() const { return logicalDpiX(); }
    // The legend list's top-left as fractions of the plot rectangle.
    void rememberLegendPlace();
    void moveLegendToPlace();
    QPoint clampedToPlot(QPoint p) const;

    TGraphPlot& graph_;
    PlotRange full_, range_;
    TLegendList* legend_;
    std::optional<QPointF> legendAt_;
    QRubberBand* band_;
    std::optional<QPoint> pressed_;
};

}  // namespace vantu
