// The one routine that replaces files: whatever stops a writing, the old files stay as
// they were and no temporary file is left; a new file keeps the old one's permissions.
#include "output/file_replacement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "support/temp_dir.h"

namespace vantu {
namespace {

using test::readFile;
using test::TempDir;
using test::writeFile;
namespace fs = std::filesystem;

size_t entriesIn(const fs::path& folder) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
    return n;
}

TEST(FileReplacement, ReplacesAndKeepsThePermissions) {
    TempDir dir;
    writeFile(dir.file("a.txt"), "old");
    ::chmod(dir.file("a.txt").c_str(), 0640);
    replaceFileText(dir.file("a.txt"), "new text", Durability::kSynced);
    EXPECT_EQ(readFile(dir.file("a.txt")), "new text");
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("a.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    replaceFile(dir.file("b.txt"), [](std::ostream& out) { out << "made"; }, Durability::kFlushed);
    EXPECT_EQ(readFile(dir.file("b.txt")), "made");
    EXPECT_EQ(entriesIn(dir.path()), 2u);
}

// A writing that throws half-way, in the first or the second file of a set: no file of
// the set is replaced, the exception goes on as it was, nothing is left behind.
TEST(FileReplacement, AWritingThatThrowsLeavesEveryOldFile) {
    for (int failing : {0, 1}) {
        SCOPED_TRACE(failing);
        TempDir dir;
        writeFile(dir.file("p.vt6d"), "old project");
        writeFile(dir.file("p.cpt"), "old cpt");
        auto write = [failing](int which, const char* text) {
            return [=](std::ostream& out) {
                out << text;
                if (which == failing) throw std::logic_error("stopped half-way");
            };
        };
        EXPECT_THROW(replaceFiles({{dir.file("p.vt6d"), write(0, "new project")}, {dir.file("p.cpt"), write(1, "new cpt")}},
                                  Durability::kSynced),
                     std::logic_error);
        EXPECT_EQ(readFile(dir.file("p.vt6d")), "old project");
        EXPECT_EQ(readFile(dir.file("p.cpt")), "old cpt");
        EXPECT_EQ(entriesIn(dir.path()), 2u);
    }
}

// A file in a folder where nothing can be written (a read-only folder; for root, who
// may write there anyway, a file of /proc): the error names the file, the old file stays.
TEST(FileReplacement, AReadOnlyFolderLeavesTheOldFile) {
    TempDir dir;
    std::string path = dir.file("locked/r.txt");
    fs::create_directory(dir.file("locked"));
    writeFile(path, "old");
    ::chmod(dir.file("locked").c_str(), 0555);
    if (::geteuid() == 0) path = "/proc/version";
    const std::string before = readFile(path);
    try {
        replaceFileText(path, "new", Durability::kFlushed);
        ADD_FAILURE() << "written into a read-only folder";
    } catch (const FileReplacementError& e) {
        EXPECT_EQ(e.path(), path);
        EXPECT_EQ(std::string(e.what()).rfind("Cannot write the file " + path + ": ", 0), 0u) << e.what();
    }
    EXPECT_EQ(readFile(path), before);
    ::chmod(dir.file("locked").c_str(), 0755);
    EXPECT_EQ(entriesIn(dir.file("locked")), 1u);
}

}  // namespace
}  // namespace vantu
