#include "run/run_driver.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "input/input_error.h"
#include "support/engine_run.h"
#include "support/minimal_project.h"

namespace vantu {
namespace {

using namespace vantu::test;

std::string fixture(const std::string& name) { return readFile(std::string(VANTU_FIXTURES) + "/engine/" + name); }

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

struct ReportCase {
    const char* name;
    int status;
};

EngineRun runFixture(const TempDir& dir, const char* name) {
    writeProject(dir, name, fixture(std::string(name) + ".vt6d"), fixture(std::string(name) + ".cpt"));
    return runProject(dir, name);
}

std::string expectedReport(const TempDir& dir, const char* name) {
    return replaceAll(fixture(std::string(name) + ".expected.vt6o"), "@DIR@", dir.path().string());
}

// Whole reports written by hand: the two stops and a complete run of the general method
// (echo, banner, capacity table, t-z and Q-w curves, load-settlement table).
class HandWrittenReports : public ::testing::TestWithParam<ReportCase> {};

TEST_P(HandWrittenReports, MatchByteForByte) {
    const ReportCase& c = GetParam();
    TempDir dir;
    const EngineRun run = runFixture(dir, c.name);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.report, expectedReport(dir, c.name));
    if (c.status == kStatusStopped) {
        EXPECT_EQ(run.plot, "");  // a stopped run leaves the plot file empty
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, HandWrittenReports,
                         ::testing::Values(ReportCase{"general_full", kStatusRan},
                                           ReportCase{"stop_shallow", kStatusStopped},
                                           ReportCase{"stop_segments", kStatusStopped}),
                         [](const auto& info) { return std::string(info.param.name); });

// The header, input echo and results banner of two richer projects, written by hand;
// their capacity tables, which follow the banner, are checked by the method tests.
class HandWrittenEchoes : public ::testing::TestWithParam<ReportCase> {};

TEST_P(HandWrittenEchoes, HeaderEchoAndBannerMatchByteForByte) {
    const ReportCase& c = GetParam();
    TempDir dir;
    const EngineRun run = runFixture(dir, c.name);
    EXPECT_EQ(run.status, c.status);
    const std::string expected = expectedReport(dir, c.name);
    EXPECT_EQ(run.report.substr(0, expected.size()), expected);
    EXPECT_EQ(run.report.substr(expected.size(), 3), "\n\n\n");  // the first table follows
}

INSTANTIATE_TEST_SUITE_P(Fixtures, HandWrittenEchoes,
                         ::testing::Values(ReportCase{"echo_english", kStatusRan}, ReportCase{"echo_si", kStatusRan}),
                         [](const auto& info) { return std::string(info.param.name); });

EngineRun runMinimal(const MinimalProject& m) {
    TempDir dir;
    writeProject(dir, "p", m.text());
    return runProject(dir, "p");
}

TEST(DepthCheck, ProfileBottomExactlyAtTheRequiredDepthRuns) {
    // 30 ft pile of 12 in: the soil must reach 30 + 2 x 12 / 12 = 32 ft
    MinimalProject m;
    m.lines[MinimalProject::kBottom] = "32 0";
    EXPECT_EQ(runMinimal(m).status, kStatusRan);

    m.lines[MinimalProject::kBottom] = "31.99 0";
    const EngineRun stopped = runMinimal(m);
    EXPECT_EQ(stopped.status, kStatusStopped);
    EXPECT_NE(stopped.report.find("DEEPEST SOIL PROFILE   31.99 FT.\n"), std::string::npos);
    EXPECT_NE(stopped.report.find("TWO TIMES THE PILE DIAMETER      32.00 FT.\n"), std::string::npos);
    EXPECT_EQ(stopped.report.find("INPUT INFORMATION"), std::string::npos);
}

// The enhanced end-section lines of a pipe pile follow the derived section length: they
// are printed whenever it is not the embedded length. Without a section given the whole
// pile is the section: TL - 1e-7 (printed as TL) with the pile's inside diameter.
TEST(InputEcho, EnhancedEndSectionLinesFollowTheDerivedLength) {
    struct Case {
        const char* what;
        const char* pile;        // record 5 (OD 12 in, ID 11 in, TL 30 ft, stick-up)
        const char* endSection;  // record 6
        const char* length;      // the printed lines; nullptr: not printed
        const char* diameter;
    };
    const Case cases[] = {
        {"none given, no stick-up: 30 - 1e-7 is not 30", "0 0 12 11 29000000 30 0", "0 0", "     30.00", "     11.00"},
        {"none given, 2 ft stick-up", "0 0 12 11 29000000 30 2", "0 0", "     30.00", "     11.00"},
        {"a closed 5 ft section", "0 0 12 11 29000000 30 0", "5 0", "      5.00", "      0.00"},
        {"a section of exactly the embedded length", "0 0 12 11 29000000 30 2", "28 10", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MinimalProject m;
        m.lines[MinimalProject::kPile] = c.pile;
        m.lines[MinimalProject::kEndSection] = c.endSection;
        const EngineRun run = runMinimal(m);
        ASSERT_EQ(run.status, kStatusRan) << run.console;
        const std::string before =
            "          - INCREMENT OF PILE LENGTH\n"
            "            USED IN COMPUTATION       =      1.00 FT.\n";
        const std::string after = "\n\n          PLUGGED/UNPLUGGED CONDITIONS : \n";
        std::string lines;
        if (c.length) {
            lines = std::string("          - LENGTH OF ENHANCED \n") + "            END SECTION               =" +
                    c.length + " FT.\n" + "          - INTERNAL DIAMETER OF \n" +
                    "            ENHANCED END SECTION      =" + c.diameter + " IN.\n";
        }
        EXPECT_NE(run.report.find(before + lines + after), std::string::npos) << run.report.substr(0, 3000);
    }
}

TEST(DepthCheck, ShallowSoilPointsOnlyWarnOnTheConsole) {
    MinimalProject m;
    m.lines[MinimalProject::kBottom1] = "31 1 1 60 32 25 ";  // deepest point above 32 ft
    const EngineRun run = runMinimal(m);
    EXPECT_EQ(run.status, kStatusRan);
    EXPECT_NE(run.console.find("          WAS PROVIDED AT THE DEPTH      32.00 FT.\n"), std::string::npos);
    EXPECT_EQ(run.report.find("NO SOIL INFORMATION"), std::string::npos);
}

TEST(SegmentLimit, FiveHundredSegmentsRunAndFiveHundredOneStop) {
    MinimalProject m;
    m.lines[MinimalProject::kOptions] = "0 0.1 1 0 1 0 0";
    m.lines[MinimalProject::kBottom] = "50 0";
    m.lines[MinimalProject::kBottom1] = "50 1 1 60 32 25 ";
    TempDir dir;
    writeProject(dir, "p", m.text());
    {
        RunFiles files{dir.file("p.vt6d"), dir.file("p.vt6o"), dir.file("p.vt6p"), dir.file("p.cpt")};
        std::istringstream in;
        std::ostringstream out;
        RunDriver run(files, Console{in, out}, fixedClock());
        EXPECT_EQ(run.execute(), kStatusRan);
        EXPECT_EQ(run.profile().segments.size(), 500u);
        EXPECT_EQ(run.penetrations().depth.size(), 301u);
    }
    m.lines[MinimalProject::kBottom] = "50.1 0";
    m.lines[MinimalProject::kBottom1] = "50.1 1 1 60 32 25 ";
    const EngineRun stopped = runMinimal(m);
    EXPECT_EQ(stopped.status, kStatusStopped);
    const std::string message = "\n\n YOUR NUMBERS OF SEGMENT  501 IS LARGER THAN\n";
    // the banner begins in column 1
    EXPECT_NE(stopped.report.find("\n1\n**********************\n* COMPUTATION RESULT *\n**********************\n" + message),
              std::string::npos);
    EXPECT_NE(stopped.console.find(message), std::string::npos);
    EXPECT_EQ(stopped.plot, "");
}

TEST(InputErrors, EndTheRunWithTheMessageInReportAndConsole) {
    MinimalProject m;
    m.lines[MinimalProject::kPile] = "0 0 12 eleven 29000000 30 0";
    const EngineRun run = runMinimal(m);
    EXPECT_EQ(run.status, kStatusInputError);
    const std::string message = "p.vt6d, line 5: inside diameter: \"eleven\" is not a number";
    EXPECT_NE(run.report.find("Name of input data file     : p.vt6d"), std::string::npos);  // header first
    EXPECT_NE(run.report.find(message), std::string::npos);
    EXPECT_NE(run.console.find(message), std::string::npos);
}

TEST(InputErrors, MissingFiles) {
    TempDir dir;
    const EngineRun noProject = runProject(dir, "absent");
    EXPECT_EQ(noProject.status, kStatusInputError);
    EXPECT_NE(noProject.console.find("cannot open the project input file"), std::string::npos);
    EXPECT_NE(noProject.report.find("cannot open the project input file"), std::string::npos);

    writeFile(dir.file("nocpt.vt6d"), MinimalProject{}.text());
    const EngineRun noCpt = runProject(dir, "nocpt");
    EXPECT_EQ(noCpt.status, kStatusInputError);
    EXPECT_NE(noCpt.console.find("cannot open the CPT file \"" + dir.file("nocpt.cpt") + "\""), std::string::npos);

    RunFiles files{dir.file("nocpt.vt6d"), dir.file("no/such/folder/r.vt6o"), dir.file("r.vt6p"), dir.file("nocpt.cpt")};
    std::istringstream in;
    std::ostringstream out;
    EXPECT_EQ(RunDriver(files, Console{in, out}, fixedClock()).execute(), kStatusInputError);
    EXPECT_NE(out.str().find("cannot write the report file"), std::string::npos);
}

TEST(InputErrors, ANegativeDiameterIsRefusedBeforeTheDepthCheck) {
    // it would lower the required depth below the pile tip
    MinimalProject m;
    m.lines[MinimalProject::kPile] = "0 0 -120 0 29000000 30 0";
    m.lines[MinimalProject::kBottom] = "20 0";
    const EngineRun run = runMinimal(m);
    EXPECT_EQ(run.status, kStatusInputError);
    EXPECT_NE(run.console.find("p.vt6d, line 5: outside diameter: must be greater than 0"), std::string::npos)
        << run.console;
}

TEST(InputErrors, ACapacityBeyondTheLargestNumberEndsTheRunNamingThePenetration) {
    // A reduction factor on end bearing of 1.6e307 at the bottom of the sand: the tip
    // resistance times the factor passes the largest double somewhere below the ground.
    MinimalProject m;
    m.lines[MinimalProject::kBottom2] = "0 0 0.0 20 0.0 0.0 0 0 0 1 1.6e307 ";
    const EngineRun run = runMinimal(m);
    EXPECT_EQ(run.status, kStatusInputError);
    EXPECT_NE(run.console.find("p.vt6d: the capacity at the penetration "), std::string::npos) << run.console;
    EXPECT_NE(run.console.find(" ft passes the largest number the computation can hold"), std::string::npos);
    EXPECT_EQ(run.report.find("Inf"), std::string::npos);
}

TEST(NamesFile, EightLinesGiveTheFiles) {
    TempDir dir;
    writeFile(dir.file("names.dat"), crlf({"2014.6.4", "", "", "0", "/p/a.vt6d", "/p/a.vt6o", "/p/a.vt6p", "/p/a.cpt"}));
    std::istringstream in;
    std::ostringstream out;
    const RunFiles files = readNamesFile(dir.file("names.dat"), in, out);
    EXPECT_EQ(files.input, "/p/a.vt6d");
    EXPECT_EQ(files.report, "/p/a.vt6o");
    EXPECT_EQ(files.plot, "/p/a.vt6p");
    EXPECT_EQ(files.cpt, "/p/a.cpt");
    EXPECT_EQ(out.str(), "");
}

TEST(NamesFile, SevenLinesAskForThreePathsOnTheConsole) {
    TempDir dir;
    writeFile(dir.file("names.dat"), crlf({"2014.6.4", "", "", "0", "/p/a.vt6d", "/p/a.vt6o", "/p/a.vt6p"}));
    std::istringstream in("/q/b.vt6d\n/q/b.vt6o\n/q/b.vt6p\n");
    std::ostringstream out;
    const RunFiles files = readNamesFile(dir.file("names.dat"), in, out);
    EXPECT_EQ(files.input, "/q/b.vt6d");
    EXPECT_EQ(files.plot, "/q/b.vt6p");
    EXPECT_EQ(files.cpt, "/q/b.cpt");
    EXPECT_EQ(out.str(),
              "\n\nENTER A FILE NAME FOR YOUR INPUT FILE.\n ENTER >\n"
              "\n\nENTER A FILE NAME FOR YOUR OUTPUT FILE.\n ENTER >\n"
              "\n\nENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE.\n ENTER >\n");
}

TEST(NamesFile, EndOfConsoleInputEndsTheRun) {
    TempDir dir;
    std::istringstream in("/q/b.vt6d\n");
    std::ostringstream out;
    EXPECT_THROW(readNamesFile(dir.file("names.dat"), in, out), InputError);
}

TEST(NamesFile, WithExtension) {
    EXPECT_EQ(withExtension("/a.b/c.vt6d", ".cpt"), "/a.b/c.cpt");
    EXPECT_EQ(withExtension("/a.b/c", ".cpt"), "/a.b/c.cpt");
}

}  // namespace
}  // namespace vantu
