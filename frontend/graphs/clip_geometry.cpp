#include "graphs/clip_geometry.h"

namespace vantu {

bool clipLine(const QRectF& r, QLineF& line) {
    // Liang-Barsky: the segment p1 + t (p2 - p1), t in 0..1, against the four edges.
    const double x0 = line.x1(), y0 = line.y1();
    const double dx = line.dx(), dy = line.dy();
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - r.left(), r.right() - x0, y0 - r.top(), r.bottom() - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;  // parallel and outside
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return false;
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return false;
            if (t < t1) t1 = t;
        }
    }
    line = QLineF(x0 + t0 * dx, y0 + t0 * dy, x0 + t1 * dx, y0 + t1 * dy);
    return true;
}

QPainterPath clippedPolyline(const std::vector<QPointF>& points, const QRectF& r) {
    QPainterPath path;
    bool open = false;  // the path's current subpath ends at the previous point
    for (size_t i = 1; i < points.size(); ++i) {
        QLineF segment(points[i - 1], points[i]);
        const bool wholeStart = r.contains(points[i - 1]);
        if (!clipLine(r, segment)) {
            open = false;
            continue;
        }
        if (!open || !wholeStart) path.moveTo(segment.p1());
        path.lineTo(segment.p2());
        open = r.contains(points[i]);
    }
    return path;
}

}  // namespace vantu
