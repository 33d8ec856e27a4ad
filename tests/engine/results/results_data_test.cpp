// The results data of a run (JSON and CSV) read back and held against what the report
// and the plot file print, for every method of the bundled examples and of projects
// that run the offshore methods, the general method and tension; the per-segment
// values worked by hand at a sand and a clay segment.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "results/results_files.h"
#include "support/engine_run.h"
#include "support/minimal_project.h"
#include "support/report_tables.h"

namespace vantu {
namespace {

using namespace vantu::test;
using Json = nlohmann::json;

#define EXPECT_AS_PRINTED(number, field) EXPECT_TRUE(asPrinted((number), (field))) << (number) << " printed " << (field)

// Column `name` of a JSON table, by its name.
size_t column(const Json& table, const std::string& name) {
    const Json& columns = table["columns"];
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i] == name) return i;
    ADD_FAILURE() << "no column " << name;
    return 0;
}

// The rows of a JSON table that the report prints.
std::vector<Json> printedRows(const Json& capacity) {
    std::vector<Json> rows;
    const size_t flag = column(capacity, "printed");
    for (const Json& row : capacity["rows"])
        if (row[flag] == 1) rows.push_back(row);
    return rows;
}

struct Written {
    int status = -1;
    RunResults results;
    std::string report, plot;
    Json json;
    std::string csvFolder;
};

Written runAndWrite(const TempDir& dir, const std::string& name) {
    Written w;
    const RunFiles files{dir.file(name + ".vt6d"), dir.file(name + ".vt6o"), dir.file(name + ".vt6p"),
                         dir.file(name + ".cpt")};
    std::istringstream in;
    std::ostringstream console;
    RunDriver run(files, Console{in, console}, fixedClock());
    w.status = run.execute(w.results);
    w.csvFolder = dir.file(name + ".csv");
    results::writeResults(w.results, dir.file(name + ".json"), w.csvFolder);
    w.report = readFile(files.report);
    w.plot = readFile(files.plot);
    std::ifstream json(dir.file(name + ".json"));
    w.json = Json::parse(json);
    return w;
}

// The CSV file of a table holds the JSON table: the same columns, every value the
// same double (read with strtod), an empty field where JSON has null.
void expectCsvHoldsTable(const std::string& path, const Json& table) {
    SCOPED_TRACE(path);
    const std::vector<std::vector<std::string>> csv = csvRows(readFile(path));
    ASSERT_EQ(csv.size(), table["rows"].size() + 1);
    ASSERT_EQ(csv[0].size(), table["columns"].size());
    for (size_t c = 0; c < csv[0].size(); ++c) EXPECT_EQ(csv[0][c], table["columns"][c]);
    for (size_t r = 0; r < table["rows"].size(); ++r) {
        const Json& row = table["rows"][r];
        ASSERT_EQ(csv[r + 1].size(), row.size());
        for (size_t c = 0; c < row.size(); ++c) {
            if (row[c].is_null()) {
                EXPECT_EQ(csv[r + 1][c], "");
                continue;
            }
            EXPECT_EQ(std::strtod(csv[r + 1][c].c_str(), nullptr), row[c].get<double>()) << "row " << r << " column " << c;
        }
    }
}

struct Case {
    const char* what;
    std::string name;    // project and CPT file beside it
    std::string from;    // folder of the originals
    std::vector<std::pair<std::string, std::string>> edits;  // replacements in the project file
};

class ResultsData : public ::testing::TestWithParam<Case> {};

