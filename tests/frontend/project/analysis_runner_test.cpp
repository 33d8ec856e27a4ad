// The runner with the real engine library, no window: a project built in code is
// saved, run, and its results loaded into the graphs and written for the driveability
// program.
#include "project/analysis_runner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "components/messages.h"
#include "input/capacity_limits.h"
#include "project/project_file_writer.h"
#include "project/result_graphs.h"
#include "project/results_data.h"
#include "support/temp_dir.h"

namespace vantu {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::TempDir;
using test::writeFile;

const char* const kCompleted = "Computations are completed. Please, check output file for results or error messages.";

// A 10 ft closed steel pipe of 12 in in one sand layer, API RP-2A for capacity and load
// transfer, saved in `dir`.
void buildProject(TProgramData& p, const TempDir& dir) {
    p.Title = "Runner check";
    p.FileName = dir.file("runner.vt6d");
    p.OuterDiameter = 12;
    p.InnerDiameter = 11;
    p.EndSectionLength = 1;
    p.EndSectionInnerDiameter = 0;  // closed at the tip
    p.ElasticModulus = 29000000;
    p.TotalLength = 10;
    p.D.cell(layer::kBottomDepth, 0).setReal(20);
    TGridTable* sand = p.layerData(0);
    for (int row = 0; row < 2; ++row) {
        sand->cell(sand::kUnitWeight, row).setReal(62.5L);
        sand->cell(sand::kFrictionAngle, row).setReal(30);
        sand->cell(sand::kKo, row).setReal(1);
        sand->cell(sand::kNq, row).setReal(20);
    }
}

// A program folder of its own for the test, holding a copy of the engine library.
std::string programFolder(const TempDir& dir) {
    const fs::path folder = dir.path() / "program";
    fs::create_directories(folder);
    fs::copy_file(VANTU_ENGINE_LIBRARY, folder / AnalysisRunner::kLibraryName);
    return folder.string();
}

struct Fixture {
    TempDir dir;
    TableRegistry registry;
    TProgramData project{registry};
    ResultGraphs graphs;
    RecordedMessages messages;
    AnalysisRunner runner{project, graphs, messages, programFolder(dir)};
    Fixture() {
        buildProject(project, dir);
        runner.save = [this] {
            SaveToFile(project);
            return true;
        };
    }
};

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

// The numbers of the plot file after its header, in order.
std::vector<double> plotNumbers(const std::string& path) {
    std::istringstream in(readFile(path));
    std::vector<double> numbers;
    for (double v; in >> v;) numbers.push_back(v);
    return numbers;
}

TEST(AnalysisRunner, RunsTheEngineAndLoadsTheResults) {
    Fixture f;
    bool resultsShown = false;
    f.runner.resultsChanged = [&](bool loaded) { resultsShown = loaded; };
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_TRUE(f.runner.Run());
    EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), before);
    EXPECT_EQ(f.runner.engineStatus(), 0);
    ASSERT_EQ(f.messages.shown, (std::vector<std::string>{kCompleted}));
    EXPECT_TRUE(f.runner.resultsLoaded());
    EXPECT_TRUE(resultsShown);
    EXPECT_FALSE(fs::exists(fs::path(f.dir.path()) / "program" / "names.dat"));  // removed after the run

    // The API curve in the graphs holds the run's own values (the results data), which
    // the plot file prints rounded to its fields: header 1 11 1 4, then eleven rows of
    // penetration (F7.2), skin (F8.1), tip (F8.1), total (F9.1), unit skin friction (F9.3).
    const std::vector<double> plot = plotNumbers(f.dir.file("runner.vt6p"));
    ASSERT_GE(plot.size(), 4u + 11 * 5);
    EXPECT_EQ(plot[0], 1);
    EXPECT_EQ(plot[1], 11);
    ASSERT_EQ(f.graphs.pltSkin.curveCount(), 1);
    EXPECT_EQ(f.graphs.pltSkin.line(0).name, "API");
    ASSERT_EQ(f.graphs.pltSkin.line(0).pointCount(), 11);
    for (int j = 0; j < 11; ++j) {
        const double* row = &plot[4 + 5 * static_cast<size_t>(j)];
        EXPECT_NEAR(static_cast<double>(f.graphs.pltSkin.point(0, j).y), row[0], 0.005) << j;
        EXPECT_NEAR(static_cast<double>(f.graphs.pltSkin.point(0, j).x), row[1], 0.05) << j;
        EXPECT_NEAR(static_cast<double>(f.graphs.pltTip.point(0, j).x), row[2], 0.05) << j;
        EXPECT_NEAR(static_cast<double>(f.graphs.pltTotal.point(0, j).x), row[3], 0.05) << j;
        EXPECT_NEAR(static_cast<double>(f.graphs.pltUSkin.point(0, j).x), row[4], 0.0005) << j;
    }
    EXPECT_EQ(f.project.ResultPointCount, 11);

    // The driveability file: section line and the first depth line by hand.
    // A = (144 - 121) x 0.7854 = 18.0642 in2; E = 29000; W = 492; P = 12 x 3.1416 / 12;
    // L = 10 ft, the deepest result depth.
    const std::vector<std::string> gwi = lines(readFile(f.dir.file("runner.gwi")));
    ASSERT_EQ(gwi.size(), 10u + 11 + 2 + 4 + 1);
    EXPECT_EQ(gwi[0], "Runner checkGRLWeap Driviability file VER. 2  VER. 1994 1 1");
    EXPECT_EQ(gwi[5], "  1.00E+01  1.81E+01  2.90E+04  4.92E+02  3.14E+00     4.000     1.000     0.010");
    EXPECT_EQ(gwi[10].substr(0, 17), " 0.00E+0 0.00E+0 ");
    EXPECT_EQ(gwi[20].substr(0, 8), " 1.00E+1");
    EXPECT_EQ(gwi[23], "  2.50E+00      0.00      0.00     0.000      0.00    0.0000    0.0000    0.0000");

    // A second run in a row works: the library was unloaded after the first.
    f.messages.shown.clear();
    ASSERT_TRUE(f.runner.Run());
    EXPECT_EQ(f.messages.shown, (std::vector<std::string>{kCompleted}));
}

