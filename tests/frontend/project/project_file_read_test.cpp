// Opening a project file: the reading rules (older format and its defaults, the layer
// count of an odd row count, the area option of a one-word line, the offshore edition),
// the CPT file beside it, and damaged or truncated files refused with a message.
#include <filesystem>

#include <gtest/gtest.h>

#include "project/project_file_reader.h"
#include "project/project_file_writer.h"
#include "project_file_samples.h"
#include "support/minimal_project.h"

namespace vantu {
namespace {

using test::crlf;
using test::MinimalProject;
using test::readFile;
using test::writeFile;

// Each test writes its text to pile.vt6d in a fresh temporary folder and opens it with one
// registry and one message recorder; tests that open more than once clear messages.shown between
// opens themselves.
class ProjectReadTest : public ::testing::Test {
protected:
    // currentFormat false reads the text as the older layout; a refused file comes back as nullptr
    // with its reason in messages.
    std::unique_ptr<TProgramData> open(const std::string& content, bool currentFormat = true) {
        writeFile(path, content);
        return CreateFromFile(path, currentFormat, messages, registry);
    }
    // The message of an input error as the information box shows it.
    std::string inputError(const std::string& text, int line) const {
        return text + "\r(" + path + ", line " + std::to_string(line) + ")";
    }

