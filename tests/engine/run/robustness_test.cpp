// Damaged copies of a valid project: every prefix of the file and single replaced
// bytes. Each run must end with a defined status (ran, stopped or input error) and
// never crash; CI runs this under AddressSanitizer to catch writes out of bounds.
#include <gtest/gtest.h>

#include <cmath>

#include "support/engine_run.h"
#include "support/minimal_project.h"

namespace vantu {
namespace {

using namespace vantu::test;

std::string validProject() { return readFile(std::string(VANTU_FIXTURES) + "/engine/echo_english.vt6d"); }

bool defined(int status) { return status == kStatusRan || status == kStatusStopped || status == kStatusInputError; }

// What a run with a defined status must leave behind: an input error names the project
// file in the console and in the report, a stop writes its message to the report and
// leaves the plot file empty, a completed run writes the results banner.
void expectStatusEvidence(const EngineRun& run) {
    switch (run.status) {
        case kStatusInputError:
            EXPECT_NE(run.console.find("INPUT ERROR - THE RUN ENDS HERE:"), std::string::npos);
            EXPECT_NE(run.console.find("p.vt6d"), std::string::npos) << run.console;
            EXPECT_NE(run.report.find("INPUT ERROR - THE RUN ENDS HERE:"), std::string::npos);
            break;
        case kStatusStopped:
            EXPECT_TRUE(run.report.find("DEEPEST SOIL PROFILE") != std::string::npos ||
                        run.report.find("YOUR NUMBERS OF SEGMENT") != std::string::npos);
            EXPECT_EQ(run.plot, "");
            break;
        default:
            EXPECT_NE(run.report.find("* COMPUTATION RESULT *"), std::string::npos);
            EXPECT_NE(run.plot, "");
            break;
    }
}

TEST(RobustInput, EveryPrefixOfAProjectEndsCleanly) {
    const std::string project = validProject();
    ASSERT_GT(project.size(), 500u);
    TempDir dir;
    for (size_t length = 0; length < project.size(); ++length) {
        writeProject(dir, "p", project.substr(0, length));
        const EngineRun run = runProject(dir, "p");
        ASSERT_TRUE(defined(run.status)) << "prefix of " << length << " bytes gave status " << run.status;
        SCOPED_TRACE("prefix of " + std::to_string(length) + " bytes");
        expectStatusEvidence(run);
        // Only the whole file can be read through; a prefix that lost its last items fails.
        if (length < project.size() - 8) {
            ASSERT_EQ(run.status, kStatusInputError) << "prefix of " << length << " bytes";
        }
    }
}

TEST(RobustInput, ReplacedBytesEndCleanly) {
    const std::string project = validProject();
    const char replacements[] = {'x', '-', '9', '.', '\0', '\n', ' ', 'e', '\t', '\xff'};
    TempDir dir;
    for (size_t at = 0; at < project.size(); at += 3) {
        for (char c : replacements) {
            std::string damaged = project;
            damaged[at] = c;
            writeProject(dir, "p", damaged);
            const EngineRun run = runProject(dir, "p");
            ASSERT_TRUE(defined(run.status)) << "byte " << at << " replaced by " << int(c);
            SCOPED_TRACE("byte " + std::to_string(at) + " replaced by " + std::to_string(int(c)));
            expectStatusEvidence(run);
        }
    }
}

// Extreme values in the pile record (5) and the options record (7) of the English
// fixture (end section 5 ft with ID 22 in, profile bottom 50 ft), each with the status
// and message that the reader's and driver's rules give:
// - OD 1e300 in, TL 1e300 ft: the required depth TL + 2 OD / 12 lies beyond the 50 ft
//   profile: stopped, with the required depth too wide for its F10.2 field;
// - OD 12 in with a stick-up of -5 ft: refused at the stick-up (record 5);
// - OD 1e-300 in: the end section's ID 22 in is not below the OD (record 6);
// - an increment of -1: refused on record 7;
// - a valid pile (OD 24, ID 22.5 in, 40 ft, 2 ft stick-up): an increment of 1e-300 ft
//   gives more segments than 500 (stopped, the count too wide for I4), one of 1e300 ft
//   not even one segment, a stick-up of -5 ft is refused, E 1e300 psi runs through.
TEST(RobustInput, ExtremeValuesEndWithTheirStatusAndMessage) {
    struct Case {
        const char* pile;
        const char* options;
        int status;
        const char* message;  // in the report
    };
    const char* const endSectionId =
        "p.vt6d, line 6: inside diameter of the enhanced end section: must be from 0 to less than the outside diameter";
    const char* const stickup = "p.vt6d, line 5: stick-up length: must be from 0 to the total pile length";
    const char* const tooDeep =
        "          COMPUTATION DOES NOT PROCEED BECAUSE THE DEEPEST SOIL PROFILE   50.00 FT.\n"
        "          IS LESS THAN PILE EMBEDDED LENGTH PLUS TWO TIMES THE PILE DIAMETER ********** FT.\n";
    const Case cases[] = {
        {"0 0 1e300 0 29000000 1e300 0", "0 1e-300 1 0 1 0 0", kStatusStopped, tooDeep},
        {"0 0 1e300 0 29000000 1e300 0", "0 1e300 1 0 1 0 0", kStatusStopped, tooDeep},
        {"0 0 1e300 0 29000000 1e300 0", "0 -1 1 0 1 0 0", kStatusInputError,
         "p.vt6d, line 7: increment length: must be greater than 0"},
        {"0 0 12 11 29000000 30 -5", "0 1e-300 1 0 1 0 0", kStatusInputError, stickup},
        {"0 0 12 11 29000000 30 -5", "0 1e300 1 0 1 0 0", kStatusInputError, stickup},
        {"0 0 12 11 29000000 30 -5", "0 -1 1 0 1 0 0", kStatusInputError, stickup},
        {"0 0 1e-300 0 1e300 1e-300 0", "0 1e-300 1 0 1 0 0", kStatusInputError, endSectionId},
        {"0 0 1e-300 0 1e300 1e-300 0", "0 1e300 1 0 1 0 0", kStatusInputError, endSectionId},
        {"0 0 1e-300 0 1e300 1e-300 0", "0 -1 1 0 1 0 0", kStatusInputError, endSectionId},
        {"0 0 24 22.5 29000000 40 2", "0 1e-300 1 0 1 0 0", kStatusStopped,
         "\n\n YOUR NUMBERS OF SEGMENT **** IS LARGER THAN\n"},
        {"0 0 24 22.5 29000000 40 2", "0 1e300 1 0 1 0 0", kStatusInputError,
         "p.vt6d: the soil profile is shorter than one increment"},
        {"0 0 24 22.5 29000000 40 -5", "3 1 1 0 2 0 1", kStatusInputError, stickup},
        {"0 0 24 22.5 1e300 40 2", "3 1 1 0 2 0 1", kStatusRan, "* COMPUTATION RESULT *\n"},
    };
    TempDir dir;
    const std::string project = validProject();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pile) + " / " + c.options);
        std::string text = project;
        const size_t line5 = text.find("0 0 24 22.5 29000000 40 2");
        ASSERT_NE(line5, std::string::npos);
        text.replace(line5, 25, c.pile);
        const size_t line7 = text.find("3 1 1 0 2 0 1");
        ASSERT_NE(line7, std::string::npos);
        text.replace(line7, 13, c.options);
        writeProject(dir, "p", text);
        const EngineRun run = runProject(dir, "p");
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.report.find(c.message), std::string::npos) << run.report.substr(run.report.size() > 600 ? run.report.size() - 600 : 0);
        if (c.status == kStatusInputError) {
            EXPECT_NE(run.console.find(c.message), std::string::npos) << run.console;
        }
        expectStatusEvidence(run);
    }
}