// The capacity graphs hold every penetration step the engine computed, not only the
// printed ones: with a print interval of 3 the plot file has the rows of 0, 3, 6, 9 and
// 10 ft (which the driveability data keep), the graphs all eleven steps 0 .. 10 ft.
TEST(AnalysisRunner, CapacityGraphsHoldEveryComputedStep) {
    Fixture f;
    f.project.PrintInterval = 3;
    ASSERT_TRUE(f.runner.Run());
    ASSERT_EQ(f.runner.engineStatus(), 0);
    EXPECT_EQ(f.project.ResultPointCount, 5);
    ASSERT_EQ(f.project.driveability.size(), 5u);
    EXPECT_EQ(f.project.driveability[4].depth, 10);
    const std::vector<double> plot = plotNumbers(f.dir.file("runner.vt6p"));
    for (TGraphPlot* g : {&f.graphs.pltSkin, &f.graphs.pltUSkin, &f.graphs.pltTip, &f.graphs.pltTotal, &f.graphs.pltCombine}) {
        ASSERT_EQ(g->pointCount(), 11) << g->Caption;
        for (int j = 0; j < 11; ++j) EXPECT_NEAR(static_cast<double>(g->point(0, j).y), j, 1e-9) << g->Caption;
    }
    // the printed rows agree with the steps they print
    const int printed[] = {0, 3, 6, 9, 10};
    for (int r = 0; r < 5; ++r) {
        const double* row = &plot[4 + 5 * static_cast<size_t>(r)];
        EXPECT_NEAR(static_cast<double>(f.graphs.pltTotal.point(0, printed[r]).x), row[3], 0.05) << r;
        EXPECT_EQ(f.graphs.pltCombine.point(2, printed[r]), f.graphs.pltTotal.point(0, printed[r])) << r;
    }
    // the load distribution keeps the plot file's rows
    EXPECT_EQ(f.graphs.pltLoad.pointCount(), 5);
}

