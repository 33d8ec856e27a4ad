// The fills of the soil-layer strip, drawn as strokes and dots so that they look the same
// on the screen, on paper, and in SVG and PDF files. Codes: 1 short dashes in staggered
// rows (clay), 2 forward diagonal hatching, 3 cross hatching, 4 diagonal cross hatching,
// 5 horizontal lines, 6 vertical lines, 7 stippled dots (sand), 8 small rings (gravel),
// 9 brick courses (rock), 10 dashes and dots (silt), 11 dense dots, 12 chevrons; any other
// code has no fill.
#pragma once

#include <QPainter>
#include <QRect>

namespace vantu {

// Fills `band` with the pattern of `code` in the painter's current pen colour. `scale` is
// the canvas's pixels per inch over 96: the screen pattern grown to the device (the print
// version of a pattern). Everything is cut to the band, whatever clip the painter has.
void fillLayerPattern(QPainter& painter, const QRect& band, long double code, double scale);

}  // namespace vantu
