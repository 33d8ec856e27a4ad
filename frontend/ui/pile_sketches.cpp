/*
 * Draws the pile dialogs' sketches with QPainter, with every size taken from the font height so
 * they scale to any widget size. TPipeSketch paints a pipe pile in elevation with a narrower bore
 * in its lower end section, next to the section at its tip. While painting it records each
 * dimension label's rectangle in parts_, and mousePressEvent hit-tests those rectangles to emit
 * partClicked, so clicks can only land after a paint. When setPipeParts turns pipe parts off, the
 * inner diameter and end section parts are greyed and ignore clicks. TNoncircularSketch draws a
 * rectangular and an H-shaped example section with their perimeter and area formulas.
 */
#include "ui/pile_sketches.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace vantu {
namespace {

// A dimension line between two points with arrow heads, its text beside its middle;
// returns where the text went.
QRect dimension(QPainter& p, QPointF a, QPointF b, const QString& text, bool textLeft = false) {
    p.drawLine(a, b);
    const QLineF line(a, b);
    // Arrow heads scale with the font: each is 0.3 of the line height long.
    const qreal head = p.fontMetrics().height() * 0.3;
    // One head at each end, each built along the line back from its tip toward the other end.
    for (const auto& [tip, from] : {std::pair{a, b}, std::pair{b, a}}) {
        QLineF back(tip, from);
        back.setLength(head);
        QLineF left = back, right = back;
        // The two sides lie 25 degrees either side of that back line, and the closed triangle is
        // filled in the pen colour.
        left.setAngle(back.angle() + 25);
        right.setAngle(back.angle() - 25);
        QPainterPath arrow;
        arrow.moveTo(tip);
        arrow.lineTo(left.p2());
        arrow.lineTo(right.p2());
        arrow.closeSubpath();
        p.fillPath(arrow, p.pen().color());
    }
    const QFontMetrics fm = p.fontMetrics();
    const QPointF mid = line.center();
    // The box is one average character wider than the text, so the centred label keeps a small
    // margin.
    const int w = fm.horizontalAdvance(text) + fm.averageCharWidth();
    QRect box;
    // A line longer in x than in y counts as horizontal and gets its text above the middle; a
    // steeper line gets it to the right, or to the left when textLeft is set.
    if (std::abs(line.dx()) > std::abs(line.dy()))  // horizontal: text above
        box = QRect(int(mid.x() - w / 2.0), int(mid.y() - fm.height() * 1.2), w, fm.height());
    else if (textLeft)
        box = QRect(int(mid.x() - w - fm.averageCharWidth() / 2.0), int(mid.y() - fm.height() / 2.0), w, fm.height());
    else
        box = QRect(int(mid.x() + fm.averageCharWidth() / 2.0), int(mid.y() - fm.height() / 2.0), w, fm.height());
    // The returned box is the label's area, which TPipeSketch keeps as the click target.
    p.drawText(box, Qt::AlignCenter, text);
    return box;
}

// A painter on a sketch: smooth lines on the plain background of a text field.
void beginSketch(QPainter& p, QWidget* sketch) {
    p.setRenderHint(QPainter::Antialiasing);
    // The base palette role is the background colour of text entry fields.
    p.fillRect(sketch->rect(), sketch->palette().base());
}

void hatchGround(QPainter& p, qreal left, qreal right, qreal y, qreal step) {
    p.drawLine(QPointF(left, y), QPointF(right, y));
    // Ticks start one step apart along the line and run down to the left, 0.7 step in x and y;
    // with step 6 a tick goes from (x, y) to (x − 4.2, y + 4.2).
    for (qreal x = left; x < right; x += step) p.drawLine(QPointF(x, y), QPointF(x - step * 0.7, y + step * 0.7));
}

}  // namespace

