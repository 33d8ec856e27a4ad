// Clipping lines to a rectangle before they are drawn, so that every paint device shows
// the same picture (SVG output ignores the painter's clip region) and far-away points
// never reach the device.
#pragma once

#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <vector>

namespace vantu {

// Cuts `line` to the part inside `r` (edges included); false when no part is inside.
bool clipLine(const QRectF& r, QLineF& line);

// The polyline through `points` cut to `r`: a new subpath starts wherever it comes back in.
QPainterPath clippedPolyline(const std::vector<QPointF>& points, const QRectF& r);

}  // namespace vantu
