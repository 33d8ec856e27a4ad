#include "project/result_loader.h"

#include <utility>
#include <vector>

#include "components/general_format.h"
#include "input/capacity_limits.h"
#include "graphs/soil_layer_marks.h"
#include "project/soil_layers.h"
#include "project/word_reader.h"

namespace vantu {
namespace {

// Counts of a plot data file as the engine writes them; beyond its fixed capacities a
// count can only come from a damaged file.
constexpr int kTzPoints = 10;
constexpr int kLoadLevels = 9;         // assumed tip movements
constexpr int kSettlementPoints = kLoadLevels + 1;  // point 0 is the origin

struct MethodName {
    int code;
    const char* name;
    bool offshore;
};

// The capacity curves in the order of the plot file.
constexpr MethodName kCurveOrder[] = {
    {5, "User Spec.", false}, {1, "FHWA", false}, {2, "USACE", false}, {3, "Lambda", false}, {4, "API", false},
    {6, "NGI", true},         {7, "MTD", true},   {8, "FUGRO", true},  {9, "UWA", true},
};

bool offshoreEdition(const TProgramData& project) { return project.OffshoreEdition == 1; }

// The method codes of the capacity curves, in file order.
std::vector<int> curveMethods(const TProgramData& project) {
    std::vector<int> codes;
    for (const MethodName& m : kCurveOrder) {
        if (m.offshore && !offshoreEdition(project)) continue;
        if (project.CapacityMethods[static_cast<size_t>(m.code)] == 1) codes.push_back(m.code);
    }
    return codes;
}

// The curve name of a method; empty for an offshore method outside the offshore edition.
std::string methodName(int code, const TProgramData& project) {
    for (const MethodName& m : kCurveOrder)
        if (m.code == code && (!m.offshore || offshoreEdition(project))) return m.name;
    return {};
}

// Reads the plot file item by item; a file that does not fit is an EInputError too.
class PlotReader {
public:
    PlotReader(const std::string& path, TWordReader in) : path_(path), in_(std::move(in)) {}

    int integer() { return in_.ReadInteger(); }
    long double real() { return in_.ReadFloat(); }

    // An integer count that must lie within first..last.
    int count(const char* what, int first, int last) { return in_.ReadCount(what, first, last); }

