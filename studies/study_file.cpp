#include "studies/study_file.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "project/entry_rules.h"
#include "project/layer_edit.h"
#include "project/project_values.h"
#include "studies/sampling.h"

namespace vantu {
namespace {

using nlohmann::json;

[[noreturn]] void refuse(const std::string& where, const std::string& why) { throw StudyError(where + ": " + why); }

const json& need(const json& object, const char* key, const std::string& where) {
    if (!object.contains(key)) refuse(where, std::string("\"") + key + "\" is missing.");
    return object.at(key);
}

double number(const json& value, const std::string& where) {
    if (!value.is_number()) refuse(where, "a number is expected, not " + value.dump() + ".");
    const double x = value.get<double>();
    if (!std::isfinite(x)) refuse(where, "a finite number is expected.");
    return x;
}

double numberAt(const json& object, const char* key, const std::string& where) {
    return number(need(object, key, where), where + "." + key);
}

std::string text(const json& value, const std::string& where) {
    if (!value.is_string()) refuse(where, "a text is expected, not " + value.dump() + ".");
    return value.get<std::string>();
}

long long wholeNumber(const json& value, const std::string& where, long long minimum) {
    if (!value.is_number_integer()) refuse(where, "a whole number is expected, not " + value.dump() + ".");
    if (value.is_number_unsigned() && value.get<unsigned long long>() > 9000000000000000000ULL)
        refuse(where, "must be at most 9000000000000000000.");
    if (value.get<long long>() < minimum) refuse(where, "must be at least " + std::to_string(minimum) + ".");
    return value.get<long long>();
}

std::vector<double> numbers(const json& value, const std::string& where) {
    if (!value.is_array() || value.empty()) refuse(where, "a list of one or more numbers is expected.");
    std::vector<double> out;
    for (size_t k = 0; k < value.size(); ++k) out.push_back(number(value[k], where + "[" + std::to_string(k) + "]"));
    return out;
}

Distribution distributionOf(const json& d, const std::string& where) {
    if (!d.is_object()) refuse(where, "an object is expected.");
    const std::string type = text(need(d, "type", where), where + ".type");
    Distribution out;
    if (type == "normal") {
        out.type = Distribution::kNormal;
        out.a = numberAt(d, "mean", where);
        out.b = numberAt(d, "sd", where);
        if (out.b <= 0) refuse(where + ".sd", "must be greater than 0.");
    } else if (type == "lognormal") {
        out.type = Distribution::kLognormal;
        if (d.contains("mu") || d.contains("sigma")) {
            out.a = numberAt(d, "mu", where);
            out.b = numberAt(d, "sigma", where);
            if (out.b <= 0) refuse(where + ".sigma", "must be greater than 0.");
        } else {
            const double mean = numberAt(d, "mean", where), cov = numberAt(d, "cov", where);
            if (mean <= 0) refuse(where + ".mean", "must be greater than 0.");
            if (cov <= 0) refuse(where + ".cov", "must be greater than 0.");
            // The log's moments that give this mean and coefficient of variation.
            out.b = std::sqrt(std::log1p(cov * cov));
            out.a = std::log(mean) - out.b * out.b / 2;
        }
    } else if (type == "uniform") {
        out.type = Distribution::kUniform;
        out.a = numberAt(d, "min", where);
        out.b = numberAt(d, "max", where);
        if (!(out.a < out.b)) refuse(where, "min must be less than max.");
    } else if (type == "triangular") {
        out.type = Distribution::kTriangular;
        out.a = numberAt(d, "min", where);
        out.c = numberAt(d, "mode", where);
        out.b = numberAt(d, "max", where);
        if (!(out.a < out.b) || out.c < out.a || out.c > out.b) refuse(where, "min <= mode <= max with min < max is expected.");
    } else if (type == "values") {
        out.type = Distribution::kValues;
        out.values = numbers(need(d, "values", where), where + ".values");
    } else {
        refuse(where + ".type", "\"" + type +
                                    "\" is not a distribution (normal, lognormal, uniform, triangular or values).");
    }
    if (d.contains("truncation")) {
        const std::string at = where + ".truncation";
        const json& t = d.at("truncation");
        if (!t.is_object()) refuse(at, "an object with \"min\" and/or \"max\" is expected.");
        if (out.type == Distribution::kValues) refuse(at, "a list of values is not truncated.");
        if (t.contains("min")) out.lower = numberAt(t, "min", at);
        if (t.contains("max")) out.upper = numberAt(t, "max", at);
        if (!(DistributionCdf(out, out.upper) > DistributionCdf(out, out.lower)))
            refuse(at, "the bounds leave no probability.");
    }
    return out;
}

bool isLayerValue(const std::string& name) {
    return FindEntryRule(LayerValueRules(), name) || FindEntryRule(LayerEntryRules(), name);
}

StudyParameter parameterOf(const json& p, const std::string& where, Study::Kind kind) {
    if (!p.is_object()) refuse(where, "an object is expected.");
    StudyParameter out;
    if (p.contains("layer") == p.contains("pile")) refuse(where, "either \"layer\" (with \"value\") or \"pile\" is expected.");
    if (p.contains("layer")) {
        out.layer = static_cast<int>(wholeNumber(p.at("layer"), where + ".layer", 1));
        out.value = text(need(p, "value", where), where + ".value");
        if (!isLayerValue(out.value)) refuse(where + ".value", "\"" + out.value + "\" is not a layer value.");
    } else {
        out.value = text(p.at("pile"), where + ".pile");
        if (!FindEntryRule(ProjectEntryRules(), out.value) || !ProjectValueMember(out.value))
            refuse(where + ".pile", "\"" + out.value + "\" is not a pile value.");
    }
    const std::string change = text(need(p, "change", where), where + ".change");
    if (change == "shift") out.change = Change::kShift;
    else if (change == "scale") out.change = Change::kScale;
    else if (change == "set") out.change = Change::kSet;
    else refuse(where + ".change", "\"" + change + "\" is not a change (shift, scale or set).");

    if (kind == Study::kGrid) {
        if (p.contains("distribution")) refuse(where + ".distribution", "a grid study gives \"values\" only.");
        out.values = numbers(need(p, "values", where), where + ".values");
    } else if (p.contains("distribution") == p.contains("values")) {
        refuse(where, "either \"distribution\" or \"values\" is expected.");
    } else if (p.contains("distribution")) {
        out.distribution = distributionOf(p.at("distribution"), where + ".distribution");
    } else {
        out.values = numbers(p.at("values"), where + ".values");
    }
    return out;
}

std::vector<std::vector<double>> correlationOf(const json& c, size_t n) {
    const std::string where = "correlation";
    if (!c.is_array() || c.size() != n)
        refuse(where, "a " + std::to_string(n) + " by " + std::to_string(n) +
                          " matrix is expected (one row per parameter with a distribution).");
    std::vector<std::vector<double>> m(n);
    for (size_t i = 0; i < n; ++i) {
        const std::string row = where + "[" + std::to_string(i) + "]";
        if (!c[i].is_array() || c[i].size() != n) refuse(row, "a row of " + std::to_string(n) + " numbers is expected.");
        for (size_t j = 0; j < n; ++j) m[i].push_back(number(c[i][j], row + "[" + std::to_string(j) + "]"));
    }
    for (size_t i = 0; i < n; ++i) {
        if (m[i][i] != 1) refuse(where + "[" + std::to_string(i) + "][" + std::to_string(i) + "]", "the diagonal is 1.");
        for (size_t j = 0; j < i; ++j)
            if (m[i][j] != m[j][i])
                refuse(where + "[" + std::to_string(i) + "][" + std::to_string(j) + "]", "the matrix is not symmetric.");
    }
    if (std::vector<std::vector<double>> factor = m; !CholeskyFactor(factor))
        refuse(where, "the matrix is not positive definite.");
    return m;
}

}  // namespace

std::string StudyParameter::label() const {
    return layer > 0 ? "layer " + std::to_string(layer) + " " + value : value;
}

Study ParseStudy(const std::string& source, const std::filesystem::path& folder) {
    json j;
    try {
        j = json::parse(source);
    } catch (const json::exception& e) {  // a syntax error, or a number beyond the range of a double
        throw StudyError(std::string("the study is not JSON: ") + e.what());
    }
    if (!j.is_object()) refuse("study", "a JSON object is expected.");
    if (text(need(j, "format", "study"), "format") != "vantu-study") refuse("format", "\"vantu-study\" is expected.");
    if (wholeNumber(need(j, "format_version", "study"), "format_version", 1) != 1)
        refuse("format_version", "this program reads version 1.");
    Study study;
    study.project = folder / text(need(j, "project", "study"), "project");
    const std::string kind = text(need(j, "kind", "study"), "kind");
    if (kind == "grid") study.kind = Study::kGrid;
    else if (kind == "monte_carlo") study.kind = Study::kMonteCarlo;
    else refuse("kind", "\"" + kind + "\" is not a kind of study (grid or monte_carlo).");

    const json& params = need(j, "parameters", "study");
    if (!params.is_array() || params.empty()) refuse("parameters", "a list of one or more parameters is expected.");
    for (size_t k = 0; k < params.size(); ++k)
        study.parameters.push_back(parameterOf(params[k], "parameters[" + std::to_string(k) + "]", study.kind));

    if (study.kind == Study::kGrid) {
        long long combinations = 1;
        for (const StudyParameter& p : study.parameters) {
            if (combinations > kMostRealizations / static_cast<long long>(p.values.size()))
                refuse("parameters", "the grid has more than " + std::to_string(kMostRealizations) + " combinations.");
            combinations *= static_cast<long long>(p.values.size());
        }
        if (j.contains("realizations") && wholeNumber(j.at("realizations"), "realizations", 1) != combinations)
            refuse("realizations", "a grid study has " + std::to_string(combinations) + " combinations.");
        if (j.contains("correlation")) refuse("correlation", "a grid study has no correlation.");
        study.realizations = combinations;
    } else {
        study.realizations = wholeNumber(need(j, "realizations", "study"), "realizations", 1);
        if (study.realizations > kMostRealizations)
            refuse("realizations", "must be at most " + std::to_string(kMostRealizations) + ".");
        study.seed = static_cast<std::uint64_t>(wholeNumber(need(j, "seed", "study"), "seed", 0));
        if (j.contains("correlation")) {
            size_t n = 0;
            for (const StudyParameter& p : study.parameters) n += p.distribution ? 1 : 0;
            study.correlation = correlationOf(j.at("correlation"), n);
        }
    }
    return study;
}

Study ReadStudy(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw StudyError(path.string() + ": the study file cannot be read.");
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return ParseStudy(text.str(), path.parent_path());
    } catch (const StudyError& e) {
        throw StudyError(path.string() + ": " + e.what());
    }
}

void CheckStudyAgainst(const Study& study, TProgramData& project) {
    const int layers = project.D.rowCount();
    for (size_t k = 0; k < study.parameters.size(); ++k) {
        const StudyParameter& p = study.parameters[k];
        const std::string where = "parameters[" + std::to_string(k) + "]";
        if (p.layer == 0) continue;
        if (p.layer > layers)
            refuse(where + ".layer", "the project has no layer " + std::to_string(p.layer) + " (it has " +
                                         std::to_string(layers) + ").");
        if (LayerColumn(p.value) >= 0) continue;
        const bool sand = project.D.cell(layer::kSoilType, p.layer - 1).asInteger() == soil::kSand;
        if (LayerValueColumn(p.value, sand) < 0)
            refuse(where + ".value", "layer " + std::to_string(p.layer) + " is " + (sand ? "sand" : "clay") +
                                         " and has no " + p.value + ".");
    }
}

}  // namespace vantu
