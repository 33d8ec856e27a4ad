/*
 * Sizes and paints the framed two-line title block of a printed page. titleBlockHeight and
 * paintTitleBlock use the same bold 9-point face, so the box the page reserves holds two lines of
 * it. paintTitleBlock splits the padded inner box into two equal rows. The first row holds the
 * bold title and job number. The second row holds the file name, methods and date in the regular
 * face, and each text is elided to the room left to it.
 */
#include "graphs/title_block_painter.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "graphs/graph_fonts.h"

namespace vantu {
namespace {

constexpr double kTitleBlockPoints = 9;

QString text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

int titleBlockHeight(double dpi) {
    // Two bold lines plus an eighth of an inch; at 300 dpi the padding is 300/8 = 37 pixels.
    const int line = QFontMetrics(graphFontOfPoints(kTitleBlockPoints, dpi, true)).height();
    return 2 * line + static_cast<int>(dpi / 8);
}

void paintTitleBlock(QPainter& p, const QRect& box, const TitleBlock& block, double dpi) {
    p.save();
    // The frame thickens with resolution: at 96 dpi lround(0.32) is 0, so the pen is 1 pixel; at
    // 300 dpi it is 2.
    const int pen = static_cast<int>(std::lround(dpi / 300)) + 1;
    p.setPen(QPen(Qt::black, pen));
    p.setBrush(Qt::white);
    // Shrunk by the pen width so the right and bottom edges of the frame stay inside `box`.
    p.drawRect(box.adjusted(0, 0, -pen, -pen));
    const int pad = static_cast<int>(dpi / 16);
    // A full pad at the sides and half a pad above and below, where pad is a sixteenth of an inch.
    const QRect inner = box.adjusted(pad, pad / 2, -pad, -pad / 2);
    const int line = inner.height() / 2;
    const QRect first(inner.left(), inner.top(), inner.width(), line);
    const QRect second(inner.left(), inner.top() + line, inner.width(), line);
    // a rule between the two lines
    p.drawLine(box.left(), box.top() + pad / 2 + line, box.right() - pen, box.top() + pad / 2 + line);

    p.setFont(graphFontOfPoints(kTitleBlockPoints, dpi, true));
    const QString job = block.jobNumber.empty() ? QString() : QStringLiteral("Job No. ") + text(block.jobNumber);
    // The job number's width plus a pad is kept free at the right, so the elided title never
    // reaches it; an empty job number still keeps one pad.
    const int jobWidth = p.fontMetrics().horizontalAdvance(job) + pad;
    p.drawText(first.adjusted(0, 0, -jobWidth, 0), Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(text(block.title), Qt::ElideRight, first.width() - jobWidth));
    p.drawText(first, Qt::AlignRight | Qt::AlignVCenter, job);

    p.setFont(graphFontOfPoints(kTitleBlockPoints, dpi));
    const QString date = text(block.date);
    const int dateWidth = p.fontMetrics().horizontalAdvance(date) + pad;
    // the file name takes what it needs up to two fifths, the methods the rest
    const int room = second.width() - dateWidth;
    const QString file = text(block.fileName);
    // For example, with room 1000 a file name 300 wide plus padding gets its full width, but a
    // wider one is capped at 400 and elided in the middle.
    const int fileWidth = std::min(p.fontMetrics().horizontalAdvance(file) + 2 * pad, room * 2 / 5);
    p.drawText(QRect(second.left(), second.top(), fileWidth, line), Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(file, Qt::ElideMiddle, fileWidth - pad));
    p.drawText(QRect(second.left() + fileWidth, second.top(), room - fileWidth, line), Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(text(block.method), Qt::ElideRight, room - fileWidth - pad));
    p.drawText(second, Qt::AlignRight | Qt::AlignVCenter, date);
    p.restore();
}

}  // namespace vantu
