/*
 * Converts margins given in thousandths of an inch into a rectangle in printer pixels, with each
 * margin raised to the printer's offset on that side.
 */
#include "graphs/printable_area.h"

#include <algorithm>
#include <cmath>

namespace vantu {
namespace {

int marginPixels(int thousandths, double dpi, int offset) {
    // Example: 1000 thousandths at 600 dpi gives 600 pixels; 100 gives 60, which is raised to 75
    // if the offset is 75.
    return std::max(static_cast<int>(std::lround(thousandths * dpi / 1000.0)), offset);
}

}  // namespace

PixelRect printableArea(int pageWidth, int pageHeight, double dpiX, double dpiY, const PageMargins& margins,
                        const PrinterOffsets& offsets) {
    PixelRect r;
    r.left = marginPixels(margins.left, dpiX, offsets.left);
    r.top = marginPixels(margins.top, dpiY, offsets.top);
    r.right = pageWidth - marginPixels(margins.right, dpiX, offsets.right);
    r.bottom = pageHeight - marginPixels(margins.bottom, dpiY, offsets.bottom);
    return r;
}

}  // namespace vantu
