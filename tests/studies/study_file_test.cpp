// Reading a study file: a sound study with every kind of parameter, and damaged studies
// refused with a message that names the item.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "components/messages.h"
#include "project/project_file_reader.h"
#include "studies/study_file.h"
#include "support/temp_dir.h"

namespace vantu {
namespace {

using ::testing::HasSubstr;

const char* const kStudy = R"({
  "format": "vantu-study", "format_version": 1,
  "project": "pile1.vt6d",
  "kind": "monte_carlo", "realizations": 10000, "seed": 7,
  "parameters": [
    {"layer": 1, "value": "friction_angle", "change": "shift",
     "distribution": {"type": "normal", "mean": 0, "sd": 2, "truncation": {"min": -4}}},
    {"layer": 2, "value": "undrained_shear_strength", "change": "scale",
     "distribution": {"type": "lognormal", "mean": 1, "cov": 0.3}},
    {"pile": "total_length", "change": "set", "values": [50, 60, 70]}
  ],
  "correlation": [[1, -0.3], [-0.3, 1]]
})";

TEST(StudyFile, ReadsEveryItem) {
    const Study s = ParseStudy(kStudy, "/data/piles");
    EXPECT_EQ(s.project, std::filesystem::path("/data/piles/pile1.vt6d"));
    EXPECT_EQ(s.kind, Study::kMonteCarlo);
    EXPECT_EQ(s.realizations, 10000);
    EXPECT_EQ(s.seed, 7u);
    ASSERT_EQ(s.parameters.size(), 3u);
    const StudyParameter& phi = s.parameters[0];
    EXPECT_EQ(phi.layer, 1);
    EXPECT_EQ(phi.value, "friction_angle");
    EXPECT_EQ(phi.change, Change::kShift);
    ASSERT_TRUE(phi.distribution);
    EXPECT_EQ(phi.distribution->type, Distribution::kNormal);
    EXPECT_EQ(phi.distribution->a, 0);
    EXPECT_EQ(phi.distribution->b, 2);
    EXPECT_EQ(phi.distribution->lower, -4);
    EXPECT_TRUE(std::isinf(phi.distribution->upper));
    // Lognormal by mean 1 and cov 0.3: sigma^2 = ln(1 + 0.09), mu = -sigma^2 / 2.
    const Distribution& su = *s.parameters[1].distribution;
    EXPECT_EQ(su.type, Distribution::kLognormal);
    EXPECT_NEAR(su.b, std::sqrt(std::log(1.09)), 1e-15);
    EXPECT_NEAR(su.a, -std::log(1.09) / 2, 1e-15);
    EXPECT_EQ(s.parameters[1].change, Change::kScale);
    EXPECT_EQ(s.parameters[2].layer, 0);
    EXPECT_EQ(s.parameters[2].value, "total_length");
    EXPECT_FALSE(s.parameters[2].distribution);
    EXPECT_EQ(s.parameters[2].values, (std::vector<double>{50, 60, 70}));
    EXPECT_EQ(s.correlation, (std::vector<std::vector<double>>{{1, -0.3}, {-0.3, 1}}));
}

TEST(StudyFile, GridCountsItsCombinations) {
    const Study s = ParseStudy(R"({"format": "vantu-study", "format_version": 1, "project": "p.vt6d",
        "kind": "grid", "parameters": [
          {"layer": 3, "value": "bottom_depth", "change": "set", "values": [60, 65]},
          {"pile": "total_length", "change": "set", "values": [50, 60, 70]}]})",
                               ".");
    EXPECT_EQ(s.kind, Study::kGrid);
    EXPECT_EQ(s.realizations, 6);
}

