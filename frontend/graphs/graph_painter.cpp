#include "graphs/graph_painter.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "components/general_format.h"
#include "graphs/axis_ticks.h"
#include "graphs/clip_geometry.h"
#include "graphs/curve_styles.h"
#include "graphs/graph_fonts.h"
#include "graphs/layer_patterns.h"
#include "graphs/water_table_symbol.h"

namespace vantu {
namespace {

constexpr int kLabelDigits = 4;
const QColor kGridColour(0xA0, 0xA0, 0xA0);

QColor colourOf(int paletteIndex) { return QColor::fromRgb(paletteColour(paletteIndex)); }

QString text(const std::string& s) { return QString::fromStdString(s); }

// The width of thin lines (frame, grid, ticks) and the base of the curve pen.
int thinPen(double ppx) { return static_cast<int>(std::lround(ppx / 300)) + 1; }

bool hasLayerStrip(const TGraphPlot& graph) { return graph.ShowLayers && graph.markCount() > 0; }

// A pen whose width is in device pixels, whatever the painter's transformation.
QPen cosmeticPen(const QColor& colour, int width, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(colour, width, style, Qt::RoundCap, Qt::RoundJoin);
    pen.setCosmetic(true);
    return pen;
}

// Text centred on a horizontal band [top, top + h) at x.
void drawCentred(QPainter& p, int x, int top, int h, const QString& s) {
    const int w = p.fontMetrics().horizontalAdvance(s);
    p.drawText(QRect(x - w / 2 - 1, top, w + 2, h), Qt::AlignCenter, s);
}

// Text turned to read upward, centred on row y, its lower edge (toward the plot) at x.
void drawUpward(QPainter& p, int x, int y, int h, const QString& s) {
    const int w = p.fontMetrics().horizontalAdvance(s);
    p.save();
    p.translate(x, y);
    p.rotate(-90);
    p.drawText(QRect(-w / 2 - 1, -h, w + 2, h), Qt::AlignCenter, s);
    p.restore();
}

void drawFrame(QPainter& p, const PixelRect& r) {
    p.drawLine(r.left, r.top, r.right, r.top);
    p.drawLine(r.right, r.top, r.right, r.bottom);
    p.drawLine(r.right, r.bottom, r.left, r.bottom);
    p.drawLine(r.left, r.bottom, r.left, r.top);
}

// Whether the segment a-b enters the rectangle.
bool crosses(const QRect& r, QPoint a, QPoint b) {
    if (r.contains(a) || r.contains(b)) return true;
    const QLineF segment(a, b);
    const QPointF corners[] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
    for (int i = 0; i < 4; ++i)
        if (segment.intersects(QLineF(corners[i], corners[(i + 1) % 4])) == QLineF::BoundedIntersection) return true;
    return false;
}

QRect toQRect(const PixelRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)); }

// Step 2: the bold captions and the title, stacked from the canvas edge: title, then the
// x caption; the y caption turned at the left edge.
void paintCaptions(QPainter& p, QSize size, const TGraphPlot& graph, const GraphPaintOptions& o, const GraphGeometry& g) {
    const int h = g.textHeight;
    const int edge = h / 8;
    p.setFont(graphFont(graph.SizeFont, o.ppy, true));
    p.setPen(Qt::black);
    const bool hasTitle = !graph.Title.empty();
    // The room a title takes at its edge, as the layout gave it.
    PlotLayoutInput noTitle{size.width(), size.height(), o.ppx, o.ppy, h, graph.XOnTop, false, true,
                            hasLayerStrip(graph), o.target};
    const PlotLayout bare = layoutPlot(noTitle);
    const int titleRoom = graph.TitleOnTop ? g.layout.plot.top - bare.plot.top : bare.plot.bottom - g.layout.plot.bottom;
    const int centreX = size.width() / 2;
    if (hasTitle) {
        const int top = graph.TitleOnTop ? edge : size.height() - edge - h;
        drawCentred(p, centreX, top, h, text(graph.Title));
    }
    const std::string xCaption = graph.xAxisCaption();
    if (!xCaption.empty()) {
        int top = graph.XOnTop ? edge : size.height() - edge - h;
        if (hasTitle && graph.TitleOnTop == graph.XOnTop) top += graph.XOnTop ? titleRoom : -titleRoom;
        drawCentred(p, centreX, top, h, text(xCaption));
    }
    const std::string yCaption = graph.yAxisCaption();
    if (!yCaption.empty()) {
        const PixelRect& r = g.layout.plot;
        drawUpward(p, edge + h, (r.top + r.bottom) / 2, h, text(yCaption));
    }
}

