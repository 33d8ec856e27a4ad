// The water table as drawings show it: a horizontal line at its depth, an inverted
// triangle standing on the line with its point, and two shorter dashes under the line.
#pragma once

#include <QColor>
#include <QPainter>

namespace vantu {

// The colour of the water table's line and symbol.
inline const QColor kWaterTableColour{0, 90, 200};

// Draws the symbol with its point at `tip` (on the water line): the triangle `size` pixels
// wide above it, the two dashes below. The line itself is the caller's.
void drawWaterTableSymbol(QPainter& painter, QPointF tip, double size);

// The line from x = left to x = right at row y, and the symbol with its point on the line
// at x = symbolX.
void drawWaterTable(QPainter& painter, double left, double right, double y, double symbolX, double size);

}  // namespace vantu
