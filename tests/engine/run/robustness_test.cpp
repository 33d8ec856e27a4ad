// Damaged copies of a valid project: every prefix of the file and single replaced
// bytes. Each run must end with a defined status (ran, stopped or input error) and
// never crash; CI runs this under AddressSanitizer to catch writes out of bounds.
#include <gtest/gtest.h>

#include "support/engine_run.h"

namespace vantu {
namespace {

using namespace vantu::test;

std::string validProject() { return readFile(std::string(VANTU_FIXTURES) + "/engine/echo_english.vt6d"); }

bool defined(int status) { return status == kStatusRan || status == kStatusStopped || status == kStatusInputError; }

TEST(RobustInput, EveryPrefixOfAProjectEndsCleanly) {
    const std::string project = validProject();
    ASSERT_GT(project.size(), 500u);
    TempDir dir;
    for (size_t length = 0; length < project.size(); ++length) {
        writeProject(dir, "p", project.substr(0, length));
        const EngineRun run = runProject(dir, "p");
        ASSERT_TRUE(defined(run.status)) << "prefix of " << length << " bytes gave status " << run.status;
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
    int runs = 0;
    for (size_t at = 0; at < project.size(); at += 3) {
        for (char c : replacements) {
            std::string damaged = project;
            damaged[at] = c;
            writeProject(dir, "p", damaged);
            const EngineRun run = runProject(dir, "p");
            ASSERT_TRUE(defined(run.status)) << "byte " << at << " replaced by " << int(c);
            ++runs;
        }
    }
    EXPECT_GT(runs, 1000);
}

TEST(RobustInput, ExtremeValuesEndCleanly) {
    const char* const pileLines[] = {
        "0 0 1e300 0 29000000 1e300 0", "0 0 12 11 29000000 30 -5", "0 0 1e-300 0 1e300 1e-300 0",
    };
    const char* const optionLines[] = {"0 1e-300 1 0 1 0 0", "0 1e300 1 0 1 0 0", "0 -1 1 0 1 0 0"};
    TempDir dir;
    const std::string project = validProject();
    for (const char* pile : pileLines) {
        for (const char* options : optionLines) {
            std::string text = project;
            const size_t line5 = text.find("0 0 24 22.5 29000000 40 2");
            ASSERT_NE(line5, std::string::npos);
            text.replace(line5, 25, pile);
            const size_t line7 = text.find("3 1 1 0 2 0 1");
            ASSERT_NE(line7, std::string::npos);
            text.replace(line7, 13, options);
            writeProject(dir, "p", text);
            const EngineRun run = runProject(dir, "p");
            EXPECT_TRUE(defined(run.status)) << pile << " / " << options;
        }
    }
}

}  // namespace
}  // namespace vantu