// Step 3: ticks, labels and the dotted grid.
void paintTicks(QPainter& p, const TGraphPlot& graph, const GraphPaintOptions& o, const GraphGeometry& g) {
    const PixelRect& r = g.layout.plot;
    const PlotMapping& m = g.mapping;
    const int h = g.textHeight;
    const int tick = static_cast<int>(o.ppy / 16);
    const int tickX = static_cast<int>(o.ppx / 16);
    const QPen solid(Qt::black, thinPen(o.ppx));
    QPen dotted(kGridColour, thinPen(o.ppx), Qt::DotLine);
    p.setFont(graphFont(graph.SizeFont, o.ppy));

    for (const AxisTick& t : axisTicks(o.range.xmin, o.range.xmax, tickSlots(r.width(), h))) {
        const int x = m.toPixelX(t.value);
        const int axisY = graph.XOnTop ? r.top : r.bottom;
        const int inward = graph.XOnTop ? tick : -tick;
        if (t.major) {
            p.setPen(dotted);
            p.drawLine(x, r.top, x, r.bottom);
            p.setPen(solid);
            const int top = graph.XOnTop ? r.top - static_cast<int>(o.ppy / 32) - h : r.bottom + static_cast<int>(o.ppy / 16);
            drawCentred(p, x, top, h, text(formatGeneral(t.value, kLabelDigits)));
        }
        p.setPen(solid);
        p.drawLine(x, axisY, x, axisY + inward);
    }
    if (graph.YCategories) return;
    for (const AxisTick& t : axisTicks(o.range.ymin, o.range.ymax, tickSlots(r.height(), h))) {
        const int y = m.toPixelY(t.value);
        if (t.major) {
            p.setPen(dotted);
            p.drawLine(r.left, y, r.right, y);
            p.setPen(solid);
            drawUpward(p, r.left - static_cast<int>(o.ppx / 32), y, h, text(formatGeneral(t.value, kLabelDigits)));
        }
        p.setPen(solid);
        p.drawLine(r.left, y, r.left + tickX, y);
    }
}

QPolygonF markerPolygon(int shape, double x, double y, double rx, double ry) {
    const std::vector<MarkerVertex> v = markerOutline(shape, x, y, rx, ry);
    QPolygonF poly;
    poly.reserve(static_cast<int>(v.size()));
    for (const MarkerVertex& m : v) poly.append(QPointF(m.x, m.y));
    return poly;
}

// A marker as a small image, for stamping on raster devices: filling thousands of tiny
// polygons one by one costs far more than copying their pixels. The stamp is the very
// polygon the vector devices get, shifted by whole pixels.
struct MarkerStamp {
    QImage image;
    QPoint offset;  // from the marker's point to the stamp's top-left
};

MarkerStamp markerStamp(int shape, double rx, double ry, const QPen& outline) {
    const int margin = outline.width() + 1;
    const int cx = static_cast<int>(std::ceil(rx)) + margin, cy = static_cast<int>(std::ceil(ry)) + margin;
    MarkerStamp s{QImage(2 * cx + 1, 2 * cy + 1, QImage::Format_ARGB32_Premultiplied), QPoint(-cx, -cy)};
    s.image.fill(Qt::transparent);
    QPainter p(&s.image);
    p.setPen(outline);
    p.setBrush(outline.color());
    p.drawPolygon(markerPolygon(shape, cx, cy, rx, ry));
    return s;
}

// The fill of bars: the curve's colour lightened, so that a label across a bar reads.
QColor barFill(const QColor& colour) {
    constexpr double kTint = 0.55;  // share of white
    return QColor::fromRgbF(static_cast<float>(colour.redF() + (1 - colour.redF()) * kTint),
                            static_cast<float>(colour.greenF() + (1 - colour.greenF()) * kTint),
                            static_cast<float>(colour.blueF() + (1 - colour.blueF()) * kTint));
}

