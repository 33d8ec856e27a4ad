// vantu-run --study: the whole study on one thread and on two, its three parts run apart
// and merged, all giving the same files byte for byte; a part run writing its part file
// and nothing else; damaged studies and wrong merges refused with status 2 and a message
// naming the item.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "apps/vantu_run_command.h"
#include "support/temp_dir.h"

namespace {

using namespace vantu::test;
namespace fs = std::filesystem;

std::map<std::string, std::string> filesBelow(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) files[fs::relative(e.path(), folder).string()] = readFile(e.path().string());
    return files;
}

std::string quoted(const std::string& path) { return "'" + path + "'"; }

class VantuRunStudy : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* ext : {".vt6d", ".cpt"})
            fs::copy_file(example(std::string("pipe_pile_english") + ext), dir.file(std::string("pile") + ext));
    }
    // The study file s.vt6s with these parameters (and further keys after them).
    std::string study(const std::string& parameters, const std::string& more = "") {
        writeFile(dir.file("s.vt6s"), R"({"format": "vantu-study", "format_version": 1, "project": "pile.vt6d",
            "kind": "monte_carlo", "realizations": 30, "seed": 5, "parameters": [)" + parameters + "]" + more + "}");
        return quoted(dir.file("s.vt6s"));
    }
    std::string out(const std::string& name) const { return quoted(dir.file(name)); }
    TempDir dir;
};

constexpr const char* kTwoParameters =
    R"({"layer": 3, "value": "friction_angle", "change": "shift", "distribution": {"type": "normal", "mean": 0, "sd": 2}},
       {"layer": 2, "value": "undrained_shear_strength", "change": "scale",
        "distribution": {"type": "lognormal", "mean": 1, "cov": 0.3}})";

TEST_F(VantuRunStudy, ThreadsAndMergedPartsWriteTheSameFiles) {
    const std::string s = study(kTwoParameters, R"(, "correlation": [[1, 0.4], [0.4, 1]])");
    const Result one = vantuRun("--study " + s + " -j 1 -o " + out("one"));
    ASSERT_EQ(one.status, 0) << one.out;
    EXPECT_NE(one.out.find("30 realizations: 30 ran, 0 not run"), std::string::npos) << one.out;
    ASSERT_EQ(vantuRun("--study " + s + " --jobs=2 -o " + out("two")).status, 0);
    for (int k = 1; k <= 3; ++k) {
        const Result part = vantuRun("--study " + s + " --part " + std::to_string(k) + "/3 -o " + out("parts"));
        ASSERT_EQ(part.status, 0) << part.out;
    }
    const std::map<std::string, std::string> parts = filesBelow(dir.file("parts"));
    ASSERT_EQ(parts.size(), 3u) << "a part run writes its part file and nothing else";
    EXPECT_TRUE(parts.count("s.part-2-of-3.json"));
    const Result merged = vantuRun("--merge " + out("parts/s.part-3-of-3.json") + " " + out("parts/s.part-1-of-3.json") +
                                   " " + out("parts/s.part-2-of-3.json") + " -o " + out("merged"));
    ASSERT_EQ(merged.status, 0) << merged.out;

    const std::map<std::string, std::string> whole = filesBelow(dir.file("one"));
    EXPECT_TRUE(whole.count("s.results.json"));
    EXPECT_TRUE(whole.count("s.csv/statistics.csv"));
    EXPECT_EQ(filesBelow(dir.file("two")), whole);
    EXPECT_EQ(filesBelow(dir.file("merged")), whole);

    // Parts missing, or of another study, are refused.
    const Result missing = vantuRun("--merge " + out("parts/s.part-1-of-3.json") + " " + out("parts/s.part-2-of-3.json"));
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.out.find("part 3 of 3 is missing."), std::string::npos) << missing.out;
    study(kTwoParameters);  // the same study without its correlation
    ASSERT_EQ(vantuRun("--study " + quoted(dir.file("s.vt6s")) + " --part 3/3 -o " + out("other")).status, 0);
    const Result other = vantuRun("--merge " + out("parts/s.part-1-of-3.json") + " " + out("parts/s.part-2-of-3.json") +
                                  " " + out("other/s.part-3-of-3.json"));
    EXPECT_EQ(other.status, 2);
    EXPECT_NE(other.out.find("other/s.part-3-of-3.json: a part of another study"), std::string::npos) << other.out;
}

TEST_F(VantuRunStudy, ADamagedStudyIsRefusedNamingTheItem) {
    const struct {
        std::string parameters, more, message;
    } cases[] = {
        {R"({"layer": 3, "value": "friction_angel", "change": "shift", "values": [1]})", "",
         "parameters[0].value: \"friction_angel\" is not a layer value."},
        {R"({"layer": 9, "value": "friction_angle", "change": "shift", "values": [1]})", "",
         "parameters[0].layer: the project has no layer 9 (it has 4)."},
        {R"({"layer": 2, "value": "friction_angle", "change": "shift", "values": [1]})", "",
         "parameters[0].value: layer 2 is clay and has no friction_angle."},
        {kTwoParameters, R"(, "correlation": [[1, 1.2], [1.2, 1]])", "correlation: the matrix is not positive definite."},
    };
    for (const auto& c : cases) {
        const std::string s = study(c.parameters, c.more);
        const Result r = vantuRun("--study " + s + " -o " + out("results"));
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        EXPECT_FALSE(fs::exists(dir.file("results/s.results.json")));
    }
    fs::remove(dir.file("pile.vt6d"));
    const Result noProject = vantuRun("--study " + study(kTwoParameters));
    EXPECT_EQ(noProject.status, 2);
    EXPECT_NE(noProject.out.find(dir.file("pile.vt6d")), std::string::npos) << noProject.out;
}

TEST(VantuRunStudyOptions, AreRefusedWhereTheyDoNotBelong) {
    const struct {
        std::string args, message;
    } cases[] = {
        {"--part 1/2 p.vt6d", "--part goes with --study"},
        {"--study s.vt6s --part 3/2", "--part needs K/N"},
        {"--study s.vt6s --json", "a study writes its own results"},
        {"--study s.vt6s p.vt6d", "--study takes no project"},
        {"--merge", "--merge needs the part files"},
    };
    for (const auto& c : cases) {
        const Result r = vantuRun(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << c.args << ": " << r.out;
    }
}

}  // namespace
