// The engine library as the desktop program and vantu-run load it: the exported entry
// points, the request codes, and runs that leave nothing behind for the next one.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>

#include "support/minimal_project.h"
#include "support/temp_dir.h"

namespace vantu {
namespace {

using namespace vantu::test;
using Entry = std::int32_t (*)(std::int32_t);

class EntryPoint : public ::testing::Test {
protected:
    void SetUp() override {
        handle_ = dlopen(VANTU_ENGINE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle_, nullptr) << dlerror();
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
        writeFile(dir_.file("p.vt6d"), MinimalProject{}.text());
        writeFile(dir_.file("p.cpt"), " 1 0\r\n");
        writeFile(dir_.file("names.dat"), crlf({"2014.6.4", "", "", "0", dir_.file("p.vt6d"), dir_.file("p.vt6o"),
                                                dir_.file("p.vt6p"), dir_.file("p.cpt")}));
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        if (handle_) dlclose(handle_);
    }
    Entry entry(const char* name) { return reinterpret_cast<Entry>(dlsym(handle_, name)); }

    TempDir dir_;
    void* handle_ = nullptr;
    std::filesystem::path previous_;
};

TEST_F(EntryPoint, OtherRequestsReturnOneAndTouchNoFile) {
    const Entry ivantu = entry("IVANTU");
    ASSERT_NE(ivantu, nullptr);
    for (std::int32_t code : {0, 1, 3, 5, -4, 400}) EXPECT_EQ(ivantu(code), 1) << code;
    EXPECT_FALSE(std::filesystem::exists(dir_.file("p.vt6o")));
    EXPECT_FALSE(std::filesystem::exists(dir_.file("p.vt6p")));
}

TEST_F(EntryPoint, BothNamesRunTheAnalysisAndRunsDoNotDisturbEachOther) {
    ASSERT_EQ(setenv("SOURCE_DATE_EPOCH", "1394010423", 1), 0);
    const Entry underscored = entry("_IVANTU");
    ASSERT_NE(underscored, nullptr);
    EXPECT_EQ(underscored(4), 0);
    const std::string first = readFile(dir_.file("p.vt6o"));
    EXPECT_NE(first.find("Date:  March 05, 2014     Time:  09:07:03"), std::string::npos);
    EXPECT_EQ(entry("IVANTU")(4), 0);
    EXPECT_EQ(readFile(dir_.file("p.vt6o")), first);
    unsetenv("SOURCE_DATE_EPOCH");
}

// The second entry point runs as IVANTU does (same report and plot file, byte for byte,
// same status) and writes the results data to the paths it is given; other requests
// touch no file.
TEST_F(EntryPoint, ResultsEntryRunsAsIvantuAndWritesTheResultsData) {
    using ResultsEntry = std::int32_t (*)(std::int32_t, const char*, const char*);
    const auto withResults = reinterpret_cast<ResultsEntry>(dlsym(handle_, "IVANTU_RESULTS"));
    ASSERT_NE(withResults, nullptr);
    ASSERT_EQ(setenv("SOURCE_DATE_EPOCH", "1394010423", 1), 0);
    const std::string json = dir_.file("data/p.json"), csv = dir_.file("data/p.csv");
    std::filesystem::create_directory(dir_.file("data"));

    EXPECT_EQ(withResults(3, json.c_str(), csv.c_str()), 1);
    EXPECT_FALSE(std::filesystem::exists(dir_.file("p.vt6o")));
    EXPECT_FALSE(std::filesystem::exists(json));

    EXPECT_EQ(entry("IVANTU")(4), 0);
    const std::string report = readFile(dir_.file("p.vt6o")), plot = readFile(dir_.file("p.vt6p"));
    EXPECT_EQ(withResults(4, json.c_str(), csv.c_str()), 0);
    EXPECT_EQ(readFile(dir_.file("p.vt6o")), report);
    EXPECT_EQ(readFile(dir_.file("p.vt6p")), plot);
    EXPECT_NE(readFile(json).find("\"format\":\"vantu-results\""), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(csv + "/fhwa_capacity.csv"));

    // no paths: no results data, the run as ever
    std::filesystem::remove(json);
    EXPECT_EQ(withResults(4, nullptr, ""), 0);
    EXPECT_FALSE(std::filesystem::exists(json));
    EXPECT_EQ(readFile(dir_.file("p.vt6o")), report);
    unsetenv("SOURCE_DATE_EPOCH");
}

}  // namespace
}  // namespace vantu
