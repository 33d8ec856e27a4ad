// The engine's reader and the front end's reader on the same project and CPT files: a
// file opens in the front end exactly when the engine reads it. The inputs are the seed
// corpora of the fuzz targets, the examples and fixtures, a table of hand-made cases
// with the verdict that the file rules give, and seeded changes of all of these.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "frontend/project/project_file_samples.h"
#include "input/text_layout.h"
#include "project/cpt_file.h"
#include "project/project_file_writer.h"
#include "support/minimal_project.h"
#include "support/reader_verdicts.h"
#include "support/temp_dir.h"

namespace vantu {
namespace {

namespace fs = std::filesystem;

// What no CPT part stands for: a CPT file without points, as the front end saves it.
const char* const kNoCptPoints = " 1 0\r\n";

using Verdicts = test::ReaderVerdicts;

class ReaderAgreement : public ::testing::Test {
protected:
    Verdicts verdicts(const std::string& project, const std::string& cpt = kNoCptPoints) {
        const std::string projectPath = dir_.file("p.vt6d");
        const std::string cptPath = dir_.file("p.cpt");
        test::writeFile(projectPath, project);
        test::writeFile(cptPath, cpt);
        return test::readerVerdicts(projectPath, cptPath);
    }

    // The verdict when the two agree.
    bool expectAgreement(const std::string& project, const std::string& cpt, const std::string& what) {
        const Verdicts v = verdicts(project, cpt);
        EXPECT_EQ(v.engine, v.frontEnd) << what << "\nproject: \"" << escapedForMessage(project) << "\"\ncpt: \""
                                        << escapedForMessage(cpt) << "\"\nengine: " << v.engineWhy
                                        << "\nfront end: " << escapedForMessage(v.frontEndWhy);
        return v.engine;
    }

    test::TempDir dir_;
};

// A fuzz input: the project file, then the CPT file after the first "\n#CPT#\n".
std::pair<std::string, std::string> splitInput(const std::string& input) {
    const std::string marker = "\n#CPT#\n";
    const std::size_t at = input.find(marker);
    if (at == std::string::npos) return {input, kNoCptPoints};
    const std::string cpt = input.substr(at + marker.size());
    return {input.substr(0, at), cpt.empty() ? kNoCptPoints : cpt};
}

std::vector<std::pair<std::string, std::string>> storedInputs() {
    std::vector<std::pair<std::string, std::string>> inputs;
    for (const char* corpus : {"engine_input", "project_file"}) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(fs::path(VANTU_FUZZ_CORPUS) / corpus)) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) inputs.push_back(splitInput(test::readFile(file.string())));
    }
    for (const char* folder : {VANTU_EXAMPLES, VANTU_FIXTURES "/engine"}) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".vt6d") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            fs::path cpt = file;
            cpt.replace_extension(".cpt");
            inputs.emplace_back(test::readFile(file.string()),
                                fs::exists(cpt) ? test::readFile(cpt.string()) : std::string(kNoCptPoints));
        }
    }
    return inputs;
}

TEST_F(ReaderAgreement, StoredInputsGetTheSameVerdict) {
    const auto inputs = storedInputs();
    ASSERT_GE(inputs.size(), 14u);
    for (const auto& [project, cpt] : inputs) expectAgreement(project, cpt, "stored input");
}

// The examples and fixtures are valid projects: both readers take them.
TEST_F(ReaderAgreement, ExamplesAndFixturesAreRead) {
    for (const char* folder : {VANTU_EXAMPLES, VANTU_FIXTURES "/engine"}) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() != ".vt6d") continue;
            fs::path cpt = entry.path();
            cpt.replace_extension(".cpt");
            const Verdicts v = verdicts(test::readFile(entry.path().string()), test::readFile(cpt.string()));
            EXPECT_TRUE(v.engine && v.frontEnd) << entry.path() << ": " << v.engineWhy << " / " << v.frontEndWhy;
        }
    }
}

// A project as the front end saves it, new or filled in either unit system, with its
// CPT points, reads in both.
TEST_F(ReaderAgreement, ProjectsTheFrontEndSavesAreRead) {
    TableRegistry registry;
    TProgramData fresh(registry);
    fresh.CreateNew();
    const Verdicts v = verdicts(ProjectFileText(fresh), CptFileText(fresh));
    EXPECT_TRUE(v.engine && v.frontEnd) << v.engineWhy << " / " << v.frontEndWhy;
    for (int units : {1, 2}) {
        TProgramData filled(registry);
        test::fillProject(filled);
        filled.SetUnitSystem(units);
        const Verdicts f = verdicts(ProjectFileText(filled), CptFileText(filled));
        EXPECT_TRUE(f.engine && f.frontEnd) << units << ": " << f.engineWhy << " / " << f.frontEndWhy;
    }
}

using Line = test::MinimalProject::Line;

struct Case {
    const char* name;
    int line;          // a line of the minimal project to replace, or -1
    std::string text;  // its new text
    bool accepted;     // the verdict of the file rules
    std::string cpt = kNoCptPoints;
};

