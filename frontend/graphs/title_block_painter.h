// Painting the title block along the bottom of a page: a framed box of two lines, the
// project's title and job number on the first, the file name, the methods and the date on
// the second, in the graph face at 9 points.
#pragma once

#include <QPainter>
#include <QRect>

#include "graphs/title_block.h"

namespace vantu {

// The height of the box on a page of `dpi` pixels per inch.
int titleBlockHeight(double dpi);
// The gap between the graph and the box.
inline int titleBlockGap(double dpi) { return static_cast<int>(dpi / 8); }

// Paints the box into `box` (its height titleBlockHeight).
void paintTitleBlock(QPainter& painter, const QRect& box, const TitleBlock& block, double dpi);

// A page of `size` pixels: the graph (painted by `paintGraphArea` into the rectangle at
// (0, 0) of the size it gets) above the title block. Without a title block the graph has
// the whole page.
template <typename PaintGraph>
void paintPageWithTitleBlock(QPainter& painter, QSize size, const TitleBlock& block, double dpi,
                             PaintGraph paintGraphArea) {
    if (block.empty()) {
        paintGraphArea(painter, size);
        return;
    }
    const int boxHeight = titleBlockHeight(dpi);
    const int graphHeight = size.height() - boxHeight - titleBlockGap(dpi);
    paintGraphArea(painter, QSize(size.width(), graphHeight > 0 ? graphHeight : 0));
    paintTitleBlock(painter, QRect(0, size.height() - boxHeight, size.width(), boxHeight), block, dpi);
}

}  // namespace vantu
