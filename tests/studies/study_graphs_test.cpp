// The graphs of a study's results, from a small hand-made set of results: the fan chart's
// curves, the histogram's bins and 5 % line, the tornado's order; and the results read
// back from their JSON text.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "studies/study_graphs.h"
#include "studies/study_results_read.h"

namespace vantu {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// FHWA (1) and USACE (2); eleven FHWA capacities 100, 102, ..., 120 that ran and one
// realization that did not run.
StudyResults handMade() {
    StudyResults r;
    r.name = "s";
    r.studyText = "{}";
    r.fields = {{"unit_system", std::string("English")}, {"ran_count", 11LL}};
    r.units = {{"length", "ft"}, {"force", "kips"}, {"movement", "in"}};
    r.tables.push_back({"methods", {"method_code", "method"}, {{1LL, std::string("FHWA")}, {2LL, std::string("USACE")}}});
    StudyTable real{"realizations",
                    {"realization", "ran", "a", "fhwa_ultimate_capacity_kips", "usace_ultimate_capacity_kips"},
                    {}};
    // Out of order on purpose: the bins do not depend on it.
    const double capacities[] = {120, 100, 118, 102, 116, 104, 114, 106, 112, 108, 110};
    long long i = 0;
    for (double c : capacities) real.rows.push_back({++i, 1LL, 0.0, c, 50.0});
    real.rows.push_back({++i, 0LL, 0.0, kNaN, kNaN});
    r.tables.push_back(real);
    r.tables.push_back({"statistics",
                        {"method_code", "method", "step", "penetration_ft", "realizations", "ultimate_capacity_p5_kips",
                         "ultimate_capacity_p50_kips", "ultimate_capacity_p95_kips"},
                        {{1LL, std::string("FHWA"), 1LL, 0.0, 11LL, 0.0, 0.0, 0.0},
                         {1LL, std::string("FHWA"), 2LL, 10.0, 11LL, 101.0, 110.0, 119.0},
                         {2LL, std::string("USACE"), 1LL, 0.0, 11LL, 0.0, 0.0, 0.0}}});
    r.tables.push_back({"sensitivity",
                        {"parameter", "parameter_name", "method_code", "method", "realizations", "rank_correlation"},
                        {{1LL, std::string("a"), 1LL, std::string("FHWA"), 11LL, 0.2},
                         {1LL, std::string("a"), 2LL, std::string("USACE"), 11LL, 0.99},
                         {2LL, std::string("b"), 1LL, std::string("FHWA"), 11LL, -0.7},
                         {3LL, std::string("c"), 1LL, std::string("FHWA"), 11LL, 0.5},
                         {4LL, std::string("d"), 1LL, std::string("FHWA"), 11LL, kNaN}}});
    r.tables.push_back({"project_run",
                        {"method_code", "method", "step", "penetration_ft", "ultimate_capacity_kips"},
                        {{1LL, std::string("FHWA"), 1LL, 0.0, 0.0}, {1LL, std::string("FHWA"), 2LL, 10.0, 111.0}}});
    r.tables.push_back({"not_run", {"realization", "reason"}, {{12LL, std::string("negative strength")}}});
    return r;
}

TEST(StudyGraphs, FanChartHasTheBandTheMedianAndTheProjectAgainstDepth) {
    const TGraphPlot g = StudyFanChart(handMade(), 1);
    EXPECT_TRUE(g.XOnTop);  // depth downward
    EXPECT_EQ(g.xAxisCaption(), "Ultimate Capacity (kips)");
    EXPECT_EQ(g.yAxisCaption(), "Depth (ft)");
    ASSERT_EQ(g.curveCount(), 4);
    const struct {
        const char* name;
        long double x;
    } expected[] = {{"5 %", 101}, {"Median (50 %)", 110}, {"95 %", 119}, {"Project", 111}};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(g.line(k).name, expected[k].name);
        ASSERT_EQ(g.line(k).pointCount(), 2);
        EXPECT_EQ(g.point(k, 0), (TFloatPoint{0, 0}));
        EXPECT_EQ(g.point(k, 1), (TFloatPoint{expected[k].x, 10}));
    }
}

