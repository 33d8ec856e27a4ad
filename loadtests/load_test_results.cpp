#include "loadtests/load_test_results.h"

#include <algorithm>
#include <cmath>

#include "api/analysis.h"
#include "project/result_loader.h"
#include "project/cpt_file.h"
#include "project/load_test_graph.h"
#include "project/project_file_writer.h"
#include "report/plot_file.h"

namespace vantu {
namespace {

double value(long double v) { return static_cast<double>(v); }

}  // namespace

PileElasticity projectPileElasticity(TProgramData& project) {
    return pileElasticity(readProject(ProjectFileText(project), CptFileText(project)));
}

std::optional<TGraphPlot> loadTestAxialGraph(TProgramData& project, const TGraphPlot& axial) {
    if (!project.StaticLoadTest || !graphHasData(axial)) return std::nullopt;
    const LoadTest& test = *project.StaticLoadTest;
    const PileElasticity pile = projectPileElasticity(project);
    return LoadTestGraph(axial, test, Davisson(test, pile), ChinKondner(test));
}

LoadTestReport interpretLoadTest(LoadTest test, const RunResults& results, std::string source) {
    LoadTestReport r;
    r.source = std::move(source);
    ConvertLoadTest(test, results.project.english() ? 1 : 2);
    r.test = std::move(test);
    r.pile = pileElasticity(results.project);
    r.davisson = Davisson(r.test, r.pile);
    r.chin = ChinKondner(r.test);
    r.plunging = Plunging(r.test);
    r.testedPenetration = results.project.pile.embeddedLength;
    // The methods of the results, in their order.
    for (int code : results.status == kStatusRan ? plotMethodOrder(results.project) : std::vector<int>{}) {
        const std::optional<MethodRun>& m = results.methods[static_cast<size_t>(code)];
        if (!m) continue;
        CapacityComparison c;
        c.methodCode = code;
        c.method = results::methodName(code);
        c.penetration = r.testedPenetration;
        c.predicted = CapacityAt(m->capacity.penetration, m->capacity.ultimate, r.testedPenetration);
        c.measured = r.davisson.load;
        if (r.davisson.reached && r.davisson.load > 0) c.ratio = c.predicted / c.measured;
        r.comparison.push_back(c);
    }
    return r;
}

results::ResultsSection loadTestSection(const LoadTestReport& r) {
    using results::Field;
    const bool si = r.test.unitSystem == 2;
    const std::string force = si ? "kN" : "kips", settlement = si ? "mm" : "in", length = si ? "m" : "ft";
    const std::string compliance = si ? "mm_per_kN" : "in_per_kip";
    results::ResultsSection s;
    s.name = "load_test";
    auto flag = [](bool b) { return static_cast<long long>(b ? 1 : 0); };
    s.fields = {
        {"source", r.source},
        {"point_count", static_cast<long long>(r.test.points.size())},
        {"tested_penetration_" + length, r.testedPenetration},
        {"pile_total_length_" + length, r.pile.totalLength},
        {"pile_diameter_" + settlement, r.pile.diameter},
        {"elastic_compression_" + compliance, value(r.davisson.compression)},
        {"davisson_offset_" + settlement, value(r.davisson.offset)},
        {"davisson_rigidity_missing", flag(r.davisson.rigidityMissing)},
        {"davisson_reached", flag(r.davisson.reached)},
        {"davisson_load_" + force, value(r.davisson.load)},
        {"davisson_settlement_" + settlement, value(r.davisson.settlement)},
        {"chin_points_used", static_cast<long long>(r.chin.pointsUsed)},
        {"chin_fitted", flag(r.chin.fitted)},
        {"chin_slope_per_" + force, value(r.chin.slope)},
        {"chin_intercept_" + compliance, value(r.chin.intercept)},
        {"chin_ultimate_load_" + force, value(r.chin.ultimateLoad)},
        {"chin_r_squared", value(r.chin.rSquared)},
        {"plunged", flag(r.plunging.plunged)},
        {"plunging_point", static_cast<long long>(r.plunging.point + 1)},
        {"plunging_load_" + force, value(r.plunging.load)},
    };
    const std::vector<int> fit = ChinFitPoints(r.test);
    s.tables.push_back({"load_test_points",
                        {{"point", true},
                         {"load_" + force},
                         {"settlement_" + settlement},
                         {"chin_fit", true},
                         {"davisson_line_settlement_" + settlement},
                         {"chin_load_" + force}},
                        [&r, fit](results::RowSink& sink) {
                            for (size_t i = 0; i < r.test.points.size(); ++i) {
                                const LoadTestPoint& p = r.test.points[i];
                                const bool used = std::find(fit.begin(), fit.end(), static_cast<int>(i)) != fit.end();
                                const double line = r.davisson.rigidityMissing
                                                        ? std::nan("")
                                                        : value(r.davisson.lineSettlement(p.load));
                                results::addRow(sink, {double(i + 1), value(p.load), value(p.settlement),
                                                       used ? 1.0 : 0.0, line, value(r.chin.loadAt(p.settlement))});
                            }
                        }});
    s.tables.push_back({"load_test_comparison",
                        {{"method_code", true},
                         {"penetration_" + length},
                         {"predicted_ultimate_capacity_" + force},
                         {"davisson_load_" + force},
                         {"predicted_over_measured"}},
                        [&r](results::RowSink& sink) {
                            for (const CapacityComparison& c : r.comparison)
                                results::addRow(sink, {double(c.methodCode), value(c.penetration), value(c.predicted),
                                                       value(c.measured), value(c.ratio)});
                        }});
    return s;
}

}  // namespace vantu