// From its file: the project beside it, a damaged file refused naming the file and the item.
TEST(StudyFile, ReadsAFileAndNamesItInARefusal) {
    test::TempDir dir;
    test::writeFile(dir.file("s.vt6s"), kStudy);
    EXPECT_EQ(ReadStudy(dir.file("s.vt6s")).project, dir.path() / "pile1.vt6d");
    std::string damaged = kStudy;
    damaged.replace(damaged.find("\"seed\": 7"), 9, "\"seed\": -7");
    test::writeFile(dir.file("d.vt6s"), damaged);
    try {
        ReadStudy(dir.file("d.vt6s"));
        FAIL() << "accepted";
    } catch (const StudyError& e) {
        EXPECT_EQ(std::string(e.what()), dir.file("d.vt6s") + ": seed: must be at least 0.");
    }
    EXPECT_THROW(ReadStudy(dir.file("none.vt6s")), StudyError);
}

// Each damaged study in place of one part of a sound one: the text replaced, the text put
// in, and what the message must contain.
struct Damage {
    const char* from;
    const char* to;
    const char* message;
};

class DamagedStudy : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedStudy, IsRefusedNamingTheItem) {
    std::string text = kStudy;
    const Damage& d = GetParam();
    const size_t at = text.find(d.from);
    ASSERT_NE(at, std::string::npos) << d.from;
    text.replace(at, std::string(d.from).size(), d.to);
    try {
        ParseStudy(text, ".");
        FAIL() << "accepted: " << text;
    } catch (const StudyError& e) {
        EXPECT_THAT(e.what(), HasSubstr(d.message));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedStudy,
    ::testing::Values(
        Damage{"\"friction_angle\"", "\"friction\"", "parameters[0].value: \"friction\" is not a layer value."},
        Damage{"\"total_length\"", "\"length\"", "parameters[2].pile: \"length\" is not a pile value."},
        Damage{"\"change\": \"scale\",", "", "parameters[1]: \"change\" is missing."},
        Damage{"\"change\": \"scale\"", "\"change\": \"double\"", "parameters[1].change: \"double\" is not a change"},
        Damage{"\"sd\": 2", "\"sd\": \"2\"", "parameters[0].distribution.sd: a number is expected"},
        Damage{"\"sd\": 2", "\"sd\": -2", "parameters[0].distribution.sd: must be greater than 0."},
        Damage{"\"cov\": 0.3", "\"cov\": 0", "parameters[1].distribution.cov: must be greater than 0."},
        Damage{"\"type\": \"normal\"", "\"type\": \"gauss\"", "parameters[0].distribution.type: \"gauss\" is not"},
        Damage{"\"realizations\": 10000", "\"realizations\": \"many\"", "realizations: a whole number is expected"},
        Damage{"\"realizations\": 10000", "\"realizations\": 0", "realizations: must be at least 1."},
        Damage{"\"realizations\": 10000", "\"realizations\": 1000001", "realizations: must be at most 1000000."},
        Damage{"\"sd\": 2", "\"sd\": 2E+400", "the study is not JSON"},
        Damage{"\"seed\": 7,", "", "study: \"seed\" is missing."},
        Damage{"\"layer\": 1,", "\"layer\": 0,", "parameters[0].layer: must be at least 1."},
        Damage{"\"layer\": 1,", "\"layer\": \"1\",", "parameters[0].layer: a whole number is expected"},
        Damage{"\"truncation\": {\"min\": -4}", "\"truncation\": {\"min\": 3, \"max\": 1}",
               "parameters[0].distribution.truncation: the bounds leave no probability."},
        Damage{"\"kind\": \"monte_carlo\"", "\"kind\": \"random\"", "kind: \"random\" is not a kind of study"},
        Damage{"\"vantu-study\"", "\"study\"", "format: \"vantu-study\" is expected."},
        Damage{"\"format_version\": 1", "\"format_version\": 2", "format_version: this program reads version 1."},
        Damage{"[[1, -0.3], [-0.3, 1]]", "[[1, -0.3], [0.3, 1]]", "correlation[1][0]: the matrix is not symmetric."},
        Damage{"[[1, -0.3], [-0.3, 1]]", "[[1, 1], [1, 1]]", "correlation: the matrix is not positive definite."},
        Damage{"[[1, -0.3], [-0.3, 1]]", "[[1, 1.5], [1.5, 1]]", "correlation: the matrix is not positive definite."},
        Damage{"[[1, -0.3], [-0.3, 1]]", "[[1, 0], [0, 1], [0, 0]]", "correlation: a 2 by 2 matrix is expected"},
        Damage{"[[1, -0.3], [-0.3, 1]]", "[[2, 0], [0, 1]]", "correlation[0][0]: the diagonal is 1."},
        Damage{"\"values\": [50, 60, 70]", "\"values\": []", "parameters[2].values: a list of one or more numbers"},
        Damage{"{\"layer\": 1,", "{\"pile\": \"total_length\", \"layer\": 1,", "parameters[0]: either \"layer\""},
        Damage{"\"format\"", "\"format", "the study is not JSON"}),
    [](const ::testing::TestParamInfo<Damage>& info) { return "Damage" + std::to_string(info.index); });

// Three parameters with a distribution pairwise correlated as no three numbers can be.
TEST(StudyFile, RefusesAThreeByThreeCorrelationThatIsNotPositiveDefinite) {
    const char* text = R"({"format": "vantu-study", "format_version": 1, "project": "p.vt6d",
        "kind": "monte_carlo", "realizations": 10, "seed": 1, "parameters": [
          {"pile": "total_length", "change": "shift", "distribution": {"type": "normal", "mean": 0, "sd": 1}},
          {"pile": "outside_diameter", "change": "shift", "distribution": {"type": "normal", "mean": 0, "sd": 1}},
          {"pile": "stickup_length", "change": "shift", "distribution": {"type": "normal", "mean": 0, "sd": 1}}],
        "correlation": [[1, 0.9, 0.9], [0.9, 1, -0.9], [0.9, -0.9, 1]]})";
    EXPECT_THROW(
        try { ParseStudy(text, "."); } catch (const StudyError& e) {
            EXPECT_STREQ(e.what(), "correlation: the matrix is not positive definite.");
            throw;
        },
        StudyError);
}