// Every method the report shows: each printed row of its table and of its plot block
// agrees with the JSON to the printed digits, the plug mark included; every computed
// step is in the JSON, and the numbers read back are the engine's doubles exactly.
TEST_P(ResultsData, AgreesWithTheReportAndThePlotFile) {
    const Case& c = GetParam();
    TempDir dir;
    writeEditedProject(dir, c.from, c.name, c.edits);
    const Written w = runAndWrite(dir, c.name);
    ASSERT_EQ(w.status, kStatusRan);
    const Json& j = w.json;
    EXPECT_EQ(j["format"], "vantu-results");
    EXPECT_EQ(j["status"], 0);
    EXPECT_EQ(j["unit_system"], w.results.project.english() ? "English" : "SI");

    const std::vector<std::string> report = lines(w.report);
    const std::vector<std::string> plot = lines(w.plot);
    const std::vector<std::string> header = words(plot[0]);
    ASSERT_EQ(j["methods"].size(), size_t(std::stoi(header[0])));
    const size_t rowsPerMethod = std::stoul(header[1]);
    size_t plotLine = 1;
    const bool tension = w.results.project.isTension();
    for (const Json& method : j["methods"]) {
        const int code = method["code"];
        SCOPED_TRACE(method["name"].get<std::string>());
        const Json& capacity = method["capacity"];
        const CapacityResult& engine = w.results.methods[size_t(code)]->capacity;
        ASSERT_EQ(capacity["rows"].size(), engine.penetration.size());
        for (size_t i = 0; i < engine.penetration.size(); ++i) {
            EXPECT_EQ(capacity["rows"][i][1].get<double>(), engine.penetration[i]);
            EXPECT_EQ(capacity["rows"][i][4].get<double>(), engine.ultimate[i]);
        }
        const std::string force = w.results.project.english() ? "kips" : "kN";
        const size_t skin = column(capacity, "total_skin_friction_" + force);
        const size_t tip = column(capacity, std::string(tension ? "self_weight_" : "end_bearing_") + force);
        const size_t ultimate = column(capacity, "ultimate_capacity_" + force);
        const size_t plug = column(capacity, "plug_state");
        const size_t unitFriction = column(capacity, w.results.project.english() ? "unit_side_friction_ksf" : "unit_side_friction_kPa");

        const std::vector<Json> rows = printedRows(capacity);
        const std::vector<std::vector<std::string>> table = reportTable(report, code);
        ASSERT_EQ(table.size(), rows.size());
        ASSERT_EQ(rows.size(), rowsPerMethod);
        for (size_t r = 0; r < rows.size(); ++r) {
            // the plug mark stands right after the end bearing
            std::vector<std::string> printedRow = table[r];
            ASSERT_EQ(printedRow.size(), 4u);
            const bool star = printedRow[2].back() == '*';
            if (star) printedRow[2].pop_back();
            EXPECT_AS_PRINTED(rows[r][1].get<double>(), printedRow[0]);
            EXPECT_AS_PRINTED(rows[r][skin].get<double>(), printedRow[1]);
            EXPECT_AS_PRINTED(rows[r][tip].get<double>(), printedRow[2]);
            EXPECT_AS_PRINTED(rows[r][ultimate].get<double>(), printedRow.back());
            EXPECT_EQ(star, code != kUserSpecified && rows[r][plug] == 2) << "row " << r;

            const std::vector<std::string> plotRow = words(plot[plotLine++]);
            ASSERT_EQ(plotRow.size(), 5u);
            EXPECT_AS_PRINTED(rows[r][1].get<double>(), plotRow[0]);
            EXPECT_AS_PRINTED(rows[r][skin].get<double>(), plotRow[1]);
            EXPECT_AS_PRINTED(rows[r][tip].get<double>(), plotRow[2]);
            EXPECT_AS_PRINTED(rows[r][ultimate].get<double>(), plotRow[3]);
            EXPECT_AS_PRINTED(rows[r][unitFriction].get<double>(), plotRow[4]);
        }
        expectCsvHoldsTable(w.csvFolder + "/" + results::methodSlug(code) + "_capacity.csv", capacity);
        expectCsvHoldsTable(w.csvFolder + "/" + results::methodSlug(code) + "_segments.csv", method["segments"]);
        EXPECT_EQ(method["segments"]["rows"].size(), size_t(w.results.segmentCount));
    }

    // Load transfer: the t-z curves, the load distribution and the load-settlement rows
    // of the plot file, the Q-w curve of the report.
    const Json& lt = j["load_transfer"];
    ASSERT_TRUE(lt.is_object());
    EXPECT_EQ(lt["method_code"], w.results.project.loadTransferMethod);
    const size_t curves = std::stoul(words(plot[plotLine++])[0]);
    std::vector<Json> tzRows;
    for (const Json& row : lt["tz_curves"]["rows"])
        if (!row[1].is_null()) tzRows.push_back(row);
    ASSERT_EQ(tzRows.size(), curves * 10);
    for (size_t n = 0; n < curves; ++n) {
        const std::vector<std::string> curveHeader = words(plot[plotLine++]);
        EXPECT_EQ(tzRows[n * 10][1], std::stoi(curveHeader[0]));
        EXPECT_AS_PRINTED(tzRows[n * 10][2].get<double>(), curveHeader[2]);
        for (size_t p = 0; p < 10; ++p) {
            const std::vector<std::string> point = words(plot[plotLine++]);
            EXPECT_AS_PRINTED(tzRows[n * 10 + p][8].get<double>(), point[0]);  // t
            EXPECT_AS_PRINTED(tzRows[n * 10 + p][7].get<double>(), point[1]);  // z
        }
    }
    const Json& distribution = lt["load_distribution"]["rows"];
    ASSERT_EQ(distribution.size(), 9 * rowsPerMethod);
    for (const Json& row : distribution) {
        const std::vector<std::string> printedRow = words(plot[plotLine++]);
        EXPECT_AS_PRINTED(row[3].get<double>(), printedRow[0]);
        EXPECT_AS_PRINTED(row[4].get<double>(), printedRow[1]);
        EXPECT_AS_PRINTED(row[5].get<double>(), printedRow[2]);
    }
    for (const Json& row : lt["load_settlement"]["rows"]) {
        const std::vector<std::string> printedRow = words(plot[plotLine++]);
        for (size_t k = 0; k < 4; ++k) EXPECT_AS_PRINTED(row[k + 1].get<double>(), printedRow[k]);
    }
    // The curve between the levels: every eighth point is a level, the tip movements in
    // between evenly spaced on a logarithmic scale.
    const Json& levels = lt["load_settlement"]["rows"];
    const Json& curve = lt["load_settlement_curve"]["rows"];
    ASSERT_EQ(curve.size(), 65u);
    for (size_t i = 0; i < curve.size(); ++i) {
        if (i % 8 == 0) {
            for (size_t k = 1; k < 6; ++k) EXPECT_EQ(curve[i][k], levels[i / 8][k]) << "point " << i + 1;
            continue;
        }
        const double below = levels[i / 8][4].get<double>(), above = levels[i / 8 + 1][4].get<double>();
        const double expected = below * std::pow(above / below, double(i % 8) / 8);
        EXPECT_NEAR(curve[i][4].get<double>(), expected, 1e-12 * expected) << "point " << i + 1;
    }

    size_t qwLine = 0;
    while (report[qwLine].find("TIP   LOAD        TIP MOVEMENT") == std::string::npos) ++qwLine;
    qwLine += 3;
    for (const Json& row : lt["qw_curve"]["rows"]) {
        const std::vector<std::string> printedRow = words(report[qwLine++]);
        EXPECT_AS_PRINTED(row[2].get<double>(), printedRow[0]);
        EXPECT_AS_PRINTED(row[1].get<double>(), printedRow[1]);
    }
    if (!w.results.project.verificationDepths.empty()) {
        const size_t verification = std::stoul(words(plot[plotLine++])[0]);
        size_t checked = 0;
        for (const Json& row : lt["verification_curves"]["rows"]) {
            if (row[2] == 0) continue;
            if (row[7] == 1) {
                const std::vector<std::string> curveHeader = words(plot[plotLine++]);
                EXPECT_EQ(row[3], std::stoi(curveHeader[0]));
                EXPECT_AS_PRINTED(row[1].get<double>(), curveHeader[2]);
                ++checked;
            }
            const std::vector<std::string> point = words(plot[plotLine++]);
            EXPECT_AS_PRINTED(row[9].get<double>(), point[0]);
            EXPECT_AS_PRINTED(row[8].get<double>(), point[1]);
        }
        EXPECT_EQ(checked, verification);
    }
    EXPECT_EQ(plotLine, plot.size());

    for (const char* table : {"tz_curves", "qw_curve", "load_distribution", "load_settlement", "load_settlement_curve",
                              "load_transfer_input"})
        expectCsvHoldsTable(w.csvFolder + "/" + table + ".csv", lt[table]);
    expectCsvHoldsTable(w.csvFolder + "/soil_points.csv", j["project"]["soil_points"]);
}

