// vantu-run as a user calls it.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sys/wait.h>

#include "apps/vantu_run_command.h"
#include "support/temp_dir.h"

namespace {

using namespace vantu::test;

TEST(VantuRun, HelpAndUnusableArguments) {
    const Result help = vantuRun("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: vantu-run PROJECT[.vt6d]"), std::string::npos);
    EXPECT_EQ(vantuRun("").status, 2);
    EXPECT_EQ(vantuRun("a.vt6d b.vt6d").status, 2);
    const Result missing = vantuRun("/nonexistent/project.vt6d");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.out.find("no project file"), std::string::npos);
}

TEST(VantuRun, AnalysesAProjectReproducibly) {
    TempDir dir;
    for (const char* ext : {".vt6d", ".cpt"})
        std::filesystem::copy_file(example(std::string("pipe_pile_english") + ext), dir.file(std::string("pile") + ext));
    const std::string env = "SOURCE_DATE_EPOCH=1394010423";
    // the extension may be left out
    const Result first = vantuRun("'" + dir.file("pile") + "'", env);
    EXPECT_EQ(first.status, 0) << first.out;
    EXPECT_NE(first.out.find("Report:    " + dir.file("pile.vt6o")), std::string::npos) << first.out;
    const std::string report = readFile(dir.file("pile.vt6o"));
    EXPECT_NE(report.find("* INPUT INFORMATION *"), std::string::npos);
    EXPECT_NE(report.find("* COMPUTATION RESULT *"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir.file("pile.vt6p")));
    // the summary gives the ultimate capacity of the last row of the report's table
    EXPECT_NE(first.out.find("Ultimate capacity at the last penetration, 80.00 ft:\n  FHWA"), std::string::npos)
        << first.out;
    const size_t kips = first.out.find(" kips");
    ASSERT_NE(kips, std::string::npos);
    const std::string figure = first.out.substr(first.out.rfind(' ', kips - 1) + 1, kips - first.out.rfind(' ', kips - 1) - 1);
    EXPECT_NE(report.find(" " + figure + "\n"), std::string::npos) << figure;

    const Result second = vantuRun("'" + dir.file("pile.vt6d") + "'", env);
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(readFile(dir.file("pile.vt6o")), report);
}

TEST(VantuRun, ReportsStopsAndInputErrorsByStatus) {
    TempDir dir;
    std::filesystem::copy_file(example("square_concrete_si.vt6d"), dir.file("p.vt6d"));
    const Result noCpt = vantuRun("'" + dir.file("p.vt6d") + "'");
    EXPECT_EQ(noCpt.status, 2);
    EXPECT_NE(noCpt.out.find("cannot open the CPT file"), std::string::npos) << noCpt.out;

    writeFile(dir.file("p.cpt"), " 2 0\r\n");
    std::string project = readFile(dir.file("p.vt6d"));
    project.replace(project.find("25 0.16"), 7, "19 0.16");  // profile bottom above pile + 2 D
    writeFile(dir.file("p.vt6d"), project);
    const Result stopped = vantuRun("'" + dir.file("p.vt6d") + "'");
    EXPECT_EQ(stopped.status, 1) << stopped.out;
    EXPECT_NE(readFile(dir.file("p.vt6o")).find("DEEPEST SOIL PROFILE"), std::string::npos);
}

TEST(VantuRun, ResaveGivesTheProjectBackByteForByte) {
    TempDir dir;
    for (const char* ext : {".vt6d", ".cpt"})
        std::filesystem::copy_file(example(std::string("pipe_pile_english") + ext), dir.file(std::string("in") + ext));
    const Result saved = vantuRun("--resave '" + dir.file("in.vt6d") + "' '" + dir.file("out.vt6d") + "'");
    EXPECT_EQ(saved.status, 0) << saved.out;
    EXPECT_EQ(saved.out, "");
    EXPECT_EQ(readFile(dir.file("out.vt6d")), readFile(example("pipe_pile_english.vt6d")));
    EXPECT_EQ(readFile(dir.file("out.cpt")), readFile(example("pipe_pile_english.cpt")));

    EXPECT_NE(vantuRun("--help").out.find("vantu-run --resave [--offshore] IN OUT.vt6d"), std::string::npos);
}

// The example with its edition value (line 7) and its method lines changed.
std::string exampleAsEdition(const std::string& methodLine, const std::string& flagLine) {
    std::string text = readFile(example("pipe_pile_english.vt6d"));
    text.replace(text.find("0 1 1 0 4 0 0\r\n"), 13, methodLine);
    text.replace(text.find("1 1 1 1 0 0 0 0 0 \r\n"), 18, flagLine);
    return text;
}