// The largest print interval (the first and the last step are printed), with clay at
// the tip of an Army Corps load transfer.
TEST(RobustInput, LargestPrintIntervalRunsCleanly) {
    MinimalProject m;
    m.lines[MinimalProject::kUnits] = "1 2147483647 2";
    m.lines[MinimalProject::kOptions] = "0 1 1 0 2 0 0";  // USACE for load transfer
    m.lines[MinimalProject::kTop1] = "0.0 2 1 60 30 20 ";
    m.lines[MinimalProject::kTop2] = "0 0 1000 500 0.0 0.0 0 0 0 1 1 ";  // Su 1000 psf
    m.lines[MinimalProject::kBottom1] = "40 2 1 60 32 25 ";
    m.lines[MinimalProject::kBottom2] = "0 0 1000 500 0.0 0.0 0 0 0 1 1 ";
    TempDir dir;
    writeProject(dir, "p", m.text());
    const EngineRun run = runProject(dir, "p");
    ASSERT_EQ(run.status, kStatusRan) << run.console;
    EXPECT_EQ(run.penetrations.printedSteps, (std::vector<int>{1, 31}));
    // Clay at the tip: Q = 0.5 Qmax sqrt(w / (0.01 D)) at w = 0.0001 in, D = 12 in.
    const Curve10& qw = run.loadTransfer.qw;
    ASSERT_GT(qw[9].load, 0);
    const double w = static_cast<float>(0.0001), cd = static_cast<float>(0.01) * 12.0;
    EXPECT_NEAR(qw[1].load / qw[9].load, static_cast<float>(0.5) * std::sqrt(w / cd), 1e-12);
}

}  // namespace
}  // namespace vantu