// A curve drawn as bars: each pair of points the opposite corners of a bar, filled and
// framed in the curve's colour, its label beside it.
void paintBars(QPainter& p, const TLine& curve, const QColor& colour, int width, const GraphPaintOptions& o,
               const GraphGeometry& g, int textHeight, const TGraphPlot& graph) {
    const PlotMapping& m = g.mapping;
    const PixelRect& r = g.layout.plot;
    const int gap = static_cast<int>(o.ppx / 16);
    for (size_t k = 0; 2 * k + 1 < curve.points.size(); ++k) {
        const TFloatPoint& a = curve.points[2 * k];
        const TFloatPoint& b = curve.points[2 * k + 1];
        if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) continue;
        const PixelPoint pa = m.toPixel(a.x, a.y), pb = m.toPixel(b.x, b.y);
        if (a.x != b.x && a.y != b.y) {
            const QRect bar(QPoint(std::min(pa.x, pb.x), std::min(pa.y, pb.y)), QPoint(std::max(pa.x, pb.x), std::max(pa.y, pb.y)));
            p.setPen(cosmeticPen(colour, width));
            p.setBrush(barFill(colour));
            p.drawRect(bar);
        }
        if (k >= curve.barLabels.size() || curve.barLabels[k].empty()) continue;
        const QString label = text(curve.barLabels[k]);
        p.setFont(graphFont(graph.SizeFont, o.ppy));
        const int w = p.fontMetrics().horizontalAdvance(label) + 2;
        const int mid = (pa.y + pb.y) / 2;
        const bool rightward = pb.x >= pa.x;
        // Away from the bar when the plot has room there, else across it.
        const bool away = rightward ? pa.x - gap - w >= r.left : pa.x + gap + w <= r.right;
        const int left = (rightward == away) ? pa.x - gap - w : pa.x + gap;
        p.setPen(Qt::black);
        p.drawText(QRect(left, mid - textHeight / 2, w, textHeight), Qt::AlignCenter, label);
    }
    p.setBrush(Qt::NoBrush);
}

// Step 4: the curves, cut to the plot. Each curve is one path (one SVG element per
// curve); markers whose point is outside the plot are left out.
void paintCurves(QPainter& p, const TGraphPlot& graph, const GraphPaintOptions& o, const GraphGeometry& g) {
    if (graph.pointCount() < 2) return;
    const PlotMapping& m = g.mapping;
    const PixelRect& r = g.layout.plot;
    const QRectF plot(r.left, r.top, r.width(), r.height());
    const double rx = o.ppx / 32, ry = o.ppy / 32;
    const int width = thinPen(o.ppx) * std::max(1, graph.WidthLine);
    const bool raster = p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster;
    std::vector<QPointF> points;
    std::vector<QPoint> markers;
    p.save();
    p.setClipRect(toQRect(r));
    for (const ListedCurve& c : listedCurves(graph)) {
        const TLine& curve = graph.line(c.curve);
        if (!curve.active) continue;
        const QColor colour = colourOf(c.palette);
        if (curve.bars) {
            paintBars(p, curve, colour, width, o, g, g.textHeight, graph);
            continue;
        }
        points.clear();
        markers.clear();
        // A point without a value (a field the engine could not write) breaks the line.
        QPainterPath path;
        for (int i = 0; i <= curve.pointCount(); ++i) {
            const bool end = i == curve.pointCount();
            const TFloatPoint* pt = end ? nullptr : &curve.points[static_cast<size_t>(i)];
            if (end || !std::isfinite(pt->x) || !std::isfinite(pt->y)) {
                if (points.size() >= 2) path.addPath(clippedPolyline(points, plot));
                points.clear();
                continue;
            }
            const PixelPoint px = m.toPixel(pt->x, pt->y);
            points.emplace_back(px.x, px.y);
            if (hasMarker(i, graph.Markers) && plot.contains(points.back())) markers.emplace_back(px.x, px.y);
        }
        p.setPen(cosmeticPen(colour, width));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        if (markers.empty()) continue;
        const int shape = markerShape(c.curve);
        const QPen outline = cosmeticPen(colour, thinPen(o.ppx));
        if (raster) {
            const MarkerStamp stamp = markerStamp(shape, rx, ry, outline);
            for (const QPoint& at : markers) p.drawImage(at + stamp.offset, stamp.image);
        } else {
            p.setPen(outline);
            p.setBrush(colour);
            for (const QPoint& at : markers) p.drawPolygon(markerPolygon(shape, at.x(), at.y(), rx, ry));
        }
    }
    p.restore();
}

struct LegendEntry {
    int curve, palette;
    QString name;
};