TEST(VantuRun, ResaveKeepsAnOffshoreProjectOnlyWithTheOffshoreEdition) {
    struct Case {
        const char* what;
        std::string methodLine, flagLine;  // line 7 (edition value sixth) and line 8
        bool offshoreFile;
    };
    const Case cases[] = {
        {"ICP/MTD for load transfer, offshore switch 1", "0 1 1 0 7 1 0", "1 1 1 1 0 1 1 1 1 ", true},
        {"API for load transfer, offshore switch 1", "0 1 1 0 4 1 0", "1 0 0 1 0 0 1 0 0 ", true},
        {"standard file", "0 1 1 0 4 0 0", "1 1 1 1 0 0 0 0 0 ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string in = exampleAsEdition(c.methodLine, c.flagLine);
        writeFile(dir.file("in.vt6d"), in);
        std::filesystem::copy_file(example("pipe_pile_english.cpt"), dir.file("in.cpt"));
        const std::string files = " '" + dir.file("in.vt6d") + "' '" + dir.file("out.vt6d") + "'";

        const Result standard = vantuRun("--resave" + files);
        if (c.offshoreFile) {
            EXPECT_EQ(standard.status, 2) << standard.out;
            EXPECT_NE(standard.out.find("Add --offshore"), std::string::npos) << standard.out;
            // neither the offshore message of the reader nor a file
            EXPECT_EQ(standard.out.find("File was created using VANTU offshore version"), std::string::npos);
            EXPECT_FALSE(std::filesystem::exists(dir.file("out.vt6d")));
        } else {
            EXPECT_EQ(standard.status, 0) << standard.out;
            EXPECT_EQ(readFile(dir.file("out.vt6d")), in);
        }

        // The offshore edition keeps every method and writes its switch.
        const Result offshore = vantuRun("--resave --offshore" + files);
        EXPECT_EQ(offshore.status, 0) << offshore.out;
        std::string expected = in;
        if (!c.offshoreFile) expected.replace(expected.find("0 1 1 0 4 0 0"), 13, "0 1 1 0 4 1 0");
        EXPECT_EQ(readFile(dir.file("out.vt6d")), expected);
    }
}

TEST(VantuRun, ResaveOfAnOlderFileWritesTheCurrentFormat) {
    TempDir dir;
    writeFile(dir.file("old.vtd"), crlf({"Old", "", "", "1 1 2", "0 0 18 17 29000000 60", "0 0", "0 1 1 0 4 0", "50 0",
                                         "0.0 1 0.8 110 32 20 ", "0 0 0.0 10 0.0 0.0 0 0 0 ", "50 1 0.8 110 32 20 ",
                                         "0 0 0.0 10 0.0 0.0 0 0 0 ", "0", "0 1", "0 0", "2 0", "0 0", "60 0"}));
    const Result saved = vantuRun("--resave '" + dir.file("old.vtd") + "' '" + dir.file("new.vt6d") + "'");
    EXPECT_EQ(saved.status, 0) << saved.out;
    EXPECT_EQ(readFile(dir.file("new.vt6d")),
              crlf({"Old", "", "", "1 1 2", "0 0 18 17 29000000 60 0", "0 0", "0 1 1 0 4 0 0", "1 1 1 1 0 0 0 0 0 ",
                    "50 0", "0.0 1 0.8 110 32 20 ", "0 0 0.0 10 0.0 0.0 0 0 0 1 1 ", "50 1 0.8 110 32 20 ",
                    "0 0 0.0 10 0.0 0.0 0 0 0 1 1 ", "0", "0 1", "0 0", "2 0", "0 0", "60 0", "0 0"}));
    EXPECT_EQ(readFile(dir.file("new.cpt")), " 1 0\r\n");
}

TEST(VantuRun, ResaveRefusesWhatItCannotReadOrWrite) {
    TempDir dir;
    writeFile(dir.file("cut.vt6d"), crlf({"Cut short", "", "", "1 1"}));
    const Result cut = vantuRun("--resave '" + dir.file("cut.vt6d") + "' '" + dir.file("out.vt6d") + "'");
    EXPECT_EQ(cut.status, 2);
    EXPECT_EQ(cut.out, "vantu-run: This file is either invalid or incomplete.\n(" + dir.file("cut.vt6d") + ", line 4)\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.vt6d")));

    const Result missing = vantuRun("--resave '" + dir.file("none.vt6d") + "' '" + dir.file("out.vt6d") + "'");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.out.find("Cannot open the file.\n(" + dir.file("none.vt6d") + ")"), std::string::npos) << missing.out;

    const std::string in = "'" + example("pipe_pile_english.vt6d") + "'";
    const Result noFolder = vantuRun("--resave " + in + " '" + dir.file("no/such/folder.vt6d") + "'");
    EXPECT_EQ(noFolder.status, 2);
    EXPECT_NE(noFolder.out.find("Cannot write the file " + dir.file("no/such/folder.vt6d")), std::string::npos)
        << noFolder.out;
    EXPECT_EQ(vantuRun("--resave " + in + " '" + dir.file("out.txt") + "'").status, 2);
    EXPECT_EQ(vantuRun("--resave " + in).status, 2);
}

}  // namespace
