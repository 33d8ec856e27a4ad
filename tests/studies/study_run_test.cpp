// Studies of the example project (layer 1 sand 0 to 15 ft, layer 2 clay to 40 ft with an
// undrained strength of 800 psf at its top, layer 3 sand to 70 ft with friction angles of
// 34 and 36 degrees at its top and bottom, layer 4 clay to 100 ft; an 82 ft pile with a
// 2 ft stickup) run in memory: a grid against separate analyses of project files edited by
// hand, the same results on one thread, on two and in three merged parts, an invalid
// sample counted and left out, and merges refused.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "api/analysis.h"
#include "studies/study_execution.h"
#include "studies/study_parts.h"
#include "studies/study_results.h"
#include "support/temp_dir.h"

namespace vantu {
namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

class StudyRun : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* ext : {".vt6d", ".cpt"})
            fs::copy_file(VANTU_EXAMPLES "/pipe_pile_english" + std::string(ext), dir.file(std::string("pile") + ext));
    }
    StudySetup setup(const std::string& body) {
        std::ofstream(dir.file("s.vt6s")) << R"({"format": "vantu-study", "format_version": 1, "project": "pile.vt6d", )"
                                          << body << "}";
        return LoadStudySetup(dir.file("s.vt6s"), false);
    }
    static std::vector<Realization> run(const StudySetup& s, const std::vector<long long>& indices, int threads) {
        RunControl control;
        control.threads = threads;
        return RunRealizations(s, indices, control);
    }
    static std::vector<long long> all(const StudySetup& s) {
        return PartRealizations(ParseStudy(s.studyText, {}).realizations, 1, 1);
    }
    static StudyResults summary(const StudySetup& s, const std::vector<Realization>& realizations) {
        StudyRunner runner(s);
        return SummarizeStudy(s, runner, realizations);
    }
    vantu::test::TempDir dir;
};

// The example's project file with the friction angles of layer 3 (items 5 of lines 18
// and 20: 34 and 36 degrees) shifted and the total length (item 6 of line 5) set.
std::string editedProject(const std::string& text, double shift, double totalLength) {
    std::istringstream in(text);
    std::string line, out;
    for (int n = 1; std::getline(in, line); ++n) {
        std::ostringstream edited;
        if (n == 5) edited << "0 0 24 23 29000000 " << totalLength << " 2\r";
        else if (n == 18) edited << "40 1 0.8 62.6 " << 34 + shift << " 40 \r";
        else if (n == 20) edited << "70 1 0.8 62.6 " << 36 + shift << " 40 \r";
        else edited << line;
        out += edited.str() + "\n";
    }
    return out;
}

TEST_F(StudyRun, AGridGivesWhatSeparateRunsOfTheVariedProjectsGive) {
    const StudySetup s = setup(R"("kind": "grid", "parameters": [
        {"layer": 3, "value": "friction_angle", "change": "shift", "values": [-2, 0, 3]},
        {"pile": "total_length", "change": "set", "values": [70, 82]}])");
    const StudyResults results = summary(s, run(s, all(s), 2));
    const StudyTable& table = results.table("realizations");
    ASSERT_EQ(table.rows.size(), 6u);
    const std::string project = vantu::test::readFile(dir.file("pile.vt6d")), cpt = vantu::test::readFile(dir.file("pile.cpt"));
    ASSERT_EQ(project.substr(0, 9), "Example 1");
    const std::vector<std::pair<double, double>> combinations{{-2, 70}, {-2, 82}, {0, 70}, {0, 82}, {3, 70}, {3, 82}};
    for (size_t k = 0; k < combinations.size(); ++k) {
        const auto [shift, length] = combinations[k];
        const Analysis separate = analyse(readProject(editedProject(project, shift, length), cpt));
        ASSERT_EQ(separate.status(), kStatusRan) << separate.messages;
        const auto& row = table.rows[k];
        EXPECT_EQ(std::get<long long>(row[0]), static_cast<long long>(k + 1));
        EXPECT_EQ(std::get<double>(row[2]), shift);
        EXPECT_EQ(std::get<double>(row[3]), length);
        // FHWA, USACE, Revised Lambda, API RP-2A: the capacity at the pile's penetration.
        const int codes[] = {1, 2, 3, 4};
        for (int m = 0; m < 4; ++m) {
            const auto& capacity = separate.results.methods[static_cast<size_t>(codes[m])]->capacity;
            EXPECT_EQ(capacity.penetration.back(), length - 2);
            EXPECT_EQ(std::get<double>(row[4 + static_cast<size_t>(m)]), capacity.ultimate.back())
                << "combination " << k + 1 << ", method " << codes[m];
        }
    }
    // The project's own run is the unvaried file's.
    const Analysis own = analyse(readProject(project, cpt));
    const StudyTable& projectRun = results.table("project_run");
    EXPECT_EQ(std::get<double>(projectRun.rows[80][6]), own.results.methods[1]->capacity.ultimate.back());
}

