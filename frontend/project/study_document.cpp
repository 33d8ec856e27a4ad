#include "project/study_document.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "project/entry_rules.h"
#include "project/project_values.h"

namespace vantu {
namespace {

using nlohmann::json;
using ordered = nlohmann::ordered_json;

[[noreturn]] void refuse(const std::string& where, const std::string& why) {
    throw std::runtime_error(where + ": " + why);
}

double number(const json& v, const std::string& where) {
    if (!v.is_number()) refuse(where, "a number is expected.");
    return v.get<double>();
}

std::vector<double> numbers(const json& v, const std::string& where) {
    if (!v.is_array()) refuse(where, "a list of numbers is expected.");
    std::vector<double> out;
    for (size_t k = 0; k < v.size(); ++k) out.push_back(number(v[k], where + "[" + std::to_string(k) + "]"));
    return out;
}

std::string text(const json& object, const char* key, const std::string& where) {
    if (!object.contains(key) || !object.at(key).is_string()) refuse(where, std::string("\"") + key + "\" is expected as a text.");
    return object.at(key).get<std::string>();
}

StudyRow rowOf(const json& p, const std::string& where) {
    if (!p.is_object()) refuse(where, "an object is expected.");
    StudyRow row;
    if (p.contains("layer")) {
        const json& layer = p.at("layer");
        if (!layer.is_number_integer() || layer.get<long long>() < 1 || layer.get<long long>() > 100000)
            refuse(where + ".layer", "a layer number is expected.");
        row.layer = static_cast<int>(layer.get<long long>());
        row.value = text(p, "value", where);
    } else {
        row.value = text(p, "pile", where);
    }
    row.change = text(p, "change", where);
    if (p.contains("distribution")) {
        const json& d = p.at("distribution");
        const std::string at = where + ".distribution";
        if (!d.is_object()) refuse(at, "an object is expected.");
        row.distribution = text(d, "type", at);
        row.numbers.clear();
        if (row.distribution == "values") {
            row.numbers = numbers(d.value("values", json::array()), at + ".values");
        } else if (row.distribution == "lognormal" && (d.contains("mu") || d.contains("sigma"))) {
            // Kept as the mean and the coefficient of variation that give the log's moments.
            const double mu = number(d.value("mu", json()), at + ".mu"), sigma = number(d.value("sigma", json()), at + ".sigma");
            row.numbers = {std::exp(mu + sigma * sigma / 2), std::sqrt(std::expm1(sigma * sigma))};
        } else {
            for (const std::string& name : DistributionNumberNames(row.distribution)) {
                if (!d.contains(name)) refuse(at, "\"" + name + "\" is missing.");
                row.numbers.push_back(number(d.at(name), at + "." + name));
            }
        }
        if (d.contains("truncation") && d.at("truncation").is_object()) {
            const json& t = d.at("truncation");
            if (t.contains("min")) row.lower = number(t.at("min"), at + ".truncation.min");
            if (t.contains("max")) row.upper = number(t.at("max"), at + ".truncation.max");
        }
    } else {
        row.distribution = "values";
        row.numbers = numbers(p.value("values", json::array()), where + ".values");
    }
    return row;
}

}  // namespace

std::vector<std::string> DistributionNumberNames(const std::string& distribution) {
    if (distribution == "normal") return {"mean", "sd"};
    if (distribution == "lognormal") return {"mean", "cov"};
    if (distribution == "uniform") return {"min", "max"};
    if (distribution == "triangular") return {"min", "mode", "max"};
    return {};
}

std::string StudyDocumentJson(const StudyDocument& d) {
    ordered j;
    j["format"] = "vantu-study";
    j["format_version"] = 1;
    j["project"] = d.project;
    j["kind"] = d.grid ? "grid" : "monte_carlo";
    if (!d.grid) {
        j["realizations"] = d.realizations;
        j["seed"] = d.seed;
    }
    ordered parameters = ordered::array();
    for (const StudyRow& r : d.rows) {
        ordered p;
        if (r.layer > 0) {
            p["layer"] = r.layer;
            p["value"] = r.value;
        } else {
            p["pile"] = r.value;
        }
        p["change"] = r.change;
        if (d.grid) {
            p["values"] = r.numbers;
        } else {
            ordered dist;
            dist["type"] = r.distribution;
            if (r.distribution == "values") {
                dist["values"] = r.numbers;
            } else {
                const std::vector<std::string> names = DistributionNumberNames(r.distribution);
                for (size_t k = 0; k < names.size(); ++k)
                    dist[names[k]] = k < r.numbers.size() ? ordered(r.numbers[k]) : ordered();
                if (r.lower || r.upper) {
                    ordered t;
                    if (r.lower) t["min"] = *r.lower;
                    if (r.upper) t["max"] = *r.upper;
                    dist["truncation"] = t;
                }
            }
            p["distribution"] = dist;
        }
        parameters.push_back(p);
    }
    j["parameters"] = parameters;
    if (!d.grid && !d.correlation.empty()) j["correlation"] = d.correlation;
    return j.dump(2) + "\n";
}

StudyDocument StudyDocumentFromJson(const std::string& source) {
    json j;
    try {
        j = json::parse(source);
    } catch (const json::exception& e) {  // a syntax error, or a number beyond the range of a double
        throw std::runtime_error(std::string("the study is not JSON: ") + e.what());
    }
    if (!j.is_object()) refuse("study", "a JSON object is expected.");
    StudyDocument d;
    d.project = text(j, "project", "study");
    d.grid = text(j, "kind", "study") == "grid";
    if (j.contains("realizations") && j.at("realizations").is_number_integer()) d.realizations = j.at("realizations").get<long long>();
    if (j.contains("seed") && j.at("seed").is_number_unsigned()) d.seed = j.at("seed").get<std::uint64_t>();
    if (!j.contains("parameters") || !j.at("parameters").is_array()) refuse("parameters", "a list is expected.");
    const json& params = j.at("parameters");
    for (size_t k = 0; k < params.size(); ++k) d.rows.push_back(rowOf(params[k], "parameters[" + std::to_string(k) + "]"));
    if (j.contains("correlation") && j.at("correlation").is_array())
        for (size_t k = 0; k < j.at("correlation").size(); ++k)
            d.correlation.push_back(numbers(j.at("correlation")[k], "correlation[" + std::to_string(k) + "]"));
    return d;
}

std::vector<std::string> StudyLayerValueNames(bool sand) {
    std::vector<std::string> names;
    for (const EntryRule& r : LayerEntryRules()) names.push_back(r.name);
    for (const EntryRule& r : LayerValueRules())
        if (LayerValueColumn(r.name, sand) >= 0 && std::find(names.begin(), names.end(), r.name) == names.end())
            names.push_back(r.name);
    return names;
}

std::vector<std::string> StudyPileValueNames() {
    std::vector<std::string> names;
    for (const EntryRule& r : ProjectEntryRules())
        if (ProjectValueMember(r.name)) names.push_back(r.name);
    return names;
}

std::string StudyValueUnitCode(const std::string& name) {
    for (auto rules : {ProjectEntryRules(), LayerEntryRules(), LayerValueRules()})
        if (const EntryRule* r = FindEntryRule(rules, name)) return r->unitCode;
    return "";
}

}  // namespace vantu
