// Reading what a painted image shows: pixels of a colour, in a rectangle or along a line.
#pragma once

#include <QImage>
#include <QRect>

namespace vantu::test {

inline bool isColour(const QImage& image, int x, int y, QRgb colour) {
    return image.rect().contains(x, y) && (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
}

// Pixels of `colour` within `area` (the whole image when empty).
inline int countColour(const QImage& image, QRgb colour, QRect area = QRect()) {
    if (area.isNull()) area = image.rect();
    area = area.intersected(image.rect());
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isColour(image, x, y, colour)) ++n;
    return n;
}

// Pixels darker than middle grey within `area` (text, whatever its smoothing).
inline int countDark(const QImage& image, QRect area) {
    area = area.intersected(image.rect());
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ++n;
    return n;
}

// Whether a pixel of `colour` lies within `radius` pixels of (x, y).
inline bool colourNear(const QImage& image, int x, int y, QRgb colour, int radius = 1) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (isColour(image, x + dx, y + dy, colour)) return true;
    return false;
}

}  // namespace vantu::test