// The example project: layer 1 sand, 2 clay, 3 sand, 4 clay.
class StudyAgainstProject : public ::testing::Test {
protected:
    void SetUp() override {
        project = CreateFromFile(VANTU_EXAMPLES "/pipe_pile_english.vt6d", true, messages, registry);
        ASSERT_TRUE(project);
    }
    std::string refusal(const std::string& parameter) {
        const Study s = ParseStudy(R"({"format": "vantu-study", "format_version": 1, "project": "p.vt6d",
            "kind": "grid", "parameters": [{"pile": "total_length", "change": "set", "values": [60]}, )" +
                                       parameter + "]}",
                                   ".");
        try {
            CheckStudyAgainst(s, *project);
        } catch (const StudyError& e) {
            return e.what();
        }
        return {};
    }
    TableRegistry registry;
    RecordedMessages messages;
    std::unique_ptr<TProgramData> project;
};

TEST_F(StudyAgainstProject, RefusesALayerItLacksAndAValueTheLayerHasNot) {
    EXPECT_EQ(refusal(R"({"layer": 5, "value": "ko", "change": "set", "values": [1]})"),
              "parameters[1].layer: the project has no layer 5 (it has 4).");
    EXPECT_EQ(refusal(R"({"layer": 2, "value": "friction_angle", "change": "set", "values": [30]})"),
              "parameters[1].value: layer 2 is clay and has no friction_angle.");
    EXPECT_EQ(refusal(R"({"layer": 1, "value": "undrained_shear_strength", "change": "set", "values": [1]})"),
              "parameters[1].value: layer 1 is sand and has no undrained_shear_strength.");
    EXPECT_EQ(refusal(R"({"layer": 4, "value": "bottom_depth", "change": "set", "values": [110]})"), "");
    EXPECT_EQ(refusal(R"({"layer": 3, "value": "friction_angle", "change": "set", "values": [30]})"), "");
}

}  // namespace
}  // namespace vantu