    // dir is declared before path because members are initialised in declaration order and path is
    // built from dir.
    test::TempDir dir;
    std::string path = dir.file("pile.vt6d");
    TableRegistry registry;
    RecordedMessages messages;
};

// The minimal project with its one layer replaced by `layers` sand layers 10 ft deep each
// and `rows` as the layer-row count of line 4.
std::string withLayers(int rows, int layers) {
    const MinimalProject m;
    // Keeps only the lines before the first layer row, so the minimal project's own layer is
    // dropped.
    std::vector<std::string> lines(m.lines.begin(), m.lines.begin() + MinimalProject::kTop1);
    lines[MinimalProject::kUnits] = "1 1 " + std::to_string(rows);
    for (int i = 0; i < layers; ++i) {
        // Each layer writes a top and a bottom soil point of two lines each; layer i runs from 10i
        // to 10(i + 1) ft, e.g. layer 1 from 10 to 20, with the very first top written as 0.0.
        const std::string top = i == 0 ? "0.0" : std::to_string(10 * i);
        for (const std::string& depth : {top, std::to_string(10 * (i + 1))}) {
            lines.push_back(depth + " 1 1 60 30 20 ");
            lines.push_back("0 0 0.0 10 0.0 0.0 0 0 0 1 1 ");
        }
    }
    // Everything from the t-z line on follows the new layers unchanged.
    lines.insert(lines.end(), m.lines.begin() + MinimalProject::kTz, m.lines.end());
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}

// ---- older format ----

std::string olderFile(int method) {
    return crlf({"Old project", "Designer", "Job", "1 1 2", "0 0 18 17 29000000 60", "0 0",
                 "0 1 1 0 " + std::to_string(method) + " 0", "50 0", "0.0 1 0.8 110 32 20 ",
                 "500 40000 0.0 10 0.0 0.0 0 1.5 60 ", "50 1 0.8 112 34 25 ", "500 40000 0.0 20 0.0 0.0 0 2 70 ",
                 "0", "0 1", "0 0", "2 0", "0 0.5", "60 0.5"});
}

// The older file has no flags, stick-up, critical depth or side and end factors; the reader sets
// methods 1 to 4, adds 5 only when 5 is the load-transfer method, and fills the rest with the
// defaults checked below.
TEST_F(ProjectReadTest, OlderFormatKeepsTheDefaultsOfWhatItLacks) {
    const struct {
        int method;
        std::array<int, 10> flags;
    } cases[] = {
        {4, {0, 1, 1, 1, 1, 0, 0, 0, 0, 0}},
        {5, {0, 1, 1, 1, 1, 1, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        auto p = open(olderFile(c.method), false);
        // On failure the first refusal message is printed as the reason.
        ASSERT_NE(p, nullptr) << messages.shown.front();
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(p->CapacityMethods, c.flags) << c.method;
        EXPECT_EQ(p->SettlementMethod, c.method);
        EXPECT_EQ(p->ReducedResistance, 0);
        EXPECT_EQ(p->StickupLength, 0);
        EXPECT_EQ(p->TotalLength, 60);
        EXPECT_EQ(p->CriticalDepthOption, 0);
        EXPECT_EQ(p->CriticalDepth, 0);
        EXPECT_EQ(p->D.cell(layer::kSideFactor, 0).asReal(), 1.0L);
        EXPECT_EQ(p->D.cell(layer::kEndFactor, 0).asReal(), 1.0L);
        EXPECT_EQ(p->D.cell(layer::kMaxSideFriction, 0).asReal(), 500);
        EXPECT_EQ(p->layerData(0)->cell(sand::kUnitWeight, 1).asReal(), 112);
        EXPECT_EQ(p->layerData(0)->cell(sand::kUserEndBearing, 1).asReal(), 70);
        // Row 1, column 1 of the area table comes from the "0.5" of the file's "60 0.5" line.
        EXPECT_EQ(p->Sectionaldata.cell(1, 1).asText(), "0.5");
        EXPECT_FALSE(p->modified());
    }
}

TEST_F(ProjectReadTest, OlderFileSavedInTheCurrentFormat) {
    auto p = open(olderFile(4), false);
    ASSERT_NE(p, nullptr);
    p->FileName = dir.file("new.vt6d");
    SaveToFile(*p);
    EXPECT_EQ(readFile(p->FileName),
              crlf({"Old project", "Designer", "Job", "1 1 2", "0 0 18 17 29000000 60 0", "0 0", "0 1 1 0 4 0 0",
                    "1 1 1 1 0 0 0 0 0 ", "50 0", "0.0 1 0.8 110 32 20 ", "500 40000 0.0 10 0.0 0.0 0 0 0 1 1 ",
                    "50 1 0.8 112 34 25 ", "500 40000 0.0 20 0.0 0.0 0 0 0 1 1 ", "0", "0 1", "0 0", "2 0", "0 0.5",
                    "60 0.5", "0 0"}));
}

// Read as current, line 5 lacks the stick-up length, which is taken from line 6, and
// every record after it starts a line late: the options record (line 8, "50 0") runs on
// into line 9 and takes its pile type from "0.0", the soil point's depth.
TEST_F(ProjectReadTest, OlderFileReadAsCurrentIsRefused) {
    EXPECT_EQ(open(olderFile(4), true), nullptr);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], inputError("Error on Line 9 Item 1\rPile type: must be from 1 to 7.", 9));
}

// ---- reading rules ----

// Two layer rows (soil points) per layer: an odd count cannot be read as layers, and the
// engine refuses it as well.
TEST_F(ProjectReadTest, OddRowCountIsRefused) {
    // An even count reads as half as many layers: 2 rows give one layer, 8 give four, the last
    // bottom at 10 x layers ft, 40 for four.
    for (const auto& [rows, layers] : {std::pair{2, 1}, std::pair{8, 4}}) {
        auto p = open(withLayers(rows, layers));
        ASSERT_NE(p, nullptr) << rows << ": " << messages.shown.front();
        EXPECT_EQ(p->D.rowCount(), layers);
        EXPECT_EQ(p->D.cell(layer::kBottomDepth, layers - 1).asReal(), 10 * layers);
    }
    for (const auto& [rows, layers] : {std::pair{3, 2}, std::pair{7, 4}, std::pair{9, 4}}) {
        messages.shown.clear();
        EXPECT_EQ(open(withLayers(rows, layers)), nullptr) << rows;
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0], inputError("Error on Line 4 Item 3\rNumber of soil data points: must be even: each "
                                                "soil layer has two points, top and bottom.",
                                                4));
    }
}