std::vector<LegendEntry> legendEntries(const TGraphPlot& graph) {
    std::vector<LegendEntry> out;
    for (const ListedCurve& c : listedCurves(graph))
        if (graph.line(c.curve).active) out.push_back({c.curve, c.palette, text(graph.curveDisplayName(c.curve))});
    return out;
}

// Step 5: the legend box.
void paintLegendBox(QPainter& p, const TGraphPlot& graph, const GraphPaintOptions& o, const GraphGeometry& g) {
    const std::vector<LegendEntry> entries = legendEntries(graph);
    if (entries.empty()) return;
    const LegendMetrics lm = legendMetrics(graph, o.ppx, o.ppy);
    const PixelRect& r = g.layout.plot;
    QPoint at;
    if (o.legendAt) {
        at = QPoint(r.left + static_cast<int>(std::lround(o.legendAt->x() * r.width())),
                    r.top + static_cast<int>(std::lround(o.legendAt->y() * r.height())));
    } else {
        at = quietestCorner(graph, g.mapping, lm.box, legendInset(o.ppx));
    }
    const QRect box(at, lm.box);
    p.setPen(QPen(Qt::black, thinPen(o.ppx)));
    p.setBrush(Qt::white);
    p.drawRect(box);
    p.setFont(lm.font);
    const double rx = o.ppx / 32, ry = o.ppy / 32;
    const int pad = static_cast<int>(o.ppx / 16);
    const int sample = static_cast<int>(o.ppx / 4);
    int y = box.top() + pad / 2;
    for (const LegendEntry& e : entries) {
        const QColor colour = colourOf(e.palette);
        const int mid = y + lm.lineHeight / 2;
        const bool bars = graph.line(e.curve).bars;
        p.setPen(QPen(colour, thinPen(o.ppx) * std::max(1, graph.WidthLine)));
        if (bars) {
            p.setBrush(barFill(colour));
            p.drawRect(QRect(box.left() + pad, mid - lm.lineHeight / 4, sample, lm.lineHeight / 2));
        } else {
            p.drawLine(box.left() + pad, mid, box.left() + pad + sample, mid);
        }
        if (graph.Markers > 0 && !bars) {
            p.setPen(cosmeticPen(colour, thinPen(o.ppx)));
            p.setBrush(colour);
            p.drawPolygon(markerPolygon(markerShape(e.curve), box.left() + pad + sample / 2.0, mid, rx, ry));
        }
        p.setPen(colour);
        p.drawText(QRect(box.left() + 2 * pad + sample, y, box.width(), lm.lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   e.name);
        y += lm.lineHeight;
    }
    p.setBrush(Qt::NoBrush);
}

// Step 6: the soil-layer strip: each band cut to the strip, framed, filled, and named
// when its name fits.
void paintLayerStrip(QPainter& p, const TGraphPlot& graph, const GraphPaintOptions& o, const GraphGeometry& g) {
    if (!g.layout.hasStrip || graph.markCount() == 0) return;
    const QRect strip = toQRect(g.layout.strip);
    const double scale = o.ppx / 96;
    const QPen ink(Qt::black, thinPen(o.ppx));
    p.save();
    p.setClipRect(strip.adjusted(0, 0, 1, 1));
    p.setFont(graphFont(10, o.ppy));
    const QFontMetrics fm = p.fontMetrics();
    int top = strip.top();
    for (int i = 0; i < graph.markCount(); ++i) {
        const TLine& mark = graph.mark(i);
        if (mark.points.empty()) continue;
        const int bottom = g.mapping.toPixelY(mark.points.front().y);
        const QRect band = QRect(QPoint(strip.left(), std::min(top, bottom)), QPoint(strip.right(), std::max(top, bottom)))
                               .intersected(strip);
        top = bottom;
        if (band.isEmpty()) continue;
        p.setPen(ink);
        fillLayerPattern(p, band, mark.points.front().x, scale);
        drawFrame(p, {band.left(), band.top(), band.right(), band.bottom()});
        // The name across the band, or turned upward in a strip too narrow for it, or
        // left out where the band is too short either way.
        const QString name = text(graph.displayName(mark)).trimmed();
        const int w = fm.horizontalAdvance(name) + 2, h = fm.height();
        const bool across = w <= band.width() && h <= band.height();
        if (!across && !(h <= band.width() && w <= band.height())) continue;
        p.save();
        p.translate(band.center().x() + 0.5, band.center().y() + 0.5);
        if (!across) p.rotate(-90);
        const QRect label(-w / 2, -h / 2, w, h);
        p.fillRect(label, Qt::white);
        p.setPen(Qt::black);
        p.drawText(label, Qt::AlignCenter, name);
        p.restore();
    }
    // The water table across the strip, its symbol near the strip's right edge.
    if (graph.WaterTableDepth) {
        const int y = g.mapping.toPixelY(*graph.WaterTableDepth);
        if (y >= strip.top() && y <= strip.bottom()) {
            const double size = std::min(12 * scale, strip.width() / 3.0);
            drawWaterTable(p, strip.left(), strip.right(), y, strip.right() - size, size);
        }
    }
    p.restore();
}

}  // namespace

