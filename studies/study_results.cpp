#include "studies/study_results.h"

#include <algorithm>
#include <span>
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <array>
#include <cmath>
#include <iterator>
#include <numeric>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "output/csv_text.h"
#include "output/file_replacement.h"
#include "results/results_document.h"
#include "results/shortest_double.h"

namespace vantu {
namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

const char* changeWord(Change change) {
    switch (change) {
    case Change::kShift:
        return "shift";
    case Change::kScale:
        return "scale";
    case Change::kSet:
        return "set";
    }
    return "";
}

// "layer_2_friction_angle_shift_deg", "total_length_set_ft", "layer_3_undrained_shear_strength_scale".
std::string sampleColumn(const StudyRunner& runner, const StudyParameter& p) {
    std::string name = p.label();
    std::replace(name.begin(), name.end(), ' ', '_');
    name += std::string("_") + changeWord(p.change);
    if (const std::string unit = runner.valueUnit(p); !unit.empty()) name += "_" + unit;
    return name;
}

// The methods of the runs, in the order they first appear (the report's order).
std::vector<int> methodCodes(const Realization& projectRun, const std::vector<Realization>& realizations) {
    std::vector<int> codes;
    auto add = [&](const Realization& r) {
        for (const MethodOutcome& m : r.methods)
            if (std::find(codes.begin(), codes.end(), m.code) == codes.end()) codes.push_back(m.code);
    };
    add(projectRun);
    for (const Realization& r : realizations) add(r);
    return codes;
}

const MethodOutcome* methodOf(const Realization& r, int code) {
    for (const MethodOutcome& m : r.methods)
        if (m.code == code) return &m;
    return nullptr;
}

// The ultimate capacity at the pile's penetration (the last step), or NaN.
double tipCapacity(const Realization& r, int code) {
    const MethodOutcome* m = methodOf(r, code);
    return m && !m->ultimate.empty() ? m->ultimate.back() : kNone;
}

double mean(std::span<const double> v) {
    if (v.empty()) return kNone;
    double sum = 0;
    for (double x : v) sum += x;
    return sum / static_cast<double>(v.size());
}

double standardDeviation(std::span<const double> v, double m) {
    if (v.size() < 2) return kNone;
    double sum = 0;
    for (double x : v) sum += (x - m) * (x - m);
    return std::sqrt(sum / static_cast<double>(v.size() - 1));
}

std::vector<double> ranks(const std::vector<double>& v) {
    std::vector<size_t> order(v.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return v[a] < v[b]; });
    std::vector<double> rank(v.size());
    for (size_t i = 0; i < order.size();) {
        size_t j = i;
        while (j + 1 < order.size() && v[order[j + 1]] == v[order[i]]) ++j;
        const double shared = (static_cast<double>(i) + static_cast<double>(j)) / 2 + 1;
        for (size_t k = i; k <= j; ++k) rank[order[k]] = shared;
        i = j + 1;
    }
    return rank;
}

StudyTable realizationsTable(const StudyRunner& runner, const std::vector<Realization>& realizations,
                             const std::vector<int>& codes, const std::string& force, const std::string& movement) {
    StudyTable t{"realizations", {"realization", "ran"}, {}};
    for (const StudyParameter& p : runner.study().parameters) t.columns.push_back(sampleColumn(runner, p));
    for (int code : codes)
        t.columns.push_back(std::string(results::methodSlug(code)) + "_ultimate_capacity_" + force);
    t.columns.push_back("settlement_" + movement);
    for (const Realization& r : realizations) {
        std::vector<StudyCell> row{r.index + 1, static_cast<long long>(r.ran() ? 1 : 0)};
        for (double x : r.sample) row.emplace_back(x);
        for (int code : codes) row.emplace_back(r.ran() ? tipCapacity(r, code) : kNone);
        row.emplace_back(r.ran() ? r.settlement : kNone);
        t.rows.push_back(std::move(row));
    }
    return t;
}

