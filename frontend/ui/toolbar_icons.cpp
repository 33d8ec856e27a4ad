/*
 * Gives each toolbar command its icon. File, open, save and run take the desktop theme's named
 * icon, with the style's standard pixmap as the fallback. The program's own commands are painted
 * with QPainter on a 32-unit grid. drawn scales the painter so that one drawing routine fills
 * pixmaps of any size, and toolbarIcon gathers five sizes into one QIcon.
 */
#include "ui/toolbar_icons.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>

namespace vantu {
namespace {

// The drawings are made on a 32 x 32 grid and scaled to the pixmap size.
constexpr int kGrid = 32;

// Colours shared by the strata and the ink of axes, outlines and the load arrow.
const QColor kSand(0xe8, 0xc8, 0x70);
const QColor kClay(0x9c, 0x6b, 0x45);
const QColor kInk(0x30, 0x30, 0x30);

void strata(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(2, 8, 28, 7), kSand);
    p.fillRect(QRectF(2, 15, 28, 7), kClay);
    p.fillRect(QRectF(2, 22, 28, 8), kSand.darker(115));
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::NoBrush);
    // The outline sits on half units so that a one-unit pen covers whole pixels at grid scale; at
    // size 32 the line at 8.5 fills pixel row 8 exactly.
    p.drawRect(QRectF(2.5, 8.5, 27, 21));
    p.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 2));
    p.drawLine(QPointF(2, 7), QPointF(30, 7));  // ground surface
}

void axes(QPainter& p) {
    p.setPen(QPen(kInk, 1.5));
    p.drawLine(QPointF(5, 4), QPointF(5, 28));
    p.drawLine(QPointF(5, 4), QPointF(29, 4));  // depth downwards, the value axis on top
}

// The first point starts the path and each later point adds a straight segment; an empty list
// draws nothing.
void curve(QPainter& p, const QColor& colour, std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first) path.moveTo(pt);
        else path.lineTo(pt);
        first = false;
    }
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// The theme-icon kinds reach the default branch and draw nothing; toolbarIcon returns for them
// before it paints.
void draw(QPainter& p, ToolbarIcon kind) {
    switch (kind) {
    case ToolbarIcon::SoilLayers:
        strata(p);
        break;
    case ToolbarIcon::SoilProfile:
        strata(p);
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(0x90, 0x90, 0x98));
        p.drawRect(QRectF(14, 2, 4, 24));  // the pile, head above the ground
        break;
    case ToolbarIcon::ViewOutput:
        p.setPen(QPen(kInk, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 2.5, 19, 27));
        p.setPen(QPen(QColor(0x40, 0x60, 0xa0), 1.5));
        // Seven lines at y = 7, 10, ..., 25; odd rows end at 23 and even rows at 19, so y=7 is
        // long and y=10 short, like lines of text.
        for (int y = 7; y <= 25; y += 3) p.drawLine(QPointF(9, y), QPointF(y % 2 ? 23 : 19, y));
        break;
    case ToolbarIcon::CombinedPlot:
        axes(p);
        // All three curves start at the corner of the axes (5, 4).
        curve(p, QColor(0x1f, 0x5f, 0xbf), {{5, 4}, {11, 12}, {16, 20}, {20, 28}});
        curve(p, QColor(0xc0, 0x30, 0x30), {{5, 4}, {8, 14}, {10, 22}, {12, 28}});
        curve(p, QColor(0x20, 0x90, 0x40), {{5, 4}, {15, 11}, {23, 19}, {29, 28}});
        break;
    case ToolbarIcon::TzCurves:
        p.setPen(QPen(kInk, 1.5));
        p.drawLine(QPointF(4, 28), QPointF(29, 28));
        p.drawLine(QPointF(4, 28), QPointF(4, 3));
        // The t-z curves rise from the origin and level off at three heights, at 8, 14 and 20.
        curve(p, QColor(0x1f, 0x5f, 0xbf), {{4, 28}, {8, 12}, {14, 8}, {29, 8}});
        curve(p, QColor(0xc0, 0x30, 0x30), {{4, 28}, {9, 17}, {15, 14}, {29, 14}});
        curve(p, QColor(0x20, 0x90, 0x40), {{4, 28}, {10, 22}, {16, 20}, {29, 20}});
        break;
    case ToolbarIcon::LoadSettlement:
        axes(p);
        curve(p, QColor(0x1f, 0x5f, 0xbf), {{5, 4}, {17, 8}, {23, 14}, {26, 22}, {27, 28}});
        p.setPen(QPen(kInk, 1));
        p.setBrush(kInk);
        p.drawPolygon(QPolygonF({{10, 20}, {14, 20}, {12, 26}}));  // the load
        break;
    default:
        break;
    }
}

// The fill is needed because a new QPixmap's contents are undefined. The scale maps the grid onto
// the pixmap: at size 16 the factor is 0.5, so the grid point (30, 7) lands at (15, 3.5).
QPixmap drawn(ToolbarIcon kind, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(static_cast<double>(size) / kGrid, static_cast<double>(size) / kGrid);
    draw(p, kind);
    return pixmap;
}

QIcon themed(const char* name, QStyle::StandardPixmap fallback) {
    // QIcon::fromTheme returns the style icon when the theme has no icon of that name.
    return QIcon::fromTheme(QString::fromLatin1(name), QApplication::style()->standardIcon(fallback));
}

}  // namespace

QIcon toolbarIcon(ToolbarIcon kind) {
    switch (kind) {
    case ToolbarIcon::NewFile: return themed("document-new", QStyle::SP_FileIcon);
    case ToolbarIcon::OpenFile: return themed("document-open", QStyle::SP_DialogOpenButton);
    case ToolbarIcon::SaveFile: return themed("document-save", QStyle::SP_DialogSaveButton);
    case ToolbarIcon::RunAnalysis: return themed("media-playback-start", QStyle::SP_MediaPlay);
    default: break;
    }
    QIcon icon;
    // Several sizes let QIcon pick the nearest drawing instead of scaling one bitmap.
    for (int size : {16, 24, 32, 48, 64}) icon.addPixmap(drawn(kind, size));
    return icon;
}

QIcon programIcon() { return toolbarIcon(ToolbarIcon::SoilProfile); }

}  // namespace vantu
