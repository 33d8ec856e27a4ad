// The static load test: the pile's elastic compression, Davisson's offset limit,
// Chin-Kondner and plunging worked by hand in English and S.I. units; the CSV import;
// the file beside the project through save, open and undo snapshots.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "components/messages.h"
#include "input/pile_rigidity.h"
#include "project/load_test.h"
#include "project/load_test_csv.h"
#include "project/load_test_file.h"
#include "project/project_file_reader.h"
#include "project/project_file_writer.h"
#include "project/project_snapshot.h"
#include "project/word_reader.h"
#include "support/temp_dir.h"

namespace vantu {
namespace {

LoadTest testOf(int units, std::vector<LoadTestPoint> points, std::vector<int> chin = {}) {
    LoadTest t;
    t.unitSystem = units;
    t.points = std::move(points);
    t.chinPoints = std::move(chin);
    return t;
}

// ---- the pile's elastic compression, as the load-settlement analysis takes the rigidity ----

ProjectInput pileInput(int units, double length, double modulus, double constantArea, double diameter) {
    ProjectInput p;
    p.unitSystem = units;
    p.pile.modulus = modulus;
    p.pile.stickup = 0;
    p.pile.embeddedLength = length;
    p.pile.outsideDiameter = diameter;
    p.constantArea = constantArea;
    return p;
}

TEST(PileElasticity, CompressionPerUnitLoad) {
    // 50 ft = 600 in, 20 in2 x 30e6 psi = 6e8 lb = 6e5 kips: 600 / 6e5 = 0.001 in/kip.
    const PileElasticity english = pileElasticity(pileInput(1, 50, 30e6, 20, 12));
    EXPECT_NEAR(english.compression, 0.001, 1e-15);
    EXPECT_EQ(english.diameter, 12);
    EXPECT_EQ(english.totalLength, 50);
    // 20 m, 0.01 m2 x 2e8 kPa = 2e6 kN: 20 / 2e6 m/kN = 0.01 mm/kN.
    const PileElasticity si = pileElasticity(pileInput(2, 20, 2e8, 0.01, 600));
    EXPECT_NEAR(si.compression, 0.01, 1e-15);
    // A steel pipe without a constant area: its steel, pi/4 (12^2 - 11^2) in2 with pi as
    // 3.1416 in single precision.
    ProjectInput pipe = pileInput(1, 50, 30e6, 0, 12);
    pipe.pile.insideDiameter = 11;
    const double area = double(3.1416f) * double(0.25f) * 23;
    EXPECT_NEAR(pileElasticity(pipe).compression, 600 / (30e6 * area) * 1000, 1e-15);
    // An area table growing from 10 to 20 in2 over the 50 ft: AE straight from 3e8 to 6e8 lb,
    // the integral of dz / AE is 600 ln 2 / 3e8 in/lb.
    ProjectInput table = pileInput(1, 50, 30e6, 0, 12);
    table.areaOption = 2;
    table.areaTable = {{0, 10}, {50, 20}};
    EXPECT_NEAR(pileElasticity(table).compression, 600 * std::log(2.0) / 3e8 * 1000, 1e-15);
    // No modulus: no elastic line.
    EXPECT_TRUE(pileElasticity(pileInput(1, 50, 0, 20, 12)).rigidityMissing);
}

// ---- Davisson ----

// English: line s = 0.001 P + 0.15 + 12 / 120 = 0.25 + 0.001 P (in, kips).
const PileElasticity kEnglishPile{1, 50, 12, 0.001, false};
// S.I.: line s = 0.01 P + 4 + 600 / 120 = 9 + 0.01 P (mm, kN).
const PileElasticity kSiPile{2, 20, 600, 0.01, false};

const LoadTest kEnglishTest = testOf(1, {{0, 0}, {100, 0.10}, {200, 0.22}, {300, 0.40}, {400, 0.80}, {450, 1.40}});
const LoadTest kSiTest = testOf(2, {{0, 0}, {500, 3}, {1000, 8}, {1500, 20}, {2000, 45}});

struct DavissonCase {
    const char* name;
    LoadTest test;
    PileElasticity pile;
    bool reached;
    long double load, settlement, offset;
};

// English: beyond the line by -0.15 in at 300 kips and +0.15 in at 400 kips: halfway,
// 350 kips at 0.60 in. S.I.: -4 mm at 1500 kN, +16 mm at 2000 kN: a fifth of the way,
// 1600 kN at 25 mm.
const DavissonCase kDavissonCases[] = {
    {"english crossing between two points", kEnglishTest, kEnglishPile, true, 350, 0.60L, 0.25L},
    {"si crossing between two points", kSiTest, kSiPile, true, 1600, 25, 9},
    {"english never crossing", testOf(1, {{0, 0}, {100, 0.10}, {200, 0.22}, {300, 0.40}}), kEnglishPile, false, 0, 0,
     0.25L},
    {"si never crossing", testOf(2, {{0, 0}, {500, 3}, {1000, 8}, {1500, 20}}), kSiPile, false, 0, 0, 9},
    // The pile in S.I. and the test in English: 0.01 mm/kN is 0.01 / 25.4 * 4.4482216152605
    // in/kip and 600 mm is 23.622 in.
    {"si pile english test", testOf(1, {{0, 0}, {100, 1}}), kSiPile, true, 0,
     0, 0.15L + 600 / 25.4L / 120},
};

class DavissonByHand : public ::testing::TestWithParam<DavissonCase> {};

TEST_P(DavissonByHand, OffsetLimitLoad) {
    const DavissonCase& c = GetParam();
    const DavissonResult r = Davisson(c.test, c.pile);
    EXPECT_NEAR(static_cast<double>(r.offset), static_cast<double>(c.offset), 1e-12);
    ASSERT_EQ(r.reached, c.reached);
    if (!c.reached) {
        EXPECT_TRUE(std::isnan(r.load));
        EXPECT_EQ(DavissonText(r), "not reached");
        return;
    }
    if (c.settlement == 0) {  // the crossing is where the straight test line s = P / 100 meets it
        const long double c1 = c.pile.compression / 25.4L * 4.4482216152605L;
        const long double load = c.offset / (0.01L - c1);
        EXPECT_NEAR(static_cast<double>(r.compression), static_cast<double>(c1), 1e-15);
        EXPECT_NEAR(static_cast<double>(r.load), static_cast<double>(load), 1e-9);
        EXPECT_NEAR(static_cast<double>(r.settlement), static_cast<double>(load / 100), 1e-12);
        return;
    }
    EXPECT_NEAR(static_cast<double>(r.load), static_cast<double>(c.load), 1e-9);
    EXPECT_NEAR(static_cast<double>(r.settlement), static_cast<double>(c.settlement), 1e-12);
    EXPECT_NEAR(static_cast<double>(r.lineSettlement(r.load)), static_cast<double>(r.settlement), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(LoadTest, DavissonByHand, ::testing::ValuesIn(kDavissonCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

TEST(Davisson, WithoutRigidityThereIsNoLine) {
    PileElasticity pile = kEnglishPile;
    pile.rigidityMissing = true;
    const DavissonResult r = Davisson(kEnglishTest, pile);
    EXPECT_TRUE(r.rigidityMissing);
    EXPECT_FALSE(r.reached);
}

// ---- Chin-Kondner ----

// s / P against s at s = 1, 2, 3 in: 0.004, 0.005, 0.007 in/kip. Mean s 2, mean s/P
// 16/3e-3; Sxx = 2, Sxy = 3e-3, Syy = 14/3e-6: slope 0.0015 /kip (ultimate 666.67 kips),
// intercept 16/3e-3 - 3e-3 = 7/3e-3 in/kip, R^2 = 9 / (2 x 14/3) = 27/28.
TEST(ChinKondner, LeastSquaresOverTheMarkedPoints) {
    for (int units : {1, 2}) {  // the fit is the same numbers in either system
        SCOPED_TRACE(units);
        const LoadTest t = testOf(units, {{0, 0}, {250, 1}, {400, 2}, {3 / 0.007L, 3}, {100, 9}}, {1, 2, 3});
        const ChinResult r = ChinKondner(t);
        ASSERT_TRUE(r.fitted);
        EXPECT_EQ(r.pointsUsed, 3);
        EXPECT_NEAR(static_cast<double>(r.slope), 0.0015, 1e-15);
        EXPECT_NEAR(static_cast<double>(r.ultimateLoad), 2000.0 / 3, 1e-9);
        EXPECT_NEAR(static_cast<double>(r.intercept), 7e-3 / 3, 1e-15);
        EXPECT_NEAR(static_cast<double>(r.rSquared), 27.0 / 28, 1e-12);
        EXPECT_NEAR(static_cast<double>(r.loadAt(2)), 2 / (0.003L + 7e-3L / 3), 1e-9);
    }
}

TEST(ChinKondner, DefaultIsTheLastHalf) {
    EXPECT_EQ(ChinFitPoints(kEnglishTest), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(ChinFitPoints(kSiTest), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(ChinFitPoints(testOf(1, {{1, 1}, {2, 2}}, {7, 1, 1})), (std::vector<int>{1}));  // unknown and twice
    // The last half of the English test, (300, 0.4), (400, 0.8), (450, 1.4): s/P 1/750,
    // 1/500, 1.4/450 at s 0.4, 0.8, 1.4.
    const ChinResult r = ChinKondner(kEnglishTest);
    const long double x[] = {0.4L, 0.8L, 1.4L}, y[] = {0.4L / 300, 0.8L / 400, 1.4L / 450};
    const long double mx = (x[0] + x[1] + x[2]) / 3, my = (y[0] + y[1] + y[2]) / 3;
    long double sxx = 0, sxy = 0;
    for (int i = 0; i < 3; ++i) sxx += (x[i] - mx) * (x[i] - mx), sxy += (x[i] - mx) * (y[i] - my);
    EXPECT_NEAR(static_cast<double>(r.ultimateLoad), static_cast<double>(sxx / sxy), 1e-9);
}

TEST(ChinKondner, TooFewPointsOrNoUltimate) {
    EXPECT_FALSE(ChinKondner(testOf(1, {{0, 0}, {100, 0.1}})).fitted);  // one usable point
    EXPECT_FALSE(ChinKondner(testOf(1, {{100, 0.1}, {200, 0.1}}, {0, 1})).fitted);  // one settlement
    // s / P falling with s: the line has no positive slope and no ultimate load.
    const ChinResult r = ChinKondner(testOf(1, {{100, 1}, {300, 2}}, {0, 1}));
    ASSERT_TRUE(r.fitted);
    EXPECT_TRUE(std::isnan(r.ultimateLoad));
}

// ---- plunging ----

struct PlungingCase {
    const char* name;
    LoadTest test;
    bool plunged;
    int point;
    long double load;
};

// The first increment's stiffness is 1000 kips/in (English) or 500/3 kN/mm (S.I.); an
// increment below a tenth of it plunges.
const PlungingCase kPlungingCases[] = {
    {"settles on at the same load", testOf(1, {{0, 0}, {100, 0.1}, {200, 0.22}, {400, 0.8}, {400, 1.5}}), true, 4,
     400},
    {"settles on while the load drops", testOf(2, {{0, 0}, {500, 3}, {1000, 8}, {900, 30}}), true, 3, 1000},
    // 50 kips over 0.75 in is 66.7 kips/in, below 100.
    {"stiffness below a tenth", testOf(1, {{0, 0}, {100, 0.1}, {200, 0.25}, {250, 1.0}}), true, 3, 250},
    // 500 kN over 25 mm is 20 kN/mm, above 16.7.
    {"si stiff enough", kSiTest, false, -1, 0},
    {"english last increment 83 kips/in", kEnglishTest, true, 5, 450},
    {"unloading is no plunge", testOf(1, {{0, 0}, {100, 0.1}, {200, 0.2}, {0, 0.05}}), false, -1, 0},
};

class PlungingByHand : public ::testing::TestWithParam<PlungingCase> {};

TEST_P(PlungingByHand, LargestLoadWhenThePilePlunges) {
    const PlungingCase& c = GetParam();
    const PlungingResult r = Plunging(c.test);
    EXPECT_EQ(r.plunged, c.plunged);
    EXPECT_EQ(r.point, c.point);
    if (c.plunged) {
        EXPECT_EQ(r.load, c.load);
    }
}

INSTANTIATE_TEST_SUITE_P(LoadTest, PlungingByHand, ::testing::ValuesIn(kPlungingCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (ch == ' ' || ch == '/') ch = '_';
    return name;
});

// ---- comparison ----

TEST(CapacityAt, StraightBetweenTheSteps) {
    const std::vector<double> pen{0, 1, 2, 3}, ult{0, 10, 30, 60};
    EXPECT_EQ(CapacityAt(pen, ult, 2), 30);
    EXPECT_EQ(CapacityAt(pen, ult, 2.5L), 45);
    EXPECT_TRUE(std::isnan(CapacityAt(pen, ult, 3.5L)));
}

// ---- CSV import ----

struct CsvCase {
    const char* name;
    const char* text;
    LoadTestCsvOptions options;
    int units;
    std::vector<LoadTestPoint> points;
};

const CsvCase kCsvCases[] = {
    {"no header", "0,0\r\n100,0.1\r\n\r\n200,0.25\r\n", {}, 1, {{0, 0}, {100, 0.1L}, {200, 0.25L}}},
    {"a header", "Load (kips),Settlement (in)\n0,0\n100,0.1\n", {}, 1, {{0, 0}, {100, 0.1L}}},
    {"columns by name, other units", "time,\"settle, mm\",load kN\n0,0,0\n5,2.54,444.82216152605\n",
     {{"LOAD KN", 1}, {"settle, mm", 1}, "kN", "mm", ','}, 1, {{0, 0}, {100, 0.1L}}},
    {"columns by position, si from kips and in", "a;b;c\n1;0;0\n2;1;100\n",
     {{"", 3}, {"", 2}, "kips", "in", ';'}, 2, {{0, 0}, {444.82216152605L, 25.4L}}},
};

TEST(LoadTestCsv, ReadsPointsInTheProjectsUnits) {
    for (const CsvCase& c : kCsvCases) {
        SCOPED_TRACE(c.name);
        const LoadTest t = ReadLoadTestCsv(c.text, "test.csv", c.options, c.units);
        EXPECT_EQ(t.unitSystem, c.units);
        ASSERT_EQ(t.points.size(), c.points.size());
        for (size_t i = 0; i < c.points.size(); ++i) {
            EXPECT_NEAR(static_cast<double>(t.points[i].load), static_cast<double>(c.points[i].load), 1e-9);
            EXPECT_NEAR(static_cast<double>(t.points[i].settlement), static_cast<double>(c.points[i].settlement),
                        1e-12);
        }
    }
}

struct BadCsv {
    const char* text;
    LoadTestCsvOptions options;
    const char* message;
};

const BadCsv kBadCsvs[] = {
    {"load,settlement\n0,0\n100,x\n", {}, "The settlement \"x\" (column 2) is not a number.\r(t.csv, line 3)"},
    {"0,0\n100\n", {}, "The settlement (column 2) is missing: the line has 1 column.\r(t.csv, line 2)"},
    {"0,0\n-5,1\n", {}, "The load cannot be negative.\r(t.csv, line 2)"},
    {"load,settlement\n", {}, "The file holds no load test points.\r(t.csv)"},
    {"a,b\n1,2\n", {{"load", 1}, {"", 2}, "", "", ','}, "The header line has no column \"load\".\r(t.csv, line 1)"},
    {"1,2\n", {{"", 1}, {"", 2}, "furlongs", "", ','}, "The load unit \"furlongs\" is not known.\r(t.csv)"},
};

TEST(LoadTestCsv, BadLineIsNamed) {
    for (const BadCsv& bad : kBadCsvs) {
        SCOPED_TRACE(bad.text);
        try {
            ReadLoadTestCsv(bad.text, "t.csv", bad.options, 1);
            ADD_FAILURE() << "read";
        } catch (const EInputError& e) {
            EXPECT_EQ(e.fullMessage(), bad.message);
        }
    }
}

// ---- the file beside the project ----

class LoadTestFile : public ::testing::Test {
protected:
    LoadTestFile() : project(registry) { project.FileName = dir.file("pile.vt6d"); }
    std::unique_ptr<TProgramData> reopen() { return CreateFromFile(project.FileName, true, messages, registry); }
    std::string loadTestPath() const { return dir.file("pile.vt6l"); }

    test::TempDir dir;
    TableRegistry registry;
    TProgramData project;
    RecordedMessages messages;
};

TEST_F(LoadTestFile, SavedBesideTheProjectAndReadBack) {
    SaveToFile(project);
    const std::string projectWithout = test::readFile(project.FileName);
    EXPECT_FALSE(std::filesystem::exists(loadTestPath()));

    project.StaticLoadTest = testOf(1, {{0, 0}, {100, 0.1L}, {250, 0.45L}}, {1, 2});
    SaveToFile(project);
    EXPECT_EQ(test::readFile(project.FileName), projectWithout);  // the project file is as it was
    EXPECT_EQ(test::readFile(loadTestPath()),
              test::crlf({"VANTU load test", "1 3 2", "0 0", "100 0.1", "250 0.45", "2 3"}));
    auto english = reopen();
    ASSERT_TRUE(english);
    EXPECT_EQ(english->StaticLoadTest, project.StaticLoadTest);
    EXPECT_FALSE(english->modified());

    // A unit switch converts it; saved and opened it stays the same numbers.
    project.SetUnitSystem(2);
    EXPECT_NEAR(static_cast<double>(project.StaticLoadTest->points[2].load), 250 * 4.4482216152605, 1e-9);
    EXPECT_NEAR(static_cast<double>(project.StaticLoadTest->points[2].settlement), 0.45 * 25.4, 1e-12);
    SaveToFile(project);
    auto si = reopen();
    ASSERT_TRUE(si);
    EXPECT_EQ(si->StaticLoadTest, project.StaticLoadTest);
    EXPECT_TRUE(messages.shown.empty());

    // Without a load test the file goes.
    project.StaticLoadTest.reset();
    SaveToFile(project);
    EXPECT_FALSE(std::filesystem::exists(loadTestPath()));
    auto none = reopen();
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->StaticLoadTest);
}

TEST_F(LoadTestFile, InMemoryTextsAndSnapshots) {
    project.StaticLoadTest = testOf(1, {{0, 0}, {100, 0.1L}});
    SaveToFile(project);
    const ProjectTexts texts = ReadProjectTexts(project.FileName);
    ASSERT_TRUE(texts.loadTest);
    auto fromTexts = CreateFromTexts(texts, true, messages, registry);
    ASSERT_TRUE(fromTexts);
    EXPECT_EQ(fromTexts->StaticLoadTest, project.StaticLoadTest);

    // Undo keeps the load test as part of the project.
    const ProjectSnapshot before = ProjectSnapshot::take(project);
    project.StaticLoadTest->points.push_back({200, 0.3L});
    const ProjectSnapshot after = ProjectSnapshot::take(project);
    EXPECT_NE(before, after);
    before.restore(project);
    EXPECT_EQ(project.StaticLoadTest->points.size(), 2u);
    after.restore(project);
    EXPECT_EQ(project.StaticLoadTest->points.size(), 3u);
}


TEST_F(LoadTestFile, BadFileIsNamedAndCostsNothing) {
    SaveToFile(project);
    const struct {
        const char* text;
        const char* message;
    } bad[] = {
        {"load\r\n", "Error on Line 1 Item 1\rThe first line must read \"VANTU load test\"."},
        {"VANTU load test\r\n1 2\r\n", "Error on Line 2 Item 3\rThe unit system, the number of points"},
        {"VANTU load test\r\n1 2 0\r\n0 0\r\n", "Error on Line 4 Item 1\rThe load and the settlement of point 2"},
        {"VANTU load test\r\n1 1 0\r\n-1 0\r\n", "Error on Line 3 Item 1\rThe load cannot be negative."},
        {"VANTU load test\r\n1 1 1\r\n1 0\r\n2\r\n", "Error on Line 4 Item 1\rThe number of the marked point (2)"},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.text);
        test::writeFile(loadTestPath(), b.text);
        messages.shown.clear();
        auto read = reopen();
        ASSERT_TRUE(read);
        EXPECT_FALSE(read->StaticLoadTest);
        EXPECT_TRUE(read->KeepLoadTestFile);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_NE(messages.shown[0].find(b.message), std::string::npos) << messages.shown[0];
        // Saved without a load test, the file the user may mend stays.
        SaveToFile(*read);
        EXPECT_EQ(test::readFile(loadTestPath()), b.text);
    }
}

}  // namespace
}  // namespace vantu
