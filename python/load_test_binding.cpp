#include "load_test_binding.h"

#include <pybind11/stl.h>

#include <utility>
#include <variant>
#include <vector>

#include "loadtests/load_test_results.h"
#include "project/load_test_csv.h"
#include "project/word_reader.h"
#include "run_binding.h"

namespace py = pybind11;

namespace vantu::python {
namespace {

using Points = std::vector<std::pair<double, double>>;

LoadTest loadTestOf(const Points& points, const std::vector<int>& chin, int unitSystem) {
    if (unitSystem != 1 && unitSystem != 2) throw py::value_error("unit_system: 1 (English) or 2 (S.I.)");
    LoadTest t;
    t.unitSystem = unitSystem;
    for (const auto& [load, settlement] : points) t.points.push_back({load, settlement});
    t.chinPoints = chin;
    return t;
}

CsvColumnChoice columnOf(const std::variant<int, std::string>& c) {
    if (const int* position = std::get_if<int>(&c)) return {"", *position};
    return {std::get<std::string>(c), 1};
}

double v(long double x) { return static_cast<double>(x); }

py::dict davissonDict(const DavissonResult& r) {
    py::dict d;
    d["rigidity_missing"] = r.rigidityMissing;
    d["reached"] = r.reached;
    d["load"] = v(r.load);
    d["settlement"] = v(r.settlement);
    d["compression"] = v(r.compression);
    d["offset"] = v(r.offset);
    return d;
}

}  // namespace

void bindLoadTests(py::module_& m) {
    m.def(
        "read_load_test_csv",
        [](const std::string& path, int unitSystem, const std::variant<int, std::string>& load,
           const std::variant<int, std::string>& settlement, const std::string& loadUnit,
           const std::string& settlementUnit, const std::string& separator) {
            LoadTestCsvOptions o;
            o.load = columnOf(load);
            o.settlement = columnOf(settlement);
            o.loadUnit = loadUnit;
            o.settlementUnit = settlementUnit;
            if (separator.size() != 1) throw py::value_error("separator: one character");
            o.separator = separator[0];
            LoadTest t;
            try {
                t = ReadLoadTestCsvFile(path, o, unitSystem);
            } catch (const EInputError& e) {
                std::string why = e.fullMessage();
                for (char& c : why)
                    if (c == '\r') c = ' ';
                throw py::value_error(why);
            }
            Points points;
            for (const LoadTestPoint& p : t.points) points.emplace_back(v(p.load), v(p.settlement));
            return points;
        },
        py::arg("path"), py::arg("unit_system"), py::arg("load_column"), py::arg("settlement_column"),
        py::arg("load_unit"), py::arg("settlement_unit"), py::arg("separator"),
        "The points of a load test's CSV file in the unit system's units.");
    m.def(
        "davisson",
        [](const Points& points, int unitSystem, const py::tuple& pile) {
            PileElasticity e;
            e.unitSystem = pile[0].cast<int>();
            e.totalLength = pile[1].cast<double>();
            e.diameter = pile[2].cast<double>();
            e.compression = pile[3].cast<double>();
            e.rigidityMissing = pile[4].cast<bool>();
            return davissonDict(Davisson(loadTestOf(points, {}, unitSystem), e));
        },
        py::arg("points"), py::arg("unit_system"), py::arg("pile"));
    m.def(
        "chin",
        [](const Points& points, const std::vector<int>& chin, int unitSystem) {
            const ChinResult r = ChinKondner(loadTestOf(points, chin, unitSystem));
            py::dict d;
            d["fitted"] = r.fitted;
            d["points_used"] = r.pointsUsed;
            d["slope"] = v(r.slope);
            d["intercept"] = v(r.intercept);
            d["r_squared"] = v(r.rSquared);
            d["ultimate_load"] = v(r.ultimateLoad);
            return d;
        },
        py::arg("points"), py::arg("chin_points"), py::arg("unit_system"));
    m.def(
        "plunging",
        [](const Points& points, int unitSystem) {
            const PlungingResult r = Plunging(loadTestOf(points, {}, unitSystem));
            py::dict d;
            d["plunged"] = r.plunged;
            d["point"] = r.point;
            d["load"] = v(r.load);
            return d;
        },
        py::arg("points"), py::arg("unit_system"));
    m.def(
        "compare_load_test",
        [](const Points& points, const std::vector<int>& chin, int unitSystem, const Run& run) {
            if (!run.results().projectRead) throw py::value_error("the run has no project: nothing to compare with");
            const LoadTestReport r = interpretLoadTest(loadTestOf(points, chin, unitSystem), run.results());
            py::list rows;
            for (const CapacityComparison& c : r.comparison)
                rows.append(py::make_tuple(c.method, c.methodCode, v(c.penetration), v(c.predicted), v(c.measured),
                                           v(c.ratio)));
            py::dict d;
            d["unit_system"] = r.test.unitSystem;
            d["davisson"] = davissonDict(r.davisson);
            d["rows"] = rows;
            return d;
        },
        py::arg("points"), py::arg("chin_points"), py::arg("unit_system"), py::arg("run"),
        "The load test (converted into the run's unit system) against each method's capacity at the pile's "
        "penetration.");
}

}  // namespace vantu::python
