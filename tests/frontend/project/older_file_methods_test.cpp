// The capacity methods of a project opened from an older file (.vtd), which carries no
// method flags: the four onshore methods always, the user-specified one when it is the
// load-transfer method, the four offshore ones when the running program is the offshore
// edition; an offshore load-transfer method of an offshore file opened in the standard
// edition falls back to FHWA with a message.
#include <array>

#include <gtest/gtest.h>

#include "project/project_file_reader.h"
#include "support/temp_dir.h"

namespace vantu {
namespace {

using test::crlf;

// An older file whose line 7 names the load-transfer method and the file's edition.
std::string olderFile(int method, int fileEdition) {
    return crlf({"Old project", "Designer", "Job", "1 1 2", "0 0 18 17 29000000 60", "0 0",
                 "0 1 1 0 " + std::to_string(method) + " " + std::to_string(fileEdition), "50 0",
                 "0.0 1 0.8 110 32 20 ", "500 40000 0.0 10 0.0 0.0 0 1.5 60 ", "50 1 0.8 112 34 25 ",
                 "500 40000 0.0 20 0.0 0.0 0 2 70 ", "0", "0 1", "0 0", "2 0", "0 0.5", "60 0.5"});
}

TEST(OlderFileMethods, FlagsByEditionAndLoadTransferMethod) {
    using Flags = std::array<int, 10>;  // by method code 1 .. 9 (FHWA .. UWA); index 0 unused
    const Flags onshore{0, 1, 1, 1, 1, 0, 0, 0, 0, 0};
    const Flags onshoreAndUser{0, 1, 1, 1, 1, 1, 0, 0, 0, 0};
    const Flags offshore{0, 1, 1, 1, 1, 0, 1, 1, 1, 1};
    const Flags offshoreAndUser{0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const struct {
        int programEdition, fileEdition, method;
        Flags flags;
        int methodAfter;
        bool message;
    } cases[] = {
        // standard edition
        {0, 0, 1, onshore, 1, false},
        {0, 0, 4, onshore, 4, false},
        {0, 0, 5, onshoreAndUser, 5, false},
        {0, 1, 5, onshoreAndUser, 5, false},
        {0, 0, 7, onshore, 7, false},  // not written by the offshore edition: kept
        {0, 1, 6, onshore, 1, true},   // an offshore file's offshore method: FHWA
        {0, 1, 9, onshore, 1, true},
        // offshore edition: every offshore method, whatever the file
        {1, 0, 1, offshore, 1, false},
        {1, 0, 3, offshore, 3, false},
        {1, 1, 5, offshoreAndUser, 5, false},
        {1, 0, 5, offshoreAndUser, 5, false},
        {1, 1, 6, offshore, 6, false},
        {1, 1, 7, offshore, 7, false},
        {1, 0, 8, offshore, 8, false},
        {1, 1, 9, offshore, 9, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("program edition " + std::to_string(c.programEdition) + ", file edition " +
                     std::to_string(c.fileEdition) + ", method " + std::to_string(c.method));
        test::TempDir dir;
        const std::string path = dir.file("old.vtd");
        test::writeFile(path, olderFile(c.method, c.fileEdition));
        TableRegistry registry;
        RecordedMessages messages;
        int fileEdition = -1;
        const auto p = CreateFromFile(path, false, messages, registry, c.programEdition, &fileEdition);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(fileEdition, c.fileEdition);
        EXPECT_EQ(p->CapacityMethods, c.flags);
        EXPECT_EQ(p->SettlementMethod, c.methodAfter);
        EXPECT_EQ(messages.shown, c.message ? std::vector<std::string>{kOffshoreFileMessage} : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace vantu
