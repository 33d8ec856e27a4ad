#include "project/result_loader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "components/general_format.h"
#include "input/capacity_limits.h"
#include "graphs/soil_layer_marks.h"
#include "project/input_messages.h"
#include "project/plot_numbers.h"
#include "project/soil_layers.h"
#include "project/word_reader.h"

namespace vantu {
namespace {

// Counts of a plot data file as the engine writes them; beyond its fixed capacities a
// count can only come from a damaged file.
constexpr int kTzPoints = 10;
constexpr int kLoadLevels = 9;         // assumed tip movements
constexpr int kSettlementPoints = kLoadLevels + 1;  // point 0 is the origin
// The values too wide for their fields named one by one; beyond these a count.
constexpr size_t kUnreadableNamed = 8;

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
bool offshoreMethod(int code) { return code >= 6 && code <= 9; }

// The curve name of a method; empty for an offshore method outside the offshore edition.
std::string methodName(int code, const TProgramData& project) {
    for (const MethodName& m : kCurveOrder)
        if (m.code == code && (!m.offshore || offshoreEdition(project))) return m.name;
    return {};
}

// The name of a method in a message, whatever the edition.
std::string methodWord(int code) {
    for (const MethodName& m : kCurveOrder)
        if (m.code == code) return m.name;
    return "method " + std::to_string(code);
}

// Reads the plot file item by item; a file that does not fit is an EInputError too. A
// value the engine could not fit in its field (asterisks) is no number: it is noted by
// name and line and read as NaN, which the graphs leave out.
class PlotReader {
public:
    PlotReader(const std::string& path, TWordReader in) : path_(path), in_(std::move(in)) {}

    int integer() { return in_.ReadInteger(); }
    bool atEnd() const { return in_.AtEnd(); }

    // A real named `what` (for the note when its field holds asterisks).
    template <typename Name>
    long double real(const Name& what) {
        const std::string word = in_.ReadWord();
        long double value = 0;
        switch (readPlotNumber(word, value)) {
            case PlotNumber::kNumber: return value;
            case PlotNumber::kTooWide:
                unreadable.push_back("line " + std::to_string(in_.lineNumber()) + ": " + what());
                return std::numeric_limits<long double>::quiet_NaN();
            case PlotNumber::kNotANumber: break;
        }
        in_.RaiseItemError(kFloatExpected);
    }

    // An integer count that must lie within first..last.
    int count(const char* what, int first, int last) { return in_.ReadCount(what, first, last); }

    [[noreturn]] void damaged(const std::string& detail) const {
        throw EInputError("Error on Line " + std::to_string(in_.lineNumber()) + "\r" + detail, path_,
                          in_.lineNumber());
    }

    std::vector<std::string> unreadable;

private:
    std::string path_;
    TWordReader in_;
};

// A block of t-z curves: the count, then per curve its number, its point count, its depth
// (which names it) and 10 points of t (y) and z (x).
void readTzCurves(PlotReader& in, TGraphPlot& graph, int maxCurves, int unitSystem, const char* kind) {
    const int curves = in.count("t-z curves", 0, maxCurves);
    graph.setCurveCount(0);
    graph.setCurveCount(curves);
    graph.setPointCount(kTzPoints);
    for (int i = 0; i < curves; ++i) {
        const std::string curve = std::string(kind) + " " + std::to_string(i + 1);
        in.integer();  // curve number
        const int points = in.integer();
        if (points != kTzPoints)
            in.damaged("A t-z curve has " + std::to_string(points) + " points instead of " +
                       std::to_string(kTzPoints) + ".");
        const long double depth = in.real([&] { return "the depth of " + curve; });
        TLine& line = graph.line(i);
        line.name = std::isfinite(depth) ? formatGeneral(depth, 15) + (unitSystem == 1 ? " ft" : " m") : curve;
        for (size_t k = 0; k < line.points.size(); ++k) {
            TFloatPoint& p = line.points[k];
            const auto point = [&] { return " of " + curve + ", point " + std::to_string(k + 1); };
            p.y = in.real([&] { return "the unit load transfer" + point(); });
            p.x = in.real([&] { return "the movement" + point(); });
        }
    }
}

bool hasPoints(const TGraphPlot& graph) {
    for (const TLine& line : graph.lines(LineList::Curves))
        if (line.pointCount() > 0) return true;
    return false;
}

bool finite(const DriveabilityPoint& p) {
    return std::isfinite(p.depth) && std::isfinite(p.unitSkinFriction) && std::isfinite(p.tipResistance);
}

// What a read yields; applied to the project and the graphs only when the file is taken.
struct LoadedResults {
    ResultGraphs graphs;
    int pointCount = 0;
    std::vector<DriveabilityPoint> driveability;
    long double perimeter = 0;
};

class PlotFileRead {
public:
    PlotFileRead(PlotReader& in, const TProgramData& project, const ResultGraphs& current, ResultsLoad& load)
        : in_(in), project_(project), load_(load) {
        r.graphs = current;
        r.perimeter = project.Perimeter;
        // Nothing of an earlier run stays: the graphs of the parts this file lacks are empty.
        ResultGraphs& g = r.graphs;
        for (TGraphPlot* p : g.all()) {
            if (p == &g.MotionInput) continue;
            p->setCurveCount(0);
            p->setMarkCount(0);
        }
    }

