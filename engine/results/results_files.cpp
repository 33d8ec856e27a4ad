#include "results/results_files.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "results/csv_fields.h"

namespace vantu::results {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

Json number(double value, bool integer) {
    if (std::isnan(value)) return nullptr;
    if (integer) return static_cast<long long>(value);
    return value;
}

Json tableJson(const Table& t) {
    Json columns = Json::array();
    for (const Column& c : t.columns) columns.push_back(c.name);
    Json rows = Json::array();
    for (const std::vector<double>& values : t.rows) {
        Json row = Json::array();
        for (size_t i = 0; i < values.size(); ++i) row.push_back(number(values[i], t.columns[i].integer));
        rows.push_back(std::move(row));
    }
    return Json{{"columns", std::move(columns)}, {"rows", std::move(rows)}};
}

Json fieldJson(const Field& f) {
    return std::visit([](const auto& v) { return Json(v); }, f.value);
}

std::string tableCsv(const Table& t) {
    std::string out;
    for (size_t i = 0; i < t.columns.size(); ++i) {
        if (i > 0) out += ',';
        appendCsvText(out, t.columns[i].name);
    }
    out += "\r\n";
    for (const std::vector<double>& values : t.rows) {
        for (size_t i = 0; i < values.size(); ++i) {
            if (i > 0) out += ',';
            appendCsvNumber(out, values[i], t.columns[i].integer);
        }
        out += "\r\n";
    }
    return out;
}

std::string fieldText(const Field& f) {
    if (const std::string* text = std::get_if<std::string>(&f.value)) return *text;
    std::string out;
    if (const long long* n = std::get_if<long long>(&f.value)) appendCsvNumber(out, double(*n), true);
    else appendCsvNumber(out, std::get<double>(f.value), false);
    return out;
}

// Writes `content` to a temporary file beside `path`, then renames it over `path`.
void replaceFile(const std::string& path, const std::string& content) {
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        if (!out.flush()) {
            out.close();
            std::remove(temporary.c_str());
            throw std::runtime_error("cannot write the results file \"" + path + "\"");
        }
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) {
        std::remove(temporary.c_str());
        throw std::runtime_error("cannot write the results file \"" + path + "\": " + ec.message());
    }
}

// Every table file name that a run may write, for removing those of an earlier run.
std::set<std::string> possibleCsvNames() {
    std::set<std::string> names = {"project.csv"};
    for (const char* table : {"soil_points", "area_table", "verification_depths", "cpt"}) names.insert(std::string(table) + ".csv");
    for (int code = 1; code <= 9; ++code)
        for (const char* table : {"capacity", "segments"}) names.insert(std::string(methodSlug(code)) + "_" + table + ".csv");
    for (const char* table : {"load_transfer_input", "tz_curves", "qw_curve", "load_distribution", "load_settlement",
                              "verification_curves"})
        names.insert(std::string(table) + ".csv");
    return names;
}

}  // namespace

std::string jsonText(const ResultsDocument& d) {
    Json units = Json::object();
    for (const auto& [quantity, unit] : d.units) units[quantity] = unit;
    Json project = Json::object();
    for (const Field& f : d.project) project[f.name] = fieldJson(f);
    for (const Table& t : d.projectTables) project[t.name] = tableJson(t);
    Json methods = Json::array();
    for (const MethodTables& m : d.methods) {
        methods.push_back(Json{{"code", m.code}, {"name", m.name}, {m.capacity.name, tableJson(m.capacity)},
                               {m.segments.name, tableJson(m.segments)}});
    }
    Json loadTransfer = nullptr;
    if (d.loadTransfer) {
        loadTransfer = Json{{"method_code", d.loadTransfer->methodCode},
                            {"method", d.loadTransfer->method},
                            {"rigidity_missing", d.loadTransfer->rigidityMissing}};
        for (const Table& t : d.loadTransfer->tables) loadTransfer[t.name] = tableJson(t);
    }
    const Json document = {
        {"format", "vantu-results"},
        {"format_version", 1},
        {"status", d.status},
        {"stop", d.stop.empty() ? Json(nullptr) : Json(d.stop)},
        {"unit_system", d.unitSystem},
        {"units", std::move(units)},
        {"project", std::move(project)},
        {"methods", std::move(methods)},
        {"load_transfer", std::move(loadTransfer)},
    };
    return document.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::vector<std::pair<std::string, std::string>> csvFiles(const ResultsDocument& d) {
    std::string project = "field,value\r\n";
    auto addField = [&project](const Field& f) {
        appendCsvText(project, f.name);
        project += ',';
        appendCsvText(project, fieldText(f));
        project += "\r\n";
    };
    addField({"status", static_cast<long long>(d.status)});
    addField({"stop", d.stop});
    addField({"unit_system", d.unitSystem});
    for (const Field& f : d.project) addField(f);

    std::vector<std::pair<std::string, std::string>> files = {{"project.csv", std::move(project)}};
    for (const Table& t : d.projectTables) files.emplace_back(t.name + ".csv", tableCsv(t));
    for (const MethodTables& m : d.methods) {
        const std::string slug = methodSlug(m.code);
        files.emplace_back(slug + "_" + m.capacity.name + ".csv", tableCsv(m.capacity));
        files.emplace_back(slug + "_" + m.segments.name + ".csv", tableCsv(m.segments));
    }
    if (d.loadTransfer)
        for (const Table& t : d.loadTransfer->tables) files.emplace_back(t.name + ".csv", tableCsv(t));
    return files;
}

void writeJsonFile(const ResultsDocument& document, const std::string& path) { replaceFile(path, jsonText(document)); }

void writeCsvFolder(const ResultsDocument& document, const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) throw std::runtime_error("cannot make the results folder \"" + folder + "\"");
    const std::vector<std::pair<std::string, std::string>> files = csvFiles(document);
    std::set<std::string> stale = possibleCsvNames();
    for (const auto& [name, text] : files) {
        replaceFile((fs::path(folder) / name).string(), text);
        stale.erase(name);
    }
    for (const std::string& name : stale) fs::remove(fs::path(folder) / name, ec);
}

void writeResults(const RunResults& results, const std::string& jsonPath, const std::string& csvFolder) {
    std::error_code ec;
    if (!results.projectRead) {
        if (!jsonPath.empty()) fs::remove(jsonPath, ec);
        if (!csvFolder.empty() && fs::is_directory(csvFolder, ec))
            for (const std::string& name : possibleCsvNames()) fs::remove(fs::path(csvFolder) / name, ec);
        return;
    }
    const ResultsDocument document = resultsDocument(results);
    if (!jsonPath.empty()) writeJsonFile(document, jsonPath);
    if (!csvFolder.empty()) writeCsvFolder(document, csvFolder);
}

}  // namespace vantu::results
