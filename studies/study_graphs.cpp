#include "studies/study_graphs.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "components/general_format.h"
#include "results/results_document.h"

namespace vantu {
namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
constexpr int kLabelDigits = 4;
// Half the thickness of a tornado bar, in rows.
constexpr double kBarHalf = 0.3;

const StudyTable* findTable(const StudyResults& r, const std::string& name) {
    for (const StudyTable& t : r.tables)
        if (t.name == name) return &t;
    return nullptr;
}

int column(const StudyTable& t, const std::string& name) {
    const auto at = std::find(t.columns.begin(), t.columns.end(), name);
    return at == t.columns.end() ? -1 : static_cast<int>(at - t.columns.begin());
}

double number(const StudyCell& cell) {
    if (const double* x = std::get_if<double>(&cell)) return *x;
    if (const long long* n = std::get_if<long long>(&cell)) return static_cast<double>(*n);
    return kNone;
}

std::string textOf(const StudyCell& cell) {
    if (const std::string* s = std::get_if<std::string>(&cell)) return *s;
    return formatGeneral(number(cell), 10);
}

std::string unitOf(const StudyResults& r, const std::string& quantity) {
    for (const auto& [q, word] : r.units)
        if (q == quantity) return word;
    return "";
}

int unitSystemOf(const StudyResults& r) {
    for (const auto& [name, value] : r.fields)
        if (name == "unit_system") return textOf(value) == "SI" ? 2 : 1;
    return 1;
}

std::string withUnit(const std::string& caption, const std::string& unit) {
    return unit.empty() ? caption : caption + " (" + unit + ")";
}

std::string methodName(const StudyResults& r, int code) {
    for (const StudyMethod& m : StudyGraphMethods(r))
        if (m.code == code) return m.name;
    return results::methodName(code);
}

// The rows of a table whose method_code is `code`.
std::vector<const std::vector<StudyCell>*> methodRows(const StudyTable* t, int code) {
    std::vector<const std::vector<StudyCell>*> rows;
    const int c = t ? column(*t, "method_code") : -1;
    if (c < 0) return rows;
    for (const auto& row : t->rows)
        if (number(row[static_cast<size_t>(c)]) == code) rows.push_back(&row);
    return rows;
}

// A curve of the rows' columns x and y (rows missing either column give no curve).
TLine curveOf(const std::vector<const std::vector<StudyCell>*>& rows, int x, int y, const std::string& name) {
    TLine line;
    line.name = name;
    if (x < 0 || y < 0) return line;
    for (const auto* row : rows)
        line.points.push_back({number((*row)[static_cast<size_t>(x)]), number((*row)[static_cast<size_t>(y)])});
    return line;
}

void addCurve(TGraphPlot& g, TLine line) {
    line.number = g.curveCount() + 1;
    g.lines(LineList::Curves).push_back(std::move(line));
}

// The pile's penetration: the deepest step of the method's statistics, else of the
// project's run.
double pilePenetration(const StudyResults& r, int code) {
    const std::string length = unitOf(r, "length");
    double deepest = kNone;
    for (const char* name : {"statistics", "project_run"}) {
        const StudyTable* t = findTable(r, name);
        const int c = t ? column(*t, "penetration_" + length) : -1;
        if (c < 0) continue;
        for (const auto* row : methodRows(t, code)) {
            const double p = number((*row)[static_cast<size_t>(c)]);
            if (std::isfinite(p) && !(p <= deepest)) deepest = p;
        }
        if (std::isfinite(deepest)) break;
    }
    return deepest;
}

std::string atPenetration(const StudyResults& r, int code) {
    const double p = pilePenetration(r, code);
    if (!std::isfinite(p)) return "";
    const std::string length = unitOf(r, "length");
    return " at " + formatGeneral(p, kLabelDigits) + (length.empty() ? "" : " " + length);
}

}  // namespace

std::vector<StudyMethod> StudyGraphMethods(const StudyResults& r) {
    std::vector<StudyMethod> out;
    const StudyTable* t = findTable(r, "methods");
    if (!t) return out;
    const int code = column(*t, "method_code"), name = column(*t, "method");
    if (code < 0) return out;
    for (const auto& row : t->rows) {
        const int c = static_cast<int>(number(row[static_cast<size_t>(code)]));
        out.push_back({c, name >= 0 ? textOf(row[static_cast<size_t>(name)]) : results::methodName(c)});
    }
    return out;
}

