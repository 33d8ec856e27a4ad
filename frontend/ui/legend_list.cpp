#include "ui/legend_list.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "graphs/curve_styles.h"
#include "graphs/graph_fonts.h"

namespace vantu {

TLegendList::TLegendList(TGraphPlot& graph, QWidget* parent) : QWidget(parent), graph_(graph) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setCursor(Qt::SizeAllCursor);
    rebuild();
}

QString TLegendList::entryText(int curve) const {
    QString s = QString::fromStdString(graph_.curveDisplayName(curve));
    if (graph_.line(curve).active) s += " *";
    return s;
}

void TLegendList::rebuild() {
    curves_.clear();
    palette_.clear();
    for (const ListedCurve& c : listedCurves(graph_)) {
        curves_.push_back(c.curve);
        palette_.push_back(c.palette);
    }
    const double dpi = logicalDpiY();
    setFont(legendFont(graph_.LegendFont, graph_.SizeFont, dpi));
    lineHeight_ = static_cast<int>(std::lround(1.5 * font().pixelSize()));
    int widest = 0;
    for (int curve : curves_) {
        QString s = QString::fromStdString(graph_.curveDisplayName(curve)) + " *";
        widest = std::max(widest, fontMetrics().horizontalAdvance(s));
    }
    const int quarterInch = static_cast<int>(logicalDpiX() / 4);
    const int frame = 1;
    resize(widest + quarterInch + 2 * frame, entryCount() * lineHeight_ + 3);
    update();
}

int TLegendList::curveAt(QPoint point) const {
    if (lineHeight_ <= 0 || point.y() < 1) return -1;
    const int entry = (point.y() - 1) / lineHeight_;
    return entry >= 0 && entry < entryCount() ? curves_[static_cast<size_t>(entry)] : -1;
}

void TLegendList::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const int indent = static_cast<int>(logicalDpiX() / 8);
    for (int e = 0; e < entryCount(); ++e) {
        const int curve = curves_[static_cast<size_t>(e)];
        if (curve >= graph_.curveCount()) continue;  // the graph changed under the list
        p.setPen(QColor::fromRgb(paletteColour(palette_[static_cast<size_t>(e)])));
        p.drawText(QRect(indent, 1 + e * lineHeight_, width() - indent, lineHeight_), Qt::AlignLeft | Qt::AlignVCenter,
                   entryText(curve));
    }
}

void TLegendList::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = true;
    grab_ = event->position().toPoint();
    pressedAt_ = pos();
}

void TLegendList::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || !parentWidget()) return;
    QPoint to = mapToParent(event->position().toPoint() - grab_);
    const QRect room = parentWidget()->rect();
    to.setX(std::clamp(to.x(), 0, std::max(0, room.width() - width())));
    to.setY(std::clamp(to.y(), 0, std::max(0, room.height() - height())));
    move(to);
}

void TLegendList::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !dragging_) return;
    dragging_ = false;
    if (pos() != pressedAt_) emit moved();
}

void TLegendList::mouseDoubleClickEvent(QMouseEvent* event) {
    const int curve = curveAt(event->position().toPoint());
    if (curve < 0 || curve >= graph_.curveCount()) return;
    graph_.line(curve).active = !graph_.line(curve).active;
    update();
    emit curveToggled(curve);
}

}  // namespace vantu