// The load-settlement graph holds the curve between the nine levels of the plot file:
// the origin and 65 points, every eighth one of the levels, the settlement growing with
// the tip movement throughout.
TEST(AnalysisRunner, LoadSettlementGraphHoldsTheCurveBetweenTheLevels) {
    Fixture f;
    ASSERT_TRUE(f.runner.Run());
    ASSERT_EQ(f.runner.engineStatus(), 0);
    const TGraphPlot& g = f.graphs.pltAxial;
    ASSERT_EQ(g.curveCount(), 1);
    ASSERT_EQ(g.pointCount(), 66);
    EXPECT_EQ(g.point(0, 0), (TFloatPoint{0, 0}));
    const nlohmann::json levels =
        nlohmann::json::parse(f.runner.resultsData().json)["load_transfer"]["load_settlement"]["rows"];
    ASSERT_EQ(levels.size(), 9u);
    for (int l = 0; l < 9; ++l) {
        EXPECT_EQ(static_cast<double>(g.point(0, 1 + 8 * l).x), levels[l][1].get<double>()) << l;
        EXPECT_EQ(static_cast<double>(g.point(0, 1 + 8 * l).y), levels[l][2].get<double>()) << l;
    }
    for (int k = 1; k < 66; ++k) EXPECT_GT(g.point(0, k).y, g.point(0, k - 1).y) << k;
}

// The longest pile the engine takes: 500 segments of 1 ft down to 500.7 ft (a 4 in pile of
// 500 ft needs 500 + 2 x 4 / 12 ft of soil) and 501 penetration steps, 0 to 500 ft. The
// engine writes 501 rows, and they are all loaded.
TEST(AnalysisRunner, LoadsTheResultsOfTheLongestPile) {
    Fixture f;
    f.project.OuterDiameter = 4;
    f.project.InnerDiameter = 3.5L;
    f.project.TotalLength = 500;
    f.project.D.cell(layer::kBottomDepth, 0).setReal(500.7L);
    ASSERT_TRUE(f.runner.Run());
    EXPECT_EQ(f.runner.engineStatus(), 0);
    EXPECT_EQ(f.messages.shown, (std::vector<std::string>{kCompleted}));
    const std::vector<double> plot = plotNumbers(f.dir.file("runner.vt6p"));
    ASSERT_GE(plot.size(), 2u);
    EXPECT_EQ(plot[1], kMaxPenetrationSteps);
    ASSERT_TRUE(f.runner.resultsLoaded());
    EXPECT_EQ(f.project.ResultPointCount, kMaxPenetrationSteps);
    ASSERT_EQ(f.graphs.pltSkin.line(0).pointCount(), kMaxPenetrationSteps);
    EXPECT_EQ(f.graphs.pltSkin.point(0, 0).y, 0);
    EXPECT_EQ(f.graphs.pltSkin.point(0, kMaxPenetrationSteps - 1).y, 500);
}

TEST(AnalysisRunner, UsesAPrivateFolderWhenTheProgramsFolderIsNotWritable) {
    Fixture f;
    std::string seen;
    f.runner.folderWritable = [&](const std::string& folder) {
        seen = folder;
        return false;
    };
    ASSERT_TRUE(f.runner.Run());
    EXPECT_EQ(seen, (f.dir.path() / "program").string());
    EXPECT_EQ(f.runner.engineStatus(), 0);
    EXPECT_TRUE(f.runner.resultsLoaded());
}

TEST(AnalysisRunner, AMissingLibraryIsReportedAndNothingRuns) {
    Fixture f;
    fs::remove(fs::path(f.dir.path()) / "program" / AnalysisRunner::kLibraryName);
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    EXPECT_FALSE(f.runner.Run());
    EXPECT_EQ(f.messages.shown, (std::vector<std::string>{"Attempt to initialize DLL failed"}));
    EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), before);
    EXPECT_FALSE(f.runner.resultsLoaded());

    // a file that is no library at all
    std::ofstream(fs::path(f.dir.path()) / "program" / AnalysisRunner::kLibraryName) << "not a library";
    f.messages.shown.clear();
    EXPECT_FALSE(f.runner.Run());
    EXPECT_EQ(f.messages.shown, (std::vector<std::string>{"Attempt to initialize DLL failed"}));
}