PlotRange fullRange(const AxisBounds& b) { return {b.xmin, b.xmax, b.ymin, b.ymax}; }

GraphPaintOptions defaultPaintOptions(const TGraphPlot& graph, PlotTarget target, double dpi) {
    GraphPaintOptions o;
    o.target = target;
    o.ppx = o.ppy = dpi;
    o.range = fullRange(computeAxisBounds(graph.lines(LineList::Curves)));
    o.legendBox = target != PlotTarget::Screen;
    return o;
}

GraphGeometry graphGeometry(QSize size, const TGraphPlot& graph, const GraphPaintOptions& o) {
    GraphGeometry g;
    g.textHeight = static_cast<int>(graphTextHeight(graph.SizeFont, o.ppy));
    g.tooSmall = size.width() < o.ppx || size.height() < o.ppy;
    const PlotLayoutInput in{size.width(), size.height(), o.ppx,           o.ppy,          g.textHeight,
                             graph.XOnTop, !graph.Title.empty(), graph.TitleOnTop, hasLayerStrip(graph), o.target};
    g.layout = layoutPlot(in);
    g.mapping = PlotMapping(g.layout.plot, o.range, graph.XOnTop);
    return g;
}

void paintGraph(QPainter& p, QSize size, const TGraphPlot& graph, const GraphPaintOptions& o) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    const GraphGeometry g = graphGeometry(size, graph, o);
    if (!g.tooSmall) {
        paintCaptions(p, size, graph, o, g);
        paintTicks(p, graph, o, g);
        paintCurves(p, graph, o, g);
        if (o.legendBox) paintLegendBox(p, graph, o, g);
        paintLayerStrip(p, graph, o, g);
        p.setPen(QPen(Qt::black, thinPen(o.ppx)));
        drawFrame(p, g.layout.plot);
    }
    p.restore();
}

LegendMetrics legendMetrics(const TGraphPlot& graph, double ppx, double ppy) {
    LegendMetrics lm;
    lm.font = legendFont(graph.LegendFont, graph.SizeFont, ppy);
    lm.lineHeight = static_cast<int>(std::lround(1.5 * lm.font.pixelSize()));
    const QFontMetrics fm(lm.font);
    int widest = 0, rows = 0;
    for (const LegendEntry& e : legendEntries(graph)) {
        widest = std::max(widest, fm.horizontalAdvance(e.name));
        ++rows;
    }
    const int pad = static_cast<int>(ppx / 16);
    const int sample = static_cast<int>(ppx / 4);
    lm.box = QSize(3 * pad + sample + widest, rows * lm.lineHeight + pad);
    return lm;
}

QPoint quietestCorner(const TGraphPlot& graph, const PlotMapping& m, QSize box, int inset) {
    const PixelRect& r = m.plot();
    const int left = r.left + inset, right = r.right - inset - box.width();
    const int top = r.top + inset, bottom = r.bottom - inset - box.height();
    // Preferred first on a tie.
    const QPoint corners[] = {{right, bottom}, {left, bottom}, {right, top}, {left, top}};
    long counts[4] = {0, 0, 0, 0};
    for (const ListedCurve& lc : listedCurves(graph)) {
        const TLine& curve = graph.line(lc.curve);
        if (!curve.active) continue;
        QPoint previous;
        for (size_t i = 0; i < curve.points.size(); ++i) {
            const PixelPoint px = m.toPixel(curve.points[i].x, curve.points[i].y);
            const QPoint point(px.x, px.y);
            for (int c = 0; c < 4; ++c)
                if (i == 0 ? QRect(corners[c], box).contains(point) : crosses(QRect(corners[c], box), previous, point))
                    ++counts[c];
            previous = point;
        }
    }
    return corners[std::min_element(std::begin(counts), std::end(counts)) - std::begin(counts)];
}

}  // namespace vantu
