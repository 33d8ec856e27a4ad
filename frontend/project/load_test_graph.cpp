#include "project/load_test_graph.h"

#include <algorithm>
#include <cmath>

namespace vantu {

TGraphPlot LoadTestGraph(const TGraphPlot& axial, const LoadTest& test, const DavissonResult& davisson,
                         const ChinResult& chin) {
    TGraphPlot g = axial;
    // The graph's settlement is in in or m, the load test's in in or mm.
    const long double toGraph = test.unitSystem == 2 ? 0.001L : 1;
    std::vector<TLine>& lines = g.lines(LineList::Curves);
    const auto add = [&](const char* name, std::vector<TFloatPoint> points) {
        TLine line;
        line.name = name;
        line.number = static_cast<long double>(lines.size() + 1);
        line.points = std::move(points);
        lines.push_back(std::move(line));
    };
    std::vector<TFloatPoint> measured;
    long double largestLoad = 0, largestSettlement = 0;
    for (const LoadTestPoint& p : test.points) {
        measured.push_back({p.load, p.settlement * toGraph});
        largestLoad = std::max(largestLoad, p.load);
        largestSettlement = std::max(largestSettlement, p.settlement);
    }
    if (!axial.lines(LineList::Curves).empty())
        for (const TFloatPoint& p : axial.line(0).points)
            if (std::isfinite(p.x)) largestLoad = std::max(largestLoad, p.x);
    add(kMeasuredCurveName, std::move(measured));
    if (!davisson.rigidityMissing)
        add(kDavissonCurveName, {{0, davisson.offset * toGraph},
                                 {largestLoad, davisson.lineSettlement(largestLoad) * toGraph}});
    if (chin.fitted && std::isfinite(chin.ultimateLoad)) {
        std::vector<TFloatPoint> curve;
        constexpr int kSteps = 20;
        for (int i = 0; i <= kSteps; ++i) {
            const long double s = largestSettlement * i / kSteps;
            const long double load = i == 0 ? 0 : chin.loadAt(s);
            if (std::isfinite(load)) curve.push_back({load, s * toGraph});
        }
        add(kChinCurveName, std::move(curve));
    }
    return g;
}

}  // namespace vantu
