/*
 * Draws the soil-pile profile straight from the project at each paint and turns the mouse row into
 * a depth readout. Both paths call input() and buildSoilPileProfile anew, so no profile is kept
 * between calls and both follow the project as it is at that moment.
 */
#include "ui/profile_canvas.h"

#include <QMouseEvent>
#include <QPainter>

#include "graphs/profile_painter.h"
#include "project/soil_layers.h"

namespace vantu {

TProfileCanvas::TProfileCanvas(TProgramData& project, QWidget* parent) : QWidget(parent), project_(project) {
    // Mouse tracking makes mouseMoveEvent arrive without a button held, so the readout follows the
    // pointer.
    setMouseTracking(true);
    setMinimumSize(200, 200);
}

ProfileInput TProfileCanvas::input() const { return profileInput(project_); }

QString TProfileCanvas::readoutAt(int y) const {
    const ProfileInput in = input();
    const QRect area = profileViewArea(size(), font());
    const ProfileFit fit(buildSoilPileProfile(in).bounds, area.width(), area.height());
    if (fit.broken()) return {};
    // The row is made relative to the area's top before depthAt, which works in the area's own
    // pixels.
    return QString::fromStdString(profileDepthTitle(fit.depthAt(y - area.top()), in.unitSystem));
}

void TProfileCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ProfileInput in = input();
    ProfileLook look;
    look.background = palette().color(QPalette::Window);
    look.ink = palette().color(QPalette::WindowText);
    look.font = font();
    look.dpi = logicalDpiY();
    paintProfileView(painter, size(), in, buildSoilPileProfile(in), look);
}

void TProfileCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QString title = readoutAt(event->position().toPoint().y());
    // An empty title from a broken fit emits nothing, so the last readout stays shown.
    if (!title.isEmpty()) emit readout(title);
}

}  // namespace vantu
