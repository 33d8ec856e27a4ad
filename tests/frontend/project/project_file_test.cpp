// Saving a project: the two files byte for byte against text written by hand from their
// layouts, save/load round trips, and the bundled examples read and saved back unchanged.
#include <clocale>
#include <limits>
#include <filesystem>
#include <locale>

#include <gtest/gtest.h>

#include "project/project_file_reader.h"
#include "project/project_file_writer.h"
#include "project_file_samples.h"

namespace vantu {
namespace {

using test::crlf;
using test::readFile;

class ProjectFileTest : public ::testing::Test {
protected:
    ProjectFileTest() : project(registry) { project.FileName = dir.file("pile.vt6d"); }

    std::string saved() {
        SaveToFile(project);
        return readFile(project.FileName);
    }
    // The project read back from its own file.
    std::unique_ptr<TProgramData> reopen(const std::string& path) {
        auto read = CreateFromFile(path, true, messages, registry);
        EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
        return read;
    }

    test::TempDir dir;
    TableRegistry registry;
    TProgramData project;
    RecordedMessages messages;
};

// ---- layouts ----

TEST_F(ProjectFileTest, NewProjectSavedAtOnce) {
    project.setModified();
    EXPECT_EQ(saved(), crlf({"New Pile",
                             "",
                             "",
                             "1 1 2",
                             "0 0 0 0 29000000 0 0",  // the modulus of steel
                             "0 0",
                             "0 1 1 0 4 0 0",
                             "0 0 0 1 0 0 0 0 0 ",
                             "0 0",
                             "0.0 1 0 0 0 0 ",
                             "0 0 0.0 0 0.0 0.0 0 0 0 1 1 ",
                             "0 1 0 0 0 0 ",
                             "0 0 0.0 0 0.0 0.0 0 0 0 1 1 ",
                             "0",
                             "0 1",
                             "0 0",
                             "2 0",
                             "0 0",
                             "0 0",
                             "0 0"}));
    EXPECT_EQ(project.CptFileName, dir.file("pile.cpt"));
    EXPECT_EQ(readFile(dir.file("pile.cpt")), " 1 0\r\n");
    EXPECT_FALSE(project.modified());
}

TEST_F(ProjectFileTest, FilledProjectInBothUnitSystems) {
    for (int units : {1, 2}) {
        TProgramData p(registry);
        p.SetUnitSystem(units);
        test::fillProject(p);
        p.FileName = dir.file("filled.vt6d");
        SaveToFile(p);
        EXPECT_EQ(readFile(p.FileName), test::filledProjectText(units)) << units;
        EXPECT_EQ(readFile(dir.file("filled.cpt")), test::filledCptText(units)) << units;
        EXPECT_FALSE(p.modified());
    }
}

TEST_F(ProjectFileTest, CircularPileWritesNoPerimeterAndNoTipArea) {
    project.Circular = true;
    project.Perimeter = 75.4;  // left from a square section
    project.TipArea = 144;
    project.OuterDiameter = 24;
    project.InnerDiameter = 22.5;
    project.ElasticModulus = 0;
    const std::string text = saved();
    EXPECT_NE(text.find("\r\n0 0 24 22.5 0 0 0\r\n"), std::string::npos) << text;
    EXPECT_EQ(project.TipArea, 0);

    project.Circular = false;
    project.Perimeter = 75.4L;
    project.TipArea = 144;
    EXPECT_NE(saved().find("\r\n75.4 144 24 22.5 0 0 0\r\n"), std::string::npos);
}

TEST_F(ProjectFileTest, ZeroPrintIntervalAndIncrementAreWrittenAsOne) {
    project.PrintInterval = 0;
    project.IncrementLength = 0;
    project.ElasticModulus = 0;
    const std::string text = saved();
    EXPECT_EQ(text.substr(0, text.find("\r\n0 0\r\n")), crlf({"New Pile", "", "", "1 1 2"}) + "0 0 0 0 0 0 0");
    EXPECT_NE(text.find("\r\n0 1 1 0 4 0 0\r\n"), std::string::npos);
    EXPECT_EQ(project.PrintInterval, 1);
    EXPECT_EQ(project.IncrementLength, 1);
}

// A number is written in the shortest form that reads back as the same value, fields and
// table cells alike.
TEST_F(ProjectFileTest, NumberForms) {
    const struct {
        long double value;
        const char* text;
    } cases[] = {
        {29000000, "29000000"},
        {0.1L, "0.1"},
        {-2.5L, "-2.5"},
        {123456.789012L, "123456.789012"},
        {0.00001L, "0.00001"},
        {1e-7L, "1E-7"},
        {12345678901.0L, "12345678901"},
        {123456789, "123456789"},
        {18.288L, "18.288"},
        {1e-400L, "0"},  // below the range of double precision that the readers keep to
    };
    for (const auto& c : cases) {
        project.ElasticModulus = c.value;
        project.D.cell(layer::kBottomDepth, 0).setReal(c.value);
        const std::string text = saved();
        EXPECT_NE(text.find("\r\n0 0 0 0 " + std::string(c.text) + " 0 0\r\n"), std::string::npos) << c.text;
        EXPECT_NE(text.find("\r\n" + std::string(c.text) + " 0\r\n"), std::string::npos) << c.text;  // line 9
    }
    // Values with more digits than a double holds keep them all: they read back exactly.
    for (const long double value : {1.0L / 3, 400 / 20.885434233150127L, 1.7976931348623157e308L}) {
        project.ElasticModulus = value;
        project.D.cell(layer::kBottomDepth, 0).setReal(value);
        SaveToFile(project);
        auto read = reopen(project.FileName);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->ElasticModulus, value) << static_cast<double>(value);
        EXPECT_EQ(read->D.cell(layer::kBottomDepth, 0).asReal(), value);
    }
}

TEST_F(ProjectFileTest, DepthListOnlyWhenPrinted) {
    project.TblTZDepth.setRowCount(2);
    project.TblTZDepth.cell(0, 0).setReal(12);
    project.TblTZDepth.cell(0, 1).setReal(30.25);
    project.PrintExtraTz = 0;
    EXPECT_NE(saved().find(crlf({"0 1 0 0 0 0 ", "0 0 0.0 0 0.0 0.0 0 0 0 1 1 ", "0", "0 1", "0 0"})), std::string::npos);
    project.PrintExtraTz = 1;
    EXPECT_NE(saved().find(crlf({"0 0 0.0 0 0.0 0.0 0 0 0 1 1 ", "1", "2", "12 ", "30.25 ", "0 1", "0 0"})),
              std::string::npos);
}

TEST_F(ProjectFileTest, AreaTableWithOneRowWritesNoPairs) {
    project.Sectionaldata.setRowCount(1);
    project.AreaOption = 1;
    const std::string text = saved();
    EXPECT_EQ(text.substr(text.size() - 20), crlf({"0 1", "0 0", "1 1", "0 0"}));
}

TEST_F(ProjectFileTest, UserUnitValuesOnlyForTheUserMethod) {
    for (int method : {4, 5}) {
        project.SettlementMethod = method;
        project.layerData(0)->cell(sand::kUserSkinFriction, 0).setReal(1.25);
        project.layerData(0)->cell(sand::kUserEndBearing, 1).setReal(90);
        const std::string written = method == 5 ? "1.25 0 " : "0 0 ";
        const std::string text = saved();
        EXPECT_NE(text.find("0 0 0.0 0 0.0 0.0 0 " + written + "1 1 "), std::string::npos) << text;
        EXPECT_NE(text.find("0 0 0.0 0 0.0 0.0 0 0 " + std::string(method == 5 ? "90" : "0") + " 1 1 "),
                  std::string::npos);
        // the table holds what the file holds
        EXPECT_EQ(project.layerData(0)->cell(sand::kUserSkinFriction, 0).asReal(), method == 5 ? 1.25 : 0) << method;
        EXPECT_EQ(project.layerData(0)->cell(sand::kUserEndBearing, 1).asReal(), method == 5 ? 90 : 0) << method;
    }
}

TEST_F(ProjectFileTest, LineBreaksInATitleBecomeBlanks) {
    project.Title = "Pile A\r\nrevised";
    project.Designer = "\tB. Smith ";
    const std::string expected = crlf({"Pile A  revised", "\tB. Smith ", "", "1 1 2"});
    EXPECT_EQ(saved().substr(0, expected.size()), expected);
}

TEST_F(ProjectFileTest, CptPointsInExponentForm) {
    project.SetUnitSystem(2);
    project.cpt = {{12.5, 2000}, {0.000123, -45678}, {1e100L, 0}, {0.999, 9.996}, {1.7976931348623157e308L, 1e-400L}};
    saved();
    EXPECT_EQ(readFile(dir.file("pile.cpt")),
              crlf({" 2 5", "  1.25E+01  2.00E+03", "  1.23E-04  -4.57E+04", "  1.00E+100  0.00E+00",
                    "  9.99E-01  1.00E+01", "  1.79E+308  0.00E+00"}));  // kept within double precision
}

// The CPT curve holds Qc as the CPT dialog shows it (ksf or kPa); the file holds the
// stress the engine reads (lb/ft^2 or kPa), and reopening gives the curve back.
TEST_F(ProjectFileTest, CptCurveSavedInTheEnginesStressUnit) {
    struct Case {
        int units;
        std::string file;
    };
    const Case cases[] = {
        {1, crlf({" 1 2", "  1.00E+01  2.00E+05", "  2.05E+01  1.23E+04"})},  // ksf x 1000
        {2, crlf({" 2 2", "  1.00E+01  2.00E+02", "  2.05E+01  1.23E+01"})},  // kPa as it is
    };
    for (const Case& c : cases) {
        TProgramData p(registry);
        p.SetUnitSystem(c.units);
        p.FileName = dir.file("cpt.vt6d");
        p.cpt = {{10, 200}, {20.5L, 12.3L}};
        SaveToFile(p);
        EXPECT_EQ(readFile(dir.file("cpt.cpt")), c.file) << c.units;
        auto read = reopen(p.FileName);
        ASSERT_NE(read, nullptr);
        ASSERT_EQ(read->cpt.size(), 2u);
        EXPECT_DOUBLE_EQ(static_cast<double>(read->cpt[0].qc), 200) << c.units;
        EXPECT_DOUBLE_EQ(static_cast<double>(read->cpt[1].qc), 12.3) << c.units;
        EXPECT_DOUBLE_EQ(static_cast<double>(read->cpt[1].depth), 20.5) << c.units;
    }
}

// The decimal separator is "." under a locale that writes ","; the C locale of the
// process is switched too where the system has such a locale.
TEST_F(ProjectFileTest, PointWhateverTheLocale) {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Comma));
    const std::string previousC = std::setlocale(LC_NUMERIC, nullptr);
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) break;
    test::fillProject(project);
    project.FileName = dir.file("pile.vt6d");
    SaveToFile(project);
    std::setlocale(LC_NUMERIC, previousC.c_str());
    std::locale::global(previous);
    EXPECT_EQ(readFile(project.FileName), test::filledProjectText(1));
    EXPECT_EQ(readFile(dir.file("pile.cpt")), test::filledCptText(1));
}