// Puts the values at `position` (ascending) into their sorted places, each part of `v`
// between two of them holding the values between theirs: the middle one first, then
// each side.
void select(std::span<double> v, size_t first, size_t last, const size_t* position, size_t count) {
    if (count == 0 || first >= last) return;
    const size_t middle = count / 2;
    const auto at = v.begin() + static_cast<std::ptrdiff_t>(position[middle]);
    std::nth_element(v.begin() + static_cast<std::ptrdiff_t>(first), at, v.begin() + static_cast<std::ptrdiff_t>(last));
    select(v, first, position[middle], position, middle);
    select(v, position[middle] + 1, last, position + middle + 1, count - middle - 1);
}

// The values at the percentiles of kStudyPercentiles, as Percentile gives them from the
// sorted values, found by selection rather than a sort; `v` is reordered.
}  // namespace

std::array<double, std::size(kStudyPercentiles)> StudyPercentiles(std::span<double> v) {
    constexpr size_t kCount = std::size(kStudyPercentiles);
    std::array<double, kCount> out;
    out.fill(kNone);
    if (v.empty()) return out;
    std::array<double, kCount> h;
    std::array<size_t, kCount> below;
    for (size_t k = 0; k < kCount; ++k) {
        h[k] = static_cast<double>(v.size() - 1) * (kStudyPercentiles[k] / 100.0);
        below[k] = static_cast<size_t>(std::floor(h[k]));
    }
    select(v, 0, v.size(), below.data(), kCount);
    for (size_t k = 0; k < kCount; ++k) {
        const double x = v[below[k]];
        if (below[k] + 1 >= v.size()) {
            out[k] = x;
            continue;
        }
        // The next value in order is the least of those up to the next selected place.
        size_t next = k + 1;
        while (next < kCount && below[next] == below[k]) ++next;
        const size_t upTo = next < kCount ? below[next] + 1 : v.size();
        const double above = *std::min_element(v.begin() + static_cast<std::ptrdiff_t>(below[k] + 1),
                                               v.begin() + static_cast<std::ptrdiff_t>(upTo));
        out[k] = x + (h[k] - static_cast<double>(below[k])) * (above - x);
    }
    return out;
}