TPipeSketch::TPipeSketch(QWidget* parent) : QWidget(parent) {
    // Hand cursor, because the dimension labels can be clicked.
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TPipeSketch::setPipeParts(bool enabled) {
    pipeParts_ = enabled;
    // Repaints because both the colours and the clickable parts depend on the flag.
    update();
}

QSize TPipeSketch::sizeHint() const {
    const QFontMetrics fm = fontMetrics();
    // Room for the labels beside the elevation and the end section.
    return {fm.horizontalAdvance("TL") * 2 + fm.horizontalAdvance("ZFL") * 2 + fm.horizontalAdvance("End section") * 2 +
                fm.height() * 10,
            fm.height() * 18};
}

QRect TPipeSketch::partRect(Part part) const {
    const auto it = parts_.find(part);
    // A part not drawn yet gives an empty rectangle.
    return it == parts_.end() ? QRect() : it->second;
}

void TPipeSketch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    beginSketch(p, this);
    const QFontMetrics fm = p.fontMetrics();
    const qreal unit = fm.height();
    const QColor ink = palette().color(QPalette::Text);
    const QColor off = palette().color(QPalette::Disabled, QPalette::Text);
    // Rebuilt on every paint, so the stored boxes match the current size.
    parts_.clear();

    // Elevation on the left 60 %, the tip section on the right.
    const QRectF area = QRectF(rect()).adjusted(unit, unit * 1.5, -unit, -unit);
    // Example: for an area 300 wide and 400 high, the elevation is 180 wide, cx is 90 from the
    // left, half is min(21.6, 24) = 21.6, inner is 15.55 and endInner is 10.8.
    const qreal elevationWidth = area.width() * 0.6;
    const qreal cx = area.left() + elevationWidth * 0.5;
    const qreal half = std::min(elevationWidth * 0.12, area.height() * 0.06);
    const qreal inner = half * 0.72, endInner = half * 0.5;
    const qreal top = area.top() + unit, bottom = area.bottom() - unit * 0.5;
    const qreal height = bottom - top;
    // The ground lies 15 % down the pile, the friction-free stretch ends 15 % below that, and the
    // end section starts at 72 %.
    const qreal ground = top + height * 0.15, frictionFree = ground + height * 0.15, endTop = top + height * 0.72;

    // Soil and ground line.
    p.fillRect(QRectF(area.left(), ground, elevationWidth, bottom - ground + unit * 0.5), palette().alternateBase());
    p.setPen(QPen(ink, 1));
    hatchGround(p, area.left(), area.left() + elevationWidth, ground, unit * 0.5);

    // The pipe: outer walls, inner walls (thicker wall in the lower end section).
    QPen wall(ink, 2);
    p.setPen(wall);
    p.setBrush(palette().window());
    // The pile is filled with the window colour over the soil fill, so the soil does not show
    // inside it.
    p.drawRect(QRectF(cx - half, top, 2 * half, height));
    p.setBrush(Qt::NoBrush);
    // Inner walls are dashed, and greyed when pipe parts are off.
    QPen innerPen(pipeParts_ ? ink : off, 1, Qt::DashLine);
    p.setPen(innerPen);
    p.drawLine(QPointF(cx - inner, top), QPointF(cx - inner, endTop));
    p.drawLine(QPointF(cx + inner, top), QPointF(cx + inner, endTop));
    // At endTop the bore steps in from inner to endInner, showing the thicker wall of the end
    // section.
    p.drawLine(QPointF(cx - inner, endTop), QPointF(cx - endInner, endTop));
    p.drawLine(QPointF(cx + inner, endTop), QPointF(cx + endInner, endTop));
    p.drawLine(QPointF(cx - endInner, endTop), QPointF(cx - endInner, bottom));
    p.drawLine(QPointF(cx + endInner, endTop), QPointF(cx + endInner, bottom));
    // The stretch without friction beside the shaft.
    p.setPen(QPen(ink, 1, Qt::DotLine));
    // Dotted extension lines carry these heights out to the dimension column at cx + half + 3
    // units; the left ones reach the total length line.
    p.drawLine(QPointF(cx + half, frictionFree), QPointF(cx + half + unit * 3.5, frictionFree));
    p.drawLine(QPointF(cx + half, endTop), QPointF(cx + half + unit * 3.5, endTop));
    p.drawLine(QPointF(cx + half, top), QPointF(cx + half + unit * 3.5, top));
    p.drawLine(QPointF(cx - half, top), QPointF(cx - half - unit * 2, top));
    p.drawLine(QPointF(cx - half, bottom), QPointF(cx - half - unit * 2, bottom));

    // Dimensions.
    p.setPen(QPen(ink, 1));
    const qreal right = cx + half + unit * 3;
    // On the right, the stickup and zero-friction dimensions stack from top to ground to
    // frictionFree.
    parts_[StickupLength] = dimension(p, {right, top}, {right, ground}, "PSL");
    parts_[ZeroFrictionLength] = dimension(p, {right, ground}, {right, frictionFree}, "ZFL");
    // textLeft places "TL" on the side away from the pile.
    parts_[TotalLength] = dimension(p, {cx - half - unit * 1.5, top}, {cx - half - unit * 1.5, bottom}, "TL", true);
    parts_[OuterDiameter] = dimension(p, {cx - half, area.top() + unit * 0.2}, {cx + half, area.top() + unit * 0.2}, "OD");
    // From here the pen stays greyed when pipe parts are off, covering ID, ESL and the end bore.
    p.setPen(QPen(pipeParts_ ? ink : off, 1));
    parts_[InnerDiameter] = dimension(p, {cx - inner, top + height * 0.08}, {cx + inner, top + height * 0.08}, "ID");
    parts_[EndSectionLength] = dimension(p, {right, endTop}, {right, bottom}, "ESL");
    // The end section's bore is narrow: its label stands beside the pile.
    {
        const qreal y = bottom - unit * 0.8;
        // An unlabelled dimension across the narrow bore, then a leader line out past the outer
        // wall to the "EID" text.
        dimension(p, {cx - endInner, y}, {cx + endInner, y}, QString());
        p.drawLine(QPointF(cx + endInner, y), QPointF(cx + half + unit * 0.3, y));
        const int w = fm.horizontalAdvance("EID") + fm.averageCharWidth();
        const QRect box(int(cx + half + unit * 0.4), int(y - unit / 2), w, int(unit));
        p.drawText(box, Qt::AlignCenter, "EID");
        // The click box is the EID text beside the pile, not the dimension inside the bore.
        parts_[EndSectionInnerDiameter] = box;
    }

    // The section at the tip: outer circle OD, inner circle EID.
    const qreal sectionLeft = area.left() + elevationWidth + unit;
    // The radius is 40 % of the width right of the elevation, capped at 20 % of the height and at
    // least one font height; for a width of 100 and a height of 352 it is min(40, 70.4) = 40.
    const qreal radius = std::max(unit, std::min((area.right() - sectionLeft) * 0.4, height * 0.2));
    // The tip section is centred halfway down the end section's height.
    const QPointF centre(sectionLeft + (area.right() - sectionLeft) / 2, endTop + (bottom - endTop) / 2);
    p.setPen(QPen(ink, 2));
    p.setBrush(palette().mid());
    p.drawEllipse(centre, radius, radius);
    p.setBrush(palette().base());
    // The inner circle is endInner / half = 0.5 of the outer radius; it is 0 when pipe parts are
    // off, so the section is drawn solid.
    const qreal innerRadius = radius * (pipeParts_ ? endInner / half : 0.0);
    if (innerRadius > 0) p.drawEllipse(centre, innerRadius, innerRadius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 1));
    // The title sits 2.9 units above the circle, clear of the OD dimension's text.
    p.drawText(QRectF(centre.x() - radius * 2, centre.y() - radius - unit * 2.9, radius * 4, unit), Qt::AlignCenter,
               tr("End section"));
    dimension(p, {centre.x() - radius, centre.y() - radius - unit * 0.3}, {centre.x() + radius, centre.y() - radius - unit * 0.3}, "OD");
    if (innerRadius > 0) {
        p.setPen(QPen(pipeParts_ ? ink : off, 1));
        dimension(p, {centre.x() - innerRadius, centre.y() + unit * 0.6}, {centre.x() + innerRadius, centre.y() + unit * 0.6}, "EID");
    }
}

