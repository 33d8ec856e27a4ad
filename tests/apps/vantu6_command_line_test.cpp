// vantu6's command line, without a display: a word it does not know is named and the
// status is 2 before any window is made; --help and --version answer and end.
#include <gtest/gtest.h>

#include <string>

#include "apps/vantu_run_command.h"

namespace {

using vantu::test::Result;

// vantu6 with no display at all, so that anything that would open a window fails.
Result vantu6(const std::string& args) {
    return vantu::test::runCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" VANTU6 "' " + args + " 2>&1");
}

TEST(Vantu6CommandLine, RefusedWordsAreNamedWithStatusTwo) {
    const struct {
        const char* args;
        const char* message;
    } cases[] = {
        {"--bogus", "Unknown option 'bogus'"},
        {"-x pile", "Unknown option 'x'"},
        {"--run=yes pile", "Unexpected value after '--run'"},
        {"one two", "one PROJECT at most, not 2"},
        {"--run", "--run and --quit need a PROJECT"},
        {"--quit pile", "--quit goes with --run"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const Result r = vantu6(c.args);
        EXPECT_EQ(r.status, 2) << r.out;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("Usage: vantu6"), std::string::npos) << r.out;
    }
}

TEST(Vantu6CommandLine, HelpAndVersionNeedNoDisplay) {
    const Result help = vantu6("--offshore --help");
    EXPECT_EQ(help.status, 0) << help.out;
    EXPECT_NE(help.out.find("Usage: vantu6"), std::string::npos);
    const Result version = vantu6("-platform offscreen --version");  // Qt's own options are not mistakes
    EXPECT_EQ(version.status, 0) << version.out;
    EXPECT_NE(version.out.find("vantu6 " VANTU_VERSION), std::string::npos) << version.out;
}

}  // namespace
