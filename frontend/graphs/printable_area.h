// The part of a printed page a graph goes on: the page less the page-setup margins, each
// margin at least the printer's unprintable offset on its side.
#pragma once

#include "graphs/plot_layout.h"

namespace vantu {

// Page margins in thousandths of an inch (1000 each when a graph window opens).
struct PageMargins {
    int left = 1000, top = 1000, right = 1000, bottom = 1000;
    bool operator==(const PageMargins&) const = default;
};

// Unprintable offsets of the printer on each side, in printer pixels.
struct PrinterOffsets {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The area in printer pixels, on a page of pageWidth x pageHeight pixels at dpiX x dpiY:
// each margin is converted to pixels (rounded) and raised to the offset on its side.
PixelRect printableArea(int pageWidth, int pageHeight, double dpiX, double dpiY, const PageMargins& margins,
                        const PrinterOffsets& offsets);

}  // namespace vantu