// With one word on the area line the option is derived from it and from the constant area on the
// bottom line: 2 or 3 followed by that many rows give option 2, while "1" opens with option 1
// after "40 0.5" but option 0 after "40 0"; with two words the second is the option as written.
TEST_F(ProjectReadTest, AreaOptionOfAOneWordLine) {
    const struct {
        const char* constantArea;
        std::vector<std::string> lines;
        int option, rows;
    } cases[] = {
        {"0", {"2", "0 0.5", "30 0.5"}, 2, 2},
        {"0.5", {"3", "0 0.5", "10 0.5", "30 0.4"}, 2, 3},
        {"0.5", {"1"}, 1, 2},
        {"0", {"1"}, 0, 2},
        {"0.5", {"0"}, 1, 2},
        {"0.5", {"2 0", "0 0.5", "30 0.5"}, 0, 2},  // two words: the option as written
        {"0", {"1 2"}, 2, 2},
    };
    for (const auto& c : cases) {
        MinimalProject m;
        // The bottom line's second item is the constant area that the one-word cases depend on.
        m.lines[MinimalProject::kBottom] = std::string("40 ") + c.constantArea;
        // The original area lines up to the critical-depth line are removed and the case's lines
        // put in their place.
        m.lines.erase(m.lines.begin() + MinimalProject::kArea, m.lines.begin() + MinimalProject::kCritical);
        m.lines.insert(m.lines.begin() + MinimalProject::kArea, c.lines.begin(), c.lines.end());
        auto p = open(m.text());
        ASSERT_NE(p, nullptr) << c.lines[0] << ": " << messages.shown.front();
        EXPECT_EQ(p->AreaOption, c.option) << c.lines[0] << " / " << c.constantArea;
        EXPECT_EQ(p->Sectionaldata.rowCount(), c.rows) << c.lines[0];
        EXPECT_EQ(p->CriticalDepthOption, 0);
    }
}

TEST_F(ProjectReadTest, TablesGetTheirMinimumRows) {
    MinimalProject m;
    // A print flag of 1 and a count of 0 depths; the t-z table still opens with one row.
    m.lines[MinimalProject::kTz] = "1\r\n0";  // depths printed, none given
    // With the area rows after this line removed, the area table still gets its minimum of two
    // rows, and the layer table its two points.
    m.lines[MinimalProject::kArea] = "1 0";
    m.lines.erase(m.lines.begin() + MinimalProject::kAreaRow1, m.lines.begin() + MinimalProject::kCritical);
    auto p = open(m.text());
    ASSERT_NE(p, nullptr) << messages.shown.front();
    EXPECT_EQ(p->PrintExtraTz, 1);
    EXPECT_EQ(p->TblTZDepth.rowCount(), 1);
    EXPECT_EQ(p->Sectionaldata.rowCount(), 2);
    EXPECT_EQ(p->layerData(0)->rowCount(), 2);
    EXPECT_FALSE(p->modified());
}

TEST_F(ProjectReadTest, OffshoreMethodOfTheOffshoreEdition) {
    const struct {
        const char* options;
        int method;
        bool message;
    } cases[] = {
        {"0 1 1 0 7 1 0", 1, true},   // offshore file, offshore method
        {"0 1 1 0 7 0 0", 7, false},  // not written by the offshore edition
        {"0 1 1 0 5 1 0", 5, false},  // offshore edition, onshore method
    };
    for (const auto& c : cases) {
        messages.shown.clear();
        MinimalProject m;
        m.lines[MinimalProject::kOptions] = c.options;
        // Flags for methods 1, 4, 7 and 9; index 0 of CapacityMethods stays 0.
        m.lines[MinimalProject::kFlags] = "1 0 0 1 0 0 1 0 1 ";
        auto p = open(m.text());
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->SettlementMethod, c.method) << c.options;
        EXPECT_EQ(p->CapacityMethods, (std::array<int, 10>{0, 1, 0, 0, 1, 0, 0, 1, 0, 1})) << c.options;
        EXPECT_EQ(messages.shown, c.message ? std::vector<std::string>{kOffshoreFileMessage} : std::vector<std::string>{});
    }
}

