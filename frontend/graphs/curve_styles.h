// How the curves of a graph look: the 17-colour palette taken by listed curves in order,
// the ten marker shapes, and which curves are listed when a graph window opens.
#pragma once

#include <cstdint>
#include <vector>

#include "graphs/graph_plot.h"

namespace vantu {

inline constexpr int kPaletteSize = 17;
// Black, blue, red, green, purple, maroon, navy, fuchsia, olive, teal, gray, lime, gray,
// silver, silver, yellow, aqua (0xRRGGBB).
std::uint32_t paletteColour(int paletteIndex);

// The listed curves of the first list in order, each with the palette position it takes
// (its place among the listed curves).
struct ListedCurve {
    int curve = 0;
    int palette = 0;
};
std::vector<ListedCurve> listedCurves(const TGraphPlot& graph);
// The palette position of curve `index` (its place among the listed curves before it).
int paletteIndexOf(const TGraphPlot& graph, int index);

// A window opening on the graph lists every curve, except the 21st and later.
inline constexpr int kMaxListedCurves = 20;
void listCurvesOnOpen(TGraphPlot& graph);

// Marker shape of curve `index`: (index mod 10) + 1.
int markerShape(int index);

struct MarkerVertex {
    double x = 0, y = 0;
};
// The closed outline of a marker of `shape` around (x, y) with radii rx across and ry
// down, vertex j at (x + sin t * rx, y - cos t * ry), the first vertex repeated at the end:
//  shape 1: a triangle pointing down, t = pi + j * 2pi/3, j = 0..3;
//  shape 2: an upright square, t = pi/4 + j * pi/2, j = 0..4;
//  shape s >= 3: a regular s-gon with a vertex straight above, t = j * 2pi/s, j = 0..s.
std::vector<MarkerVertex> markerOutline(int shape, double x, double y, double rx, double ry);

// Whether point `index` of a curve carries a marker, with a marker every `every` points
// (0: none): the first point and every multiple of `every`.
inline bool hasMarker(int index, int every) { return every > 0 && index % every == 0; }

}  // namespace vantu
