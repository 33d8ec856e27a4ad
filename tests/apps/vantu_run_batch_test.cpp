// vantu-run on many projects: parallel runs in child processes, a failing project
// named and not stopping the others, the summary table and its CSV, runs that never
// share a file, the results data of one project, and the refused command lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "apps/vantu_run_command.h"
#include "support/report_tables.h"
#include "support/temp_dir.h"

namespace {

using namespace vantu::test;
namespace fs = std::filesystem;

void copyExample(const std::string& name, const TempDir& dir, const std::string& as) {
    for (const char* ext : {".vt6d", ".cpt"}) fs::copy_file(example(name + ext), dir.file(as + ext));
}

std::string quoted(const std::string& path) { return "'" + path + "'"; }

// Every file below `folder`, by its path relative to it, with its bytes.
std::map<std::string, std::string> filesBelow(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) files[fs::relative(e.path(), folder).string()] = readFile(e.path().string());
    return files;
}

// The two examples and a damaged project between them, two at a time: the good ones
// are written and summarised (the summary's capacities are the last rows of their
// report tables), the damaged one is named with its reason, and the status is 2.
TEST(VantuRunBatch, TheExamplesAndADamagedProjectWithTwoJobs) {
    TempDir dir;
    copyExample("pipe_pile_english", dir, "english");
    copyExample("square_concrete_si", dir, "si");
    writeFile(dir.file("damaged.vt6d"), crlf({"Damaged", "", "", "1 5 8", "0 0 24 23 29000000"}));
    writeFile(dir.file("damaged.cpt"), " 1 0\r\n");
    const std::string summaryFile = dir.file("summary.csv");

    const Result r = vantuRun("-j 2 --json --summary " + quoted(summaryFile) + " " + quoted(dir.file("english.vt6d")) +
                              " " + quoted(dir.file("damaged.vt6d")) + " " + quoted(dir.file("si.vt6d")));
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_NE(r.out.find("vantu-run: " + dir.file("damaged.vt6d") + ": INPUT ERROR - THE RUN ENDS HERE:"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("3 projects: 2 ran, 0 stopped at a check, 1 could not be analysed"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find('\r'), std::string::npos) << "no progress line when the output is not a terminal";
    for (const char* name : {"english", "si"}) {
        EXPECT_NE(readFile(dir.file(std::string(name) + ".vt6o")).find("* COMPUTATION RESULT *"), std::string::npos);
        EXPECT_NE(readFile(dir.file(std::string(name) + ".json")).find("\"status\":0"), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(dir.file("damaged.json")));

    const std::vector<std::vector<std::string>> csv = csvRows(readFile(summaryFile));
    ASSERT_EQ(csv.size(), 1u + 4 + 1 + 3);  // header, four English methods, the damaged, three S.I. methods
    EXPECT_EQ(csv[0][0], "project");
    EXPECT_EQ(csv[0][6], "ultimate_capacity");
    const std::map<std::string, int> codes = {{"FHWA", 1}, {"USACE", 2}, {"Revised Lambda", 3}, {"API RP-2A", 4}};
    for (size_t i = 1; i < csv.size(); ++i) {
        const std::vector<std::string>& row = csv[i];
        ASSERT_EQ(row.size(), 11u);
        SCOPED_TRACE(row[0] + " " + row[3]);
        if (row[0] == dir.file("damaged.vt6d")) {
            EXPECT_EQ(row[1], "2");
            EXPECT_EQ(row[3], "");
            continue;
        }
        EXPECT_EQ(row[1], "0");
        const std::vector<std::string> report = lines(readFile(fs::path(row[0]).replace_extension(".vt6o").string()));
        const std::vector<std::vector<std::string>> table = reportTable(report, codes.at(row[3]));
        ASSERT_FALSE(table.empty());
        EXPECT_TRUE(asPrinted(std::stod(row[4]), table.back().front())) << row[4];  // last penetration
        EXPECT_TRUE(asPrinted(std::stod(row[6]), table.back().back())) << row[6];   // ultimate capacity
        const bool loadTransferMethod = row[3] == (row[2] == "SI" ? "FHWA" : "API RP-2A");
        EXPECT_EQ(row[8].empty(), !loadTransferMethod);
        // the table on the terminal has the same rows
        EXPECT_NE(r.out.find(row[0]), std::string::npos);
    }
}

// The summary's largest load and the settlement there, for the method of the
// load-transfer analysis of each example: the largest top load of the load-settlement
// table of the same run's JSON and the top movement of that row, in the CSV summary
// exactly and on the terminal to the printed digits.
TEST(VantuRunBatch, SummaryLargestLoadIsTheLargestTopLoadOfTheRun) {
    TempDir dir;
    copyExample("pipe_pile_english", dir, "english");
    copyExample("square_concrete_si", dir, "si");
    const std::string summaryFile = dir.file("summary.csv");
    const Result r = vantuRun("-j 2 --json --summary " + quoted(summaryFile) + " " + quoted(dir.file("english.vt6d")) +
                              " " + quoted(dir.file("si.vt6d")));
    ASSERT_EQ(r.status, 0) << r.out;
    const std::vector<std::vector<std::string>> csv = csvRows(readFile(summaryFile));
    ASSERT_GE(csv.size(), 2u);
    ASSERT_EQ(csv[0][8], "largest_top_load");
    ASSERT_EQ(csv[0][9], "settlement_at_largest_load");
    int checked = 0;
    for (size_t i = 1; i < csv.size(); ++i) {
        const std::vector<std::string>& row = csv[i];
        if (row[8].empty()) continue;
        SCOPED_TRACE(row[0] + " " + row[3]);
        std::ifstream in(fs::path(row[0]).replace_extension(".json"));
        const nlohmann::json json = nlohmann::json::parse(in);
        const nlohmann::json& table = json["load_transfer"]["load_settlement"];
        const std::string force = row[2] == "SI" ? "kN" : "kips", movement = row[2] == "SI" ? "m" : "in";
        size_t load = 0, top = 0;
        for (size_t c = 0; c < table["columns"].size(); ++c) {
            if (table["columns"][c] == "top_load_" + force) load = c;
            if (table["columns"][c] == "top_movement_" + movement) top = c;
        }
        ASSERT_GT(load, 0u);
        ASSERT_GE(table["rows"].size(), 2u);
        nlohmann::json largest = table["rows"][0];
        for (const nlohmann::json& level : table["rows"])
            if (level[load].get<double>() > largest[load].get<double>()) largest = level;
        EXPECT_EQ(std::stod(row[8]), largest[load].get<double>());
        EXPECT_EQ(std::stod(row[9]), largest[top].get<double>());
        // the terminal's row of the project and method: ... load, force unit, settlement, unit
        bool found = false;
        for (const std::string& line : lines(r.out)) {
            if (line.find(row[0]) == std::string::npos || line.find(row[3]) == std::string::npos) continue;
            const std::vector<std::string> w = words(line);
            ASSERT_GE(w.size(), 4u);
            EXPECT_TRUE(asPrinted(largest[load].get<double>(), w[w.size() - 4])) << line;
            found = true;
        }
        EXPECT_TRUE(found) << r.out;
        ++checked;
    }
    EXPECT_EQ(checked, 2) << "one load-transfer method per project";
}

// Two vantu-run processes analyse the same project at the same time into two folders:
// their outputs are identical, byte for byte (nothing is shared between runs). Two
// projects that would write the same files are refused before anything runs.
TEST(VantuRunBatch, ParallelRunsOfOneProjectIntoTwoFoldersAreIdentical) {
    TempDir dir;
    copyExample("pipe_pile_english", dir, "pile");
    const std::string run = "SOURCE_DATE_EPOCH=1394010423 '" VANTU_RUN "' --json --csv -o ";
    const std::string project = " " + quoted(dir.file("pile.vt6d"));
    // Each run's messages and exit status are kept beside the folders, to be shown if
    // anything below fails.
    auto background = [&](const std::string& folder) {
        return "{ " + run + quoted(dir.file(folder)) + project + " >" + quoted(dir.file(folder + ".log")) +
               " 2>&1; echo $? >" + quoted(dir.file(folder + ".status")) + "; } &";
    };
    const int status = std::system(("(" + background("a") + " " + background("b") + " wait)").c_str());
    ASSERT_EQ(status, 0);
    SCOPED_TRACE("run a: status " + readFile(dir.file("a.status")) + readFile(dir.file("a.log")));
    SCOPED_TRACE("run b: status " + readFile(dir.file("b.status")) + readFile(dir.file("b.log")));
    EXPECT_EQ(readFile(dir.file("a.status")), "0\n");
    EXPECT_EQ(readFile(dir.file("b.status")), "0\n");
    const std::map<std::string, std::string> a = filesBelow(dir.file("a")), b = filesBelow(dir.file("b"));
    EXPECT_EQ(a.size(), 3u + 5 + 8 + 7);  // report, plot, JSON; CSV: project, four methods, load transfer
    EXPECT_TRUE(a.count("pile.vt6o") && a.count("pile.json") && a.count("pile.csv/api_rp2a_segments.csv"));
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(fs::exists(dir.file("pile.vt6o")));  // nothing beside the project

    fs::create_directory(dir.file("other"));
    copyExample("square_concrete_si", dir, "other/pile");
    const Result clash = vantuRun("-o " + quoted(dir.file("c")) + project + " " + quoted(dir.file("other/pile.vt6d")));
    EXPECT_EQ(clash.status, 2);
    EXPECT_NE(clash.out.find("would write the same output"), std::string::npos) << clash.out;
    EXPECT_FALSE(fs::exists(dir.file("c/pile.vt6o")));
}

// One project with --json and --csv: the files are named, the summary is the one a
// single run always printed; a folder runs every project in it.
TEST(VantuRunBatch, OneProjectWithItsResultsDataAndAFolderOfProjects) {
    TempDir dir;
    copyExample("pipe_pile_english", dir, "pile");
    const Result one = vantuRun("--json --csv " + quoted(dir.file("pile")));
    EXPECT_EQ(one.status, 0) << one.out;
    EXPECT_NE(one.out.find("Written:   " + dir.file("pile.json") + "\nWritten:   " + dir.file("pile.csv") + "\n"),
              std::string::npos)
        << one.out;
    EXPECT_NE(one.out.find("Ultimate capacity at the last penetration, 80.00 ft:\n  FHWA"), std::string::npos);
    EXPECT_TRUE(fs::exists(dir.file("pile.csv/project.csv")));

    copyExample("square_concrete_si", dir, "second");
    const Result folder = vantuRun("-j 1 " + quoted(dir.path().string()));
    EXPECT_EQ(folder.status, 0) << folder.out;
    EXPECT_NE(folder.out.find("2 projects: 2 ran"), std::string::npos) << folder.out;
    EXPECT_NE(folder.out.find("second.vt6d"), std::string::npos);
}

// --help and the manual page both describe every option, the exit statuses and
// SOURCE_DATE_EPOCH.
TEST(VantuRunBatch, HelpAndManualPageDescribeEveryOption) {
    const Result help = vantuRun("--help");
    ASSERT_EQ(help.status, 0);
    const std::string manual = readFile(VANTU_MANUAL_PAGE);
    for (const char* item : {"--json", "--csv", "--plots", "--plot-size", "--output-dir", "--jobs", "--summary", "--resave",
                             "--offshore", "--help", "--version", "SOURCE_DATE_EPOCH", "--study", "--part", "--merge",
                             "--load-test"}) {
        EXPECT_NE(help.out.find(item), std::string::npos) << item;
        // the manual page writes each hyphen as \-
        std::string escaped;
        for (char c : std::string(item)) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(manual.find(escaped), std::string::npos) << item;
    }
    EXPECT_NE(help.out.find("Exit status: 0"), std::string::npos);
    EXPECT_NE(manual.find(".SH EXIT STATUS"), std::string::npos);
}

// Options as every GNU tool takes them: "--name=value", "-j2", options after the
// projects, and --offshore before --resave.
TEST(VantuRunBatch, GnuFormsOfTheOptions) {
    TempDir dir;
    copyExample("pipe_pile_english", dir, "a");
    copyExample("square_concrete_si", dir, "b");
    const std::string a = quoted(dir.file("a.vt6d")), b = quoted(dir.file("b.vt6d"));

    const Result batch = vantuRun("--jobs=2 " + a + " " + b + " --json --summary=" + quoted(dir.file("s.csv")));
    EXPECT_EQ(batch.status, 0) << batch.out;
    EXPECT_NE(batch.out.find("2 projects: 2 ran"), std::string::npos) << batch.out;
    EXPECT_TRUE(fs::exists(dir.file("a.json")) && fs::exists(dir.file("b.json")) && fs::exists(dir.file("s.csv")));

    const Result plots = vantuRun(a + " -j2 --plots=" + quoted(dir.file("pictures")));
    EXPECT_EQ(plots.status, 0) << plots.out;
    EXPECT_TRUE(fs::exists(dir.file("pictures/a.pdf"))) << plots.out;

    const Result resave = vantuRun("--offshore --resave " + a + " " + quoted(dir.file("c.vt6d")));
    EXPECT_EQ(resave.status, 0) << resave.out;
    EXPECT_TRUE(fs::exists(dir.file("c.vt6d")));
}

TEST(VantuRunBatch, RefusedCommandLines) {
    TempDir dir;
    copyExample("pipe_pile_english", dir, "pile");
    fs::create_directory(dir.file("empty"));
    const std::string project = " " + quoted(dir.file("pile.vt6d"));
    const struct {
        std::string args, message;
    } cases[] = {
        {"-j 0" + project, "-j needs a whole number of at least 1, not \"0\""},
        {"--jobs two" + project, "--jobs needs a whole number"},
        {"--bogus" + project, "unknown option \"--bogus\""},
        {project + " --summary", "--summary needs a file name"},
        {"--json", "no project given"},
        {"--jobs", "--jobs needs a whole number of at least 1"},
        {"-x" + project, "unknown option \"-x\""},
        {"--offshore" + project, "--offshore goes with --resave"},
        {"--resave --json" + project + project, "--resave takes no analysis options"},
        {quoted(dir.file("empty")), "no project file (.vt6d) in the folder"},
        {project + " " + quoted(dir.file("missing.vt6d")), "no project file \"" + dir.file("missing.vt6d") + "\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const Result r = vantuRun(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        EXPECT_FALSE(fs::exists(dir.file("pile.vt6o"))) << "nothing ran";
    }
}

}  // namespace
