// The soil-pile profile to scale: the pile body as a quadrilateral from the stick-up level
// down to its tip (narrowed by the taper), the soil layers as depth boundaries, the
// drawing bounds, and their fit to a window with one scale across and down.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "graphs/soil_layer_marks.h"

namespace vantu {

// What the profile is drawn from, in the project's units.
struct ProfileInput {
    long double outerDiameter = 0;  // L1 (in, mm)
    long double perimeter = 0;      // L1
    long double stickupLength = 0;  // L2 (ft, m)
    long double totalLength = 0;    // L2
    long double taperAngle = 0;     // degrees
    int unitSystem = 1;             // 1 English, 2 S.I.
    std::vector<SoilLayer> layers;  // in table order, bottom depths in L2
    std::optional<long double> waterTableDepth;  // L2 below the ground surface
};

struct ProfilePoint {
    long double x = 0, y = 0;  // across the pile (centred on 0) and depth (negative above ground)
};
using ProfileQuad = std::array<ProfilePoint, 4>;

struct ProfileBounds {
    long double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

struct SoilPileProfile {
    long double pileWidth = 0;         // L2
    std::vector<ProfileQuad> outline;  // top left, top right, tip right, tip left
    ProfileBounds bounds;
};

// The pile width in L2: OuterDiameter, or a quarter of the Perimeter when the diameter is
// below 1e-4 (a square of that perimeter); divided by 12 (English) or 1000 (S.I.).
long double profilePileWidth(const ProfileInput& in);

// Builds outline and bounds. Without soil layers nothing is built (empty outline, zero
// bounds). The taper angle is taken to radians with 3.1416 / 180; each side of the tip
// moves inward by tan(angle) * TotalLength. Bounds start at 0, extend over the corners'
// x, the top's depth, the tip's depth, the last layer's bottom and the water table, and
// are then multiplied by 1.05.
SoilPileProfile buildSoilPileProfile(const ProfileInput& in);

// The bounds fitted to a window of width x height pixels with one scale across and down.
class ProfileFit {
public:
    ProfileFit(const ProfileBounds& bounds, int width, int height);

    // True when the bounds cannot be scaled (zero or non-finite ranges, an empty window):
    // nothing is drawn and the mouse shows no depth.
    bool broken() const { return broken_; }
    const ProfileBounds& bounds() const { return fitted_; }

    // px = W (x - xmin) / (xmax - xmin), py = H (y - ymin) / (ymax - ymin), rounded.
    int toPixelX(long double x) const;
    int toPixelY(long double y) const;
    // The depth at pixel row py.
    long double depthAt(int py) const;

private:
    ProfileBounds fitted_;
    int width_, height_;
    bool broken_ = false;
};

// A layer's label: "depth= top - bottom ft; Sand" (type 1; "m" in S.I.), "...; Clay" (2);
// on the screen the other types name only the soil ("Shale", "Strong Rock", "Gravel",
// "Weak Rock"), on a printed page they carry the depths too ("...; Soft Rock" for type 6).
// Depths in the shortest general form.
std::string profileLayerLabel(int soilType, long double top, long double bottom, bool printed, int unitSystem);

// The length unit of depths: "ft" (English) or "m" (S.I.).
std::string profileLengthUnit(int unitSystem);

// The window title for the mouse at a depth: "  Depth: ", the depth with one decimal and
// its unit ("  Depth: 12.5 ft").
std::string profileDepthTitle(long double depth, int unitSystem);

}  // namespace vantu