TEST(AnalysisRunner, RefusesATaperThatLeavesNoTip) {
    // timber of 12 in, 100 ft, 1 degree: 12 - 2400 tan(0.01745) < 0; the limit is
    // arctan(6 / 1200) / 0.01745 = 0.28653 degrees
    Fixture f;
    f.project.PileType = 2;
    f.project.TaperAngle = 1;
    f.project.TotalLength = 100;
    f.project.CapacityMethods[1] = 1;
    EXPECT_FALSE(f.runner.Run());
    EXPECT_EQ(f.messages.shown,
              (std::vector<std::string>{"Taper angle is large since it generates a negative diameter at tip of pile.\r"
                                        "Taper angle should be smaller than 0.287 degrees.\rPlease check input data "}));
}

// A project that the engine would refuse is not run: one message names the field to
// change and where it is, and no "Computations are completed" comes before it.
TEST(AnalysisRunner, RefusedEntriesAreNamedBeforeAnyRun) {
    struct Case {
        std::function<void(TProgramData&)> edit;
        const char* message;
    };
    const Case cases[] = {
        {[](TProgramData& p) { p.TotalLength = -60; },
         "Total Length, TL (ft) must be greater than or equal to 0 (Data > Circular-Section Pile)."},
        {[](TProgramData& p) { p.StickupLength = 12; },
         "Pile Stickup Length, PSL (ft) must be from 0 to the total length (10 ft) (Data > Circular-Section Pile)."},
        {[](TProgramData& p) { p.StickupLength = -1; },
         "Pile Stickup Length, PSL (ft) must be from 0 to the total length (10 ft) (Data > Circular-Section Pile)."},
        {[](TProgramData& p) { p.OuterDiameter = 0; },
         "Outer Diameter, OD (in) must be greater than 0 (Data > Circular-Section Pile)."},
        {[](TProgramData& p) { p.InnerDiameter = 12; },
         "Inner Diameter, ID (in) must be from 0 to less than the outer diameter (12 in) (Data > Circular-Section Pile)."},
        {[](TProgramData& p) { p.EndSectionInnerDiameter = 13; },
         "Inner Diameter of Lower-End Section, EID (in) must be from 0 to less than the outer diameter (12 in) "
         "(Data > Circular-Section Pile)."},
        {[](TProgramData& p) {
             p.Circular = false;
             p.Perimeter = -48;
         },
         "Perimeter for Noncircular Section (in) must be greater than 0 (Data > Noncircular-Section Pile)."},
        {[](TProgramData& p) {
             p.Circular = false;
             p.Perimeter = 48;
             p.TotalLength = -1;
         },
         "Total Length, TL (ft) must be greater than or equal to 0 (Data > Noncircular-Section Pile)."},
        {[](TProgramData& p) { p.IncrementLength = -1; },
         "Length of each computation increment (ft) must be greater than 0 (Options > Control Options)."},
        {[](TProgramData& p) {
             p.D.setRowCount(2);
             p.D.cell(layer::kBottomDepth, 1).setReal(15);
         },
         "Layer 2: Depth at Bottom (ft) must be greater than 20 ft (the bottom of layer 1): the bottoms of the layers "
         "increase down the grid (Data > Soil Layers)."},
        {[](TProgramData& p) { p.D.cell(layer::kBottomDepth, 0).setReal(0); },
         "Layer 1: Depth at Bottom (ft) must be greater than 0 (the ground surface): the bottoms of the layers increase "
         "down the grid (Data > Soil Layers)."},
    };
    for (const Case& c : cases) {
        Fixture f;
        c.edit(f.project);
        EXPECT_FALSE(f.runner.Run()) << c.message;
        EXPECT_EQ(f.messages.shown, std::vector<std::string>{c.message});
        EXPECT_FALSE(fs::exists(f.dir.file("runner.vt6o"))) << "the engine was not called";
    }
}

TEST(AnalysisRunner, NoRunForAnUnnamedProjectOrACancelledSave) {
    Fixture f;
    f.project.FileName = f.dir.file("NewVANTU.vt6d");
    EXPECT_FALSE(f.runner.Run());
    EXPECT_TRUE(f.messages.shown.empty());
    Fixture g;
    g.runner.save = [] { return false; };
    EXPECT_FALSE(g.runner.Run());
    EXPECT_TRUE(g.messages.shown.empty());
    Fixture h;
    h.runner.save = []() -> bool { throw std::runtime_error("disk full"); };
    EXPECT_TRUE(h.runner.Run());  // the run goes on with the file on disk
    EXPECT_EQ(h.messages.shown.front(), "An error occurred during saving");
}