TEST_F(ProjectFileTest, ValuesThatAreNotNumbersAreNotSaved) {
    SaveToFile(project);
    const std::string before = readFile(project.FileName);
    project.setModified();
    project.TotalLength = std::numeric_limits<long double>::quiet_NaN();
    EXPECT_THROW(SaveToFile(project), ESaveError);
    project.TotalLength = 10;
    project.layerData(0)->cell(sand::kKo, 1).setReal(std::numeric_limits<long double>::infinity());
    EXPECT_THROW(SaveToFile(project), ESaveError);
    project.layerData(0)->cell(sand::kKo, 1).setReal(1);
    project.cpt = {{1, std::numeric_limits<long double>::infinity()}};
    EXPECT_THROW(SaveToFile(project), ESaveError);
    // beyond the range of double precision, which no reader of the files takes
    project.cpt = {};
    project.TotalLength = 1e400L;
    EXPECT_THROW(SaveToFile(project), ESaveError);
    project.TotalLength = 10;
    project.cpt = {{1, 1e400L}};
    EXPECT_THROW(SaveToFile(project), ESaveError);
    EXPECT_EQ(readFile(project.FileName), before);
    EXPECT_TRUE(project.modified());
}

// ---- round trips ----

TEST_F(ProjectFileTest, RoundTripInEitherUnitSystem) {
    for (int units : {1, 2}) {
        TProgramData original(registry);
        original.SetUnitSystem(units);
        test::fillProject(original);
        original.FileName = dir.file("a.vt6d");
        SaveToFile(original);
        auto read = reopen(original.FileName);
        ASSERT_NE(read, nullptr);
        test::expectSameProject(original, *read);
        EXPECT_FALSE(read->modified());
        EXPECT_TRUE(read->layerData(0)->column(sand::kUserSkinFriction).visible);  // method 5

        read->FileName = dir.file("b.vt6d");
        SaveToFile(*read);
        EXPECT_EQ(readFile(dir.file("b.vt6d")), readFile(dir.file("a.vt6d"))) << units;
        EXPECT_EQ(readFile(dir.file("b.cpt")), readFile(dir.file("a.cpt"))) << units;
    }
}