TEST_F(ProjectReadTest, EmptyLinesBetweenItemsArePassedOver) {
    MinimalProject m;
    // The pile line is split across an empty line and a line of blanks; items are still taken in
    // order, so 11 lands in InnerDiameter.
    m.lines[MinimalProject::kPile] = "0 0 12\r\n\r\n   \r\n11 29000000 30 0";
    auto p = open(m.text());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->InnerDiameter, 11);
    EXPECT_EQ(p->ElasticModulus, 29000000);
}

// Tabs and runs of blanks separate items, lines end in a bare LF, and soil type 2 makes the layer
// a clay layer: e.g. the top point's 800 lands in the undrained strength and its 200 and 0.9 in
// the layer row's end bearing and side factor.
TEST_F(ProjectReadTest, ClayLayerAndTabsAndPlainLineEnds) {
    MinimalProject m;
    m.lines[MinimalProject::kTop1] = "0.0\t2 0.0 52.6 0.0 0.0";
    m.lines[MinimalProject::kTop2] = "100  200   800 400 1.5 30 7 0 0 0.9 0.8";
    m.lines[MinimalProject::kBottom1] = "40 2 0.0 54 0.0 0.0";
    m.lines[MinimalProject::kBottom2] = "100 200 1200 600 1.4 25 8 0 0 0.9 0.8";
    std::string text;
    for (const std::string& l : m.lines) text += l + "\n";
    auto p = open(text);
    ASSERT_NE(p, nullptr) << messages.shown.front();
    TGridTable& t = *p->layerData(0);
    EXPECT_EQ(t.caption, "Clay Layer Data");
    // Row 0 is the layer's top point and row 1 its bottom; columns are listed in the order their
    // values appear on the lines.
    const long double expected[2][6] = {{52.6L, 800, 400, 1.5L, 30, 7}, {54, 1200, 600, 1.4L, 25, 8}};
    const int columns[6] = {clay::kUnitWeight, clay::kUndrainedStrength, clay::kRemoldedStrength,
                            clay::kYieldStressRatio, clay::kPlasticIndex, clay::kQc};
    for (int j = 0; j < 2; ++j)
        for (int k = 0; k < 6; ++k) EXPECT_EQ(t.cell(columns[k], j).asReal(), expected[j][k]) << j << "," << k;
    EXPECT_EQ(p->D.cell(layer::kMaxEndBearing, 0).asReal(), 200);
    EXPECT_EQ(p->D.cell(layer::kSideFactor, 0).asReal(), 0.9L);
}

// ---- the CPT file beside ----

TEST_F(ProjectReadTest, CptFileBesideTheProject) {
    // The same project text is reopened after the CPT file beside it is removed and then damaged.
    const std::string project = MinimalProject().text();
    // An English project: the file's lb/ft^2 become the curve's ksf.
    writeFile(dir.file("pile.cpt"), crlf({" 1 2", "  1.00E+00  2.05E+04", "  2.50E+00  1.50E+05"}));
    auto p = open(project);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->CptCount(), 2);
    EXPECT_EQ(p->cpt[0].depth, 1);
    // For example 2.05E+04 lb/ft^2 is read as 20.5 ksf and 1.50E+05 as 150.
    EXPECT_EQ(p->cpt[0].qc, 20.5L);
    EXPECT_EQ(p->cpt[1].depth, 2.5L);
    EXPECT_EQ(p->cpt[1].qc, 150);

    // Without pile.cpt the project still opens, with no CPT points.
    std::filesystem::remove(dir.file("pile.cpt"));
    p = open(project);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->CptCount(), 0);

    // A bad qc item refuses the whole project, and the message names the CPT file and its line,
    // not the project file.
    writeFile(dir.file("pile.cpt"), crlf({" 1 2", "  1.00E+00  x", "  2.50E+00  1.50E+02"}));
    EXPECT_EQ(open(project), nullptr);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], "Error on Line 2 Item 2\rA floating point number was expected but not found.\r(" +
                                     dir.file("pile.cpt") + ", line 2)");
}