void TPipeSketch::mousePressEvent(QMouseEvent* event) {
    // Clicks up to a third of a font height outside a label still count.
    const int slack = fontMetrics().height() / 3;
    // parts_ is ordered by part value, and the first box hit wins where boxes overlap.
    for (const auto& [part, box] : parts_) {
        // Greyed parts ignore clicks.
        if (!pipeParts_ && (part == InnerDiameter || part == EndSectionLength || part == EndSectionInnerDiameter)) continue;
        if (box.adjusted(-slack, -slack, slack, slack).contains(event->position().toPoint())) {
            emit partClicked(part);
            return;
        }
    }
    // A click on no label goes on to QWidget's handler.
    QWidget::mousePressEvent(event);
}

// ---- noncircular sections ----

TNoncircularSketch::TNoncircularSketch(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize TNoncircularSketch::sizeHint() const {
    const QFontMetrics fm = fontMetrics();
    // The width fits two copies of the longest formula, one for each half.
    const int formula = fm.horizontalAdvance("A = 2(L1xW1) + (L2 - 2xW1) x W2");
    return {formula * 2 + fm.height() * 4, fm.height() * 16};
}

void TNoncircularSketch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    beginSketch(p, this);
    const QFontMetrics fm = p.fontMetrics();
    const qreal unit = fm.height();
    const QColor ink = palette().color(QPalette::Text);
    p.setPen(ink);
    const QRectF area = QRectF(rect()).adjusted(unit * 0.5, unit * 0.5, -unit * 0.5, -unit * 0.5);
    p.drawText(QRectF(area.left(), area.top(), area.width(), unit), Qt::AlignLeft, tr("Examples:"));

    // Each example: the section in the upper part of its half, the formulas under it.
    const qreal textLines = 4.5;
    const qreal shapeTop = area.top() + unit * 2;
    // The shape band is what remains after the heading, 4.5 text lines and a margin, and is at
    // least 3 units tall.
    const qreal shapeHeight = std::max(unit * 3, area.height() - unit * (2 + textLines) - unit * 1.5);
    const qreal halfWidth = area.width() / 2;
    // Each section's side fits in 55 % of its half and 80 % of the band.
    const qreal side = std::min(halfWidth * 0.55, shapeHeight * 0.8);

    auto text = [&](qreal left, qreal y, const QString& s) {
        // Each text line is centred across its half, which is narrowed by half a unit.
        p.drawText(QRectF(left, y, halfWidth - unit * 0.5, unit), Qt::AlignHCenter | Qt::AlignVCenter, s);
    };

    // A rectangular section L1 by L2.
    {
        const qreal w = side, h = side * 0.7;
        // The box is centred in its half, and vertically in the band below the 1.2 units kept for
        // the top dimension.
        const QRectF box(area.left() + (halfWidth - w) / 2, shapeTop + unit * 1.2 + (shapeHeight - unit * 1.2 - h) / 2, w, h);
        p.setPen(QPen(ink, 2));
        p.setBrush(palette().mid());
        p.drawRect(box);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, 1));
        dimension(p, {box.left(), box.top() - unit * 0.3}, {box.right(), box.top() - unit * 0.3}, "L1");
        dimension(p, {box.right() + unit * 0.4, box.top()}, {box.right() + unit * 0.4, box.bottom()}, "L2");
        const qreal y = shapeTop + shapeHeight + unit * 0.5;
        text(area.left(), y, "P = 2(L1+L2)");
        text(area.left(), y + unit * 1.2, "A = L1x L2");
    }
    // An H-section: flanges L1 wide and W1 thick, depth L2, web W2 thick; in very soft
    // clay the soil between the flanges moves with the pile, so the box counts.
    {
        const qreal left = area.left() + halfWidth;
        const qreal w = side, h = side * 0.9;
        // The flanges are 14 % of the height thick and the web 12 % of the width.
        const qreal flange = h * 0.14, web = w * 0.12;
        const QRectF box(left + (halfWidth - w) / 2, shapeTop + unit * 1.2 + (shapeHeight - unit * 1.2 - h) / 2, w, h);
        QPainterPath section;
        section.addRect(box.left(), box.top(), w, flange);
        section.addRect(box.left(), box.bottom() - flange, w, flange);
        section.addRect(box.center().x() - web / 2, box.top() + flange, web, h - 2 * flange);
        p.setPen(Qt::NoPen);
        // simplified merges the three rectangles into one outline, so no seams are drawn where the
        // flanges meet the web.
        p.fillPath(section.simplified(), palette().mid());
        p.setPen(QPen(ink, 2));
        p.drawPath(section.simplified());
        p.setPen(QPen(ink, 1, Qt::DashLine));
        p.drawRect(box);  // the box of the plugged section
        p.setPen(QPen(ink, 1));
        dimension(p, {box.left(), box.top() - unit * 0.3}, {box.right(), box.top() - unit * 0.3}, "L1");
        dimension(p, {box.right() + unit * 0.4, box.top()}, {box.right() + unit * 0.4, box.bottom()}, "L2");
        // W1 measures the bottom flange on the left, with its text to the left.
        dimension(p, {box.left() - unit * 0.4, box.bottom() - flange}, {box.left() - unit * 0.4, box.bottom()}, "W1", true);
        // W2 is a plain label right of the web, with no dimension line.
        p.drawText(QRectF(box.center().x() + web, box.center().y() - unit / 2, w / 2, unit), Qt::AlignLeft | Qt::AlignVCenter,
                   "W2");
        const qreal y = shapeTop + shapeHeight + unit * 0.5;
        text(left, y, "A = 2(L1xW1) + (L2 - 2xW1) x W2");
        text(left, y + unit * 1.2, tr("For very soft clays, use:"));
        text(left, y + unit * 2.4, "P = 2(L1+L2)");
        text(left, y + unit * 3.6, "A = L1x L2");
    }
}

}  // namespace vantu