const std::string kExamples = VANTU_EXAMPLES;
const std::string kFixtures = std::string(VANTU_FIXTURES) + "/engine";

INSTANTIATE_TEST_SUITE_P(
    Projects, ResultsData,
    ::testing::Values(
        Case{"English example: FHWA, USACE, Revised Lambda, API", "pipe_pile_english", kExamples, {}},
        Case{"S.I. example: FHWA, USACE, API, noncircular", "square_concrete_si", kExamples, {}},
        Case{"English example with all nine methods and the offshore switch, ICP/MTD for load transfer",
             "pipe_pile_english", kExamples, {{"0 1 1 0 4 0 0", "0 1 1 0 7 1 0"}, {"1 1 1 1 0 0 0 0 0", "1 1 1 1 1 1 1 1 1"}}},
        Case{"S.I. offshore with CPT points: API, NGI, ICP/MTD", "echo_si", kFixtures, {}},
        Case{"tension, USACE critical depth, LRFD factors, end section", "echo_english", kFixtures, {}},
        Case{"general method alone", "general_full", kFixtures, {}}),
    [](const ::testing::TestParamInfo<Case>& info) { return "Case" + std::to_string(info.index); });

// pipe_pile_english, API RP-2A, worked from the project's soil points (increment 1 ft,
// points at 0 and 15 ft sand K 0.8, 57.6 pcf, phi 30 and 31, Nq 12 and 15; 15 to 40 ft
// clay 52.6 pcf, Su 800 to 1500 psf, Sr 400 to 700 psf). The plot file prints the unit
// side friction at penetrations 0, 5, 10, ... ft (print interval 5): at 5 ft that of
// the sand segment 4-5 ft, at 20 ft that of the clay segment 19-20 ft (the bottom value
// of the segment above a point).
TEST(ResultsDataByHand, ApiSandAndClaySegmentsOfTheEnglishExample) {
    TempDir dir;
    writeProject(dir, "p", readFile(kExamples + "/pipe_pile_english.vt6d"), readFile(kExamples + "/pipe_pile_english.cpt"));
    const Written w = runAndWrite(dir, "p");
    ASSERT_EQ(w.status, kStatusRan);
    const Json* api = nullptr;
    const Json* usace = nullptr;
    for (const Json& m : w.json["methods"]) {
        if (m["code"] == kApi) api = &m;
        if (m["code"] == kUsace) usace = &m;
    }
    ASSERT_TRUE(api && usace);
    const Json& segments = (*api)["segments"];
    auto value = [&](const Json& table, size_t segment, const char* name) {
        return table["rows"][segment - 1][column(table, name)];
    };
    // The plot file's unit friction of API RP-2A (its block is the fourth) at a penetration.
    const std::vector<std::string> plot = lines(w.plot);
    auto plotted = [&](double penetration) {
        const size_t rows = std::stoul(words(plot[0])[1]);
        for (size_t r = 1 + 3 * rows; r < 1 + 4 * rows; ++r) {
            const std::vector<std::string> row = words(plot[r]);
            if (std::abs(std::stod(row[0]) - penetration) < 1e-9) return row[4];
        }
        return std::string("none");
    };

    // Sand, segment 5 (4-5 ft), mid-depth 4.5 ft: phi = 30 + 4.5 / 15 = 30.3 deg,
    // Nq = 12 + 3 x 4.5 / 15 = 12.9; stress 5 x 0.0576 = 0.288 ksf at the bottom,
    // 0.2304 at the top. f = K sigma' tan(phi - 5): 0.8 x 0.288 x tan(25.3 deg) =
    // 0.108911 ksf (plot: 0.109); inside the same; end bearing Nq sigma' = 3.7152 ksf.
    const double phi = 30.3;
    const double tan25 = std::tan((phi - 5) / 57.2958);
    const double tol = 1e-8;  // the engine holds 57.2958 in single precision
    EXPECT_NEAR(value(segments, 5, "effective_stress_top_ksf").get<double>(), 0.2304, 1e-12);
    EXPECT_NEAR(value(segments, 5, "effective_stress_bottom_ksf").get<double>(), 0.288, 1e-12);
    EXPECT_EQ(value(segments, 5, "soil_type"), 1);
    EXPECT_NEAR(value(segments, 5, "unit_side_friction_outside_top_ksf").get<double>(), 0.8 * 0.2304 * tan25, tol);
    EXPECT_NEAR(value(segments, 5, "unit_side_friction_outside_bottom_ksf").get<double>(), 0.8 * 0.288 * tan25, tol);
    EXPECT_NEAR(value(segments, 5, "unit_side_friction_inside_bottom_ksf").get<double>(), 0.8 * 0.288 * tan25, tol);
    EXPECT_NEAR(value(segments, 5, "unit_end_bearing_bottom_ksf").get<double>(), 12.9 * 0.288, 1e-9);
    EXPECT_EQ(plotted(5), "0.109");
    EXPECT_AS_PRINTED(value(segments, 5, "unit_side_friction_outside_bottom_ksf").get<double>(), plotted(5));

    // Clay, segment 20 (19-20 ft), mid-depth 19.5 ft: Su = 0.8 + 0.7 x 4.5 / 25 = 0.926,
    // Sr = 0.4 + 0.3 x 4.5 / 25 = 0.454 ksf; stress at the bottom 15 x 0.0576 + 5 x
    // 0.0526 = 1.127 ksf. psi = 0.926 / 1.127 = 0.821650 <= 1: alpha = 0.5 / sqrt(psi)
    // = 0.551610; f = alpha Su = 0.510791 ksf (plot: 0.511); the plug takes alpha Sr =
    // 0.250431 at top and bottom; end bearing 9 Su = 8.334 ksf.
    const double alpha = 0.5 / std::sqrt(0.926 / 1.127);
    EXPECT_EQ(value(segments, 20, "soil_type"), 2);
    EXPECT_NEAR(value(segments, 20, "effective_stress_bottom_ksf").get<double>(), 1.127, 1e-12);
    EXPECT_NEAR(value(segments, 20, "unit_side_friction_outside_bottom_ksf").get<double>(), alpha * 0.926, 1e-9);
    EXPECT_NEAR(value(segments, 20, "unit_side_friction_inside_top_ksf").get<double>(), alpha * 0.454, 1e-9);
    EXPECT_NEAR(value(segments, 20, "unit_side_friction_inside_bottom_ksf").get<double>(), alpha * 0.454, 1e-9);
    EXPECT_NEAR(value(segments, 20, "unit_end_bearing_top_ksf").get<double>(), 9 * 0.926, 1e-9);
    EXPECT_EQ(plotted(20), "0.511");
    EXPECT_AS_PRINTED(value(segments, 20, "unit_side_friction_outside_bottom_ksf").get<double>(), plotted(20));

    // The Army Corps limit of the same segments (critical depth by density): phi below
    // 33 in the sand above gives 10 D = 20 ft. The sand segment's bottom (5 ft) lies
    // above it: no limit, its stress stands; the clay segment's bottom is at 20 ft: the
    // limit applies there, at the stress of 20 ft itself.
    const Json& corps = (*usace)["segments"];
    EXPECT_TRUE(value(corps, 5, "critical_depth_ft").is_null());
    EXPECT_NEAR(value(corps, 5, "limited_stress_bottom_ksf").get<double>(), 0.288, 1e-12);
    EXPECT_NEAR(value(corps, 20, "critical_depth_ft").get<double>(), 20, 1e-12);
    EXPECT_NEAR(value(corps, 20, "limited_stress_bottom_ksf").get<double>(), 1.127, 1e-12);
}

