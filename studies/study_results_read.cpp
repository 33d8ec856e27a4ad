#include "studies/study_results_read.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "studies/study_file.h"

namespace vantu {
namespace {

using nlohmann::json;

StudyCell cellOf(const json& value, const std::string& where) {
    if (value.is_null()) return std::numeric_limits<double>::quiet_NaN();
    if (value.is_number_integer()) return value.get<long long>();
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return value.get<std::string>();
    throw StudyError(where + ": a number, a text or null is expected.");
}

StudyTable tableOf(const std::string& name, const json& t) {
    StudyTable out{name, {}, {}};
    if (!t.is_object() || !t.contains("columns") || !t.contains("rows") || !t.at("columns").is_array() ||
        !t.at("rows").is_array())
        throw StudyError(name + ": a table with \"columns\" and \"rows\" is expected.");
    for (const json& c : t.at("columns")) {
        if (!c.is_string()) throw StudyError(name + ".columns: texts are expected.");
        out.columns.push_back(c.get<std::string>());
    }
    const json& rows = t.at("rows");
    for (size_t k = 0; k < rows.size(); ++k) {
        const std::string where = name + ".rows[" + std::to_string(k) + "]";
        if (!rows[k].is_array() || rows[k].size() != out.columns.size())
            throw StudyError(where + ": a row of " + std::to_string(out.columns.size()) + " values is expected.");
        std::vector<StudyCell> row;
        for (size_t c = 0; c < rows[k].size(); ++c) row.push_back(cellOf(rows[k][c], where));
        out.rows.push_back(std::move(row));
    }
    return out;
}

}  // namespace

StudyResults ReadStudyResults(const std::string& text) {
    json j;
    try {
        j = json::parse(text);
    } catch (const json::exception& e) {  // a syntax error, or a number beyond the range of a double
        throw StudyError(std::string("the study's results are not JSON: ") + e.what());
    }
    if (!j.is_object() || j.value("format", "") != "vantu-study-results")
        throw StudyError("the file is not a study's results (\"format\": \"vantu-study-results\" is missing).");
    StudyResults out;
    out.name = j.value("name", "study");
    if (j.contains("study")) out.studyText = j.at("study").dump();
    for (const char* field : {"unit_system", "realization_count", "ran_count", "not_run_count", "project_not_run_reason"})
        if (j.contains(field)) out.fields.emplace_back(field, cellOf(j.at(field), field));
    if (j.contains("units") && j.at("units").is_object())
        for (const auto& [quantity, word] : j.at("units").items())
            if (word.is_string()) out.units.emplace_back(quantity, word.get<std::string>());
    for (const char* name : {"methods", "realizations", "statistics", "sensitivity", "project_run", "not_run"}) {
        if (!j.contains(name)) throw StudyError(std::string("the table \"") + name + "\" is missing.");
        out.tables.push_back(tableOf(name, j.at(name)));
    }
    return out;
}

}  // namespace vantu