TEST_F(ProjectFileTest, RoundTripAcrossAUnitSwitch) {
    test::fillProject(project);
    project.OuterDiameter = 16.5;  // values that do not stay short in the other system
    project.Perimeter = 47.1238898;
    project.D.cell(layer::kBottomDepth, 0).setReal(21.7);
    project.SetUnitSystem(2);
    SaveToFile(project);
    auto read = reopen(project.FileName);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->UnitSystem, 2);
    test::expectSameProject(project, *read);
    EXPECT_EQ(read->D.cell(layer::kBottomDepth, 0).asText(), "6.61416");

    read->SetUnitSystem(1);
    project.SetUnitSystem(1);
    test::expectSameProject(project, *read);
    read->FileName = dir.file("back.vt6d");
    SaveToFile(*read);
    auto again = reopen(read->FileName);
    ASSERT_NE(again, nullptr);
    again->FileName = dir.file("again.vt6d");
    SaveToFile(*again);
    EXPECT_EQ(readFile(dir.file("again.vt6d")), readFile(dir.file("back.vt6d")));
    EXPECT_EQ(readFile(dir.file("again.cpt")), readFile(dir.file("back.cpt")));
}

// A project saved in the other unit system and reopened there comes back to every value
// it had, in both directions: 400 lb/ft^2 saved in S.I. and reopened in English is 400
// again, 60 ft is 60, and the file saved from it is the original file byte for byte.
TEST_F(ProjectFileTest, SavedInTheOtherUnitSystemEveryValueComesBack) {
    for (int units : {1, 2}) {
        SCOPED_TRACE(units);
        TProgramData original(registry);
        original.SetUnitSystem(units);
        test::fillProject(original);
        // Values whose conversion has no short form, in every unit code of the project.
        original.TotalLength = 60;
        original.StickupLength = 2.7L;
        original.OuterDiameter = 16.5;
        original.ElasticModulus = 4030000;
        original.D.cell(layer::kBottomDepth, 0).setReal(21.7L);
        original.D.cell(layer::kMaxSideFriction, 0).setReal(400);
        original.D.cell(layer::kMaxEndBearing, 0).setReal(999);
        TGridTable& data = *original.layerData(0);
        data.cell(sand::kUnitWeight, 0).setReal(57.6L);
        data.cell(sand::kUnitWeight, 1).setReal(119.3L);
        data.cell(sand::kUserSkinFriction, 0).setReal(951.7L);
        original.FileName = dir.file("original.vt6d");
        SaveToFile(original);

        const int other = 3 - units;
        original.SetUnitSystem(other);
        original.FileName = dir.file("other.vt6d");
        SaveToFile(original);
        auto read = reopen(original.FileName);
        ASSERT_NE(read, nullptr);
        read->SetUnitSystem(units);
        auto first = reopen(dir.file("original.vt6d"));
        ASSERT_NE(first, nullptr);
        test::expectSameProject(*first, *read);
        EXPECT_EQ(read->TotalLength, 60);
        EXPECT_EQ(read->D.cell(layer::kMaxSideFriction, 0).asReal(), 400);
        EXPECT_EQ(read->layerData(0)->cell(sand::kUnitWeight, 1).asReal(), 119.3L);
        read->FileName = dir.file("back.vt6d");
        SaveToFile(*read);
        EXPECT_EQ(readFile(dir.file("back.vt6d")), readFile(dir.file("original.vt6d")));
    }
}