// Texts of the project go into the results data whatever they hold: a title with a
// quote, a comma and a byte that is no UTF-8 (a file of the older generation) stays
// readable JSON (the byte replaced) and one CSV field (quoted).
TEST(ResultsData, ProjectTextsAreWrittenSafely) {
    TempDir dir;
    MinimalProject project;
    project.lines[MinimalProject::kTitle] = "Pile \"A\", caf\xe9";
    writeProject(dir, "p", project.text());
    const Written w = runAndWrite(dir, "p");
    ASSERT_EQ(w.status, kStatusRan);
    EXPECT_EQ(w.json["project"]["title"], "Pile \"A\", caf\xef\xbf\xbd");
    const std::string csv = readFile(w.csvFolder + "/project.csv");
    EXPECT_NE(csv.find("\r\ntitle,\"Pile \"\"A\"\", caf\xe9\"\r\n"), std::string::npos) << csv;
}

// A real of the project is written as the tables write theirs: the shortest form that
// reads back ("0", "2.9e+07"), never nlohmann-json's "0.0".
TEST(ResultsData, ProjectRealsInTheFormOfTheTables) {
    TempDir dir;
    MinimalProject project;
    writeProject(dir, "p", project.text());
    ASSERT_EQ(runAndWrite(dir, "p").status, kStatusRan);
    const std::string json = readFile(dir.file("p.json"));
    EXPECT_NE(json.find("\"taper_angle_deg\":0,"), std::string::npos) << json.substr(0, 1500);
    EXPECT_EQ(json.find(".0,"), std::string::npos);
    EXPECT_EQ(json.find(".0]"), std::string::npos);
}