namespace {

// Calls work(k) for k = 0 .. n - 1, each once, on up to `threads` threads.
void parallelFor(size_t n, int threads, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next{0};
    std::exception_ptr failure;
    std::mutex failing;
    auto take = [&] {
        try {
            for (size_t k = next++; k < n; k = next++) work(k);
        } catch (...) {
            std::lock_guard lock(failing);
            if (!failure) failure = std::current_exception();
            next = n;
        }
    };
    {
        std::vector<std::jthread> others;
        for (size_t t = 1; t < std::min(static_cast<size_t>(std::max(threads, 1)), n); ++t) others.emplace_back(take);
        take();
    }
    if (failure) std::rethrow_exception(failure);
}

// One method's capacities of every realization that ran, per penetration step (every
// step a realization reached), in the realizations' order: of each step, `count[step]`
// values of each of the ultimate capacity, the skin friction and the end bearing, in one
// block of `room` places from (3 step + q) room on (a few large blocks rather than many
// small ones, which a large study would fetch from the system again and again).
struct MethodValues {
    std::vector<double> depths;
    std::vector<size_t> count;
    size_t room = 0;
    std::vector<double> values;
    std::span<double> of(size_t step, size_t q) { return {values.data() + (3 * step + q) * room, count[step]}; }
};

void methodValues(const std::vector<Realization>& realizations, int code, MethodValues& out) {
    std::vector<double>& depths = out.depths;
    depths.clear();
    std::vector<const MethodOutcome*> runs;
    for (const Realization& r : realizations)
        if (const MethodOutcome* m = r.ran() ? methodOf(r, code) : nullptr) {
            runs.push_back(m);
            // Most realizations share one list of steps.
            if (m->penetration.size() > depths.size() || !std::equal(m->penetration.begin(), m->penetration.end(), depths.begin())) {
                std::vector<double> merged;
                std::set_union(depths.begin(), depths.end(), m->penetration.begin(), m->penetration.end(),
                               std::back_inserter(merged));
                merged.erase(std::unique(merged.begin(), merged.end()), merged.end());
                depths = std::move(merged);
            }
        }
    out.room = runs.size();
    out.count.assign(depths.size(), 0);
    out.values.resize(3 * depths.size() * out.room);
    for (const MethodOutcome* m : runs) {
        const bool shared = std::equal(m->penetration.begin(), m->penetration.end(), depths.begin());
        for (size_t k = 0; k < m->penetration.size(); ++k) {
            const size_t step = shared ? k
                                       : static_cast<size_t>(std::lower_bound(depths.begin(), depths.end(), m->penetration[k]) -
                                                             depths.begin());
            const size_t at = out.count[step]++;
            double* block = out.values.data() + 3 * step * out.room;
            block[at] = m->ultimate[k];
            block[out.room + at] = m->skin[k];
            block[2 * out.room + at] = m->endBearing[k];
        }
    }
}

// A row of the statistics: the step and, of each of its three values, the mean, the
// standard deviation and the percentiles (the values are reordered).
std::vector<StudyCell> statisticsRow(int code, size_t step, MethodValues& method) {
    std::vector<StudyCell> row{static_cast<long long>(code), std::string(results::methodName(code)),
                               static_cast<long long>(step + 1), method.depths[step],
                               static_cast<long long>(method.count[step])};
    row.reserve(row.size() + 3 * (2 + std::size(kStudyPercentiles)));
    for (size_t q = 0; q < 3; ++q) {
        const std::span<double> v = method.of(step, q);
        const double m = mean(v);
        row.emplace_back(m);
        row.emplace_back(standardDeviation(v, m));
        // A value no sample changed (a step above the varied layers) is every percentile.
        const bool constant = !v.empty() && std::all_of(v.begin(), v.end(), [&](double x) { return x == v.front(); });
        if (constant) {
            for (size_t k = 0; k < std::size(kStudyPercentiles); ++k) row.emplace_back(v.front());
        } else {
            for (double x : StudyPercentiles(v)) row.emplace_back(x);
        }
    }
    return row;
}

// The statistics of every method, the rows of each shared among `threads` threads.
StudyTable statisticsTable(const std::vector<Realization>& realizations, const std::vector<int>& codes,
                           const std::string& length, const std::string& force, int threads) {
    StudyTable t{"statistics", {"method_code", "method", "step", "penetration_" + length, "realizations"}, {}};
    const char* quantities[] = {"ultimate_capacity", "total_skin_friction", "end_bearing"};
    for (const char* q : quantities) {
        t.columns.push_back(std::string(q) + "_mean_" + force);
        t.columns.push_back(std::string(q) + "_sd_" + force);
        for (int pct : kStudyPercentiles) t.columns.push_back(std::string(q) + "_p" + std::to_string(pct) + "_" + force);
    }
    // A method at a time (its values gathered while the last method's room is reused), its
    // steps shared among the threads.
    MethodValues method;
    for (int code : codes) {
        methodValues(realizations, code, method);
        const size_t first = t.rows.size();
        t.rows.resize(first + method.depths.size());
        parallelFor(method.depths.size(), threads, [&](size_t step) { t.rows[first + step] = statisticsRow(code, step, method); });
    }
    return t;
}

StudyTable sensitivityTable(const StudyRunner& runner, const std::vector<Realization>& realizations,
                            const std::vector<int>& codes) {
    StudyTable t{"sensitivity", {"parameter", "parameter_name", "method_code", "method", "realizations", "rank_correlation"},
                 {}};
    const auto& parameters = runner.study().parameters;
    for (size_t k = 0; k < parameters.size(); ++k) {
        for (int code : codes) {
            std::vector<double> x, y;
            for (const Realization& r : realizations) {
                const double capacity = r.ran() ? tipCapacity(r, code) : kNone;
                if (std::isnan(capacity)) continue;
                x.push_back(r.sample[k]);
                y.push_back(capacity);
            }
            t.rows.push_back({static_cast<long long>(k + 1), sampleColumn(runner, parameters[k]),
                              static_cast<long long>(code), std::string(results::methodName(code)),
                              static_cast<long long>(x.size()), RankCorrelation(x, y)});
        }
    }
    return t;
}

StudyTable projectRunTable(const Realization& run, const std::string& length, const std::string& force) {
    StudyTable t{"project_run",
                 {"method_code", "method", "step", "penetration_" + length, "total_skin_friction_" + force,
                  "end_bearing_" + force, "ultimate_capacity_" + force},
                 {}};
    for (const MethodOutcome& m : run.methods)
        for (size_t k = 0; k < m.penetration.size(); ++k)
            t.rows.push_back({static_cast<long long>(m.code), std::string(results::methodName(m.code)),
                              static_cast<long long>(k + 1), m.penetration[k], m.skin[k], m.endBearing[k],
                              m.ultimate[k]});
    return t;
}

// ---- writing ----

void appendNumber(std::string& out, double value) {
    char room[results::kShortestRoom];
    out.append(room, results::writeShortest(room, value));
}

void appendJsonCell(std::string& out, const StudyCell& cell) {
    if (const double* x = std::get_if<double>(&cell)) {
        if (std::isfinite(*x)) appendNumber(out, *x);
        else out += "null";
    } else if (const long long* n = std::get_if<long long>(&cell)) {
        out += std::to_string(*n);
    } else {
        out += nlohmann::json(std::get<std::string>(cell)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

void appendCsvCell(std::string& out, const StudyCell& cell) {
    if (const double* x = std::get_if<double>(&cell)) {
        if (std::isfinite(*x)) appendNumber(out, *x);
    } else if (const long long* n = std::get_if<long long>(&cell)) {
        out += std::to_string(*n);
    } else {
        appendCsvText(out, std::get<std::string>(cell));
    }
}

std::string quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string csvText(const StudyTable& t) {
    std::string out;
    for (size_t c = 0; c < t.columns.size(); ++c) {
        if (c > 0) out += ',';
        appendCsvText(out, t.columns[c]);
    }
    out += "\r\n";
    for (const auto& row : t.rows) {
        for (size_t c = 0; c < row.size(); ++c) {
            if (c > 0) out += ',';
            appendCsvCell(out, row[c]);
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace

const StudyTable& StudyResults::table(const std::string& name) const {
    for (const StudyTable& t : tables)
        if (t.name == name) return t;
    throw std::out_of_range("no study table " + name);
}

double Percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return kNone;
    const double h = static_cast<double>(sorted.size() - 1) * p;
    const size_t below = static_cast<size_t>(std::floor(h));
    if (below + 1 >= sorted.size()) return sorted.back();
    const double t = h - static_cast<double>(below);
    return sorted[below] + t * (sorted[below + 1] - sorted[below]);
}

double RankCorrelation(const std::vector<double>& x, const std::vector<double>& y) {
    if (x.size() != y.size() || x.size() < 2) return kNone;
    const std::vector<double> rx = ranks(x), ry = ranks(y);
    const double mx = mean(rx), my = mean(ry);
    double sxy = 0, sxx = 0, syy = 0;
    for (size_t i = 0; i < rx.size(); ++i) {
        sxy += (rx[i] - mx) * (ry[i] - my);
        sxx += (rx[i] - mx) * (rx[i] - mx);
        syy += (ry[i] - my) * (ry[i] - my);
    }
    if (sxx == 0 || syy == 0) return kNone;
    return sxy / std::sqrt(sxx * syy);
}

StudyResults SummarizeStudy(const StudySetup& setup, StudyRunner& runner, const std::vector<Realization>& realizations,
                            int threads) {
    const Realization projectRun = runner.projectRun();
    const int system = runner.unitSystem();
    const std::string length = results::unitWord(system, "length"), force = results::unitWord(system, "force"),
                      movement = results::unitWord(system, "movement");
    const std::vector<int> codes = methodCodes(projectRun, realizations);

    StudyResults out;
    out.name = setup.name;
    out.studyText = setup.studyText;
    long long ran = 0;
    for (const Realization& r : realizations) ran += r.ran() ? 1 : 0;
    out.fields = {{"unit_system", std::string(system == 2 ? "SI" : "English")},
                  {"realization_count", static_cast<long long>(realizations.size())},
                  {"ran_count", ran},
                  {"not_run_count", static_cast<long long>(realizations.size()) - ran},
                  {"project_not_run_reason", projectRun.ran() ? StudyCell(kNone) : StudyCell(projectRun.reason)}};
    out.units = {{"length", length}, {"force", force}, {"movement", movement}};

    StudyTable methods{"methods", {"method_code", "method"}, {}};
    for (int code : codes) methods.rows.push_back({static_cast<long long>(code), std::string(results::methodName(code))});
    StudyTable notRun{"not_run", {"realization", "reason"}, {}};
    for (const Realization& r : realizations)
        if (!r.ran()) notRun.rows.push_back({r.index + 1, r.reason});

    out.tables.push_back(std::move(methods));
    out.tables.push_back(realizationsTable(runner, realizations, codes, force, movement));
    out.tables.push_back(statisticsTable(realizations, codes, length, force, threads));
    out.tables.push_back(sensitivityTable(runner, realizations, codes));
    out.tables.push_back(projectRunTable(projectRun, length, force));
    out.tables.push_back(std::move(notRun));
    return out;
}

std::string StudyResultsJson(const StudyResults& r) {
    std::string out = "{\"format\":\"vantu-study-results\",\"format_version\":1,\"name\":" + quoted(r.name) +
                      ",\"study\":" + r.studyText;
    for (const auto& [name, value] : r.fields) {
        out += "," + quoted(name) + ":";
        appendJsonCell(out, value);
    }
    out += ",\"units\":{";
    for (size_t k = 0; k < r.units.size(); ++k)
        out += (k ? "," : "") + quoted(r.units[k].first) + ":" + quoted(r.units[k].second);
    out += "}";
    for (const StudyTable& t : r.tables) {
        out += "," + quoted(t.name) + ":{\"columns\":[";
        for (size_t c = 0; c < t.columns.size(); ++c) out += (c ? "," : "") + quoted(t.columns[c]);
        out += "],\"rows\":[";
        for (size_t k = 0; k < t.rows.size(); ++k) {
            out += k ? ",[" : "[";
            for (size_t c = 0; c < t.rows[k].size(); ++c) {
                if (c) out += ',';
                appendJsonCell(out, t.rows[k][c]);
            }
            out += ']';
        }
        out += "]}";
    }
    out += "}\n";
    return out;
}

std::vector<std::string> WriteStudyResults(const StudyResults& results, const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const fs::path json = folder / (results.name + ".results.json");
    const fs::path csv = folder / (results.name + ".csv");
    std::error_code ec;
    fs::create_directories(csv, ec);
    if (!fs::is_directory(csv, ec)) throw std::runtime_error("Cannot make the folder " + csv.string());
    std::vector<std::pair<std::string, std::string>> files;
    files.emplace_back(json.string(), StudyResultsJson(results));
    std::string fields = "field,value\r\nname," + vantu::csvText(results.name) + "\r\n";
    for (const auto& [name, value] : results.fields) {
        fields += name + ",";
        appendCsvCell(fields, value);
        fields += "\r\n";
    }
    for (const auto& [quantity, word] : results.units) fields += "unit_" + quantity + "," + word + "\r\n";
    files.emplace_back((csv / "results.csv").string(), fields);
    for (const StudyTable& t : results.tables) files.emplace_back((csv / (t.name + ".csv")).string(), csvText(t));
    replaceFileTexts(files, Durability::kFlushed);
    std::vector<std::string> written;
    for (const auto& file : files) written.push_back(file.first);
    return written;
}

}  // namespace vantu
