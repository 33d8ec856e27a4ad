#include "graphs/graph_fonts.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace vantu {

QFont graphFontOfPoints(double points, double dpi, bool bold) {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * dpi / 72.0))));
    font.setBold(bold);
    return font;
}

QFont graphFont(int sizeFont, double dpi, bool bold) {
    return graphFontOfPoints(kGraphTextPoints * sizeFont / 10.0, dpi, bold);
}

int graphTextHeight(int sizeFont, double dpi) { return QFontMetrics(graphFont(sizeFont, dpi)).height(); }

QFont legendFont(int legendPoints, int sizeFont, double dpi) {
    return graphFontOfPoints(legendPoints * sizeFont / 10.0, dpi);
}

}  // namespace vantu
