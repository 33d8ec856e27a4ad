#include "graphs/layer_patterns.h"

#include <QVector>
#include <algorithm>
#include <cmath>

#include "graphs/clip_geometry.h"

namespace vantu {
namespace {

// Pattern cell in screen pixels (at 96 pixels per inch).
constexpr double kCell = 8;

// A pattern's strokes, dots and rings before they are cut to the band.
struct Pattern {
    QVector<QLineF> lines;
    QVector<QRectF> dots;   // filled squares
    QVector<QRectF> rings;  // circles in these squares
};

// Calls f(x, y, row) for the top-left corner of every cell of size `step` that touches
// the band, rows counted from the band's top.
template <typename F>
void forEachCell(const QRectF& band, double step, F f) {
    int row = 0;
    for (double y = band.top() - step; y <= band.bottom() + step; y += step, ++row)
        for (double x = band.left() - step; x <= band.right() + step; x += step) f(x, y, row);
}

// Parallel lines across the band, `step` apart: horizontal (dx 1, dy 0), vertical
// (0, 1), falling to the right (1, 1) or rising to the right (-1, 1).
void hatch(Pattern& out, const QRectF& band, double step, int dx, int dy) {
    if (dy == 0) {
        for (double y = band.top(); y <= band.bottom(); y += step) out.lines.append({band.left(), y, band.right(), y});
    } else if (dx == 0) {
        for (double x = band.left(); x <= band.right(); x += step) out.lines.append({x, band.top(), x, band.bottom()});
    } else {
        const double h = band.height();
        for (double x0 = band.left() - h - step; x0 <= band.right() + h + step; x0 += step * std::sqrt(2.0))
            out.lines.append({x0, band.top(), x0 + dx * h, band.bottom()});
    }
}

Pattern patternOf(int code, const QRectF& band, double step, double dot) {
    Pattern out;
    switch (code) {
        case 1:  // clay: staggered dashes
            forEachCell(band, step, [&](double x, double y, int row) {
                const double x0 = x + (row % 2 ? step / 2 : 0);
                out.lines.append({x0, y + step / 2, x0 + step / 2, y + step / 2});
            });
            break;
        case 2: hatch(out, band, step, 1, 1); break;
        case 3:
            hatch(out, band, step, 1, 0);
            hatch(out, band, step, 0, 1);
            break;
        case 4:
            hatch(out, band, step, 1, 1);
            hatch(out, band, step, -1, 1);
            break;
        case 5: hatch(out, band, step, 1, 0); break;
        case 6: hatch(out, band, step, 0, 1); break;
        case 7:  // sand: stippled dots
            forEachCell(band, step, [&](double x, double y, int row) {
                out.dots.append({x + step / 4 + (row % 2 ? step / 2 : 0), y + step / 4, dot, dot});
            });
            break;
        case 8:  // gravel: rings
            forEachCell(band, step, [&](double x, double y, int row) {
                out.rings.append({x + (row % 2 ? step / 2 : 0) + step * 0.2, y + step * 0.2, step * 0.5, step * 0.5});
            });
            break;
        case 9:  // rock: brick courses
            forEachCell(band, step, [&](double x, double y, int row) {
                out.lines.append({x, y, x + step, y});
                const double joint = x + (row % 2 ? step / 2 : 0);
                out.lines.append({joint, y, joint, y + step});
            });
            break;
        case 10:  // silt: a dash and a dot
            forEachCell(band, step, [&](double x, double y, int) {
                out.lines.append({x, y + step / 2, x + step * 0.4, y + step / 2});
                out.dots.append({x + step * 0.7, y + step / 2, dot, dot});
            });
            break;
        case 11:  // dense dots
            forEachCell(band, step / 2, [&](double x, double y, int) { out.dots.append({x + step / 8, y + step / 8, dot, dot}); });
            break;
        case 12:  // chevrons
            forEachCell(band, step, [&](double x, double y, int) {
                out.lines.append({x, y + step * 0.75, x + step / 2, y + step * 0.25});
                out.lines.append({x + step / 2, y + step * 0.25, x + step, y + step * 0.75});
            });
            break;
        default: break;
    }
    return out;
}

}  // namespace

void fillLayerPattern(QPainter& painter, const QRect& band, long double code, double scale) {
    const double c = static_cast<double>(code);
    if (c != std::floor(c) || c < 1 || c > 12) return;
    const QRectF area(band.left(), band.top(), band.width(), band.height());
    const double step = kCell * scale;
    const Pattern pattern = patternOf(static_cast<int>(c), area, step, std::max(1.0, std::round(scale)));

    QVector<QLineF> lines;
    lines.reserve(pattern.lines.size());
    for (QLineF line : pattern.lines)
        if (clipLine(area, line)) lines.append(line);
    QVector<QRectF> dots;
    for (const QRectF& d : pattern.dots)
        if (area.contains(d)) dots.append(d);

    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.drawLines(lines);
    for (const QRectF& r : pattern.rings)
        if (area.contains(r)) painter.drawEllipse(r);
    if (dots.isEmpty()) {
    } else if (dots.front().width() <= 1) {
        // Single pixels: far quicker as points than as rectangles.
        QVector<QPointF> points;
        points.reserve(dots.size());
        for (const QRectF& d : dots) points.append(QPointF(std::floor(d.left()), std::floor(d.top())));
        QPen pen(painter.pen().color(), 1);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.drawPoints(points);
    } else {
        painter.setBrush(painter.pen().color());
        painter.setPen(Qt::NoPen);
        painter.drawRects(dots);
    }
    painter.restore();
}

}  // namespace vantu
