// Damaged plot files: every prefix of a valid file and files with replaced bytes. The
// loader returns true or false and never crashes; when it refuses, the graphs and the
// project's results are as they were; when it accepts, every graph is complete.
#include <gtest/gtest.h>

#include <random>

#include "frontend/project/plot_file_samples.h"
#include "project/result_loader.h"
#include "support/temp_dir.h"

namespace vantu {
namespace {

class ResultLoaderDamageTest : public ::testing::Test {
protected:
    ResultLoaderDamageTest() : project(registry) {
        test::setUpHandProject(project);
        project.PrintExtraTz = 1;
        valid = test::handPlotFile(true);
        test::writeFile(path, valid);
        if (!ReadResults(path, project, previous).accepted) throw std::runtime_error("valid file refused");
        previousPerimeter = project.Perimeter;
        previousDriveability = project.driveability;
    }

    // Loads content over the state of the valid file and checks the outcome.
    ResultsLoad check(const std::string& content, const std::string& what) {
        ResultGraphs graphs = previous;
        project.ResultPointCount = 3;
        project.driveability = previousDriveability;
        project.Perimeter = previousPerimeter;
        test::writeFile(path, content);
        const ResultsLoad load = ReadResults(path, project, graphs);
        if (!load.accepted) {
            ++refused;
            EXPECT_TRUE(graphs == previous) << what;
            EXPECT_EQ(project.ResultPointCount, 3) << what;
            EXPECT_EQ(project.driveability.size(), 3u) << what;
            EXPECT_EQ(project.Perimeter, previousPerimeter) << what;
            EXPECT_FALSE(load.error.empty()) << what;
            return load;
        }
        ++accepted;
        expectComplete(graphs, load, what);
        return load;
    }

    // Every graph of a part the file holds has the counts its headers announce; the graphs
    // of the parts it lacks have no curves.
    void expectComplete(ResultGraphs& g, const ResultsLoad& load, const std::string& what) {
        const int v = project.ResultPointCount;
        const auto curves = [&](ResultPart part, int n) { return load.holds(part) ? n : 0; };
        for (TGraphPlot* p : g.capacityGraphs()) {
            ASSERT_EQ(p->curveCount(), curves(ResultPart::CapacityCurves, 2)) << what;
            for (const TLine& l : p->lines(LineList::Curves)) ASSERT_EQ(l.pointCount(), v) << what;
        }
        ASSERT_EQ(g.pltCombine.curveCount(), curves(ResultPart::CapacityCurves, 3)) << what;
        for (const TLine& l : g.pltCombine.lines(LineList::Curves)) ASSERT_EQ(l.pointCount(), v) << what;
        ASSERT_EQ(g.pltLoad.curveCount(), curves(ResultPart::LoadSettlement, 9)) << what;
        for (const TLine& l : g.pltLoad.lines(LineList::Curves)) ASSERT_EQ(l.pointCount(), v) << what;
        for (TGraphPlot* p : {&g.pltAxial, &g.PltQw}) {
            ASSERT_EQ(p->curveCount(), curves(ResultPart::LoadSettlement, 1)) << what;
            if (p->curveCount() == 0) continue;
            ASSERT_EQ(p->pointCount(), 10) << what;
            EXPECT_EQ(p->point(0, 0), (TFloatPoint{0, 0})) << what;
        }
        if (!load.holds(ResultPart::TzCurves)) {
            ASSERT_EQ(g.pltTZcurves.curveCount(), 0) << what;
        }
        if (!load.holds(ResultPart::ExtraTzCurves)) {
            ASSERT_EQ(g.PltExtraTZ.curveCount(), 0) << what;
        }
        for (TGraphPlot* p : {&g.pltTZcurves, &g.PltExtraTZ})
            for (const TLine& l : p->lines(LineList::Curves)) ASSERT_EQ(l.pointCount(), 10) << what;
        EXPECT_LE(static_cast<int>(project.driveability.size()), v) << what;
    }

    test::TempDir dir;
    std::string path = dir.file("damaged.vt6p");
    TableRegistry registry;
    TProgramData project;
    std::string valid;
    ResultGraphs previous;
    long double previousPerimeter = 0;
    std::vector<DriveabilityPoint> previousDriveability;
    int refused = 0, accepted = 0;
};

TEST_F(ResultLoaderDamageTest, EveryPrefixOfAValidFile) {
    // The last number starts after the last blank; anything shorter lacks at least one item.
    const size_t lastNumber = valid.find_last_of(' ') + 1;
    for (size_t n = 0; n <= valid.size(); ++n) {
        const ResultsLoad load = check(valid.substr(0, n), "prefix of " + std::to_string(n) + " bytes");
        // A prefix is taken whole only from the last number on; before, it is refused or
        // taken as a file that ends after one of its parts.
        if (n <= lastNumber && load.accepted) {
            EXPECT_FALSE(load.missing.empty()) << "prefix of " << n << " bytes was taken whole";
        }
        if (HasFatalFailure() || (HasFailure() && n % 50 == 0)) return;
    }
    EXPECT_GT(accepted, 0);
}

TEST_F(ResultLoaderDamageTest, ReplacedBytes) {
    std::mt19937 random(20140604);
    const std::string likely = "0123456789-+.eE \n\r\tx*";
    for (int round = 0; round < 3000; ++round) {
        std::string content = valid;
        const int replacements = 1 + static_cast<int>(random() % 4);
        for (int r = 0; r < replacements; ++r) {
            const size_t at = random() % content.size();
            content[at] = random() % 2 ? likely[random() % likely.size()] : static_cast<char>(random() % 256);
        }
        check(content, "round " + std::to_string(round));
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(accepted, 0);
}

}  // namespace
}  // namespace vantu