TEST_F(StudyRun, OneThreadTwoThreadsAndThreeMergedPartsGiveTheSameResults) {
    const StudySetup s = setup(R"("kind": "monte_carlo", "realizations": 40, "seed": 11, "parameters": [
        {"layer": 3, "value": "friction_angle", "change": "shift", "distribution": {"type": "normal", "mean": 0, "sd": 2}},
        {"layer": 2, "value": "undrained_shear_strength", "change": "scale",
         "distribution": {"type": "lognormal", "mean": 1, "cov": 0.3}}],
        "correlation": [[1, -0.5], [-0.5, 1]])");
    const std::string one = StudyResultsJson(summary(s, run(s, all(s), 1)));
    EXPECT_EQ(StudyResultsJson(summary(s, run(s, all(s), 2))), one);

    std::vector<StudyPart> parts;
    std::vector<std::string> files;
    for (long long k : {3, 1, 2}) {  // written, read back and merged in any order
        const StudyPart part{s, k, 3, run(s, PartRealizations(40, k, 3), 2)};
        parts.push_back(ReadPart(PartJson(part), "part" + std::to_string(k)));
        files.push_back("part" + std::to_string(k));
    }
    EXPECT_EQ(StudyResultsJson(summary(parts.front().setup, MergeParts(parts, files))), one);
}

TEST_F(StudyRun, ASampleThatMakesTheProjectInvalidIsCountedAndLeftOut) {
    // Layer 2's strength 800 psf at its top shifted by N(-700, 300): below -800 it turns
    // negative, which the entry field refuses.
    const StudySetup s = setup(R"("kind": "monte_carlo", "realizations": 60, "seed": 3, "parameters": [
        {"layer": 2, "value": "undrained_shear_strength", "change": "shift",
         "distribution": {"type": "normal", "mean": -700, "sd": 300}}])");
    const std::vector<Realization> realizations = run(s, all(s), 2);
    const Sampler sampler(ParseStudy(s.studyText, {}));
    long long invalid = 0;
    for (long long i = 0; i < 60; ++i) {
        const bool negative = sampler.sample(i)[0] < -800;
        invalid += negative ? 1 : 0;
        EXPECT_EQ(realizations[static_cast<size_t>(i)].ran(), !negative) << i;
        if (negative) {
            EXPECT_THAT(realizations[static_cast<size_t>(i)].reason, HasSubstr("layer 2 undrained_shear_strength"));
        }
    }
    ASSERT_GT(invalid, 5);
    ASSERT_LT(invalid, 55);
    const StudyResults results = summary(s, realizations);
    EXPECT_EQ(results.table("not_run").rows.size(), static_cast<size_t>(invalid));
    const StudyTable& statistics = results.table("statistics");
    EXPECT_EQ(std::get<long long>(statistics.rows.back()[4]), 60 - invalid);  // realizations counted
    // The mean of the last step is the mean of the capacities of the realizations that ran.
    double sum = 0;
    for (const Realization& r : realizations)
        if (r.ran()) sum += r.methods.back().ultimate.back();
    const auto& apiLast = statistics.rows.back();
    EXPECT_DOUBLE_EQ(std::get<double>(apiLast[5]), sum / static_cast<double>(60 - invalid));
}

TEST(StudyPart, ATextThatIsNoPartIsRefusedNamingTheFile) {
    const char* texts[] = {
        "not json",
        R"({"format": "vantu-study-part", "format_version": 1, "part": 1e300, "parts": 2})",
        R"({"format": "vantu-study-part", "format_version": 1, "part": 0, "parts": 2})",
        R"({"format": "vantu-study-part", "format_version": 1, "part": 1, "parts": 18446744073709551615})",
        R"({"format": "vantu-results", "format_version": 1})",
    };
    for (const char* text : texts) {
        try {
            ReadPart(text, "p.json");
            ADD_FAILURE() << "read: " << text;
        } catch (const StudyError& e) {
            EXPECT_THAT(e.what(), ::testing::StartsWith("p.json: ")) << text;
        }
    }
}