// ---- damaged files ----

TEST_F(ProjectReadTest, MissingFileIsRefused) {
    // Calls the reader directly, since open() would first write the file.
    EXPECT_EQ(CreateFromFile(dir.file("none.vt6d"), true, messages, registry), nullptr);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], "Cannot open the file.\r(" + dir.file("none.vt6d") + ")");
}

// A refusal counts as an input error in either form: the reader's message for a file that ends
// early, or the line-and-item message.
bool isInputError(const std::string& message) {
    return message.rfind("This file is either invalid or incomplete.\r(", 0) == 0 || message.rfind("Error on Line ", 0) == 0;
}

// Every prefix that lacks the last item is refused; the last item itself may be cut
// without notice (a number cut short is still a number).
TEST_F(ProjectReadTest, EveryTruncationIsRefused) {
    for (const char* name : {"pipe_pile_english.vt6d", "square_concrete_si.vt6d"}) {
        const std::string text = readFile(test::examplesFolder() + "/" + name);
        // lastItem is the first byte after the last blank, where the file's last item begins; any
        // shorter prefix lacks at least one whole item.
        const size_t lastItem = text.find_last_of(' ') + 1;
        for (size_t n = 0; n < text.size(); ++n) {
            messages.shown.clear();
            auto p = open(text.substr(0, n));
            // Cuts inside the last item are only checked for the two longest prefixes, which lose
            // just the last one or two bytes and must still open.
            if (n < lastItem) {
                EXPECT_EQ(p, nullptr) << name << " cut at " << n;
                ASSERT_EQ(messages.shown.size(), 1u) << name << " cut at " << n;
                EXPECT_TRUE(isInputError(messages.shown[0])) << messages.shown[0];
            } else if (n >= text.size() - 2) {
                EXPECT_NE(p, nullptr) << name << " cut at " << n;
            }
        }
    }
}

TEST_F(ProjectReadTest, TruncatedCptFileIsRefused) {
    const std::string project = MinimalProject().text();
    const std::string cpt = crlf({" 1 2", "  1.00E+00  2.05E+01", "  2.50E+00  1.50E+02"});
    // Each prefix stops before the last blank, so it lacks at least the last qc item, and every
    // one must be refused with a single input error.
    for (size_t n = 0; n < cpt.rfind(' '); ++n) {
        messages.shown.clear();
        writeFile(dir.file("pile.cpt"), cpt.substr(0, n));
        EXPECT_EQ(open(project), nullptr) << n;
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_TRUE(isInputError(messages.shown[0])) << messages.shown[0];
    }
}

