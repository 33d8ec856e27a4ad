/*
 * Draws one graph in a widget and handles the mouse on it. open takes the full bounds from the
 * graph's curves and resets the shown range. Painting, readout, zoom and legend placement all go
 * through currentGeometry, which derives the plot rectangle and the pixel-to-value mapping from
 * the widget size and paint options, so they agree with what was painted. A left drag shows a
 * rubber band and zooms when the button is released; a right click zooms out. A legend moved by
 * the user is kept as fractions of the plot rectangle, so it follows resizes.
 */
#include "ui/plot_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "components/general_format.h"
#include "graphs/axis_bounds.h"
#include "graphs/plot_zoom.h"

namespace vantu {
namespace {

constexpr int kReadoutDigits = 5;

}  // namespace

TPlotCanvas::TPlotCanvas(TGraphPlot& graph, QWidget* parent)
    : QWidget(parent), graph_(graph), legend_(new TLegendList(graph, this)), band_(new QRubberBand(QRubberBand::Rectangle, this)) {
    setMouseTracking(true);
    setMinimumSize(160, 120);
    connect(legend_, &TLegendList::moved, this, &TPlotCanvas::rememberLegendPlace);
    connect(legend_, &TLegendList::curveToggled, this, [this](int curve) {
        update();
        emit curveToggled(curve);
    });
}

bool TPlotCanvas::open() {
    const AxisBounds b = computeAxisBounds(graph_.lines(LineList::Curves));
    if (!b.valid) return false;
    // Both ranges start at the whole bounds, and any remembered legend place is dropped so the
    // legend returns to the quietest corner.
    full_ = range_ = vantu::fullRange(b);
    legendAt_.reset();
    refreshLegend();
    update();
    return true;
}

GraphPaintOptions TPlotCanvas::paintOptions(PlotTarget target, bool legendBox) const {
    GraphPaintOptions o;
    o.target = target;
    o.ppx = logicalDpiX();
    o.ppy = logicalDpiY();
    o.range = range_;
    o.legendBox = legendBox;
    if (legendBox && legendAt_) o.legendAt = legendAt_;
    return o;
}

GraphGeometry TPlotCanvas::currentGeometry() const {
    return graphGeometry(size(), graph_, paintOptions(PlotTarget::Screen, false));
}

void TPlotCanvas::refreshLegend() {
    legend_->rebuild();
    // The legend is hidden when ShowLegend is off or when no entry is listed.
    legend_->setVisible(graph_.ShowLegend && legend_->entryCount() > 0);
    moveLegendToPlace();
}

void TPlotCanvas::placeLegend() {
    legendAt_.reset();
    moveLegendToPlace();
}

void TPlotCanvas::moveLegendToPlace() {
    const GraphGeometry g = currentGeometry();
    const PixelRect& r = g.layout.plot;
    QPoint at;
    if (legendAt_) {
        // Example: a place of (0.5, 0.25) in a plot rectangle at left 40, top 20, sized 400 by 300
        // puts the legend at (240, 95).
        at = QPoint(r.left + static_cast<int>(std::lround(legendAt_->x() * r.width())),
                    r.top + static_cast<int>(std::lround(legendAt_->y() * r.height())));
    } else {
        at = quietestCorner(graph_, g.mapping, legend_->size(), legendInset(dpi()));
    }
    // Keeps the legend inside the widget; max(0, …) keeps the clamp range valid when the legend is
    // larger than the widget.
    at.setX(std::clamp(at.x(), 0, std::max(0, width() - legend_->width())));
    at.setY(std::clamp(at.y(), 0, std::max(0, height() - legend_->height())));
    legend_->move(at);
}

void TPlotCanvas::rememberLegendPlace() {
    const PixelRect r = currentGeometry().layout.plot;
    // A plot rectangle with no area would divide by zero, so the remembered place is left as it
    // was.
    if (r.width() <= 0 || r.height() <= 0) return;
    legendAt_ = QPointF(double(legend_->x() - r.left) / r.width(), double(legend_->y() - r.top) / r.height());
}

void TPlotCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintGraph(painter, size(), graph_, paintOptions(PlotTarget::Screen, false));
}

void TPlotCanvas::resizeEvent(QResizeEvent*) { moveLegendToPlace(); }

QPoint TPlotCanvas::clampedToPlot(QPoint p) const {
    const PixelRect r = currentGeometry().layout.plot;
    // The max keeps the upper clamp bound from falling below the lower one when the plot rectangle
    // is empty or inverted.
    return QPoint(std::clamp(p.x(), r.left, std::max(r.left, r.right)), std::clamp(p.y(), r.top, std::max(r.top, r.bottom)));
}

QString TPlotCanvas::readoutAt(QPoint p) const {
    const PlotMapping m = currentGeometry().mapping;
    return QString::fromStdString(graph_.Caption + " X: " + formatGeneral(m.toValueX(p.x()), kReadoutDigits) +
                                  " Y: " + formatGeneral(m.toValueY(p.y()), kReadoutDigits));
}

void TPlotCanvas::zoomToPixels(QPoint a, QPoint b) {
    a = clampedToPlot(a);
    b = clampedToPlot(b);
    // A drag with no width or no height cannot give a range, so a plain click ends here.
    if (a.x() == b.x() || a.y() == b.y()) return;
    const PlotMapping m = currentGeometry().mapping;
    range_ = zoomIn(full_, m.toValueX(a.x()), m.toValueY(a.y()), m.toValueX(b.x()), m.toValueY(b.y()));
    update();
}

void TPlotCanvas::zoomOutAt(QPoint p) {
    const PlotMapping m = currentGeometry().mapping;
    p = clampedToPlot(p);
    range_ = zoomOut(full_, range_, m.toValueX(p.x()), m.toValueY(p.y()));
    update();
}

void TPlotCanvas::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        pressed_ = clampedToPlot(p);
        // The band starts with no size at the clamped press point.
        band_->setGeometry(QRect(*pressed_, QSize()));
        band_->show();
    } else if (event->button() == Qt::RightButton) {
        zoomOutAt(p);
    }
}

void TPlotCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit readout(readoutAt(p));
    // The band follows the mouse only while a left press is pending.
    if (pressed_) band_->setGeometry(QRect(*pressed_, clampedToPlot(p)).normalized());
}

void TPlotCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    band_->hide();
    const QPoint from = *pressed_;
    // Cleared before zooming, so later moves no longer resize the band.
    pressed_.reset();
    zoomToPixels(from, event->position().toPoint());
}

// On leaving, the title goes back to the plain caption.
void TPlotCanvas::leaveEvent(QEvent*) { emit readout(QString::fromStdString(graph_.Caption)); }

}  // namespace vantu
