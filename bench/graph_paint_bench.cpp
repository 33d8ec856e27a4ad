// Painting one graph as large as a maximised window: 9 curves of 500 points with markers
// at every point and the soil-layer strip, into a 1600 x 1000 image. One paint should fit
// in a frame at 60 Hz (16 ms).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "graphs/graph_painter.h"
#include "graphs/soil_layer_marks.h"

namespace {

vantu::TGraphPlot nineCurves() {
    vantu::TGraphPlot g;
    g.Caption = "Total Capacity vs Depth";
    g.XCaption = "Total Capacity";
    g.XUnits = "F1";
    g.YCaption = "Depth";
    g.YUnits = "L2";
    g.Markers = 1;
    constexpr int kCurves = 9, kPoints = 500;
    g.setCurveCount(kCurves);
    g.setPointCount(kPoints);
    for (int c = 0; c < kCurves; ++c)
        for (int i = 0; i < kPoints; ++i) {
            const long double depth = i * 0.25L;
            g.point(c, i) = {depth * (8 + c) + 40 * std::sin(depth / (5.0L + c)), depth};
        }
    std::vector<vantu::SoilLayer> layers;
    for (int k = 1; k <= 12; ++k) layers.push_back({k % 2 ? 1 : 2, k * 125.0L / 12});
    vantu::setSoilLayerMarks(g, layers);
    return g;
}

void BM_PaintGraph(benchmark::State& state) {
    const vantu::TGraphPlot g = nineCurves();
    const vantu::GraphPaintOptions o = vantu::defaultPaintOptions(g, vantu::PlotTarget::Screen, 96);
    QImage image(1600, 1000, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        vantu::paintGraph(painter, image.size(), g, o);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintGraph)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
