/*
 * Paints the water table: a coloured line across the drawing and, at one point on it, a
 * white-filled triangle standing on its point above two shrinking dashes.
 */
#include "graphs/water_table_symbol.h"

#include <QPolygonF>
#include <algorithm>

namespace vantu {

void drawWaterTableSymbol(QPainter& p, QPointF tip, double size) {
    const double half = size / 2, height = size * 0.8;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The outline pen scales with the symbol and is never thinner than one pixel.
    QPen pen(kWaterTableColour, std::max(1.0, size / 12));
    p.setPen(pen);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({tip, QPointF(tip.x() - half, tip.y() - height), QPointF(tip.x() + half, tip.y() - height)}));
    p.drawLine(QPointF(tip.x() - half * 0.6, tip.y() + size * 0.25), QPointF(tip.x() + half * 0.6, tip.y() + size * 0.25));
    p.drawLine(QPointF(tip.x() - half * 0.3, tip.y() + size * 0.5), QPointF(tip.x() + half * 0.3, tip.y() + size * 0.5));
    p.restore();
}

void drawWaterTable(QPainter& p, double left, double right, double y, double symbolX, double size) {
    p.save();
    QPen pen(kWaterTableColour, std::max(1.0, size / 8));
    p.setPen(pen);
    p.drawLine(QPointF(left, y), QPointF(right, y));
    p.restore();
    // The symbol is painted after the line, so at the tip it covers the line.
    drawWaterTableSymbol(p, QPointF(symbolX, y), size);
}

}  // namespace vantu
