#include "graphs/layer_patterns.h"

#include <QPainterPath>
#include <QVector>
#include <cmath>

namespace vantu {
namespace {

// Pattern cell in screen pixels (at 96 pixels per inch).
constexpr double kCell = 8;

struct Grid {
    QRect band;
    double step;
    // Calls f(x, y, row) for the top-left of every cell that touches the band.
    template <typename F>
    void forEachCell(F f) const {
        int row = 0;
        for (double y = band.top() - step; y <= band.bottom() + step; y += step, ++row)
            for (double x = band.left() - step; x <= band.right() + step; x += step) f(x, y, row);
    }
};

void hatch(QPainter& p, const QRect& band, double step, double dx, double dy) {
    // Parallel lines in direction (dx, dy), spaced `step` apart across the band.
    QVector<QLineF> lines;
    const double span = band.width() + band.height() + 2 * step;
    if (dy == 0) {
        for (double y = band.top(); y <= band.bottom(); y += step) lines.append({double(band.left()), y, double(band.right()), y});
    } else if (dx == 0) {
        for (double x = band.left(); x <= band.right(); x += step) lines.append({x, double(band.top()), x, double(band.bottom())});
    } else {
        // Lines x = x0 + (y - top) * dx/dy for x0 across a widened range.
        for (double x0 = band.left() - span; x0 <= band.right() + span; x0 += step * std::sqrt(2.0)) {
            const double h = band.height() + 1;
            lines.append({x0, double(band.top()), x0 + h * dx / dy, band.top() + h});
        }
    }
    p.drawLines(lines);
}

void dots(QPainter& p, const Grid& g, double size, bool stagger) {
    QVector<QRectF> rects;
    g.forEachCell([&](double x, double y, int row) {
        const double shift = stagger && row % 2 ? g.step / 2 : 0;
        rects.append({x + g.step / 4 + shift, y + g.step / 4, size, size});
    });
    p.setBrush(p.pen().color());
    const QPen pen = p.pen();
    p.setPen(Qt::NoPen);
    p.drawRects(rects);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
}

}  // namespace

void fillLayerPattern(QPainter& painter, const QRect& band, long double code, double scale) {
    const double step = kCell * scale;
    const Grid grid{band, step};
    const double unit = std::max(1.0, scale);  // one screen pixel on the device
    painter.save();
    painter.setClipRect(band, Qt::IntersectClip);
    painter.setBrush(Qt::NoBrush);
    const double c = static_cast<double>(code);
    if (c == 1) {  // clay: staggered dashes
        QVector<QLineF> lines;
        grid.forEachCell([&](double x, double y, int row) {
            const double x0 = x + (row % 2 ? step / 2 : 0);
            lines.append({x0, y + step / 2, x0 + step * 0.5, y + step / 2});
        });
        painter.drawLines(lines);
    } else if (c == 2) {
        hatch(painter, band, step, 1, 1);
    } else if (c == 3) {
        hatch(painter, band, step, 1, 0);
        hatch(painter, band, step, 0, 1);
    } else if (c == 4) {
        hatch(painter, band, step, 1, 1);
        hatch(painter, band, step, -1, 1);
    } else if (c == 5) {
        hatch(painter, band, step, 1, 0);
    } else if (c == 6) {
        hatch(painter, band, step, 0, 1);
    } else if (c == 7) {  // sand: stippled dots
        dots(painter, grid, unit, true);
    } else if (c == 8) {  // gravel: rings
        grid.forEachCell([&](double x, double y, int row) {
            const double shift = row % 2 ? step / 2 : 0;
            painter.drawEllipse(QRectF(x + shift + step * 0.2, y + step * 0.2, step * 0.5, step * 0.5));
        });
    } else if (c == 9) {  // rock: brick courses
        QVector<QLineF> lines;
        grid.forEachCell([&](double x, double y, int row) {
            lines.append({x, y, x + step, y});
            const double joint = x + (row % 2 ? step / 2 : 0);
            lines.append({joint, y, joint, y + step});
        });
        painter.drawLines(lines);
    } else if (c == 10) {  // silt: dash and dot
        QVector<QLineF> lines;
        grid.forEachCell([&](double x, double y, int) { lines.append({x, y + step / 2, x + step * 0.4, y + step / 2}); });
        painter.drawLines(lines);
        dots(painter, Grid{band.translated(int(step * 0.35), 0), step}, unit, false);
    } else if (c == 11) {
        dots(painter, Grid{band, step / 2}, unit, false);
    } else if (c == 12) {  // chevrons
        QVector<QLineF> lines;
        grid.forEachCell([&](double x, double y, int) {
            lines.append({x, y + step * 0.75, x + step / 2, y + step * 0.25});
            lines.append({x + step / 2, y + step * 0.25, x + step, y + step * 0.75});
        });
        painter.drawLines(lines);
    }
    painter.restore();
}

}  // namespace vantu