// The run keeps the data the engine wrote (and leaves no temporary folder); an export
// writes it unchanged: the JSON file, or the CSV tables into a folder, replacing the
// tables of an earlier export and leaving other files alone.
TEST(ResultsExport, TheRunKeepsTheResultsDataAndTheExportWritesIt) {
    Fixture f;
    // a temporary folder of this test's own, to see that the run leaves nothing there
    const std::string temporary = f.dir.file("tmp");
    fs::create_directory(temporary);
    const char* previous = std::getenv("TMPDIR");
    const std::string previousTmp = previous ? previous : "";
    setenv("TMPDIR", temporary.c_str(), 1);
    const bool ran = f.runner.Run();
    if (previous)
        setenv("TMPDIR", previousTmp.c_str(), 1);
    else
        unsetenv("TMPDIR");
    ASSERT_TRUE(ran);
    ASSERT_EQ(f.runner.engineStatus(), 0);
    EXPECT_TRUE(fs::is_empty(temporary));
    const ResultsData& data = f.runner.resultsData();
    ASSERT_FALSE(data.empty());
    EXPECT_NE(data.json.find("\"title\":\"Runner check\""), std::string::npos);
    EXPECT_NE(data.json.find("\"status\":0"), std::string::npos);
    std::vector<std::string> names;
    for (const auto& file : data.csvFiles) names.push_back(file.first);
    for (const char* expected : {"project.csv", "api_rp2a_capacity.csv", "api_rp2a_segments.csv", "load_settlement.csv"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;

    const std::string json = f.dir.file("out/runner.json");
    fs::create_directory(f.dir.file("out"));
    EXPECT_EQ(exportFormatOf(json), ResultsFormat::Json);
    exportResultsData(data, exportFormatOf(json), json);
    EXPECT_EQ(readFile(json), data.json);

    const std::string csv = f.dir.file("out/runner.CSV");
    EXPECT_EQ(exportFormatOf(csv), ResultsFormat::Csv);
    fs::create_directory(csv);
    writeFile(csv + "/fhwa_capacity.csv", "from an earlier export");
    writeFile(csv + "/notes.txt", "mine");
    exportResultsData(data, ResultsFormat::Csv, csv);
    for (const auto& [name, text] : data.csvFiles) EXPECT_EQ(readFile(csv + "/" + name), text) << name;
    EXPECT_FALSE(fs::exists(csv + "/fhwa_capacity.csv"));
    EXPECT_EQ(readFile(csv + "/notes.txt"), "mine");

    // A place that cannot be written is named.
    try {
        exportResultsData(data, ResultsFormat::Json, f.dir.file("no/such/folder/runner.json"));
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(f.dir.file("no/such/folder/runner.json")), std::string::npos) << e.what();
    }
}

// A run the engine could not make leaves no results data to export.
TEST(ResultsExport, NoResultsDataAfterARunOnUnusableInput) {
    Fixture f;
    f.runner.save = [&f] {
        SaveToFile(f.project);
        writeFile(f.dir.file("runner.cpt"), "not a CPT file\r\n");
        return true;
    };
    ASSERT_TRUE(f.runner.Run());
    EXPECT_EQ(f.runner.engineStatus(), 2);
    EXPECT_TRUE(f.runner.resultsData().empty());
    // One message, the engine's reason, and no word of completed computations.
    ASSERT_EQ(f.messages.shown.size(), 1u);
    EXPECT_EQ(f.messages.shown[0].rfind("The analysis did not run: the engine could not use the project input.\r\r", 0), 0u)
        << f.messages.shown[0];
    EXPECT_NE(f.messages.shown[0].find("runner.cpt, line 1: unit system of the CPT data: \"not\" is not a number"),
              std::string::npos)
        << f.messages.shown[0];
    EXPECT_FALSE(f.runner.resultsLoaded());
    EXPECT_TRUE(readResultsData(f.dir.file("none.json"), f.dir.file("none.csv")).empty());
}

}  // namespace
}  // namespace vantu
