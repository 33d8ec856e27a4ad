// The unit words of the results data, in both unit systems: the JSON's "units" object,
// the names of the project's single values and the column names of every table, in the
// JSON and as the header lines of the CSV files, against the results format's own table
// of units and lists of names (written here by hand from the format's description).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "results/results_files.h"
#include "support/engine_run.h"
#include "support/report_tables.h"

namespace vantu {
namespace {

using namespace vantu::test;
using Json = nlohmann::json;
using Units = std::map<std::string, std::string>;

// The format's table of unit words, by quantity.
const Units kEnglish = {{"length", "ft"},        {"diameter", "in"},  {"force", "kips"},      {"stress", "ksf"},
                        {"stress_as_read", "psf"}, {"unit_weight", "pcf"}, {"modulus", "psi"}, {"section_area", "in2"},
                        {"tip_area", "ft2"},     {"unit_load_transfer", "psi"}, {"movement", "in"}};
// The S.I. table, against which every "<quantity>" in the lists below is expanded when the case is
// not English. For example "effective_unit_weight_<unit_weight>" becomes
// "effective_unit_weight_kN_m3". Both stress words are "kPa" here, while in English "stress" and
// "stress_as_read" differ ("ksf" against "psf").
const Units kSI = {{"length", "m"},        {"diameter", "mm"},     {"force", "kN"},      {"stress", "kPa"},
                   {"stress_as_read", "kPa"}, {"unit_weight", "kN_m3"}, {"modulus", "kPa"}, {"section_area", "m2"},
                   {"tip_area", "m2"},     {"unit_load_transfer", "kPa"}, {"movement", "m"}};

// Names as the format writes them, a quantity in angle brackets standing for its unit.
using Names = std::vector<std::string>;

// These names are checked twice. In the JSON each must be a key of the "project" object, in any
// order. In project.csv they must be the first cells of the rows, in this order, after four
// leading rows.
const Names kProjectFields = {
    "title", "designer", "job_number", "unit_system_code", "print_interval", "pile_type", "noncircular_section",
    "perimeter_<diameter>", "tip_area_as_read_<section_area>", "tip_area_<tip_area>",
    "outside_diameter_as_read_<diameter>", "outside_diameter_<diameter>", "inside_diameter_<diameter>",
    "modulus_of_elasticity_<modulus>", "total_length_<length>", "stickup_length_<length>", "embedded_length_<length>",
    "end_section_length_as_read_<length>", "end_section_length_<length>", "end_section_inside_diameter_<diameter>",
    "zero_friction_length_<length>", "increment_<length>", "taper_angle_deg", "load_transfer_method",
    "offshore_methods", "reduced_resistance", "selected_fhwa", "selected_usace", "selected_revised_lambda",
    "selected_api_rp2a", "selected_user_specified", "selected_ngi", "selected_icp_mtd", "selected_fugro",
    "selected_uwa", "profile_bottom_<length>", "constant_area_<section_area>", "print_extra_tz", "tension",
    "tension_reduction_factor", "clay_drained", "plug_condition", "area_row_count", "area_option",
    "critical_depth_option", "critical_depth_<length>", "segment_count", "penetration_steps", "printed_steps"};

// Each key names a member of the JSON "project" object and also the CSV file "<key>.csv" in the
// results directory. Its list is that table's expected columns, in order.
const std::map<std::string, Names> kProjectTables = {
    {"soil_points",
     {"point", "depth_<length>", "soil_type", "lateral_earth_pressure_coefficient", "effective_unit_weight_<unit_weight>",
      "friction_angle_deg", "bearing_capacity_factor_nq", "max_unit_friction_<stress>", "max_unit_friction_given",
      "max_unit_bearing_<stress>", "max_unit_bearing_given", "undrained_shear_strength_<stress>",
      "remolded_shear_strength_<stress>", "blow_count_or_yield_stress_ratio", "plasticity_index_pct",
      "cone_resistance_<stress_as_read>", "user_unit_side_friction_<stress_as_read>",
      "user_unit_end_bearing_<stress_as_read>", "lrfd_factor_side", "lrfd_factor_tip"}},
    {"area_table", {"row", "depth_<length>", "area_<section_area>"}},
    {"verification_depths", {"curve", "depth_below_ground_<length>"}},
    {"cpt", {"point", "depth_<length>", "cone_resistance_<stress_as_read>"}},
};

// Columns of every method's capacity table. Code 3 appends kLambdaCapacity after them.
const Names kCapacity = {"step", "penetration_<length>", "total_skin_friction_<force>", "end_bearing_<force>",
                         "ultimate_capacity_<force>", "unit_side_friction_<stress>", "plug_state", "printed"};
const Names kLambdaCapacity = {"mean_effective_stress_<stress>", "mean_strength_<stress>", "lambda"};

// Columns of every method's segments table. Code 2 appends kUsaceSegments, and each code from 6 up
// appends kOffshoreSegments.
const Names kSegments = {"segment", "top_<length>", "bottom_<length>", "soil_type", "effective_stress_top_<stress>",
                         "effective_stress_bottom_<stress>", "unit_side_friction_outside_top_<stress>",
                         "unit_side_friction_outside_bottom_<stress>", "unit_side_friction_inside_top_<stress>",
                         "unit_side_friction_inside_bottom_<stress>", "unit_end_bearing_top_<stress>",
                         "unit_end_bearing_bottom_<stress>", "max_unit_friction_<stress>", "max_unit_bearing_<stress>",
                         "lrfd_factor_side", "lrfd_factor_tip", "plug_state_at_bottom"};
const Names kUsaceSegments = {"limited_stress_top_<stress>", "limited_stress_bottom_<stress>",
                              "critical_depth_<length>", "tip_stress_top_<stress>", "tip_stress_bottom_<stress>"};
const Names kOffshoreSegments = {"cone_resistance_side_top_<stress>", "cone_resistance_side_bottom_<stress>",
                                 "cone_resistance_tip_top_<stress>",  "cone_resistance_tip_bottom_<stress>",
                                 "cone_resistance_wall_top_<stress>", "cone_resistance_wall_bottom_<stress>"};

// Curve columns shared by the tz_curves and verification_curves tables, placed after their own
// leading columns by withCurve.
const Names kCurve = {"soil_type", "friction_angle_deg", "peak_unit_load_transfer_<unit_load_transfer>", "point",
                      "movement_<movement>", "unit_load_transfer_<unit_load_transfer>"};
// Takes the leading columns by value, appends kCurve to that copy and returns it, so the shared
// list stays unchanged.
Names withCurve(Names first) {
    first.insert(first.end(), kCurve.begin(), kCurve.end());
    return first;
}
const std::map<std::string, Names> kLoadTransferTables = {
    {"load_transfer_input",
     {"step", "penetration_<length>", "total_skin_friction_<force>", "unfactored_end_bearing_<force>"}},
    {"tz_curves", withCurve({"node", "curve_number", "depth_below_ground_<length>"})},
    {"qw_curve", {"point", "tip_movement_<movement>", "tip_load_<force>"}},
    {"load_distribution",
     {"level", "tip_movement_<movement>", "row", "depth_below_pile_top_<length>", "load_<force>", "movement_<movement>"}},
    {"load_settlement",
     {"level", "top_load_<force>", "top_movement_<movement>", "tip_load_<force>", "tip_movement_<movement>",
      "iteration_bounded"}},
    {"load_settlement_curve",
     {"point", "top_load_<force>", "top_movement_<movement>", "tip_load_<force>", "tip_movement_<movement>",
      "iteration_bounded"}},
    {"verification_curves", withCurve({"curve", "depth_below_ground_<length>", "in_soil_range", "curve_number"})},
};

// The names with their quantities replaced by the unit words.
Names expanded(const Names& names, const Units& units) {
    Names out;
    // Each name is taken by copy, so the substitution leaves the source list unchanged.
    for (std::string name : names) {
        const size_t open = name.find('<');
        if (open != std::string::npos) {
            const size_t close = name.find('>', open);
            // Keeps the text before '<' and replaces the bracketed quantity with its unit.
            // "depth_<length>" gives "depth_ft" in English. Text after '>' is dropped, and every
            // listed name ends there. units.at throws std::out_of_range for a quantity the table
            // lacks.
            name = name.substr(0, open) + units.at(name.substr(open + 1, close - open - 1));
        }
        out.push_back(name);
    }
    return out;
}

Names jsonNames(const Json& columns) {
    Names out;
    // get<std::string> throws if a column name in the JSON is not a string, so a wrongly typed
    // name ends the test with an exception.
    for (const Json& c : columns) out.push_back(c.get<std::string>());
    return out;
}

// A JSON table's columns and its CSV file's header both as the format names them.
void expectColumns(const Json& table, const std::string& csvFile, const Names& expected) {
    // Adds the CSV file to every failure message below, so a mismatch names its table.
    SCOPED_TRACE(csvFile);
    EXPECT_EQ(jsonNames(table["columns"]), expected);
    const std::vector<std::vector<std::string>> csv = csvRows(readFile(csvFile));
    // A fatal failure here returns only from this helper, so the caller goes on to check the other
    // tables.
    ASSERT_FALSE(csv.empty());
    // The header is the first row of the CSV file and must match the JSON columns exactly, order
    // included.
    EXPECT_EQ(csv[0], expected);
}

// One run of the parameterised test. what labels the case, name is the project's base name and
// from is the directory it is copied from. english chooses the unit table.
struct Case {
    const char* what;
    std::string name, from;
    std::vector<std::pair<std::string, std::string>> edits;  // replacements in the project file
    bool english;
};

// gtest prints the parameter with this in failure messages, showing the case label instead of the
// struct's raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class UnitWords : public ::testing::TestWithParam<Case> {};

TEST_P(UnitWords, OfTheUnitsTableAndEveryName) {
    const Case& c = GetParam();
    const Units& units = c.english ? kEnglish : kSI;
    TempDir dir;
    writeEditedProject(dir, c.from, c.name, c.edits);
    RunResults results;
    {
        const RunFiles files{dir.file(c.name + ".vt6d"), dir.file(c.name + ".vt6o"), dir.file(c.name + ".vt6p"),
                             dir.file(c.name + ".cpt")};
        std::istringstream in;
        std::ostringstream console;
        RunDriver run(files, Console{in, console}, fixedClock());
        // On failure the console output is shown, which holds the engine's own messages.
        ASSERT_EQ(run.execute(results), kStatusRan) << console.str();
    }
    const std::string csv = dir.file(c.name + ".csv");
    // The JSON is written to a file, and the CSV path is a directory: its tables are read below as
    // csv + "/<table>.csv".
    results::writeResults(results, dir.file(c.name + ".json"), csv);
    std::ifstream in(dir.file(c.name + ".json"));
    const Json j = Json::parse(in);

    EXPECT_EQ(j["unit_system"], c.english ? "English" : "SI");
    Units written;
    // Collecting the units into a map and comparing whole maps ignores key order, but catches both
    // a missing and an extra quantity.
    for (const auto& [quantity, unit] : j["units"].items()) written[quantity] = unit.get<std::string>();
    EXPECT_EQ(written, units);

    const Names fields = expanded(kProjectFields, units);
    for (const std::string& field : fields) EXPECT_TRUE(j["project"].contains(field)) << field;
    Names csvFields;
    // row.at(0) throws if project.csv holds an empty row.
    for (const std::vector<std::string>& row : csvRows(readFile(csv + "/project.csv"))) csvFields.push_back(row.at(0));
    // These four leading rows come before the project fields in project.csv.
    Names expectedCsvFields = {"field", "status", "stop", "unit_system"};
    expectedCsvFields.insert(expectedCsvFields.end(), fields.begin(), fields.end());
    EXPECT_EQ(csvFields, expectedCsvFields);

    for (const auto& [table, names] : kProjectTables)
        expectColumns(j["project"][table], csv + "/" + table + ".csv", expanded(names, units));

    // Only projects with every method selected give nine; the edits in each Case select them.
    ASSERT_EQ(j["methods"].size(), 9u) << "every method";
    for (const Json& method : j["methods"]) {
        const int code = method["code"];
        Names capacity = kCapacity, segments = kSegments;
        // Only code 3 adds the lambda columns to its capacity table.
        if (code == 3) capacity.insert(capacity.end(), kLambdaCapacity.begin(), kLambdaCapacity.end());
        if (code == 2) segments.insert(segments.end(), kUsaceSegments.begin(), kUsaceSegments.end());
        // Every code from 6 up gets the cone resistance columns. Code 2 alone gets the
        // limited-stress columns above.
        if (code >= 6) segments.insert(segments.end(), kOffshoreSegments.begin(), kOffshoreSegments.end());
        // The slug prefixes the method's two CSV file names, as in "fhwa_capacity.csv".
        const std::string slug = results::methodSlug(code);
        expectColumns(method["capacity"], csv + "/" + slug + "_capacity.csv", expanded(capacity, units));
        expectColumns(method["segments"], csv + "/" + slug + "_segments.csv", expanded(segments, units));
    }

    // Stops the test before its load transfer tables are read if the run wrote no load transfer
    // object.
    ASSERT_TRUE(j["load_transfer"].is_object());
    for (const auto& [table, names] : kLoadTransferTables)
        expectColumns(j["load_transfer"][table], csv + "/" + table + ".csv", expanded(names, units));
}

// VANTU_EXAMPLES is supplied from outside this file as the directory holding the bundled example
// projects.
const std::string kExamples = VANTU_EXAMPLES;

// Each case replaces two whole strings in its example project. The second turns every selection
// flag in a row of nine into 1, matching the nine methods checked above. The name generator gives
// "English" and "SI" because the labels contain spaces and dots, which gtest does not allow in
// test names.
INSTANTIATE_TEST_SUITE_P(
    BothUnitSystems, UnitWords,
    ::testing::Values(Case{"English example, all nine methods", "pipe_pile_english", kExamples,
                           {{"0 1 1 0 4 0 0", "0 1 1 0 4 1 0"}, {"1 1 1 1 0 0 0 0 0", "1 1 1 1 1 1 1 1 1"}}, true},
                      Case{"S.I. example, all nine methods", "square_concrete_si", kExamples,
                           {{"0 0.5 3 0 1 0 0", "0 0.5 3 0 1 1 0"}, {"1 1 0 1 0 0 0 0 0", "1 1 1 1 1 1 1 1 1"}}, false}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.index == 0 ? "English" : "SI"; });

}  // namespace
}  // namespace vantu
