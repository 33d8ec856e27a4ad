// The fonts of graphs and profile views, sized in pixels for the resolution a canvas is
// laid out at, so that screen, printer, image, SVG and PDF show the same proportions.
#pragma once

#include <QFont>

namespace vantu {

// Point size of the graph text at SizeFont = 10.
inline constexpr double kGraphTextPoints = 10;

// "Liberation Serif" (metric twin of the classic serif face), or the serif face the system
// has, at kGraphTextPoints * sizeFont / 10 points on a canvas of `dpi` pixels per inch.
QFont graphFont(int sizeFont, double dpi, bool bold = false);
// The text height h of a graph laid out at `dpi` (the height of graphFont in pixels).
int graphTextHeight(int sizeFont, double dpi);
// The legend's font: LegendFont points scaled by SizeFont / 10.
QFont legendFont(int legendPoints, int sizeFont, double dpi);
// A font of `points` points on a canvas of `dpi` pixels per inch, in the graph face.
QFont graphFontOfPoints(double points, double dpi, bool bold = false);

}  // namespace vantu