// ---- the bundled examples ----

// Every example project beside the README and the projects of the tests that the program
// writes, read and saved under another name: the same two files, byte for byte. (Two test
// projects of the engine hold what no project of the program holds, and are saved in the
// program's form: echo_english.vt6d and general_full.vt6d have different limits or user
// values at the top and the bottom of a layer, echo_si.vt6d was written by the offshore
// edition.)
TEST(Examples, ReadAndSavedBackByteForByte) {
    std::vector<std::filesystem::path> projects;
    for (const auto& entry : std::filesystem::directory_iterator(test::examplesFolder()))
        if (entry.path().extension() == ".vt6d") projects.push_back(entry.path());
    for (const char* name : {"stop_segments", "stop_shallow"})
        projects.push_back(std::filesystem::path(VANTU_FIXTURES) / "engine" / (std::string(name) + ".vt6d"));
    EXPECT_GE(projects.size(), 4u);
    for (const std::filesystem::path& source : projects) {
        std::filesystem::path cpt = source;
        cpt.replace_extension(".cpt");
        test::TempDir dir;
        TableRegistry registry;
        RecordedMessages messages;
        auto project = CreateFromFile(source.string(), true, messages, registry);
        ASSERT_NE(project, nullptr) << source << (messages.shown.empty() ? "" : messages.shown.front());
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_FALSE(project->modified());
        project->FileName = dir.file("copy.vt6d");
        SaveToFile(*project);
        EXPECT_EQ(readFile(dir.file("copy.vt6d")), readFile(source.string())) << source;
        EXPECT_EQ(readFile(dir.file("copy.cpt")), readFile(cpt.string())) << source;
    }
}