TEST_F(ProjectReadTest, ReplacedBytesAreRefused) {
    const std::string text = readFile(test::examplesFolder() + "/pipe_pile_english.vt6d");
    // Each case gives the text to find in the English example, its replacement, the message and
    // the line it names. 3000000000, beyond int, fails as "integer expected", while -8 or 99999998
    // get the 2 to 80 range message; an item holding a NUL or the bytes of a byte-order mark is
    // echoed escaped after "The item as written".
    const struct {
        std::string from, to, message;
        int line;
    } cases[] = {
        {"1 5 8", "1 5 x", "Error on Line 4 Item 3\rAn integer was expected but not found.", 4},
        {"1 5 8", "1 5 8.5", "Error on Line 4 Item 3\rAn integer was expected but not found.", 4},
        {"1 5 8", "1 5 -8", "Error on Line 4 Item 3\rNumber of soil data points: -8 is outside the range 2 to 80 that the program accepts.", 4},
        {"1 5 8", "1 5 99999998", "Error on Line 4 Item 3\rNumber of soil data points: 99999998 is outside the range 2 to 80 that the "
         "program accepts.", 4},
        {"0 1 1 0 4 0 0", "0 1 1.5 0 4 0 0", "Error on Line 7 Item 3\rAn integer was expected but not found.", 7},
        {"29000000", "29O00000", "Error on Line 5 Item 5\rA floating point number was expected but not found.", 5},
        {"29000000 82 2", std::string("29000000 8\0 2", 13),
         "Error on Line 5 Item 6\rA floating point number was expected but not found.\rThe item as written: \"8\\0\"", 5},
        {"1 1 1 1 0 0", "1 1 1 1 0 3000000000", "Error on Line 8 Item 6\rAn integer was expected but not found.", 8},
        // a byte-order mark that an editor put before the unit system
        {"1 5 8", "\xEF\xBB\xBF" "1 5 8",
         "Error on Line 4 Item 1\rAn integer was expected but not found.\rThe item as written: \"\\xEF\\xBB\\xBF1\"", 4},
        {"1 5 8", "0 5 8", "Error on Line 4 Item 1\rUnit system: must be 1 (English) or 2 (S.I.).", 4},
        {"29000000", "1.79e3080",
         "Error on Line 5 Item 5\rA floating point number within the range of double precision (about 1.8E+308) was "
         "expected but not found.",
         5},
        {"0 1 1 0 4 0 0", "0 1 9 0 4 0 0", "Error on Line 7 Item 3\rPile type: must be from 1 to 7.", 7},
        // a sand layer's blow count is a whole number
        {"1400 60000 0.0 8 0.0", "1400 60000 0.0 8.5 0.0",
         "Error on Line 11 Item 4\rAn integer was expected but not found.", 11},
        // a layer that changes its soil between top and bottom
        {"15 1 0.8 57.6 31 15", "15 2 0.8 57.6 31 15",
         "Error on Line 12 Item 2\rSoil point 2, soil type: must be that of the layer's top point (1): a layer holds "
         "one soil.",
         12},
        // a third soil type
        {"15 2 0.0 52.6", "15 3 0.0 52.6", "Error on Line 14 Item 2\rSoil point 3, soil type: must be 1 (sand) or 2 (clay).",
         14},
        // more layers than the file holds: the fifth layer's soil type is read from line
        // 27 ("0 1") and is no soil type
        {"1 5 8", "1 5 80", "Error on Line 27 Item 1\rSoil point 9, soil type: must be 1 (sand) or 2 (clay).", 27},
    };
    for (const auto& c : cases) {
        messages.shown.clear();
        std::string damaged = text;
        ASSERT_NE(damaged.find(c.from), std::string::npos) << c.from;
        // Only the first occurrence of from is replaced; the assertion above makes sure it is
        // still there.
        damaged.replace(damaged.find(c.from), c.from.size(), c.to);
        EXPECT_EQ(open(damaged), nullptr) << c.to;
        ASSERT_EQ(messages.shown.size(), 1u) << c.to;
        EXPECT_EQ(messages.shown[0], inputError(c.message, c.line)) << c.to;
    }
}

// ---- table limits ----

