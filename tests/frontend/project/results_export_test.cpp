// The results data of a run in the desktop program: the runner takes it from the engine
// library's second entry point, and Export Results writes it as JSON or CSV tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "project/analysis_runner.h"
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

// A 10 ft steel pipe of 12 in in one sand layer, API RP-2A, saved in `dir`, run with a
// copy of the engine library.
struct RunFixture {
    TempDir dir;
    TableRegistry registry;
    TProgramData project{registry};
    ResultGraphs graphs;
    RecordedMessages messages;
    std::string programFolder = [this] {
        fs::create_directories(dir.path() / "program");
        fs::copy_file(VANTU_ENGINE_LIBRARY, dir.path() / "program" / AnalysisRunner::kLibraryName);
        return (dir.path() / "program").string();
    }();
    AnalysisRunner runner{project, graphs, messages, programFolder};
    RunFixture() {
        project.Title = "Export check";
        project.FileName = dir.file("pile.vt6d");
        project.OuterDiameter = 12;
        project.InnerDiameter = 11;
        project.ElasticModulus = 29000000;
        project.TotalLength = 10;
        project.D.cell(layer::kBottomDepth, 0).setReal(20);
        TGridTable* sand = project.layerData(0);
        for (int row = 0; row < 2; ++row) {
            sand->cell(sand::kUnitWeight, row).setReal(62.5L);
            sand->cell(sand::kFrictionAngle, row).setReal(30);
            sand->cell(sand::kKo, row).setReal(1);
            sand->cell(sand::kNq, row).setReal(20);
        }
        runner.save = [this] {
            SaveToFile(project);
            return true;
        };
    }
};

// The run keeps the data the engine wrote (and leaves no temporary folder); an export
// writes it unchanged: the JSON file, or the CSV tables into a folder, replacing the
// tables of an earlier export and leaving other files alone.
TEST(ResultsExport, TheRunKeepsTheResultsDataAndTheExportWritesIt) {
    RunFixture f;
    // a temporary folder of this test's own, to see that the run leaves nothing there
    const std::string temporary = f.dir.file("tmp");
    fs::create_directory(temporary);
    const char* previous = std::getenv("TMPDIR");
    const std::string previousTmp = previous ? previous : "";
    setenv("TMPDIR", temporary.c_str(), 1);
    const bool ran = f.runner.Run();
    if (previous) setenv("TMPDIR", previousTmp.c_str(), 1); else unsetenv("TMPDIR");
    ASSERT_TRUE(ran);
    ASSERT_EQ(f.runner.engineStatus(), 0);
    EXPECT_TRUE(fs::is_empty(temporary));
    const ResultsData& data = f.runner.resultsData();
    ASSERT_FALSE(data.empty());
    EXPECT_NE(data.json.find("\"title\":\"Export check\""), std::string::npos);
    EXPECT_NE(data.json.find("\"status\":0"), std::string::npos);
    std::vector<std::string> names;
    for (const auto& file : data.csvFiles) names.push_back(file.first);
    for (const char* expected : {"project.csv", "api_rp2a_capacity.csv", "api_rp2a_segments.csv", "load_settlement.csv"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;

    const std::string json = f.dir.file("out/pile.json");
    fs::create_directory(f.dir.file("out"));
    EXPECT_EQ(exportFormatOf(json), ResultsFormat::Json);
    exportResultsData(data, exportFormatOf(json), json);
    EXPECT_EQ(readFile(json), data.json);

    const std::string csv = f.dir.file("out/pile.CSV");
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
        exportResultsData(data, ResultsFormat::Json, f.dir.file("no/such/folder/pile.json"));
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(f.dir.file("no/such/folder/pile.json")), std::string::npos) << e.what();
    }
}

// A run the engine could not make leaves no results data to export.
TEST(ResultsExport, NoResultsDataAfterARunOnUnusableInput) {
    RunFixture f;
    f.runner.save = [&f] {
        SaveToFile(f.project);
        writeFile(f.dir.file("pile.cpt"), "not a CPT file\r\n");
        return true;
    };
    ASSERT_TRUE(f.runner.Run());
    EXPECT_EQ(f.runner.engineStatus(), 2);
    EXPECT_TRUE(f.runner.resultsData().empty());
    EXPECT_TRUE(readResultsData(f.dir.file("none.json"), f.dir.file("none.csv")).empty());
}

}  // namespace
}  // namespace vantu