TEST_F(StudyRun, RealizationsThatWouldNotFitInMemoryAreRefusedBeforeAnyRuns) {
    const StudySetup s = setup(R"("kind": "grid", "parameters": [
        {"layer": 3, "value": "friction_angle", "change": "shift", "values": [0]}])");
    StudyRunner runner(s);
    // Four methods of 81 steps, four numbers a step: at least 10368 bytes a realization.
    EXPECT_GE(RealizationBytes(runner), 4 * 81 * 4 * 8);
    EXPECT_NO_THROW(CheckStudyMemory(runner, 1000));
    try {
        CheckStudyMemory(runner, 1000000000);  // some ten terabytes
        ADD_FAILURE() << "not refused";
    } catch (const StudyError& e) {
        EXPECT_THAT(e.what(), HasSubstr("1000000000 realizations of this project would need about"));
    }
}

TEST_F(StudyRun, MergeRefusesAMissingPartAPartGivenTwiceAndAPartOfAnotherStudy) {
    const std::string body = R"("kind": "monte_carlo", "realizations": 6, "seed": %, "parameters": [
        {"layer": 3, "value": "friction_angle", "change": "shift", "distribution": {"type": "uniform", "min": -1, "max": 1}}])";
    auto withSeed = [&](const char* seed) { std::string b = body; return b.replace(b.find('%'), 1, seed); };
    const StudySetup s = setup(withSeed("1")), other = setup(withSeed("2"));
    auto part = [&](const StudySetup& of, long long k) { return StudyPart{of, k, 2, run(of, PartRealizations(6, k, 2), 1)}; };
    const struct {
        std::vector<StudyPart> parts;
        std::string message;
    } cases[] = {
        {{part(s, 1)}, "part 2 of 2 is missing."},
        {{part(s, 1), part(s, 1)}, "b: part 1 is given twice."},
        {{part(s, 1), part(other, 2)}, "b: a part of another study than a."},
    };
    for (const auto& c : cases) {
        try {
            MergeParts(c.parts, {"a", "b"});
            ADD_FAILURE() << "merged: " << c.message;
        } catch (const StudyError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace vantu

namespace vantu {
namespace {

// The percentiles found by selection against those of the sorted values (the rule numpy
// and pandas apply by default: linear between the order statistics at (n - 1) p), on
// series of every length up to 60 with ties among their values; by hand for five values.
TEST(StudyStatistics, PercentilesBySelectionAreThoseOfTheSortedValues) {
    std::vector<double> five{30, 10, 50, 20, 40};
    const auto byHand = StudyPercentiles(five);
    // (n - 1) p = 0.2, 0.4, 2, 3.6, 3.8: 10 + 0.2 * 10, 10 + 0.4 * 10, 30, 40 + 0.6 * 10, 40 + 0.8 * 10.
    const double expected[] = {12, 14, 30, 46, 48};
    for (size_t k = 0; k < 5; ++k) EXPECT_DOUBLE_EQ(byHand[k], expected[k]) << kStudyPercentiles[k];

    std::mt19937_64 engine(5);
    for (size_t n = 1; n <= 60; ++n) {
        std::vector<double> v(n);
        for (double& x : v) x = static_cast<double>(engine() % 7) + 0.25 * static_cast<double>(engine() % 3);
        std::vector<double> sorted = v;
        std::sort(sorted.begin(), sorted.end());
        const auto selected = StudyPercentiles(v);
        for (size_t k = 0; k < std::size(kStudyPercentiles); ++k)
            EXPECT_EQ(selected[k], Percentile(sorted, kStudyPercentiles[k] / 100.0)) << n << " values, p" << kStudyPercentiles[k];
    }
}

TEST(StudyStatistics, RankCorrelationGivesTiesTheirMeanRank) {
    // Ranks of x: 1, 2.5, 2.5, 4; of y: 4, 3, 2, 1 (means 2.5): sum of products of the
    // deviations -1.5*1.5 + 0 + 0 + 1.5*-1.5 = -4.5; sums of squares 4.5 and 5.
    EXPECT_DOUBLE_EQ(RankCorrelation({1, 2, 2, 3}, {9, 8, 7, 6}), -4.5 / std::sqrt(4.5 * 5));
    EXPECT_TRUE(std::isnan(RankCorrelation({1, 1, 1}, {1, 2, 3})));  // no spread
    EXPECT_TRUE(std::isnan(RankCorrelation({1}, {1})));
}

}  // namespace
}  // namespace vantu
