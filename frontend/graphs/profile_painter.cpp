/*
 * Paints the soil-pile profile in two ways. paintProfileView fits the profile's bounds into
 * profileViewArea through ProfileFit and moves the pile right to clear the layer labels. It then
 * paints, clipped to the area, the layer patterns, ground and boundary lines, water table, layer
 * labels and the pile with its label; the depth axis comes last, outside the clip.
 * paintProfilePage skips ProfileFit, maps depths linearly onto the page, and scales its strokes
 * from a 600 dpi base. Both functions save and restore the painter state they change.
 */
#include "graphs/profile_painter.h"

#include <QFontMetrics>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>

#include "components/general_format.h"
#include "graphs/axis_ticks.h"
#include "graphs/graph_plot.h"
#include "graphs/layer_patterns.h"
#include "graphs/water_table_symbol.h"

namespace vantu {
namespace {

constexpr int kScreenStrokes = 20;
constexpr int kPageStrokes = 10;
// s = dpi / 600 on the page, so at 300 dpi the 12-pixel pen becomes 6 pixels.
constexpr double kPrinterDpi = 600;  // the page's stroke offsets and pen are given at this resolution
constexpr int kTickDigits = 4;       // as the graphs label their axes
constexpr int kValueDigits = 10;
const QColor kPatternInk(150, 150, 150);

QString text(const std::string& s) { return QString::fromStdString(s); }

// Label rows: sand and clay one text height below the layer's top, other soils at it.
int labelTop(int soilType, int layerTop, int textHeight) {
    return soilType == 1 || soilType == 2 ? layerTop + textHeight : layerTop;
}

// The fill of the graphs' layer strip for a soil type.
long double fillCode(int soilType) {
    // Only sand and clay get a pattern. Shale, the rocks, gravel and any other type are left
    // unfilled.
    switch (soilType) {
        case 1: return kSandFill;
        case 2: return kClayFill;
        default: return kNoFill;
    }
}

// Text on a patch of the background, so that it reads over a fill pattern.
void drawLabel(QPainter& p, const QPoint& topLeft, const QString& label, const QColor& background) {
    const QFontMetrics fm = p.fontMetrics();
    // The patch is the text width plus one average character wide, which leaves about half a
    // character of padding on each side of the centred text.
    const QRect box(topLeft, QSize(fm.horizontalAdvance(label) + fm.averageCharWidth(), fm.height()));
    p.fillRect(box, background);
    p.drawText(box, Qt::AlignCenter, label);
}

std::string waterTableLabel(long double depth, int unitSystem) {
    return "Water table " + formatGeneral(depth, kValueDigits) + " " + profileLengthUnit(unitSystem);
}

// "Pile 24 in wide" and "60 ft long" (the width in the unit it is entered in).
std::array<std::string, 2> pileLabel(const ProfileInput& in) {
    // A diameter below 1e-4 counts as none, and the width is then a quarter of the perimeter: a
    // perimeter of 48 gives 12. Unit system 2 is labelled in mm, any other in inches.
    const long double width = in.outerDiameter < 1e-4L ? in.perimeter * 0.25L : in.outerDiameter;
    return {"Pile " + formatGeneral(width, kValueDigits) + (in.unitSystem == 2 ? " mm" : " in") + " wide",
            formatGeneral(in.totalLength, kValueDigits) + " " + profileLengthUnit(in.unitSystem) + " long"};
}

// The depth axis along the left edge of the area: line, ticks, labels and caption.
void paintDepthAxis(QPainter& p, const QRect& area, const ProfileFit& fit, int unitSystem, double s) {
    const QFontMetrics fm = p.fontMetrics();
    const int h = fm.height();
    const int x = area.left();
    p.drawLine(x, area.top(), x, area.bottom());
    const ProfileBounds& b = fit.bounds();
    // Tick lengths grow with s: at 192 dpi (s = 2), major ticks are 12 pixels and minor ticks 6.
    const int major = static_cast<int>(std::lround(6 * s)), minor = static_cast<int>(std::lround(3 * s));
    // Only major ticks are labelled. Each label is right-aligned to end half a character left of
    // the major tick's outer end.
    for (const AxisTick& t : axisTicks(b.ymin, b.ymax, tickSlots(area.height(), h))) {
        const int y = area.top() + fit.toPixelY(t.value);
        p.drawLine(x - (t.major ? major : minor), y, x, y);
        if (!t.major) continue;
        const QString label = text(formatGeneral(t.value, kTickDigits));
        p.drawText(QRect(0, y - h / 2, x - major - fm.averageCharWidth() / 2, h), Qt::AlignRight | Qt::AlignVCenter,
                   label);
    }
    const QString caption = text(axisCaption("Depth", "L2", unitSystem));
    p.save();
    // Rotated to read upward. The origin sits a quarter text height in from the canvas edge at the
    // area's vertical centre, so a box centred on x = 0 in the rotated frame centres the caption
    // along the area.
    p.translate(h / 4.0, area.center().y());
    p.rotate(-90);
    p.drawText(QRect(-area.height() / 2, 0, area.height(), h), Qt::AlignCenter, caption);
    p.restore();
}

}  // namespace

QRect profileViewArea(QSize size, const QFont& font) {
    const QFontMetrics fm(font);
    const int h = fm.height();
    // The margin holds the rotated caption (one text height), a label as wide as "-0000.0", and
    // half a text height of gap.
    const int left = h + fm.horizontalAdvance("-0000.0") + h / 2;
    // QRect built from corners includes both end pixels, hence the - 1 on the right and bottom.
    return QRect(QPoint(left, h / 2), QPoint(size.width() - 1 - h / 2, size.height() - 1 - h / 2));
}

void paintProfileView(QPainter& p, QSize size, const ProfileInput& input, const SoilPileProfile& profile,
                      const ProfileLook& look) {
    p.save();
    // The background is filled before the early return, so a broken fit, an empty area or no
    // layers still leave a cleared canvas.
    p.fillRect(QRect(QPoint(0, 0), size), look.background);
    const QRect area = profileViewArea(size, look.font);
    const ProfileFit fit(profile.bounds, area.width(), area.height());
    if (area.width() <= 0 || area.height() <= 0 || fit.broken() || input.layers.empty()) {
        p.restore();
        return;
    }
    // s scales strokes and offsets from 96 dpi; it is 1 on a 96 dpi canvas.
    const double s = look.dpi / 96;
    p.setFont(look.font);
    // The pen is kept at least 1 pixel wide, since an s of 0.4 would round to 0.
    const QPen ink(look.ink, std::max(1, static_cast<int>(std::lround(s))));
    const int textHeight = QFontMetrics(look.font).height();
    const int left = area.left(), right = area.right();
    // Across the pile only the scale matters: the pile moves right, as far as its own
    // label lets it, to clear the layers' labels at the left edge.
    const QFontMetrics fm(look.font);
    // labelsRight is the furthest right any layer label reaches. It uses the same text and x
    // offset as the labels drawn below.
    int labelsRight = left;
    {
        long double top = 0;
        for (const SoilLayer& layer : input.layers) {
            const QString label = text(profileLayerLabel(layer.soilType, top, layer.bottomDepth, false, input.unitSystem));
            labelsRight = std::max(labelsRight, left + static_cast<int>(2 * s) + fm.horizontalAdvance(label) + fm.averageCharWidth());
            top = layer.bottomDepth;
        }
    }
    int shift = 0;
    if (!profile.outline.empty()) {
        const ProfileQuad& q = profile.outline.front();
        const int pileLeft = left + fit.toPixelX(q[0].x), pileRight = left + fit.toPixelX(q[1].x);
        int labelWidth = 0;
        for (const std::string& line : pileLabel(input)) labelWidth = std::max(labelWidth, fm.horizontalAdvance(text(line)));
        // room is how far the pile can move before its label, one average character and 6·s of gap
        // would pass the area's right edge.
        const int room = right - pileRight - labelWidth - fm.averageCharWidth() - static_cast<int>(6 * s);
        // Example at s 1: labels end at 200 and the pile's left edge is at 150, so the pile wants
        // to move 54. With a room of 30 it moves 30; with a negative room it does not move.
        shift = std::clamp(labelsRight + static_cast<int>(4 * s) - pileLeft, 0, std::max(0, room));
    }
    // Every later coordinate goes through X and Y, so the area offset and the shift apply to all
    // of it; the axis alone uses fit directly.
    const auto X = [&](long double x) { return left + shift + fit.toPixelX(x); };
    const auto Y = [&](long double y) { return area.top() + fit.toPixelY(y); };

    p.save();
    // Clipping keeps patterns, lines and labels that fall outside the fitted bounds off the axis
    // margin.
    p.setClipRect(area);
    // The soil: each band filled with its pattern, then the ground line and boundaries.
    long double top = 0;
    for (const SoilLayer& layer : input.layers) {
        const int topY = Y(top), bottomY = Y(layer.bottomDepth);
        // Bands with no height, where a bottom is at or above the previous bottom, are not filled.
        if (bottomY > topY) {
            p.setPen(QPen(kPatternInk, 1));
            fillLayerPattern(p, QRect(QPoint(left, topY), QPoint(right, bottomY)), fillCode(layer.soilType), s);
        }
        top = layer.bottomDepth;
    }
    p.setPen(ink);
    const int ground = Y(0);
    p.drawLine(left, ground, right, ground);
    // The strokes start 120·s right of the left edge and are 20·s apart; each runs 15·s across and
    // 5·s down.
    for (int j = 1; j <= kScreenStrokes; ++j)
        p.drawLine(QPointF(left + (100 + 20 * j) * s, ground), QPointF(left + (115 + 20 * j) * s, ground + 5 * s));
    for (const SoilLayer& layer : input.layers) p.drawLine(left, Y(layer.bottomDepth), right, Y(layer.bottomDepth));

    // The water table, its symbol three quarters across.
    if (input.waterTableDepth) {
        const int y = Y(*input.waterTableDepth);
        const double symbol = 14 * s;
        // The symbol sits one and a half symbol sizes left of the area's right edge.
        const double symbolX = right - 1.5 * symbol;
        drawWaterTable(p, left, right, y, symbolX, symbol);
        p.setPen(kWaterTableColour);
        const QString label = text(waterTableLabel(*input.waterTableDepth, input.unitSystem));
        const int labelWidth = p.fontMetrics().horizontalAdvance(label) + p.fontMetrics().averageCharWidth();
        // Right of the pile when there is room, else left of it.
        int labelX = static_cast<int>(symbolX - symbol) - labelWidth;
        if (!profile.outline.empty()) {
            const ProfileQuad& q = profile.outline.front();
            const int gap = static_cast<int>(4 * s);
            // If that label would reach within gap of the pile's right side, and there is room
            // left of the pile inside the area, it moves to end gap pixels left of the pile.
            if (labelX < X(q[1].x) + gap && X(q[0].x) - gap - labelWidth >= left) labelX = X(q[0].x) - gap - labelWidth;
        }
        // Placed above the water line by a text height plus 2·s.
        drawLabel(p, QPoint(labelX, y - textHeight - static_cast<int>(2 * s)), label, look.background);
    }

    // The layers' labels at the left edge.
    p.setPen(ink);
    // top is reset because the fill loop above left it at the last layer's bottom.
    top = 0;
    for (const SoilLayer& layer : input.layers) {
        const QString label = text(profileLayerLabel(layer.soilType, top, layer.bottomDepth, false, input.unitSystem));
        // Unknown soil types give an empty label, and no patch is drawn for them.
        if (!label.isEmpty())
            drawLabel(p, QPoint(left + static_cast<int>(2 * s), labelTop(layer.soilType, Y(top), textHeight)), label,
                      look.background);
        top = layer.bottomDepth;
    }

    // The pile, to scale, with its size beside its top.
    p.setPen(Qt::NoPen);
    p.setBrush(look.ink);
    for (const ProfileQuad& q : profile.outline) {
        QPolygon poly;
        // The corners come in the order buildSoilPileProfile gives them: top left, top right, tip
        // right, tip left.
        for (const ProfilePoint& c : q) poly.append(QPoint(X(c.x), Y(c.y)));
        p.drawPolygon(poly);
    }
    if (!profile.outline.empty()) {
        const ProfileQuad& q = profile.outline.front();
        p.setPen(ink);
        const std::array<std::string, 2> lines = pileLabel(input);
        // Placed 6·s right of the top-right corner. It is kept no higher than the area's top even
        // when the pile top is outside the visible range.
        const QPoint at(X(q[1].x) + static_cast<int>(6 * s), std::max(area.top(), Y(q[1].y)));
        drawLabel(p, at, text(lines[0]), look.background);
        drawLabel(p, at + QPoint(0, textHeight), text(lines[1]), look.background);
    }
    // This restore lifts the clip, so the depth axis and its labels left of the area can be drawn.
    p.restore();

    p.setPen(ink);
    paintDepthAxis(p, area, fit, input.unitSystem, s);
    p.restore();
}

void paintProfilePage(QPainter& p, const QRect& page, const ProfileInput& input, const SoilPileProfile& profile,
                      const ProfileLook& look) {
    // Without layers nothing is drawn, not even a background.
    if (input.layers.empty()) return;
    const double W = page.width(), H = page.height();
    const double s = look.dpi / kPrinterDpi;
    // The depths shown: from the pile top (or the ground) to the deeper of the profile's
    // bottom and the pile tip.
    long double shallowest = 0, deepest = input.layers.back().bottomDepth;
    for (const ProfileQuad& q : profile.outline)
        for (const ProfilePoint& c : q) {
            // A stickup gives negative depths, so shallowest can go above the ground (below 0).
            shallowest = std::min(shallowest, c.y);
            deepest = std::max(deepest, c.y);
        }
    if (input.waterTableDepth && std::isfinite(*input.waterTableDepth)) deepest = std::max(deepest, *input.waterTableDepth);
    // Nothing is drawn when the span is zero, negative, NaN or infinite, because scale divides by
    // it.
    if (!(deepest > shallowest) || !std::isfinite(static_cast<double>(deepest - shallowest))) return;
    // Example: H 6000 and a span of 50 give 96 pixels per unit. With shallowest at -5, depth 0
    // lands at page top + 600 + 480.
    const double scale = 0.8 * H / static_cast<double>(deepest - shallowest);  // pixels per length unit
    const auto y = [&](long double depth) { return page.top() + 0.1 * H + scale * static_cast<double>(depth - shallowest); };
    const double left = page.left() + 0.1 * W, right = page.left() + 0.9 * W;

    p.save();
    p.setFont(look.font);
    // A 12-pixel pen at 600 dpi, never thinner than 1 pixel.
    p.setPen(QPen(look.ink, std::max(1.0, 12 * s)));
    const int textHeight = QFontMetrics(look.font).height();
    const double y0 = y(0);
    p.drawLine(QPointF(left, y0), QPointF(right, y0));
    for (int j = 1; j <= kPageStrokes; ++j)
        p.drawLine(QPointF(page.left() + 0.35 * W + 50 * j * s, y0), QPointF(page.left() + 0.365 * W + 50 * j * s, y0 + 70 * s));
    long double top = 0;
    for (const SoilLayer& layer : input.layers) {
        const double bottomY = y(layer.bottomDepth);
        p.drawLine(QPointF(left, bottomY), QPointF(right, bottomY));
        const QString label = text(profileLayerLabel(layer.soilType, top, layer.bottomDepth, true, input.unitSystem));
        // The label box starts one text height below the layer's top boundary.
        p.drawText(QRectF(page.left() + 0.15 * W, y(top) + textHeight, 0.75 * W, textHeight), Qt::AlignLeft | Qt::AlignTop,
                   label);
        top = layer.bottomDepth;
    }
    if (input.waterTableDepth) {
        // The symbol is 80·s, so 80 pixels at 600 dpi.
        const double symbol = 40 * s * 2;
        drawWaterTable(p, left, right, y(*input.waterTableDepth), page.left() + 0.8 * W, symbol);
        p.setPen(kWaterTableColour);
        // The label starts just right of the symbol, 1.2 text heights above the water line.
        p.drawText(QRectF(page.left() + 0.8 * W + symbol, y(*input.waterTableDepth) - textHeight * 1.2, 0.2 * W, textHeight),
                   Qt::AlignLeft | Qt::AlignTop, text(waterTableLabel(*input.waterTableDepth, input.unitSystem)));
    }
    const double centre = page.left() + 0.5 * W;
    p.setPen(Qt::NoPen);
    p.setBrush(look.ink);
    for (const ProfileQuad& q : profile.outline) {
        QPolygonF poly;
        // Pile x values run from -w/2 to w/2 about 0, so adding centre places the pile at
        // mid-width. The depth scale is also used across, which keeps the pile to scale.
        for (const ProfilePoint& c : q) poly.append(QPointF(centre + scale * static_cast<double>(c.x), y(c.y)));
        p.drawPolygon(poly);
    }
    p.restore();
}

}  // namespace vantu
