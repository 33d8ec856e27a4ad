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
        if (!LoadResults(path, false, project, previous, messages)) throw std::runtime_error("valid file refused");
        previousPerimeter = project.Perimeter;
        previousDriveability = project.driveability;
    }

    // Loads content over the state of the valid file and checks the outcome.
    void check(const std::string& content, const std::string& what) {
        ResultGraphs graphs = previous;
        project.ResultPointCount = 3;
        project.driveability = previousDriveability;
        project.Perimeter = previousPerimeter;
        messages.shown.clear();
        test::writeFile(path, content);
        const bool loaded = LoadResults(path, true, project, graphs, messages);
        if (!loaded) {
            ++refused;
            EXPECT_TRUE(graphs == previous) << what;
            EXPECT_EQ(project.ResultPointCount, 3) << what;
            EXPECT_EQ(project.driveability.size(), 3u) << what;
            EXPECT_EQ(project.Perimeter, previousPerimeter) << what;
            ASSERT_EQ(messages.shown.size(), 1u) << what;
            EXPECT_EQ(messages.shown[0].substr(0, messages.shown[0].find('\r')), kRunErrorMessage) << what;
            return;
        }
        ++accepted;
        expectComplete(graphs, what);
    }

    // Every graph has the counts its headers announce.
    void expectComplete(ResultGraphs& g, const std::string& what) {
        const int v = project.ResultPointCount;
        for (TGraphPlot* p : g.capacityGraphs()) {
            ASSERT_EQ(p->curveCount(), 2) << what;
            for (const TLine& l : p->lines(LineList::Curves)) ASSERT_EQ(l.pointCount(), v) << what;
        }
        ASSERT_EQ(g.pltLoad.curveCount(), 9) << what;
        for (const TLine& l : g.pltLoad.lines(LineList::Curves)) ASSERT_EQ(l.pointCount(), v) << what;
        ASSERT_EQ(g.pltCombine.curveCount(), 3) << what;
        for (const TLine& l : g.pltCombine.lines(LineList::Curves)) ASSERT_EQ(l.pointCount(), v) << what;
        for (TGraphPlot* p : {&g.pltAxial, &g.PltQw}) {
            ASSERT_EQ(p->curveCount(), 1) << what;
            ASSERT_EQ(p->pointCount(), 10) << what;
            EXPECT_EQ(p->point(0, 0), (TFloatPoint{0, 0})) << what;
        }
        for (TGraphPlot* p : {&g.pltTZcurves, &g.PltExtraTZ})
            for (const TLine& l : p->lines(LineList::Curves)) ASSERT_EQ(l.pointCount(), 10) << what;
        EXPECT_EQ(static_cast<int>(project.driveability.size()), v) << what;
        EXPECT_TRUE(messages.shown.empty()) << what;
    }

    test::TempDir dir;
    std::string path = dir.file("damaged.vt6p");
    TableRegistry registry;
    TProgramData project;
    RecordedMessages messages;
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
        const int acceptedBefore = accepted;
        check(valid.substr(0, n), "prefix of " + std::to_string(n) + " bytes");
        if (n <= lastNumber) {
            EXPECT_EQ(accepted, acceptedBefore) << "prefix of " << n << " bytes was accepted";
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
