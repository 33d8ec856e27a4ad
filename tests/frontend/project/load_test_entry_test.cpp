// The load test as typed into the dialog's table: rows to points, the row that is not a
// point named, and the lines of its interpretation.
#include <gtest/gtest.h>

#include "project/load_test_entry.h"

namespace vantu {
namespace {

struct RowsCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> rows;
    std::vector<LoadTestPoint> points;
    std::string error;
};

const RowsCase kRowsCases[] = {
    {"BlankRowsSkipped", {{"0", "0"}, {" ", ""}, {"100", "0.1"}, {"", ""}}, {{0, 0}, {100, 0.1L}}, ""},
    {"Expressions", {{"2*50", "1/8"}}, {{100, 0.125L}}, ""},
    {"MissingSettlement", {{"0", "0"}, {"100", " "}}, {{0, 0}}, "Row 2: the settlement is missing."},
    {"LoadNotANumber", {{"abc", "0.1"}}, {}, "Row 1: the load \"abc\" is not a number."},
};

class RowsToPoints : public ::testing::TestWithParam<RowsCase> {};

TEST_P(RowsToPoints, PointsOrTheRowNamed) {
    const RowsCase& c = GetParam();
    const LoadTestEntry e = LoadTestFromRows(c.rows, 2);
    EXPECT_EQ(e.test.unitSystem, 2);
    EXPECT_EQ(e.test.points, c.points);
    EXPECT_EQ(e.error, c.error);
}

INSTANTIATE_TEST_SUITE_P(LoadTestEntry, RowsToPoints, ::testing::ValuesIn(kRowsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoadTestEntry, MarksKeptWhereTheirPointsRemain) {
    const LoadTestEntry e = LoadTestFromRows({{"0", "0"}, {"1", "1"}, {"2", "3"}}, 1, {0, 2, 5});
    EXPECT_EQ(e.test.chinPoints, (std::vector<int>{0, 2}));
}

TEST(LoadTestEntry, CaptionsInTheProjectsUnits) {
    EXPECT_EQ(LoadTestLoadCaption(1), "Load (kips)");
    EXPECT_EQ(LoadTestSettlementCaption(1), "Settlement (in)");
    EXPECT_EQ(LoadTestLoadCaption(2), "Load (kN)");
    EXPECT_EQ(LoadTestSettlementCaption(2), "Settlement (mm)");
}

TEST(LoadTestEntry, SummaryLines) {
    LoadTest t;
    t.unitSystem = 2;
    DavissonResult d;
    d.reached = true;
    d.load = 1234.56L;
    ChinResult c;
    c.fitted = true;
    c.ultimateLoad = 1500;
    c.rSquared = 0.99876L;
    PlungingResult p;
    LoadTestSummary s = SummariseLoadTest(t, d, c, p);
    EXPECT_EQ(s.davisson, "Davisson load: 1234.6 kN");
    EXPECT_EQ(s.chin, "Chin-Kondner ultimate load: 1500 kN (R\xC2\xB2 = 0.9988)");
    EXPECT_EQ(s.plunging, "Plunging load: none");
    d.reached = false;
    p.plunged = true;
    p.load = 900;
    s = SummariseLoadTest(t, d, c, p);
    EXPECT_EQ(s.davisson, "Davisson load: not reached");
    EXPECT_EQ(s.plunging, "Plunging load: 900 kN");
}

}  // namespace
}  // namespace vantu