// Each case changes one line of the minimal project (one sand layer, English).
const Case kCases[] = {
    {"soil type 1 written as 1.0", Line::kTop1, "0.0 1.0 1 60 30 20 ", true},
    {"soil type 3", Line::kTop1, "0.0 3 1 60 30 20 ", false},
    {"soil type 0", Line::kTop1, "0.0 0 1 60 30 20 ", false},
    {"soil type 1.5", Line::kTop1, "0.0 1.5 1 60 30 20 ", false},
    {"soil type -1", Line::kBottom1, "40 -1 1 60 32 25 ", false},
    {"clay bottom under a sand top", Line::kBottom1, "40 2 0.0 60 0.0 0.0 ", false},
    {"blow count 10.5", Line::kTop2, "0 0 0.0 10.5 0.0 0.0 0 0 0 1 1 ", false},
    {"blow count 1e1", Line::kTop2, "0 0 0.0 1e1 0.0 0.0 0 0 0 1 1 ", true},
    {"blow count 10.0", Line::kTop2, "0 0 0.0 10.0 0.0 0.0 0 0 0 1 1 ", true},
    {"blow count 150, beyond what the grid lets one enter", Line::kTop2, "0 0 0.0 150 0.0 0.0 0 0 0 1 1 ", true},
    {"a title of NUL bytes", Line::kTitle, std::string(3, '\0'), true},
    {"unit system 0", Line::kUnits, "0 1 2", false},
    {"unit system 3", Line::kUnits, "3 1 2", false},
    {"unit system 2", Line::kUnits, "2 1 2", true},
    {"odd soil point count", Line::kUnits, "1 1 3", false},
    {"no soil points", Line::kUnits, "1 1 0", false},
    {"soil point count 82", Line::kUnits, "1 1 82", false},
    {"print interval 0 (an analysis check only)", Line::kUnits, "1 0 2", true},
    {"Fortran exponent 4D0", Line::kPile, "0 0 12 11 29000000 3D1 0", true},
    {"Fortran exponent 4d0 and 1D-1", Line::kEndSection, "0d0 1D-1", true},
    {"beyond the double range", Line::kPile, "0 0 12 11 1.79e3080 30 0", false},
    {"just within the double range", Line::kPile, "0 0 12 11 1.7e308 30 0", true},
    {"below the double range", Line::kPile, "0 0 12 11 1e-400 30 0", false},
    {"infinity", Line::kPile, "0 0 12 11 inf 30 0", false},
    {"hexadecimal", Line::kPile, "0 0 0x12 11 29000000 30 0", false},
    {"NUL inside an item", Line::kPile, std::string("0 0 12 1\0" "1 29000000 30 0", 22), false},
    {"byte-order mark before an item", Line::kUnits, "\xEF\xBB\xBF" "1 1 2", false},
    {"no outside diameter (an analysis check only)", Line::kPile, "0 0 0 0 0 0 0", true},
    {"stick-up beyond the pile (an analysis check only)", Line::kPile, "0 0 12 11 29000000 30 45", true},
    {"increment 0 (an analysis check only)", Line::kOptions, "0 0 1 0 1 0 0", true},
    {"pile type 8", Line::kOptions, "0 1 8 0 1 0 0", false},
    {"pile type 0", Line::kOptions, "0 1 0 0 1 0 0", false},
    {"load-transfer method 10", Line::kOptions, "0 1 1 0 10 0 0", false},
    {"load-transfer method 0", Line::kOptions, "0 1 1 0 0 0 0", false},
    {"items after a record's last", Line::kUnits, "1 1 2 trailing words", true},
    {"a record over two lines", Line::kPile, "0 0 12\r\n11 29000000 30 0", true},
    {"a record over two lines, the second longer", Line::kPile, "0 0 12\r\n11 29000000 30 0 5 5", true},
    {"empty lines between records", Line::kEndSection, "\r\n\r\n0 0", true},
    {"tabs, form feeds and vertical tabs between items", Line::kPile, "0\t0\f12\v11 \t29000000 30 0", true},
    {"area count line of one item, rows follow", Line::kArea, "2", true},
    {"area count 101", Line::kArea, "101 0", false},
    {"area count -1", Line::kArea, "-1 0", false},
    {"t-z depth count 101", Line::kTz, "1\r\n101", false},
    {"t-z depths given", Line::kTz, "1\r\n2\r\n10 \r\n20 ", true},
    {"t-z switch 2 reads no depths", Line::kTz, "2", true},
    {"CPT count 1001", -1, "", false, " 1 1001\r\n"},
    {"CPT with CR line ends", -1, "", true, " 1 2\r  1.00E+00  2.00E+01\r  2.00E+00  3.00E+01\r"},
    {"CPT with LF line ends", -1, "", true, " 2 1\n  1.00E+00  2.00E+01\n"},
    {"CPT unit system 0 (not used)", -1, "", true, " 0 1\r\n  1.00E+00  2.00E+01\r\n"},
    {"CPT shorter than its count", -1, "", false, " 1 2\r\n  1.00E+00  2.00E+01\r\n"},
    {"CPT point beyond the double range", -1, "", false, " 1 1\r\n  1.00E+00  2.00E+400\r\n"},
    {"CPT point with two numbers over two lines", -1, "", true, " 1 1\r\n  1.00E+00\r\n  2.00E+01\r\n"},
    {"CPT point record with a third number", -1, "", true, " 1 2\r\n 1 2 3\r\n 4 5\r\n"},
};