    LoadedResults read(std::vector<SoilLayer> layers) {
        if (endsHere(ResultPart::CapacityCurves)) return std::move(r);
        capacityCurves();
        if (!endsHere(ResultPart::TzCurves)) {
            readTzCurves(in_, r.graphs.pltTZcurves, kMaxTzNodes, units_, "t-z curve");
            if (!endsHere(ResultPart::LoadSettlement)) {
                loadSettlement();
                // The verification t-z curves are in the file only when the project asked
                // for them.
                if (project_.PrintExtraTz == 1 && !endsHere(ResultPart::ExtraTzCurves))
                    readTzCurves(in_, r.graphs.PltExtraTZ, kMaxVerificationDepths, units_, "extra t-z curve");
            }
        }
        ResultGraphs& g = r.graphs;
        for (TGraphPlot* p : {&g.pltUSkin, &g.pltSkin, &g.pltTip, &g.pltTotal, &g.pltLoad, &g.pltCombine})
            if (hasPoints(*p)) setSoilLayerMarks(*p, layers, project_.WaterTableDepth);
        for (TGraphPlot* p : g.all()) p->setUnits(units_);
        return std::move(r);
    }

private:
    // At the end of the file where `part` would start: notes it and the parts after it.
    bool endsHere(ResultPart part) {
        if (!in_.atEnd()) return false;
        for (ResultPart p : {ResultPart::CapacityCurves, ResultPart::TzCurves, ResultPart::LoadSettlement,
                             ResultPart::ExtraTzCurves}) {
            if (p < part) continue;
            if (p == ResultPart::ExtraTzCurves && project_.PrintExtraTz != 1) continue;
            load_.missing.push_back(p);
        }
        return true;
    }