// A writing that fails half-way (here a table whose rows cannot be made) leaves the
// results file of an earlier run as it was, and no part of the new one.
TEST(ResultsData, FailedWritingLeavesTheEarlierFile) {
    TempDir dir;
    writeProject(dir, "s", readFile(kFixtures + "/stop_shallow.vt6d"), readFile(kFixtures + "/stop_shallow.cpt"));
    const Written w = runAndWrite(dir, "s");
    const std::string earlier = readFile(dir.file("s.json"));
    results::ResultsDocument document = results::resultsDocument(w.results);
    ASSERT_FALSE(document.projectTables.empty());
    document.projectTables.back().rows = [](results::RowSink& sink) {
        sink.push_back(1);
        throw std::runtime_error("no rows");
    };
    EXPECT_THROW(results::writeJsonFile(document, dir.file("s.json")), std::runtime_error);
    EXPECT_EQ(readFile(dir.file("s.json")), earlier);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_NE(entry.path().extension(), ".part") << entry.path();
    EXPECT_THROW(results::writeCsvFolder(document, dir.file("s.csv")), std::runtime_error);
    for (const auto& entry : std::filesystem::directory_iterator(dir.file("s.csv")))
        EXPECT_NE(entry.path().extension(), ".part") << entry.path();
}

// Another run writing the same results files at the same time (two vantu-run processes
// into one folder, a run and an export) has its temporary files beside them: writing
// leaves those alone and still puts its own complete files in place.
TEST(ResultsData, AnotherWritersTemporaryFilesAreLeftAlone) {
    TempDir dir;
    writeProject(dir, "s", readFile(kFixtures + "/stop_shallow.vt6d"), readFile(kFixtures + "/stop_shallow.cpt"));
    std::filesystem::create_directory(dir.file("s.csv"));
    const std::vector<std::string> others = {dir.file("s.json.part"), dir.file("s.csv/project.csv.part")};
    for (const std::string& other : others) writeFile(other, "another run's half-written file");
    const Written w = runAndWrite(dir, "s");
    for (const std::string& other : others) EXPECT_EQ(readFile(other), "another run's half-written file") << other;
    EXPECT_EQ(w.json["format"], "vantu-results");
    EXPECT_EQ(csvRows(readFile(dir.file("s.csv/project.csv")))[0], (std::vector<std::string>{"field", "value"}));
}

