#include "graphs/profile_painter.h"

#include <QFontMetrics>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace vantu {
namespace {

constexpr int kScreenStrokes = 20;
constexpr int kPageStrokes = 10;
constexpr double kPrinterDpi = 600;  // the page's stroke offsets and pen are given at this resolution

QString text(const std::string& s) { return QString::fromStdString(s); }

// Label rows: sand and clay one text height below the layer's top, other soils at it.
int labelTop(int soilType, int layerTop, int textHeight) {
    return soilType == 1 || soilType == 2 ? layerTop + textHeight : layerTop;
}

}  // namespace

void paintProfileView(QPainter& p, QSize size, const ProfileInput& input, const SoilPileProfile& profile,
                      const ProfileLook& look) {
    p.save();
    p.fillRect(QRect(QPoint(0, 0), size), look.background);
    const ProfileFit fit(profile.bounds, size.width(), size.height());
    if (fit.broken() || input.layers.empty()) {
        p.restore();
        return;
    }
    const double s = look.dpi / 96;
    p.setFont(look.font);
    p.setPen(QPen(look.ink, std::max(1, static_cast<int>(std::lround(s)))));
    const int textHeight = QFontMetrics(look.font).height();
    const int w = size.width();
    long double top = 0;
    for (size_t i = 0; i < input.layers.size(); ++i) {
        const SoilLayer& layer = input.layers[i];
        const int topY = fit.toPixelY(top), bottomY = fit.toPixelY(layer.bottomDepth);
        if (i == 0) {
            p.drawLine(0, topY, w, topY);
            for (int j = 1; j <= kScreenStrokes; ++j)
                p.drawLine(QPointF((100 + 20 * j) * s, topY), QPointF((115 + 20 * j) * s, topY + 5 * s));
        }
        p.drawLine(0, bottomY, w, bottomY);
        const QString label = text(profileLayerLabel(layer.soilType, top, layer.bottomDepth, false));
        p.drawText(QRect(static_cast<int>(2 * s), labelTop(layer.soilType, topY, textHeight), w, textHeight),
                   Qt::AlignLeft | Qt::AlignTop, label);
        top = layer.bottomDepth;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(look.ink);
    for (const ProfileQuad& q : profile.outline) {
        QPolygon poly;
        for (const ProfilePoint& c : q) poly.append(QPoint(fit.toPixelX(c.x), fit.toPixelY(c.y)));
        p.drawPolygon(poly);
    }
    p.restore();
}

void paintProfilePage(QPainter& p, const QRect& page, const ProfileInput& input, const SoilPileProfile& profile,
                      const ProfileLook& look) {
    if (input.layers.empty()) return;
    const double W = page.width(), H = page.height();
    const double s = look.dpi / kPrinterDpi;
    // The depths shown: from the pile top (or the ground) to the deeper of the profile's
    // bottom and the pile tip.
    long double shallowest = 0, deepest = input.layers.back().bottomDepth;
    for (const ProfileQuad& q : profile.outline)
        for (const ProfilePoint& c : q) {
            shallowest = std::min(shallowest, c.y);
            deepest = std::max(deepest, c.y);
        }
    if (!(deepest > shallowest) || !std::isfinite(static_cast<double>(deepest - shallowest))) return;
    const double scale = 0.8 * H / static_cast<double>(deepest - shallowest);  // pixels per length unit
    const auto y = [&](long double depth) { return page.top() + 0.1 * H + scale * static_cast<double>(depth - shallowest); };
    const double left = page.left() + 0.1 * W, right = page.left() + 0.9 * W;

    p.save();
    p.setFont(look.font);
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
        const QString label = text(profileLayerLabel(layer.soilType, top, layer.bottomDepth, true));
        p.drawText(QRectF(page.left() + 0.15 * W, y(top) + textHeight, 0.75 * W, textHeight), Qt::AlignLeft | Qt::AlignTop,
                   label);
        top = layer.bottomDepth;
    }
    const double centre = page.left() + 0.5 * W;
    p.setPen(Qt::NoPen);
    p.setBrush(look.ink);
    for (const ProfileQuad& q : profile.outline) {
        QPolygonF poly;
        for (const ProfilePoint& c : q) poly.append(QPointF(centre + scale * static_cast<double>(c.x), y(c.y)));
        p.drawPolygon(poly);
    }
    p.restore();
}

}  // namespace vantu