    void capacityCurves() {
        ResultGraphs& g = r.graphs;
        const bool tension = project_.LoadType == 1;
        const std::vector<int> methods = capacityCurveMethods(project_);

        // Capacity curve count.
        const int q = in_.count("capacity curves", 0, kMaxCapacityMethods);
        if (q != static_cast<int>(methods.size()))
            in_.damaged("The file holds " + std::to_string(q) + " capacity curves, the project selects " +
                        std::to_string(methods.size()) + " capacity methods.");
        for (TGraphPlot* p : g.capacityGraphs()) p->setCurveCount(q);
        g.pltCombine.setCurveCount(3);

        // Points per curve.
        const int v = in_.count("result depths", 0, kMaxPenetrationSteps);
        r.pointCount = v;
        for (TGraphPlot* p : g.capacityGraphs()) p->setPointCount(v);
        g.pltCombine.setPointCount(v);

        // Unit system of the results: must be the project's, whose values the export and
        // the layer marks take as they stand.
        units_ = in_.integer();
        if (units_ != project_.UnitSystem)
            in_.damaged("The results are in unit system " + std::to_string(units_) + ", the project in unit system " +
                        std::to_string(project_.UnitSystem) + ".");
        g.pltAxial.YCaption = settlementCaption(units_, tension);
        g.PltQw.YCaption = settlementCaption(units_, false);
        g.pltAxial.XOnTop = !tension;
        g.PltQw.XOnTop = !tension;

        // The load-transfer method and the curve names.
        settlementMethod_ = in_.integer();
        if (settlementMethod_ < 1 || settlementMethod_ > 9)
            in_.damaged("The load-transfer method " + std::to_string(settlementMethod_) +
                        " is no method code (1 to 9).");
        int s = -1;
        for (int i = 0; i < q; ++i) {
            const int code = methods[static_cast<size_t>(i)];
            const std::string name = methodName(code, project_);
            for (TGraphPlot* p : g.capacityGraphs()) p->line(i).name = name;
            if (code == settlementMethod_) s = i;
        }
        load_.hasSettlementCurve = s >= 0;
        load_.settlementCurve = s;
        g.pltTip.XCaption = tension ? "Self Weight" : "Tip Resistance";
        g.pltCombine.line(0).name = "Skin Friction";
        g.pltCombine.line(1).name = tension ? "Self Weight" : "Tip Resistance";
        g.pltCombine.line(2).name = "Total Capacity";

        // The perimeter of the export, in the project's own unit (in or mm).
        if (r.perimeter < 0.000001L) r.perimeter = project_.OuterDiameter * 3.1416L;

        const char* const bearing = tension ? "self weight" : "end bearing";
        for (int i = 0; i < q; ++i) {
            const std::string method = methodWord(methods[static_cast<size_t>(i)]);
            for (int j = 0; j < v; ++j) {
                const auto at = [&](const char* what) {
                    return [&, what] {
                        return std::string("the ") + what + " of " + method + ", row " + std::to_string(j + 1) +
                               " of " + std::to_string(v);
                    };
                };
                const long double depth = in_.real(at("penetration"));
                const long double skin = in_.real(at("total skin friction"));
                const long double tip = in_.real(at(bearing));
                const long double total = in_.real(at("ultimate capacity"));
                const long double unitSkin = in_.real(at("unit side friction"));
                g.pltSkin.point(i, j) = {skin, depth};
                g.pltTip.point(i, j) = {tip, depth};
                g.pltTotal.point(i, j) = {total, depth};
                g.pltUSkin.point(i, j) = {unitSkin, depth};
                const DriveabilityPoint point{depth, unitSkin, tip};
                if (i == s && finite(point)) r.driveability.push_back(point);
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
    }

    void loadSettlement() {
        ResultGraphs& g = r.graphs;
        const int v = r.pointCount;
        g.pltAxial.setCurveCount(1);
        g.PltQw.setCurveCount(1);
        g.pltLoad.setCurveCount(kLoadLevels);
        g.pltLoad.setPointCount(v);
        g.pltAxial.setPointCount(kSettlementPoints);
        g.PltQw.setPointCount(kSettlementPoints);
        g.pltAxial.line(0).name = methodName(settlementMethod_, project_);

        // Load distribution: depth, load, and the movement, which is not plotted.
        for (int c = 0; c < kLoadLevels; ++c) {
            for (int j = 0; j < v; ++j) {
                const auto at = [&](const char* what) {
                    return [&, what] {
                        return std::string("the ") + what + " of load-distribution curve " + std::to_string(c + 1) +
                               ", row " + std::to_string(j + 1);
                    };
                };
                const long double depth = in_.real(at("depth"));
                const long double load = in_.real(at("load"));
                in_.real(at("movement"));
                g.pltLoad.point(c, j) = {load, depth};
            }
        }

        // Load-settlement and Q-w, from the origin.
        g.pltAxial.point(0, 0) = {0, 0};
        g.PltQw.point(0, 0) = {0, 0};
        for (int k = 1; k < kSettlementPoints; ++k) {
            const auto at = [&](const char* what) {
                return [&, what] { return std::string("the ") + what + " of load-settlement point " + std::to_string(k); };
            };
            const long double topLoad = in_.real(at("top load"));
            const long double topMovement = in_.real(at("top movement"));
            const long double tipLoad = in_.real(at("tip load"));
            const long double tipMovement = in_.real(at("tip movement"));
            g.pltAxial.point(0, k) = {topLoad, topMovement};
            g.PltQw.point(0, k) = {tipLoad, tipMovement};
        }
    }

    PlotReader& in_;
    const TProgramData& project_;
    ResultsLoad& load_;
    LoadedResults r;
    int units_ = 0;
    int settlementMethod_ = 0;
};

// Why the load-settlement analysis was not made: the axial rigidity is zero somewhere.
std::string rigidityReason(const TProgramData& p) {
    if (!(p.ElasticModulus > 0)) return "the pile's modulus of elasticity is 0 (Pile Material).";
    if (p.AreaOption >= 2) {
        // The table hands out its cells only for writing; they are only read here.
        TGridTable& areas = const_cast<TGridTable&>(p.Sectionaldata);
        for (int r = 0; r < areas.rowCount(); ++r) {
            if (!(areas.cell(1, r).asReal() > 0))
                return "row " + std::to_string(r + 1) + " of the cross-section area table has an area of 0.";
        }
    }
    return "the axial rigidity (modulus of elasticity times cross-section area) is zero or not given along the pile.";
}

bool misses(const ResultsLoad& load, ResultPart part) {
    return std::find(load.missing.begin(), load.missing.end(), part) != load.missing.end();
}

}  // namespace

std::vector<int> capacityCurveMethods(const TProgramData& project) {
    std::vector<int> codes;
    for (const MethodName& m : kCurveOrder) {
        if (m.offshore && !offshoreEdition(project)) continue;
        if (project.CapacityMethods[static_cast<size_t>(m.code)] == 1) codes.push_back(m.code);
    }
    return codes;
}

bool ResultsLoad::holds(ResultPart part) const { return accepted && !misses(*this, part); }

ResultsLoad ReadResults(const std::string& plotPath, TProgramData& project, ResultGraphs& graphs) {
    std::vector<SoilLayer> layers = soilLayers(project);
    ResultsLoad load;
    LoadedResults loaded;
    try {
        PlotReader in(plotPath, TWordReader::fromFile(plotPath));
        PlotFileRead read(in, project, graphs, load);
        loaded = read.read(std::move(layers));
        load.unreadable = std::move(in.unreadable);
    } catch (const EInputError& e) {
        ResultsLoad refused;
        refused.error = e.fullMessage();
        return refused;
    }
    load.accepted = true;
    graphs = std::move(loaded.graphs);
    project.ResultPointCount = loaded.pointCount;
    project.driveability = std::move(loaded.driveability);
    project.Perimeter = loaded.perimeter;
    return load;
}

std::string resultsNote(const ResultsLoad& load, const TProgramData& project, const std::string& stopReason) {
    if (!load.accepted) return {};
    std::string note;
    const auto add = [&note](const std::string& line) { note += (note.empty() ? "" : "\r") + line; };
    if (misses(load, ResultPart::CapacityCurves)) {
        add("Nothing was computed: " +
            (stopReason.empty() ? std::string("the run stopped at a check of the input (the output file says which).")
                                : stopReason));
    } else if (misses(load, ResultPart::TzCurves)) {
        const int m = project.SettlementMethod;
        std::string why = "the plot data file ends after the capacity curves (the output file may say why).";
        if (offshoreMethod(m) && project.OffshoreEdition != 1)
            why = "the method chosen for it, " + methodWord(m) +
                  ", is an offshore method, and the offshore methods are switched off in this project.";
        add("Not computed: the t-z curves, the load distribution and the load-settlement curve: " + why);
    } else if (misses(load, ResultPart::LoadSettlement)) {
        add("Not computed: the load distribution, the load-settlement curve and the Q-w curve" +
            std::string(misses(load, ResultPart::ExtraTzCurves) ? " and the extra t-z curves" : "") + ": " +
            rigidityReason(project));
    } else if (misses(load, ResultPart::ExtraTzCurves)) {
        add("Not computed: the extra t-z curves (the plot data file holds none).");
    }
    if (!misses(load, ResultPart::CapacityCurves) && !load.hasSettlementCurve) add(kNoSettlementCurveMessage);
    if (!load.unreadable.empty()) {
        add("Values too large for their fields in the plot data file (not drawn):");
        for (size_t i = 0; i < load.unreadable.size() && i < kUnreadableNamed; ++i) add("  " + load.unreadable[i]);
        if (load.unreadable.size() > kUnreadableNamed)
            add("  and " + std::to_string(load.unreadable.size() - kUnreadableNamed) + " more.");
    }
    return note;
}

bool LoadResults(const std::string& plotPath, bool afterRun, TProgramData& project, ResultGraphs& graphs,
                 Messages& messages) {
    const ResultsLoad load = ReadResults(plotPath, project, graphs);
    if (afterRun) {
        const std::string text = load.accepted ? resultsNote(load, project) : std::string(kRunErrorMessage) + "\r" + load.error;
        if (!text.empty()) messages.information(text);
    }
    return load.accepted;
}

bool graphHasData(const TGraphPlot& graph) {
    for (const TLine& line : graph.lines(LineList::Curves))
        if (line.pointCount() >= 2) return true;
    return false;
}

}  // namespace vantu