// Each table at its limit opens; one row beyond it, the file is refused at opening with
// the file, the line and the limit, and the open project stays as it is (no project
// comes back). Layers: 40 (80 layer rows); t-z depths, area rows: 100; CPT points: 1000.
TEST_F(ProjectReadTest, TablesAtTheirLimitOpenAndOneRowBeyondIsRefused) {
    // Print flag 1, the count n, then n depths 0, 0.25, 0.5 and so on, each with the six decimals
    // std::to_string gives, e.g. 0.250000.
    auto tzDepths = [](int n) {
        MinimalProject m;
        std::string lines = "1\r\n" + std::to_string(n);
        for (int k = 0; k < n; ++k) lines += "\r\n" + std::to_string(k * 0.25) + " ";
        m.lines[MinimalProject::kTz] = lines;
        return m.text();
    };
    // Area count n with option 2 and n rows of depth and area 0.5, the original rows removed.
    auto areaRows = [](int n) {
        MinimalProject m;
        std::string lines = std::to_string(n) + " 2";
        for (int k = 0; k < n; ++k) lines += "\r\n" + std::to_string(k * 0.25) + " 0.5";
        m.lines[MinimalProject::kArea] = lines;
        m.lines.erase(m.lines.begin() + MinimalProject::kAreaRow1, m.lines.begin() + MinimalProject::kCritical);
        return m.text();
    };
    // First line " 1 n", then n points at depths in steps of 0.05, each with qc 1.00E+02.
    auto cptPoints = [](int n) {
        std::string text = " 1 " + std::to_string(n) + "\r\n";
        for (int k = 0; k < n; ++k) text += "  " + std::to_string(k * 0.05) + "  1.00E+02\r\n";
        return text;
    };
    const std::string cptPath = dir.file("pile.cpt");
    // 81 rows with 40 layers gets the range message, not the odd-count one, since 81 is already
    // above 80.
    const struct {
        const char* table;
        std::string project, cpt;
        int rows;           // rows of the table when opened
        std::string error;  // the message when refused
        // The file the message names: pile.cpt for the CPT errors, the project file for the
        // others.
        std::string file;
        int line;
    } cases[] = {
        {"layers", withLayers(80, 40), "", 40, "", path, 0},
        {"layers", withLayers(82, 41), "", 0,
         "Error on Line 4 Item 3\rNumber of soil data points: 82 is outside the range 2 to 80 that the program accepts.",
         path, 4},
        {"layers", withLayers(81, 40), "", 0,
         "Error on Line 4 Item 3\rNumber of soil data points: 81 is outside the range 2 to 80 that the program accepts.",
         path, 4},
        {"t-z depths", tzDepths(100), "", 100, "", path, 0},
        {"t-z depths", tzDepths(101), "", 0,
         "Error on Line 15 Item 1\rNumber of verification t-z depths: 101 is outside the range 0 to 100 that the program "
         "accepts.",
         path, 15},
        {"area rows", areaRows(100), "", 100, "", path, 0},
        {"area rows", areaRows(101), "", 0,
         "Error on Line 17 Item 1\rNumber of area-table rows: 101 is outside the range 0 to 100 that the program accepts.",
         path, 17},
        {"CPT points", MinimalProject().text(), cptPoints(1000), 1000, "", path, 0},
        {"CPT points", MinimalProject().text(), cptPoints(1001), 0,
         "Error on Line 1 Item 2\rNumber of CPT points: 1001 is outside the range 0 to 1000 that the program accepts.",
         cptPath, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + ", " + std::to_string(c.rows) + " rows, " + c.error);
        messages.shown.clear();
        // Every case writes a CPT file, the empty " 1 0" when it has none, so a previous case's
        // file never carries over.
        writeFile(cptPath, c.cpt.empty() ? " 1 0\r\n" : c.cpt);
        auto p = open(c.project);
        if (c.error.empty()) {
            ASSERT_NE(p, nullptr) << messages.shown.front();
            EXPECT_TRUE(messages.shown.empty());
            // The row count of the table the case names, CPT points when it is none of the other
            // three.
            const int rows = std::string(c.table) == "layers"       ? p->D.rowCount()
                             : std::string(c.table) == "t-z depths" ? p->TblTZDepth.rowCount()
                             : std::string(c.table) == "area rows"  ? p->Sectionaldata.rowCount()
                                                                    : p->CptCount();
            EXPECT_EQ(rows, c.rows);
            continue;
        }
        EXPECT_TRUE(p == nullptr);
        EXPECT_EQ(messages.shown,
                  std::vector<std::string>{c.error + "\r(" + c.file + ", line " + std::to_string(c.line) + ")"});
    }
}

}  // namespace
}  // namespace vantu
