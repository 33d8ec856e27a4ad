/*
 * Builds the profile geometry and the fit that maps it to pixels. buildSoilPileProfile makes one
 * four-cornered pile outline and bounds covering the pile, the last layer and the water table,
 * scaled by 5%. ProfileFit widens one axis of those bounds so that both axes share one scale on
 * the given pixel size, then maps values to pixels. The label helpers format depths, soil names
 * and units for the painters.
 */
#include "graphs/soil_pile_profile.h"

#include <algorithm>
#include <cmath>
#include <charconv>

#include "components/general_format.h"

namespace vantu {
namespace {

constexpr long double kSmallestDiameter = 1e-4L;
constexpr long double kPi = 3.1416L;  // as the profile has always been drawn
constexpr long double kMargin = 1.05L;
constexpr int kLabelDigits = 10;  // as the fields show a converted value

bool finite(const ProfileBounds& b) {
    return std::isfinite(b.xmin) && std::isfinite(b.xmax) && std::isfinite(b.ymin) && std::isfinite(b.ymax);
}

int roundedPixel(long double v) {
    constexpr long double kLimit = 1 << 24;
    if (std::isnan(v)) return 0;
    // Clamping before rounding means infinities give ±2^24; NaN gives 0.
    return static_cast<int>(std::nearbyint(std::clamp(v, -kLimit, kLimit)));
}

}  // namespace

long double profilePileWidth(const ProfileInput& in) {
    const long double w = in.outerDiameter < kSmallestDiameter ? in.perimeter * 0.25L : in.outerDiameter;
    // Inches become feet (÷12) and millimetres become metres (÷1000): 24 in gives 2 ft.
    return w / (in.unitSystem == 2 ? 1000 : 12);
}

SoilPileProfile buildSoilPileProfile(const ProfileInput& in) {
    SoilPileProfile p;
    if (in.layers.empty()) return p;
    const long double w = profilePileWidth(in);
    // inward is how far each side moves in over the full length. A taper of 1° over 60 gives about
    // 1.05.
    const long double inward = std::tan(in.taperAngle * kPi / 180) * in.totalLength;
    // Depth grows downward, so a stickup puts the pile top at a negative depth and the tip at
    // totalLength - stickupLength.
    const long double top = -in.stickupLength, tip = in.totalLength - in.stickupLength;
    p.pileWidth = w;
    p.outline.push_back({{{-w / 2, top}, {w / 2, top}, {w / 2 - inward, tip}, {-w / 2 + inward, tip}}});

    ProfileBounds& b = p.bounds;
    for (const ProfilePoint& c : p.outline.front()) {
        b.xmin = std::min(b.xmin, c.x);
        b.xmax = std::max(b.xmax, c.x);
    }
    b.ymin = std::min(b.ymin, top);
    // ymax is the deepest of the existing bound, the pile tip and the last layer's bottom.
    b.ymax = std::max({b.ymax, tip, in.layers.back().bottomDepth});
    if (in.waterTableDepth && std::isfinite(*in.waterTableDepth)) b.ymax = std::max(b.ymax, *in.waterTableDepth);
    // Each bound is multiplied, so the range widens about 0 rather than about its middle: -2
    // becomes -2.1 and 60 becomes 63.
    b.xmin *= kMargin;
    b.xmax *= kMargin;
    b.ymin *= kMargin;
    b.ymax *= kMargin;
    return p;
}

ProfileFit::ProfileFit(const ProfileBounds& bounds, int width, int height)
    : fitted_(bounds), width_(width), height_(height) {
    const long double xr = bounds.xmax - bounds.xmin, yr = bounds.ymax - bounds.ymin;
    if (width <= 0 || height <= 0 || !finite(bounds) || !(xr > 0) || !(yr > 0)) {
        broken_ = true;
        return;
    }
    // r compares the canvas's shape with the data's. Example: a 400×800 area with x -1.05..1.05
    // and y 0..63 gives r = 0.5 / (2.1/63) = 15. x becomes -15.75..15.75, so both axes come to
    // about 12.7 pixels per unit.
    const long double r = (static_cast<long double>(width) / height) / (xr / yr);
    if (r >= 1) {
        fitted_.xmin *= r;
        fitted_.xmax *= r;
    } else {
        // Here r is below 1, so dividing stretches the y range about 0 instead.
        fitted_.ymin /= r;
        fitted_.ymax /= r;
    }
    // The fit is marked broken if the scaling overflowed or collapsed a range.
    broken_ = !finite(fitted_) || !(fitted_.xmax > fitted_.xmin) || !(fitted_.ymax > fitted_.ymin);
}

int ProfileFit::toPixelX(long double x) const {
    return roundedPixel(width_ * (x - fitted_.xmin) / (fitted_.xmax - fitted_.xmin));
}

int ProfileFit::toPixelY(long double y) const {
    return roundedPixel(height_ * (y - fitted_.ymin) / (fitted_.ymax - fitted_.ymin));
}

long double ProfileFit::depthAt(int py) const {
    // The inverse of toPixelY without rounding: py 0 gives ymin and py height_ gives ymax.
    return fitted_.ymin + (fitted_.ymax - fitted_.ymin) * py / height_;
}

std::string profileLengthUnit(int unitSystem) { return unitSystem == 2 ? "m" : "ft"; }

std::string profileLayerLabel(int soilType, long double top, long double bottom, bool printed, int unitSystem) {
    const char* soil = nullptr;
    switch (soilType) {
        case 1: soil = "Sand"; break;
        case 2: soil = "Clay"; break;
        case 3: soil = "Shale"; break;
        case 4: soil = "Strong Rock"; break;
        case 5: soil = "Gravel"; break;
        // The same type reads "Soft Rock" on the printed page and "Weak Rock" in the view.
        case 6: soil = printed ? "Soft Rock" : "Weak Rock"; break;
        default: return {};
    }
    // In the view only sand and clay show their depth range; printed labels show it for every
    // known type.
    if (soilType > 2 && !printed) return soil;
    return "depth= " + formatGeneral(top, kLabelDigits) + " - " + formatGeneral(bottom, kLabelDigits) + " " +
           profileLengthUnit(unitSystem) + "; " + soil;
}

std::string profileDepthTitle(long double depth, int unitSystem) {
    // Always "." as decimal separator, as every number the graphs show.
    char buffer[400];
    // Fixed notation with one decimal, independent of locale: 12.34 gives "12.3".
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(depth),
                                   std::chars_format::fixed, 1).ptr;
    return "  Depth: " + std::string(buffer, end) + " " + profileLengthUnit(unitSystem);
}

}  // namespace vantu