HistogramBins FreedmanDiaconisBins(std::vector<double> values) {
    HistogramBins bins;
    std::erase_if(values, [](double v) { return !std::isfinite(v); });
    if (values.empty()) return bins;
    std::sort(values.begin(), values.end());
    const double lo = values.front(), hi = values.back();
    const auto n = static_cast<double>(values.size());
    if (hi == lo) {
        bins.width = lo == 0 ? 1 : std::fabs(lo) / 50;
        bins.lower = lo - bins.width / 2;
        bins.counts = {static_cast<long long>(values.size())};
        return bins;
    }
    const double iqr = Percentile(values, 0.75) - Percentile(values, 0.25);
    double width = 2 * iqr / std::cbrt(n);
    if (!(width > 0)) width = (hi - lo) / std::ceil(std::sqrt(n));
    auto count = static_cast<long long>(std::ceil((hi - lo) / width));
    if (count < 1) count = 1;
    if (count > kMaxBins) {
        count = kMaxBins;
        width = (hi - lo) / kMaxBins;
    }
    bins.lower = lo;
    bins.width = width;
    bins.counts.assign(static_cast<size_t>(count), 0);
    for (double v : values) {
        auto k = static_cast<long long>(std::floor((v - lo) / width));
        k = std::clamp(k, 0LL, count - 1);
        ++bins.counts[static_cast<size_t>(k)];
    }
    return bins;
}

std::vector<double> StudyTipCapacities(const StudyResults& r, int code) {
    std::vector<double> out;
    const StudyTable* t = findTable(r, "realizations");
    if (!t) return out;
    const int ran = column(*t, "ran");
    const int capacity = column(*t, std::string(results::methodSlug(code)) + "_ultimate_capacity_" + unitOf(r, "force"));
    if (ran < 0 || capacity < 0) return out;
    for (const auto& row : t->rows) {
        const double v = number(row[static_cast<size_t>(capacity)]);
        if (number(row[static_cast<size_t>(ran)]) == 1 && std::isfinite(v)) out.push_back(v);
    }
    return out;
}

TGraphPlot StudyFanChart(const StudyResults& r, int code) {
    const std::string force = unitOf(r, "force"), length = unitOf(r, "length");
    const std::string name = methodName(r, code);
    TGraphPlot g;
    g.setUnits(unitSystemOf(r));
    g.Caption = "Capacity Band vs Depth - " + name;
    g.XCaption = withUnit("Ultimate Capacity", force);
    g.YCaption = withUnit("Depth", length);
    g.XOnTop = true;
    g.Markers = 0;

    const StudyTable* stats = findTable(r, "statistics");
    const auto rows = methodRows(stats, code);
    long long realizations = 0;
    if (stats) {
        const int n = column(*stats, "realizations");
        for (const auto* row : rows) realizations = std::max(realizations, static_cast<long long>(number((*row)[static_cast<size_t>(n)])));
    }
    g.Title = name + ": 5 to 95 % of " + std::to_string(realizations) + " realizations";
    if (stats) {
        const int depth = column(*stats, "penetration_" + length);
        const auto percentile = [&](int pct) { return column(*stats, "ultimate_capacity_p" + std::to_string(pct) + "_" + force); };
        addCurve(g, curveOf(rows, percentile(5), depth, "5 %"));
        addCurve(g, curveOf(rows, percentile(50), depth, "Median (50 %)"));
        addCurve(g, curveOf(rows, percentile(95), depth, "95 %"));
    }
    if (const StudyTable* project = findTable(r, "project_run")) {
        TLine run = curveOf(methodRows(project, code), column(*project, "ultimate_capacity_" + force),
                            column(*project, "penetration_" + length), "Project");
        if (!run.points.empty()) addCurve(g, std::move(run));
    }
    return g;
}