TEST(StudyGraphs, FreedmanDiaconisBins) {
    // IQR = 115 - 105 = 10; width 2 * 10 / 11^(1/3) = 8.9929; ceil(20 / 8.9929) = 3 bins.
    const HistogramBins bins = FreedmanDiaconisBins({120, 100, 118, 102, 116, 104, 114, 106, 112, 108, 110});
    EXPECT_DOUBLE_EQ(bins.lower, 100);
    EXPECT_NEAR(bins.width, 20 / std::cbrt(11.0), 1e-12);
    EXPECT_EQ(bins.counts, (std::vector<long long>{5, 4, 2}));
    // No interquartile range: sqrt(n) bins over the range.
    const HistogramBins flat = FreedmanDiaconisBins({5, 5, 5, 5, 5, 5, 5, 9, 1});
    EXPECT_DOUBLE_EQ(flat.width, 8.0 / 3);
    EXPECT_EQ(flat.counts, (std::vector<long long>{1, 7, 1}));
    // All alike: one bin about the value.
    const HistogramBins one = FreedmanDiaconisBins({50, 50});
    EXPECT_EQ(one.counts, (std::vector<long long>{2}));
    EXPECT_DOUBLE_EQ(one.lower + one.width / 2, 50);
}

TEST(StudyGraphs, HistogramCountsTheRealizationsThatRanAndMarksTheFivePercentValue) {
    const TGraphPlot g = StudyHistogram(handMade(), 1);
    EXPECT_FALSE(g.XOnTop);
    EXPECT_EQ(g.xAxisCaption(), "Ultimate Capacity at 10 ft (kips)");
    ASSERT_EQ(g.curveCount(), 2);
    const TLine& bars = g.line(0);
    EXPECT_TRUE(bars.bars);
    ASSERT_EQ(bars.pointCount(), 6);
    long double total = 0;
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(bars.points[2 * k].y, 0);
        EXPECT_NEAR(static_cast<double>(bars.points[2 * k + 1].x - bars.points[2 * k].x), 20 / std::cbrt(11.0), 1e-9);
        total += bars.points[2 * k + 1].y;
    }
    EXPECT_EQ(total, 11);  // the one that did not run is left out
    // 5 %: (11 - 1) * 0.05 = 0.5, half way between 100 and 102.
    const TLine& line = g.line(1);
    EXPECT_EQ(line.name, "5 % value: 101 kips");
    ASSERT_EQ(line.pointCount(), 2);
    EXPECT_EQ(line.points[0], (TFloatPoint{101, 0}));
    EXPECT_EQ(line.points[1], (TFloatPoint{101, 5}));  // up to the fullest bin
}

TEST(StudyGraphs, TornadoBarsGoByMagnitudeWithTheParameterNames) {
    const TGraphPlot g = StudyTornado(handMade(), 1);
    ASSERT_EQ(g.curveCount(), 1);
    const TLine& bars = g.line(0);
    EXPECT_TRUE(bars.bars);
    EXPECT_TRUE(g.YCategories);
    ASSERT_EQ(bars.barLabels.size(), 4u);
    EXPECT_EQ(bars.barLabels[0], "b (-0.7)");
    EXPECT_EQ(bars.barLabels[1], "c (0.5)");
    EXPECT_EQ(bars.barLabels[2], "a (0.2)");
    EXPECT_EQ(bars.barLabels[3], "d (none)");
    const long double rho[] = {-0.7L, 0.5L, 0.2L, 0};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(bars.points[2 * k].x, 0);
        EXPECT_NEAR(static_cast<double>(bars.points[2 * k + 1].x), static_cast<double>(rho[k]), 1e-12);
        EXPECT_NEAR(static_cast<double>(bars.points[2 * k].y + bars.points[2 * k + 1].y) / 2, k + 1, 1e-12);
    }
}

TEST(StudyGraphs, ResultsReadBackFromTheirJson) {
    const StudyResults back = ReadStudyResults(StudyResultsJson(handMade()));
    const TGraphPlot fan = StudyFanChart(back, 1), histogram = StudyHistogram(back, 1);
    EXPECT_EQ(fan.line(3).points, StudyFanChart(handMade(), 1).line(3).points);
    EXPECT_EQ(histogram.line(0).points, StudyHistogram(handMade(), 1).line(0).points);
    EXPECT_EQ(StudyGraphMethods(back).size(), 2u);
    EXPECT_THROW(ReadStudyResults("{\"format\": \"vantu-study\"}"), StudyError);
    EXPECT_THROW(ReadStudyResults("not json"), StudyError);
}

}  // namespace
}  // namespace vantu