TEST_F(ReaderAgreement, HandMadeCases) {
    for (const Case& c : kCases) {
        test::MinimalProject p;
        if (c.line >= 0) p.lines[static_cast<size_t>(c.line)] = c.text;
        const Verdicts v = verdicts(p.text(), c.cpt);
        EXPECT_EQ(v.engine, c.accepted) << c.name << ": " << v.engineWhy;
        EXPECT_EQ(v.frontEnd, c.accepted) << c.name << ": " << escapedForMessage(v.frontEndWhy);
    }
}

// Line ends: LF, CR LF and a lone CR all end a line, in the project and the CPT file.
TEST_F(ReaderAgreement, EveryLineEnd) {
    const std::string crlf = test::MinimalProject().text();
    for (const char* end : {"\n", "\r", "\r\n"}) {
        std::string text;
        for (const std::string& line : test::MinimalProject().lines) text += line + end;
        const Verdicts v = verdicts(text, std::string(" 1 1") + end + "  1.00E+00  2.00E+01" + end);
        EXPECT_TRUE(v.engine && v.frontEnd) << escapedForMessage(end) << ": " << v.engineWhy << " / " << v.frontEndWhy;
    }
}

// Seeded changes of every stored input: items replaced by others that test a rule,
// lines dropped, doubled or emptied, line ends changed, files cut short.
TEST_F(ReaderAgreement, ChangedInputsGetTheSameVerdict) {
    auto inputs = storedInputs();
    inputs.emplace_back(test::MinimalProject().text(), kNoCptPoints);
    const std::vector<std::string> items = {
        "0", "1", "2", "3", "-1", "1.5", "2.0", "4D0", "1e400", "1e-400", "x", "\xEF\xBB\xBF" "1", std::string("1\0", 2),
        "2147483648", "81", "80", "79", "101", "100", "1001", "1 2", "", "+7", ".5", "1.", "nan", "1,5"};
    std::mt19937 random(20240611);
    int accepted = 0, refused = 0;
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % std::max<std::size_t>(n, 1)); };
    for (const auto& [project, cpt] : inputs) {
        for (int round = 0; round < 80; ++round) {
            std::string changedProject = project, changedCpt = cpt;
            std::string& target = pick(4) == 0 ? changedCpt : changedProject;
            const int changes = 1 + static_cast<int>(pick(2));
            for (int k = 0; k < changes; ++k) {
                switch (pick(6)) {
                    case 0:
                    case 1: {  // one item for another
                        std::vector<std::pair<std::size_t, std::size_t>> spans;
                        for (std::size_t i = 0; i < target.size();) {
                            while (i < target.size() && (isItemSeparator(target[i]) || target[i] == '\r' || target[i] == '\n')) ++i;
                            const std::size_t start = i;
                            while (i < target.size() && !isItemSeparator(target[i]) && target[i] != '\r' && target[i] != '\n') ++i;
                            if (i > start) spans.emplace_back(start, i - start);
                        }
                        if (spans.empty()) break;
                        const auto [at, length] = spans[pick(spans.size())];
                        target.replace(at, length, items[pick(items.size())]);
                        break;
                    }
                    case 2: {  // a line dropped or doubled
                        const auto lines = splitLines(target);
                        if (lines.empty()) break;
                        const std::size_t n = pick(lines.size());
                        std::string out;
                        for (std::size_t i = 0; i < lines.size(); ++i) {
                            if (i != n || random() % 2) out.append(lines[i]).append("\r\n");
                            if (i == n) out.append(lines[i]).append("\r\n");
                        }
                        target = out;
                        break;
                    }
                    case 3: {  // every line end of one kind
                        const char* ends[] = {"\n", "\r", "\r\n"};
                        std::string out;
                        const char* end = ends[pick(3)];
                        for (std::string_view line : splitLines(target)) out.append(line).append(end);
                        target = out;
                        break;
                    }
                    case 4:  // cut short
                        target.resize(pick(target.size() + 1));
                        break;
                    case 5: {  // an empty line, or a line of words, after some line
                        const std::size_t end = target.find('\n', pick(target.size()));
                        target.insert(end == std::string::npos ? target.size() : end + 1,
                                      random() % 2 ? "\r\n" : "7 words\r\n");
                        break;
                    }
                }
            }
            ++(expectAgreement(changedProject, changedCpt, "changed input, round " + std::to_string(round)) ? accepted
                                                                                                          : refused);
        }
    }
    // The changes reach both verdicts, each many times.
    EXPECT_GT(accepted, 200);
    EXPECT_GT(refused, 200);
}

}  // namespace
}  // namespace vantu
