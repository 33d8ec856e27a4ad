// Saves that fail: the files already on disk stay as they were, no temporary file is
// left behind, the error names the file, and the project stays marked modified.
#include <csignal>
#include <filesystem>
#include <set>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "project/project_file_writer.h"
#include "project_file_samples.h"

namespace vantu {
namespace {

using test::readFile;
using test::writeFile;

class SaveFailureTest : public ::testing::Test {
protected:
    SaveFailureTest() : project(registry) {
        project.FileName = dir.file("pile.vt6d");
        writeFile(dir.file("pile.vt6d"), kOldProject);
        writeFile(dir.file("pile.cpt"), kOldCpt);
        test::fillProject(project);  // marks it modified
    }

    std::set<std::string> filesInFolder() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) names.insert(entry.path().filename());
        return names;
    }
    void expectOldFilesIntact() {
        EXPECT_EQ(readFile(dir.file("pile.vt6d")), kOldProject);
        EXPECT_EQ(readFile(dir.file("pile.cpt")), kOldCpt);
        EXPECT_EQ(filesInFolder(), (std::set<std::string>{"pile.vt6d", "pile.cpt"}));
        EXPECT_TRUE(project.modified());
    }

    static constexpr const char* kOldProject = "the project as saved before\r\n";
    static constexpr const char* kOldCpt = " 1 0\r\n";
    test::TempDir dir;
    TableRegistry registry;
    TProgramData project;
};

// A sink that fails at its n-th file (0 the project file, 1 the CPT file) and keeps what
// it was given before.
class FailingSink : public TFileSink {
public:
    explicit FailingSink(int failAt) : failAt_(failAt) {}
    void Commit(const std::string& path, const std::string& text) override {
        if (static_cast<int>(committed.size()) == failAt_) throw ESaveError("Cannot write the file " + path + ": disk full");
        committed.emplace_back(path, text);
    }
    std::vector<std::pair<std::string, std::string>> committed;

private:
    int failAt_;
};

TEST_F(SaveFailureTest, SinkFailingAtTheProjectFileWritesNothing) {
    FailingSink sink(0);
    try {
        SaveToFile(project, sink);
        FAIL() << "no error";
    } catch (const ESaveError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot write the file " + dir.file("pile.vt6d") + ": disk full");
    }
    EXPECT_TRUE(sink.committed.empty());
    expectOldFilesIntact();
}

TEST_F(SaveFailureTest, SinkFailingAtTheCptFileKeepsTheProjectModified) {
    FailingSink sink(1);
    try {
        SaveToFile(project, sink);
        FAIL() << "no error";
    } catch (const ESaveError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot write the file " + dir.file("pile.cpt") + ": disk full");
    }
    ASSERT_EQ(sink.committed.size(), 1u);
    EXPECT_EQ(sink.committed[0].first, dir.file("pile.vt6d"));
    EXPECT_EQ(sink.committed[0].second, test::filledProjectText(1));
    EXPECT_TRUE(project.modified());
}

// A file-size limit makes the disk refuse the writes past `bytes` (root included).
struct Limit {
    rlimit previous{};
    void (*handler)(int);
    explicit Limit(rlim_t bytes) : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit small = previous;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~Limit() {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, handler);
    }
};

// The limit at 64 bytes stops the writes halfway through the project file.
TEST_F(SaveFailureTest, WritesFailingMidwayOnDisk) {
    std::string message;
    {
        Limit limit(64);
        try {
            SaveToFile(project);
        } catch (const ESaveError& e) {
            message = e.what();
        }
    }
    EXPECT_EQ(message.rfind("Cannot write the file " + dir.file("pile.vt6d") + ": ", 0), 0u) << message;
    expectOldFilesIntact();
}

// The project file fits under the limit, the CPT file of 200 points does not: the new
// project file is not put in place beside the old CPT file either.
TEST_F(SaveFailureTest, CptFileFailingOnDiskLeavesBothOldFiles) {
    for (int i = 0; i < 200; ++i) project.cpt.push_back({i * 0.5L, 1000.0L + i});
    const std::string projectText = ProjectFileText(project);
    ASSERT_LT(projectText.size() + 100, 200 * 20u);
    std::string message;
    {
        Limit limit(projectText.size() + 100);
        try {
            SaveToFile(project);
        } catch (const ESaveError& e) {
            message = e.what();
        }
    }
    EXPECT_EQ(message.rfind("Cannot write the file " + dir.file("pile.cpt") + ": ", 0), 0u) << message;
    expectOldFilesIntact();
    EXPECT_TRUE(project.modified());
}

TEST_F(SaveFailureTest, FolderThatCannotHoldFiles) {
    writeFile(dir.file("plain"), "a file, not a folder");
    project.FileName = dir.file("plain") + "/pile.vt6d";
    try {
        SaveToFile(project);
        FAIL() << "no error";
    } catch (const ESaveError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Cannot write the file " + project.FileName + ": ", 0), 0u) << e.what();
    }
    EXPECT_EQ(readFile(dir.file("plain")), "a file, not a folder");
    EXPECT_TRUE(project.modified());
}

TEST_F(SaveFailureTest, UnwritableFolder) {
    if (geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind root";
    chmod(dir.path().c_str(), 0555);
    EXPECT_THROW(SaveToFile(project), ESaveError);
    chmod(dir.path().c_str(), 0755);
    expectOldFilesIntact();
}

// The CPT file's place is taken by a folder: the project file is saved, the CPT file
// cannot replace the folder, and the error says so.
TEST_F(SaveFailureTest, CptFileThatCannotBeReplaced) {
    std::filesystem::remove(dir.file("pile.cpt"));
    std::filesystem::create_directory(dir.file("pile.cpt"));
    writeFile(dir.file("pile.cpt") + "/inside", "x");
    try {
        SaveToFile(project);
        FAIL() << "no error";
    } catch (const ESaveError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Cannot write the file " + dir.file("pile.cpt") + ": ", 0), 0u) << e.what();
    }
    EXPECT_EQ(readFile(dir.file("pile.vt6d")), test::filledProjectText(1));
    EXPECT_EQ(filesInFolder(), (std::set<std::string>{"pile.vt6d", "pile.cpt"}));
    EXPECT_TRUE(project.modified());
}

TEST_F(SaveFailureTest, ASaveThatWorksReplacesBothAndKeepsPermissions) {
    chmod(dir.file("pile.vt6d").c_str(), 0640);
    SaveToFile(project);
    EXPECT_EQ(readFile(dir.file("pile.vt6d")), test::filledProjectText(1));
    EXPECT_EQ(readFile(dir.file("pile.cpt")), test::filledCptText(1));
    EXPECT_EQ(filesInFolder(), (std::set<std::string>{"pile.vt6d", "pile.cpt"}));
    struct stat s {};
    ASSERT_EQ(stat(dir.file("pile.vt6d").c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0640u);
    EXPECT_FALSE(project.modified());
}

}  // namespace
}  // namespace vantu