// A run that stopped at a check keeps its project and says why; a run whose input was
// unusable leaves no results file, and one of an earlier run is removed.
TEST(ResultsData, StoppedAndUnusableRuns) {
    TempDir dir;
    writeProject(dir, "s", readFile(kFixtures + "/stop_shallow.vt6d"), readFile(kFixtures + "/stop_shallow.cpt"));
    const Written stopped = runAndWrite(dir, "s");
    EXPECT_EQ(stopped.status, kStatusStopped);
    EXPECT_EQ(stopped.json["status"], 1);
    EXPECT_EQ(stopped.json["stop"], "profile_too_shallow");
    EXPECT_EQ(stopped.json["methods"].size(), 0u);
    EXPECT_TRUE(stopped.json["load_transfer"].is_null());
    EXPECT_EQ(stopped.json["project"]["soil_points"]["rows"].size(), 2u);

    writeFile(dir.file("s.vt6d"), "Cut short\r\n");
    RunResults unusable;
    std::istringstream in;
    std::ostringstream console;
    RunDriver run({dir.file("s.vt6d"), dir.file("s.vt6o"), dir.file("s.vt6p"), dir.file("s.cpt")}, Console{in, console},
                  fixedClock());
    EXPECT_EQ(run.execute(unusable), kStatusInputError);
    writeFile(dir.file("s.csv/mine.txt"), "kept");
    results::writeResults(unusable, dir.file("s.json"), dir.file("s.csv"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("s.json")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("s.csv/project.csv")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("s.csv/mine.txt")));
}

}  // namespace
}  // namespace vantu
