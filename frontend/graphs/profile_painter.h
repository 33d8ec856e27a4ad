// Drawing the soil-pile profile: the window's view to scale (also saved as a picture) and
// the printed "Soil-Pile Profile" page.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QSize>

#include "graphs/soil_pile_profile.h"

namespace vantu {

struct ProfileLook {
    QColor background = Qt::white;  // the window's background colour
    QColor ink = Qt::black;         // lines, labels and the pile (the window's text colour)
    QFont font;                     // the labels' font, sized for the canvas
    double dpi = 96;                // canvas resolution; hatch strokes grow with it
};

// Where the view draws to scale on a canvas of `size`: the canvas less a margin at the
// left for the depth axis (its caption and labels in `font`) and half a text height at the
// top, right and bottom.
QRect profileViewArea(QSize size, const QFont& font);

// The window's view on a canvas of `size`: background; the depth axis at the left of the
// drawing area ("Depth (ft)" or "(m)", ticks and labels); within the area each layer's band
// filled with the soil pattern of the graphs' layer strip (sand stippled, clay dashed), its
// bottom boundary across the area and its label with units at the left edge (below the
// boundary above for sand and clay); the ground line at depth 0 with twenty hatch strokes
// under it; the water table (a line with its inverted triangle, and its depth); the pile
// filled, to scale, with its width and length written beside its top. A broken fit draws
// the background only. The fit is ProfileFit of the profile's bounds over the area.
void paintProfileView(QPainter& painter, QSize size, const ProfileInput& input, const SoilPileProfile& profile,
                      const ProfileLook& look);

// The printed page within `page` (the whole sheet in device pixels): a drawing area 10%
// in from each side; depths from the pile top (or the ground) to the deeper of the last
// layer's bottom and the pile tip mapped onto 10% .. 90% of the height; ground line and
// layer boundaries from 10% to 90% of the width, ten hatch strokes under the ground line,
// each layer's printed label (with units) at 15% of the width below its top boundary, the
// water table from 10% to 90% of the width with its symbol, and the pile centred at
// mid-width, filled to scale.
void paintProfilePage(QPainter& painter, const QRect& page, const ProfileInput& input, const SoilPileProfile& profile,
                      const ProfileLook& look);

}  // namespace vantu
