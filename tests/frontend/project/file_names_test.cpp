// Names of project files: the caption name, the command-line rule and the format rule.
#include <gtest/gtest.h>

#include "project/file_names.h"

namespace vantu {
namespace {

TEST(FileNames, CaptionName) {
    struct Case {
        const char* fileName;
        const char* shown;
    };
    const Case cases[] = {
        {"NewVANTU.vt6d", "NewVANTU.vt6d"},
        {"/home/eng/jobs/pile1.vt6d", "Pile1.vt6d"},    // folder dropped, first letter raised
        {"/home/eng/jobs/pile1.VT6D", "Pile1.VT6D"},
        {"/home/eng/old/site.b.vt6", "Site"},           // the dialogs' own extension: cut at the first "."
        {"/home/eng/old/site.b.VT6", "Site"},
        {"/home/eng/old/x.vtd", "X.vtd"},
        {"/home/eng/x", "x"},                           // one character stays as it is
        {"/home/eng.d/pile", "Pile"},                  // a "." in the folder is not the extension
    };
    for (const Case& c : cases) EXPECT_EQ(captionName(c.fileName), c.shown) << c.fileName;
}

TEST(FileNames, CommandLineProject) {
    struct Case {
        const char* argument;
        const char* path;
    };
    const Case cases[] = {
        {"pile1", "pile1.vt6d"},
        {"/data/jobs/pile1", "/data/jobs/pile1.vt6d"},
        {"../jobs/pile1", "../jobs/pile1.vt6d"},  // the dots of the folder do not count
        {"pile1.vt6d", "pile1.vt6d"},
        {"old.vtd", "old.vtd"},
        {"pile1.", "pile1."},
    };
    for (const Case& c : cases) EXPECT_EQ(commandLineProjectPath(c.argument), c.path) << c.argument;
}

TEST(FileNames, CurrentFormatExactlyForVt6d) {
    struct Case {
        const char* path;
        bool current;
    };
    const Case cases[] = {
        {"/p/a.vt6d", true}, {"/p/a.VT6D", true}, {"/p/a.Vt6D", true},  {"/p/a.vtd", false},
        {"/p/a.VTD", false}, {"/p/a.txt", false}, {"/p.vt6d/a", false}, {"/p/a.vt6d.bak", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isCurrentFormatFile(c.path), c.current) << c.path;
    EXPECT_EQ(lowerExtension("/p/A.VT6D"), ".vt6d");
    EXPECT_EQ(lowerExtension("/p.d/A"), "");
}

}  // namespace
}  // namespace vantu