TGraphPlot StudyHistogram(const StudyResults& r, int code) {
    const std::string force = unitOf(r, "force");
    const std::string name = methodName(r, code);
    TGraphPlot g;
    g.setUnits(unitSystemOf(r));
    g.Caption = "Capacity Histogram - " + name;
    g.XCaption = withUnit("Ultimate Capacity" + atPenetration(r, code), force);
    g.YCaption = "Realizations";
    g.XOnTop = false;
    g.Markers = 0;

    std::vector<double> values = StudyTipCapacities(r, code);
    const HistogramBins bins = FreedmanDiaconisBins(values);
    g.Title = name + ": " + std::to_string(values.size()) + " realizations, bins of " +
              formatGeneral(bins.width, kLabelDigits) + (force.empty() ? "" : " " + force) +
              " (Freedman-Diaconis)";
    if (values.empty()) return g;

    TLine bars;
    bars.name = "Realizations per bin";
    bars.bars = true;
    long long most = 0;
    for (size_t k = 0; k < bins.counts.size(); ++k) {
        const double left = bins.lower + static_cast<double>(k) * bins.width;
        bars.points.push_back({left, 0});
        bars.points.push_back({left + bins.width, static_cast<long double>(bins.counts[k])});
        most = std::max(most, bins.counts[k]);
    }
    addCurve(g, std::move(bars));

    std::sort(values.begin(), values.end());
    const double p5 = Percentile(values, 0.05);
    TLine line;
    line.name = "5 % value: " + formatGeneral(p5, kLabelDigits + 1) + (force.empty() ? "" : " " + force);
    line.points = {{p5, 0}, {p5, static_cast<long double>(most)}};
    addCurve(g, std::move(line));
    return g;
}

TGraphPlot StudyTornado(const StudyResults& r, int code) {
    const std::string name = methodName(r, code);
    TGraphPlot g;
    g.setUnits(unitSystemOf(r));
    g.Caption = "Sensitivity - " + name;
    g.XCaption = "Rank Correlation with the Ultimate Capacity" + atPenetration(r, code);
    g.YCaption = "Parameters, the strongest at the top";
    g.YCategories = true;
    g.XOnTop = true;
    g.Markers = 0;
    g.Title = name + ": sensitivity of the capacity to each parameter";

    struct Entry {
        std::string name;
        double rho;
    };
    std::vector<Entry> entries;
    if (const StudyTable* t = findTable(r, "sensitivity")) {
        const int label = column(*t, "parameter_name"), rho = column(*t, "rank_correlation");
        if (label >= 0 && rho >= 0)
            for (const auto* row : methodRows(t, code))
                entries.push_back({textOf((*row)[static_cast<size_t>(label)]), number((*row)[static_cast<size_t>(rho)])});
    }
    if (entries.empty()) return g;
    // Largest magnitude first; a correlation that could not be had (no spread) last.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const double x = std::isnan(a.rho) ? -1 : std::fabs(a.rho), y = std::isnan(b.rho) ? -1 : std::fabs(b.rho);
        return x > y;
    });
    TLine bars;
    bars.name = "Rank correlation";
    bars.bars = true;
    for (size_t k = 0; k < entries.size(); ++k) {
        const double row = static_cast<double>(k + 1);
        const double rho = std::isnan(entries[k].rho) ? 0 : entries[k].rho;
        bars.points.push_back({0, row - kBarHalf});
        bars.points.push_back({rho, row + kBarHalf});
        bars.barLabels.push_back(entries[k].name + " (" +
                                 (std::isnan(entries[k].rho) ? std::string("none")
                                                             : formatGeneral(std::round(rho * 1000) / 1000, 3)) +
                                 ")");
    }
    // Bars of no size that hold the axis at -1 to 1 and a row's room below the last bar.
    const auto rows = static_cast<long double>(entries.size() + 1);
    bars.points.push_back({-1, 0});
    bars.points.push_back({-1, 0});
    bars.points.push_back({1, rows});
    bars.points.push_back({1, rows});
    addCurve(g, std::move(bars));
    return g;
}

StudyGraphs MakeStudyGraphs(const StudyResults& r, int code) {
    return {StudyFanChart(r, code), StudyHistogram(r, code), StudyTornado(r, code)};
}

}  // namespace vantu