    [[noreturn]] void damaged(const std::string& detail) const {
        throw EInputError("Error on Line " + std::to_string(in_.lineNumber()) + "\r" + detail, path_,
                          in_.lineNumber());
    }

private:
    std::string path_;
    TWordReader in_;
};

// A block of t-z curves: the count, then per curve its number, its point count, its depth
// (which names it) and 10 points of t (y) and z (x).
void readTzCurves(PlotReader& in, TGraphPlot& graph, int maxCurves, int unitSystem) {
    const int curves = in.count("t-z curves", 0, maxCurves);
    graph.setCurveCount(0);
    graph.setCurveCount(curves);
    graph.setPointCount(kTzPoints);
    for (int i = 0; i < curves; ++i) {
        in.integer();  // curve number
        const int points = in.integer();
        if (points != kTzPoints)
            in.damaged("A t-z curve has " + std::to_string(points) + " points instead of " +
                       std::to_string(kTzPoints) + ".");
        const long double depth = in.real();
        TLine& line = graph.line(i);
        line.name = formatGeneral(depth, 15) + (unitSystem == 1 ? " ft" : " m");
        for (TFloatPoint& p : line.points) {
            p.y = in.real();
            p.x = in.real();
        }
    }
}

bool hasPoints(const TGraphPlot& graph) {
    for (const TLine& line : graph.lines(LineList::Curves))
        if (line.pointCount() > 0) return true;
    return false;
}

// What a complete read yields; applied to the project and the graphs only at the end.
struct LoadedResults {
    ResultGraphs graphs;
    int pointCount = 0;
    std::vector<DriveabilityPoint> driveability;
    long double perimeter = 0;
    bool hasSettlementCurve = false;
};

LoadedResults readPlotFile(PlotReader& in, const TProgramData& project, const ResultGraphs& current,
                           std::vector<SoilLayer> layers) {
    LoadedResults r{current, 0, {}, project.Perimeter, false};
    ResultGraphs& g = r.graphs;
    const bool tension = project.LoadType == 1;
    const std::vector<int> methods = curveMethods(project);

    // Capacity curve count.
    const int q = in.count("capacity curves", 0, kMaxCapacityMethods);
    if (q != static_cast<int>(methods.size()))
        in.damaged("The file holds " + std::to_string(q) + " capacity curves, the project selects " +
                   std::to_string(methods.size()) + " capacity methods.");
    for (TGraphPlot* p : g.capacityGraphs()) {
        p->setCurveCount(0);
        p->setCurveCount(q);
    }
    for (TGraphPlot* p : {&g.pltAxial, &g.PltQw, &g.pltLoad, &g.pltCombine}) p->setCurveCount(0);
    g.pltAxial.setCurveCount(1);
    g.PltQw.setCurveCount(1);
    g.pltLoad.setCurveCount(kLoadLevels);
    g.pltCombine.setCurveCount(3);
    g.pltAxial.XOnTop = !tension;
    g.PltQw.XOnTop = !tension;

    // Points per curve.
    const int v = in.count("result depths", 0, kMaxPenetrationSteps);
    r.pointCount = v;
    for (TGraphPlot* p : g.capacityGraphs()) p->setPointCount(v);
    g.pltLoad.setPointCount(v);
    g.pltCombine.setPointCount(v);
    g.pltAxial.setPointCount(kSettlementPoints);
    g.PltQw.setPointCount(kSettlementPoints);

    // Unit system of the results: must be the project's, whose values the export and the
    // layer marks take as they stand.
    const int u = in.integer();
    if (u != project.UnitSystem)
        in.damaged("The results are in unit system " + std::to_string(u) + ", the project in unit system " +
                   std::to_string(project.UnitSystem) + ".");
    for (TGraphPlot* p : g.capacityGraphs()) p->setUnits(u);
    for (TGraphPlot* p : {&g.pltAxial, &g.PltQw, &g.pltLoad, &g.pltCombine, &g.pltTZcurves}) p->setUnits(u);
    g.pltAxial.YCaption = settlementCaption(u, tension);
    g.PltQw.YCaption = settlementCaption(u, false);

    // The load-transfer method and the curve names.
    const int settlementMethod = in.integer();
    if (settlementMethod < 1 || settlementMethod > 9)
        in.damaged("The load-transfer method " + std::to_string(settlementMethod) + " is no method code (1 to 9).");
    int s = -1;
    for (int i = 0; i < q; ++i) {
        const int code = methods[static_cast<size_t>(i)];
        const std::string name = methodName(code, project);
        for (TGraphPlot* p : g.capacityGraphs()) p->line(i).name = name;
        if (code == settlementMethod) s = i;
    }
    r.hasSettlementCurve = s >= 0;
    g.pltAxial.line(0).name = methodName(settlementMethod, project);
    g.pltTip.XCaption = tension ? "Self Weight" : "Tip Resistance";
    g.pltCombine.line(0).name = "Skin Friction";
    g.pltCombine.line(1).name = tension ? "Self Weight" : "Tip Resistance";
    g.pltCombine.line(2).name = "Total Capacity";

    // The perimeter of the export, in the project's own unit (in or mm).
    if (r.perimeter < 0.000001L) r.perimeter = project.OuterDiameter * 3.1416L;

    // Capacity curves.
    for (int i = 0; i < q; ++i) {
        for (int j = 0; j < v; ++j) {
            const long double depth = in.real();
            const long double skin = in.real();
            const long double tip = in.real();
            const long double total = in.real();
            const long double unitSkin = in.real();
            g.pltSkin.point(i, j) = {skin, depth};
            g.pltTip.point(i, j) = {tip, depth};
            g.pltTotal.point(i, j) = {total, depth};
            g.pltUSkin.point(i, j) = {unitSkin, depth};
            if (i == s) r.driveability.push_back({depth, unitSkin, tip});
        }
    }

    // The combined plot: the settlement curve's skin friction, tip and total.
    if (s >= 0) {
        g.pltCombine.line(0).points = g.pltSkin.line(s).points;
        g.pltCombine.line(1).points = g.pltTip.line(s).points;
        g.pltCombine.line(2).points = g.pltTotal.line(s).points;
    } else {
        g.pltCombine.setPointCount(0);
    }

    readTzCurves(in, g.pltTZcurves, kMaxTzNodes, u);

    // Load distribution: depth, load, and the movement, which is not plotted.
    for (int c = 0; c < kLoadLevels; ++c) {
        for (int j = 0; j < v; ++j) {
            const long double depth = in.real();
            const long double load = in.real();
            in.real();
            g.pltLoad.point(c, j) = {load, depth};
        }
    }

    // Load-settlement and Q-w, from the origin.
    g.pltAxial.point(0, 0) = {0, 0};
    g.PltQw.point(0, 0) = {0, 0};
    for (int k = 1; k < kSettlementPoints; ++k) {
        const long double topLoad = in.real();
        const long double topMovement = in.real();
        const long double tipLoad = in.real();
        const long double tipMovement = in.real();
        g.pltAxial.point(0, k) = {topLoad, topMovement};
        g.PltQw.point(0, k) = {tipLoad, tipMovement};
    }

    // The verification t-z curves are in the file only when the project asked for them;
    // otherwise the graph keeps no curves of an earlier run.
    if (project.PrintExtraTz == 1) {
        readTzCurves(in, g.PltExtraTZ, kMaxVerificationDepths, u);
    } else {
        g.PltExtraTZ.setCurveCount(0);
    }

    for (TGraphPlot* p : {&g.pltUSkin, &g.pltSkin, &g.pltTip, &g.pltTotal, &g.pltLoad, &g.pltCombine}) {
        if (hasPoints(*p)) {
            setSoilLayerMarks(*p, layers, project.WaterTableDepth);
        } else {
            p->setMarkCount(0);
        }
    }

    for (TGraphPlot* p : g.all()) p->setUnits(u);
    return r;
}

}  // namespace

bool LoadResults(const std::string& plotPath, bool afterRun, TProgramData& project, ResultGraphs& graphs,
                 Messages& messages) {
    std::vector<SoilLayer> layers = soilLayers(project);
    LoadedResults loaded;
    try {
        PlotReader in(plotPath, TWordReader::fromFile(plotPath));
        loaded = readPlotFile(in, project, graphs, std::move(layers));
    } catch (const EInputError& e) {
        if (afterRun) messages.information(std::string(kRunErrorMessage) + "\r" + e.fullMessage());
        return false;
    }
    graphs = std::move(loaded.graphs);
    project.ResultPointCount = loaded.pointCount;
    project.driveability = std::move(loaded.driveability);
    project.Perimeter = loaded.perimeter;
    if (!loaded.hasSettlementCurve && afterRun) messages.information(kNoSettlementCurveMessage);
    return true;
}

}  // namespace vantu
