#include "graphs/curve_styles.h"

#include <cmath>
#include <numbers>

namespace vantu {
namespace {

constexpr std::uint32_t kPalette[kPaletteSize] = {
    0x000000, 0x0000FF, 0xFF0000, 0x008000, 0x800080, 0x800000, 0x000080, 0xFF00FF, 0x808000,
    0x008080, 0x808080, 0x00FF00, 0x808080, 0xC0C0C0, 0xC0C0C0, 0xFFFF00, 0x00FFFF,
};
constexpr int kMarkerShapes = 10;

}  // namespace

std::uint32_t paletteColour(int paletteIndex) {
    const int i = paletteIndex % kPaletteSize;
    return kPalette[i < 0 ? i + kPaletteSize : i];
}

std::vector<ListedCurve> listedCurves(const TGraphPlot& graph) {
    std::vector<ListedCurve> out;
    for (int i = 0; i < graph.curveCount(); ++i)
        if (graph.line(i).listed) out.push_back({i, static_cast<int>(out.size())});
    return out;
}

int paletteIndexOf(const TGraphPlot& graph, int index) {
    int k = 0;
    for (int i = 0; i < index && i < graph.curveCount(); ++i)
        if (graph.line(i).listed) ++k;
    return k;
}

void listCurvesOnOpen(TGraphPlot& graph) {
    for (int i = 0; i < graph.curveCount(); ++i) graph.line(i).listed = i < kMaxListedCurves;
}

int markerShape(int index) { return (index < 0 ? 0 : index % kMarkerShapes) + 1; }

std::vector<MarkerVertex> markerOutline(int shape, double x, double y, double rx, double ry) {
    constexpr double pi = std::numbers::pi;
    double start = 0, turn = 0;
    int sides = shape;
    if (shape <= 1) {
        sides = 3;
        start = pi;
    } else if (shape == 2) {
        sides = 4;
        start = pi / 4;
    }
    turn = 2 * pi / sides;
    std::vector<MarkerVertex> out;
    out.reserve(static_cast<size_t>(sides) + 1);
    for (int j = 0; j <= sides; ++j) {
        const double t = start + j * turn;
        out.push_back({x + std::sin(t) * rx, y - std::cos(t) * ry});
    }
    return out;
}

}  // namespace vantu
