#include "project/load_test_csv.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "components/unit_codes.h"
#include "project/word_reader.h"

namespace vantu {
namespace {

// Units by name, with their size: forces in kN, lengths in mm. The pound-force is
// 4.4482216152605 N, as the units registry has it.
struct NamedUnit {
    const char* name;
    long double size;
};
constexpr long double kKip = 4.4482216152605L;  // kN
constexpr NamedUnit kForces[] = {{"kips", kKip}, {"kN", 1}, {"lb", kKip / 1000}, {"N", 0.001L},
                                 {"MN", 1000},   {"tons", kKip * 2}, {"t", 9.80665L}};
constexpr NamedUnit kLengths[] = {{"in", 25.4L}, {"mm", 1}, {"cm", 10}, {"m", 1000}, {"ft", 304.8L}};

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string trimmed(std::string_view s) {
    const size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string_view::npos) return {};
    const size_t b = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(a, b - a + 1));
}

// The size of a unit (case-sensitive first, so that "mm" and "MN" stay apart, then
// without case), or none.
template <size_t N>
std::optional<long double> unitSize(const NamedUnit (&table)[N], const std::string& name) {
    for (const NamedUnit& u : table)
        if (name == u.name) return u.size;
    for (const NamedUnit& u : table)
        if (lower(name) == lower(u.name)) return u.size;
    if (lower(name) == "kip") return kKip;
    return std::nullopt;
}

// The fields of one CSV line: separated by `sep`, a field in double quotes may hold the
// separator, and "" inside it stands for a quote.
std::vector<std::string> fields(const std::string& line, char sep) {
    std::vector<std::string> out;
    std::string field;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == sep) {
            out.push_back(trimmed(field));
            field.clear();
        } else {
            field += c;
        }
    }
    out.push_back(trimmed(field));
    return out;
}

std::optional<long double> number(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const char* first = text.data();
    if (*first == '+') ++first;
    double value = 0;
    const auto [end, ec] = std::from_chars(first, text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string columnName(const CsvColumnChoice& c) {
    return c.name.empty() ? "column " + std::to_string(c.position) : "column \"" + c.name + "\"";
}

}  // namespace

std::vector<std::string> LoadTestLoadUnits() {
    std::vector<std::string> names;
    for (const NamedUnit& u : kForces) names.emplace_back(u.name);
    return names;
}

std::vector<std::string> LoadTestSettlementUnits() {
    std::vector<std::string> names;
    for (const NamedUnit& u : kLengths) names.emplace_back(u.name);
    return names;
}

LoadTest ReadLoadTestCsv(const std::string& text, const std::string& fileName, const LoadTestCsvOptions& options,
                         int unitSystem) {
    const bool si = unitSystem == units::kSI;
    LoadTest test;
    test.unitSystem = si ? units::kSI : units::kEnglish;
    const std::string loadUnit = options.loadUnit.empty() ? (si ? "kN" : "kips") : options.loadUnit;
    const std::string settlementUnit = options.settlementUnit.empty() ? (si ? "mm" : "in") : options.settlementUnit;
    const std::optional<long double> loadSize = unitSize(kForces, loadUnit);
    const std::optional<long double> settlementSize = unitSize(kLengths, settlementUnit);
    if (!loadSize) throw EInputError("The load unit \"" + loadUnit + "\" is not known.", fileName, 0);
    if (!settlementSize) throw EInputError("The settlement unit \"" + settlementUnit + "\" is not known.", fileName, 0);
    for (const CsvColumnChoice* c : {&options.load, &options.settlement})
        if (c->name.empty() && c->position < 1)
            throw EInputError("The " + columnName(*c) + " does not exist: columns count from 1.", fileName, 0);
    // Into the project's units: kips or kN, in or mm.
    const long double loadFactor = *loadSize / (si ? 1 : kKip);
    const long double settlementFactor = *settlementSize / (si ? 1 : 25.4L);

    int loadIndex = options.load.name.empty() ? options.load.position - 1 : -1;
    int settlementIndex = options.settlement.name.empty() ? options.settlement.position - 1 : -1;
    const bool byName = loadIndex < 0 || settlementIndex < 0;
    bool first = true;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (trimmed(line).empty()) continue;
        const std::vector<std::string> f = fields(line, options.separator);
        if (first) {
            first = false;
            if (byName) {
                auto find = [&](const CsvColumnChoice& c, int& index) {
                    if (!c.name.empty()) {
                        const auto at = std::find_if(f.begin(), f.end(), [&](const std::string& h) {
                            return lower(h) == lower(trimmed(c.name));
                        });
                        if (at == f.end())
                            throw EInputError("The header line has no " + columnName(c) + ".", fileName, lineNumber);
                        index = static_cast<int>(at - f.begin());
                    }
                };
                find(options.load, loadIndex);
                find(options.settlement, settlementIndex);
                continue;
            }
            const bool numbers = static_cast<int>(f.size()) > std::max(loadIndex, settlementIndex) &&
                                 number(f[static_cast<size_t>(loadIndex)]) &&
                                 number(f[static_cast<size_t>(settlementIndex)]);
            if (!numbers) continue;  // the header line
        }
        auto value = [&](int index, const CsvColumnChoice& c, const char* what) {
            if (index >= static_cast<int>(f.size()))
                throw EInputError(std::string("The ") + what + " (" + columnName(c) + ") is missing: the line has " +
                                      std::to_string(f.size()) + (f.size() == 1 ? " column." : " columns."),
                                  fileName, lineNumber);
            const std::string& t = f[static_cast<size_t>(index)];
            const std::optional<long double> v = number(t);
            if (!v)
                throw EInputError(std::string("The ") + what + " \"" + t + "\" (" + columnName(c) + ") is not a number.",
                                  fileName, lineNumber);
            return *v;
        };
        LoadTestPoint p;
        p.load = value(loadIndex, options.load, "load") * loadFactor;
        p.settlement = value(settlementIndex, options.settlement, "settlement") * settlementFactor;
        if (p.load < 0) throw EInputError("The load cannot be negative.", fileName, lineNumber);
        test.points.push_back(p);
    }
    if (test.points.empty()) throw EInputError("The file holds no load test points.", fileName, 0);
    return test;
}

LoadTest ReadLoadTestCsvFile(const std::string& path, const LoadTestCsvOptions& options, int unitSystem) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (!in || !(text << in.rdbuf())) throw EInputError("Cannot read the file.", path, 0);
    return ReadLoadTestCsv(std::move(text).str(), path, options, unitSystem);
}

}  // namespace vantu
