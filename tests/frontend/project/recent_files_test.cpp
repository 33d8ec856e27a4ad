// The recent-file list of the File menu.
#include <gtest/gtest.h>

#include "project/recent_files.h"

namespace vantu {
namespace {

// Builds a fresh list for each case, adds the paths in the order given and returns what the list
// then holds, so no case sees another's entries.
std::vector<std::string> opened(const std::vector<std::string>& paths) {
    TRecentFiles list;
    for (const std::string& p : paths) list.add(p);
    return list.paths();
}

// Each case lists the paths opened and the list expected after them, newest first: at most ten
// entries are kept, a path opened again is moved to the front rather than added twice, and paths
// are compared with case mattering.
TEST(RecentFiles, OpeningKeepsTheMostRecentFirst) {
    struct Case {
        const char* what;
        std::vector<std::string> opens, expected;
    };
    const Case cases[] = {
        {"one file", {"/a.vt6d"}, {"/a.vt6d"}},
        {"the same file twice", {"/a.vt6d", "/b.vt6d", "/b.vt6d"}, {"/b.vt6d", "/a.vt6d"}},
        {"an older entry moves to the front", {"/a.vt6d", "/b.vt6d", "/c.vt6d", "/a.vt6d"},
         {"/a.vt6d", "/c.vt6d", "/b.vt6d"}},
        {"an eleventh file drops the oldest",
         {"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8", "/9", "/10", "/11"},
         {"/11", "/10", "/9", "/8", "/7", "/6", "/5", "/4", "/3", "/2"}},
        {"the tenth entry opened again moves to the front",
         {"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8", "/9", "/10", "/1"},
         {"/1", "/10", "/9", "/8", "/7", "/6", "/5", "/4", "/3", "/2"}},
        {"names differing in case are different files", {"/a.vt6d", "/A.vt6d"}, {"/A.vt6d", "/a.vt6d"}},
    };
    // The case's description goes with any failure, so the failing case can be told from the
    // others.
    for (const Case& c : cases) EXPECT_EQ(opened(c.opens), c.expected) << c.what;
}

// assign drops the empty string, so four values give three entries, and "/other/b.VT6D" moves up
// to index 1; stored() still pads the list out to ten values with empty strings.
TEST(RecentFiles, StoredValuesAndMenuTexts) {
    TRecentFiles list;
    list.assign({"/jobs/a.vt6d", "", "/other/b.VT6D", "/jobs/sub/c.vtd"});
    EXPECT_EQ(list.count(), 3);
    const std::vector<std::string> stored = list.stored();
    ASSERT_EQ(stored.size(), 10u);
    EXPECT_EQ(stored[1], "/other/b.VT6D");
    EXPECT_EQ(stored[9], "");
    // menuText numbers an entry from 1, and shows the path relative to the folder given only when
    // the path lies inside it, whether or not the folder ends in a slash.
    EXPECT_EQ(list.menuText(0, "/jobs"), "1 a.vt6d");
    EXPECT_EQ(list.menuText(1, "/jobs/"), "2 /other/b.VT6D");
    EXPECT_EQ(list.menuText(2, "/jobs"), "3 sub/c.vtd");
    EXPECT_EQ(list.menuText(0, "/job"), "1 /jobs/a.vt6d");  // not inside "/job"

    std::vector<std::string> twelve;
    for (int i = 1; i <= 12; ++i) twelve.push_back("/" + std::to_string(i));
    // Of twelve paths only the first ten are kept; entry 9 is "/10", shown whole under "/" with a
    // two-digit number.
    list.assign(twelve);
    EXPECT_EQ(list.count(), 10);
    EXPECT_EQ(list.menuText(9, "/"), "10 /10");
}

}  // namespace
}  // namespace vantu