TEST(ExampleContents, PipePileAsRead) {
    TableRegistry registry;
    RecordedMessages messages;
    auto p = CreateFromFile(test::examplesFolder() + "/pipe_pile_english.vt6d", true, messages, registry);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Title, "Example 1 - 24 in open-ended steel pipe pile in layered sand and clay");
    EXPECT_EQ(p->JobNumber, "EX-001");
    EXPECT_EQ(p->UnitSystem, 1);
    EXPECT_EQ(p->PrintInterval, 5);
    EXPECT_TRUE(p->Circular);
    EXPECT_EQ(p->OuterDiameter, 24);
    EXPECT_EQ(p->InnerDiameter, 23);
    EXPECT_EQ(p->StickupLength, 2);
    EXPECT_EQ(p->ProfileBottom, 100);
    EXPECT_EQ(p->CapacityMethods, (std::array<int, 10>{0, 1, 1, 1, 1, 0, 0, 0, 0, 0}));
    ASSERT_EQ(p->D.rowCount(), 4);
    const int soil[] = {1, 2, 1, 2};
    const long double bottom[] = {15, 40, 70, 100};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(p->D.cell(layer::kSoilType, r).asInteger(), soil[r]);
        EXPECT_EQ(p->D.cell(layer::kBottomDepth, r).asReal(), bottom[r]);
    }
    TGridTable& clayLayer = *p->layerData(1);
    EXPECT_EQ(clayLayer.caption, "Clay Layer Data");
    EXPECT_EQ(clayLayer.cell(clay::kUndrainedStrength, 1).asReal(), 1500);
    EXPECT_EQ(clayLayer.cell(clay::kYieldStressRatio, 1).asText(), "1.3");
    EXPECT_EQ(clayLayer.cell(clay::kPlasticIndex, 1).asReal(), 28);
    EXPECT_EQ(p->layerData(2)->cell(sand::kBlowCount, 1).asInteger(), 40);
    EXPECT_EQ(p->D.cell(layer::kMaxEndBearing, 2).asReal(), 200000);
    EXPECT_EQ(p->TblTZDepth.rowCount(), 1);  // none in the file: the table's minimum
    ASSERT_EQ(p->Sectionaldata.rowCount(), 2);
    EXPECT_EQ(p->Sectionaldata.cell(1, 1).asText(), "36.913717");
    EXPECT_EQ(p->AreaOption, 0);
    EXPECT_TRUE(p->cpt.empty());
}

}  // namespace
}  // namespace vantu
