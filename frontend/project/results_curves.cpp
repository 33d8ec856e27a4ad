/*
 * Replaces curves that the plot file already put in the result graphs with denser ones from the
 * run's results JSON, and turns the JSON's stop code into a message. Each public function parses
 * the JSON afresh, compares its unit system with the project's, and finds table columns by name
 * prefix rather than by position. Every point list is built before any graph is touched, so a
 * refusal partway through leaves the graphs exactly as the plot file left them.
 */
#include "project/results_curves.h"

#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "project/result_loader.h"

namespace vantu {
namespace {

using Json = nlohmann::json;

// Empty data give a null value. Malformed text parses without throwing into a discarded value.
// Both then fail every is_object test below, so bad data end in a refusal rather than an
// exception.
Json parsed(const ResultsData& data) {
    if (data.empty()) return Json();
    return Json::parse(data.json, nullptr, false);
}

// rfind starting at position 0 can only match at index 0, so this tests for a prefix without
// scanning the rest of the name.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The column whose name starts with one of the prefixes; -1 when none does.
int columnOf(const Json& columns, std::initializer_list<const char*> prefixes) {
    // Columns are scanned in table order, and the first column matching any of the prefixes wins.
    // The order of the prefixes gives no priority: for the tip curve, whichever of an
    // "end_bearing_" or "self_weight_" column comes first is taken.
    for (size_t i = 0; i < columns.size(); ++i) {
        if (!columns[i].is_string()) continue;
        const std::string name = columns[i].get<std::string>();
        for (const char* prefix : prefixes)
            if (startsWith(name, prefix)) return static_cast<int>(i);
    }
    return -1;
}

// A null or text cell becomes NaN instead of failing the row, so a row with a blank value still
// adds a point at its depth.
long double number(const Json& value) {
    return value.is_number() ? value.get<double>() : std::numeric_limits<long double>::quiet_NaN();
}

// A method's capacity rows as points of the four capacity graphs: (skin, depth),
// (tip, depth), (total, depth), (unit skin friction, depth).
struct StepCurves {
    // The four lists stay parallel: each table row adds exactly one point to each of them, all at
    // the same depth.
    std::vector<TFloatPoint> skin, tip, total, unitSkin;
};

// Appends to `out` as it reads. On a false return `out` may hold part of the rows, and the caller
// then discards it.
bool stepCurves(const Json& table, StepCurves& out) {
    if (!table.is_object() || !table["columns"].is_array() || !table["rows"].is_array()) return false;
    const Json& columns = table["columns"];
    const int depth = columnOf(columns, {"penetration_"});
    const int skin = columnOf(columns, {"total_skin_friction_"});
    const int tip = columnOf(columns, {"end_bearing_", "self_weight_"});
    const int total = columnOf(columns, {"ultimate_capacity_"});
    const int unitSkin = columnOf(columns, {"unit_side_friction_"});
    // All five columns are required, even though one graph needs only two of them.
    if (depth < 0 || skin < 0 || tip < 0 || total < 0 || unitSkin < 0) return false;
    for (const Json& row : table["rows"]) {
        // A row whose length differs from the column list refuses the whole table, since the
        // column indexes would not line up with its cells.
        if (!row.is_array() || row.size() != columns.size()) return false;
        const long double y = number(row[static_cast<size_t>(depth)]);
        out.skin.push_back({number(row[static_cast<size_t>(skin)]), y});
        out.tip.push_back({number(row[static_cast<size_t>(tip)]), y});
        out.total.push_back({number(row[static_cast<size_t>(total)]), y});
        out.unitSkin.push_back({number(row[static_cast<size_t>(unitSkin)]), y});
    }
    // Fewer than two rows cannot draw a line, so such a table counts as missing.
    return out.skin.size() >= 2;
}

}  // namespace

std::string runStopReason(const ResultsData& data) {
    const Json doc = parsed(data);
    // No data, no object, or a "stop" that is absent or not a string all mean there is nothing to
    // explain.
    if (!doc.is_object() || !doc.contains("stop") || !doc["stop"].is_string()) return {};
    const std::string stop = doc["stop"].get<std::string>();
    if (stop == "profile_too_shallow")
        return "the bottom of the soil profile is above the pile tip plus two pile diameters "
               "(the output file gives both depths); deepen the profile bottom in the soil layers.";
    if (stop == "too_many_segments")
        return "the soil profile holds more than 500 increments; make the increment longer or the profile "
               "shallower.";
    // Codes without their own wording are shown as written in the data.
    return "the run stopped at a check of the input (" + stop + "; the output file says more).";
}

bool applyEveryCapacityStep(const ResultsData& data, const TProgramData& project, ResultGraphs& graphs) {
    const Json doc = parsed(data);
    if (!doc.is_object() || !doc["methods"].is_array()) return false;
    const std::string units = doc.value("unit_system", std::string());
    // UnitSystem 1 is matched to "English", and any other value to "SI".
    if (units != (project.UnitSystem == 1 ? "English" : "SI")) return false;
    // Pointers into `doc` stay valid only while this function runs. A later entry with the same
    // code overwrites an earlier one.
    std::map<int, const Json*> byCode;
    for (const Json& m : doc["methods"])
        if (m.is_object() && m["code"].is_number_integer()) byCode[m["code"].get<int>()] = &m["capacity"];

    const std::vector<int> methods = capacityCurveMethods(project);
    // Only the skin graph's curve count is checked against the selected methods; the other three
    // capacity graphs are assumed to match it.
    if (graphs.pltSkin.curveCount() != static_cast<int>(methods.size())) return false;
    std::vector<StepCurves> curves(methods.size());
    // Every method is parsed before any graph is written, so one method lacking from the data
    // leaves all curves as they were.
    for (size_t i = 0; i < methods.size(); ++i) {
        const auto found = byCode.find(methods[i]);
        if (found == byCode.end() || !stepCurves(*found->second, curves[i])) return false;
    }
    for (size_t i = 0; i < methods.size(); ++i) {
        const int c = static_cast<int>(i);
        graphs.pltSkin.line(c).points = curves[i].skin;
        graphs.pltTip.line(c).points = curves[i].tip;
        graphs.pltTotal.line(c).points = curves[i].total;
        graphs.pltUSkin.line(c).points = curves[i].unitSkin;
    }
    // The combined plot shows the load-transfer method's curve, when it has one.
    for (size_t i = 0; i < methods.size(); ++i) {
        // The combined plot is rewritten only when the plot file filled it, with three curves and
        // some points.
        if (methods[i] != project.SettlementMethod || graphs.pltCombine.curveCount() != 3 ||
            graphs.pltCombine.pointCount() == 0)
            continue;
        graphs.pltCombine.line(0).points = curves[i].skin;
        graphs.pltCombine.line(1).points = curves[i].tip;
        graphs.pltCombine.line(2).points = curves[i].total;
    }
    return true;
}

bool applyLoadSettlementCurve(const ResultsData& data, const TProgramData& project, ResultGraphs& graphs) {
    const Json doc = parsed(data);
    if (!doc.is_object() || doc.value("unit_system", std::string()) != (project.UnitSystem == 1 ? "English" : "SI"))
        return false;
    const Json& transfer = doc["load_transfer"];
    // The graph must already hold the plot file's single curve; an empty one means that part was
    // not computed.
    if (!transfer.is_object() || graphs.pltAxial.curveCount() != 1 || graphs.pltAxial.pointCount() == 0) return false;
    const Json& table = transfer["load_settlement_curve"];
    if (!table.is_object() || !table["columns"].is_array() || !table["rows"].is_array()) return false;
    const Json& columns = table["columns"];
    const int load = columnOf(columns, {"top_load_"});
    const int movement = columnOf(columns, {"top_movement_"});
    if (load < 0 || movement < 0 || table["rows"].size() < 2) return false;
    // The origin comes first, so 64 table rows give 65 points.
    std::vector<TFloatPoint> points{{0, 0}};  // from the origin, as the plot file's curve
    for (const Json& row : table["rows"]) {
        if (!row.is_array() || row.size() != columns.size()) return false;
        points.push_back({number(row[static_cast<size_t>(load)]), number(row[static_cast<size_t>(movement)])});
    }
    graphs.pltAxial.line(0).points = std::move(points);
    return true;
}

}  // namespace vantu
