// Result loading: a hand-written plot file checked number by number, curve naming, the
// settlement curve, tension captions, short and mismatched files, the extra t-z tail.
#include "project/result_loader.h"

#include <cmath>

#include "project/plot_numbers.h"

#include <gtest/gtest.h>

#include "frontend/project/plot_file_samples.h"
#include "input/capacity_limits.h"
#include "support/temp_dir.h"

namespace vantu {
namespace {

using test::handPlotFile;
using test::PlotShape;
using test::syntheticPlotFile;

// Fixture that writes a plot file into a temporary directory and loads it into one shared project,
// one set of graphs and one message recorder. A second load in the same test therefore sees
// whatever the first load left in these members.
class ResultLoaderTest : public ::testing::Test {
protected:
    // The project is built around the registry, so registry must be declared before project;
    // members are constructed in declaration order.
    ResultLoaderTest() : project(registry) {}

    // Writes the content to the fixture's path and loads it back. afterRun decides whether a
    // refusal or a missing part is reported: the failure tests show a short file is silent when it
    // is false and shows the run error when it is true.
    bool load(const std::string& content, bool afterRun = true) {
        test::writeFile(path, content);
        return LoadResults(path, afterRun, project, graphs, messages);
    }
    // Collects only the curve names (LineList::Curves) in order, so naming can be checked with one
    // vector comparison.
    std::vector<std::string> curveNames(const TGraphPlot& g) {
        std::vector<std::string> names;
        for (const TLine& l : g.lines(LineList::Curves)) names.push_back(l.name);
        return names;
    }

    // dir precedes path because path is derived from it and is initialized after it.
    test::TempDir dir;
    std::string path = dir.file("pile.vt6p");
    TableRegistry registry;
    TProgramData project;
    ResultGraphs graphs;
    RecordedMessages messages;
};

// Compares exactly, not approximately: the loaded values must equal these long double literals.
// The streamed caption, curve and point locate a failure inside the nested loops.
void expectPoint(const TGraphPlot& g, int line, int point, long double x, long double y) {
    const TFloatPoint& p = g.point(line, point);
    EXPECT_EQ(p.x, x) << g.Caption << " curve " << line << " point " << point;
    EXPECT_EQ(p.y, y) << g.Caption << " curve " << line << " point " << point;
}

// ---- the hand-written file, number by number ----

TEST_F(ResultLoaderTest, HandWrittenFileFillsEveryGraph) {
    // The expectations below rely on the hand project: two methods (FHWA, then API), API as the
    // load-transfer method, English units, a 24 in diameter and two layers.
    test::setUpHandProject(project);
    ASSERT_TRUE(load(handPlotFile(false)));
    // A complete, clean file produces no message at all.
    EXPECT_TRUE(messages.shown.empty());

    // The rows are printed at depths 0, 5 and 10. Every capacity graph plots the value on x
    // against depth on y.
    const long double depth[] = {0, 5, 10};
    // Index 0 is FHWA and index 1 is API. Total is skin plus tip on each row, e.g. 10.2 + 20.3 =
    // 30.5 and 48.8 + 44.4 = 93.2.
    const struct {
        long double skin[3], tip[3], total[3], unit[3];
    } curve[] = {
        {{0, 10.2L, 40.4L}, {1.5L, 20.3L, 35.6L}, {1.5L, 30.5L, 76.0L}, {0, 0.65L, 1.29L}},  // FHWA
        {{0, 12.1L, 48.8L}, {2.5L, 22.2L, 44.4L}, {2.5L, 34.3L, 93.2L}, {0, 0.77L, 1.56L}},  // API
    };
    // Each graph from capacityGraphs holds one curve per selected method, in file order. The point
    // count is checked on the second curve only.
    for (TGraphPlot* g : graphs.capacityGraphs()) {
        ASSERT_EQ(g->curveCount(), 2) << g->Caption;
        EXPECT_EQ(curveNames(*g), (std::vector<std::string>{"FHWA", "API"})) << g->Caption;
        EXPECT_EQ(g->line(1).pointCount(), 3);
    }
    // i runs over the method curves and j over the depth rows; each point is (value, depth).
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) {
            expectPoint(graphs.pltSkin, i, j, curve[i].skin[j], depth[j]);
            expectPoint(graphs.pltTip, i, j, curve[i].tip[j], depth[j]);
            expectPoint(graphs.pltTotal, i, j, curve[i].total[j], depth[j]);
            expectPoint(graphs.pltUSkin, i, j, curve[i].unit[j], depth[j]);
        }
    }

    // The combined plot and the driveability data come from API, the load-transfer method.
    ASSERT_EQ(graphs.pltCombine.curveCount(), 3);
    // Combined curves are named by component rather than by method, since all three come from one
    // method.
    EXPECT_EQ(curveNames(graphs.pltCombine),
              (std::vector<std::string>{"Skin Friction", "Tip Resistance", "Total Capacity"}));
    // Every combined curve copies the API rows (curve[1]), never FHWA.
    for (int j = 0; j < 3; ++j) {
        expectPoint(graphs.pltCombine, 0, j, curve[1].skin[j], depth[j]);
        expectPoint(graphs.pltCombine, 1, j, curve[1].tip[j], depth[j]);
        expectPoint(graphs.pltCombine, 2, j, curve[1].total[j], depth[j]);
    }
    // One driveability entry per depth row, holding unit skin friction and tip resistance taken
    // from the API curve.
    EXPECT_EQ(project.ResultPointCount, 3);
    ASSERT_EQ(project.driveability.size(), 3u);
    for (size_t j = 0; j < 3; ++j) {
        EXPECT_EQ(project.driveability[j].depth, depth[j]);
        EXPECT_EQ(project.driveability[j].unitSkinFriction, curve[1].unit[j]);
        EXPECT_EQ(project.driveability[j].tipResistance, curve[1].tip[j]);
    }
    // With no perimeter entered, it is derived from the diameter: 24 × 3.1416 = 75.3984.
    EXPECT_NEAR(static_cast<double>(project.Perimeter), 75.3984, 1e-12);  // 24 x 3.1416

    // t-z curves named by depth; t is y, z is x.
    ASSERT_EQ(graphs.pltTZcurves.curveCount(), 2);
    // t-z curves are named by depth and length unit. A whole depth prints without decimals (0 ft);
    // a fractional one keeps them (4.5 ft).
    EXPECT_EQ(curveNames(graphs.pltTZcurves), (std::vector<std::string>{"0 ft", "4.5 ft"}));
    // Both curves share the z values on x. The second curve's t is 1.5 times the first at every
    // point, e.g. 0.6 → 0.9 and 2.0 → 3.0.
    const long double z[] = {0, 0.0384L, 0.0744L, 0.1368L, 0.192L, 0.24L, 0.48L, 0.72L, 1.2L, 4.8L};
    const long double t1[] = {0, 0.6L, 1.0L, 1.5L, 1.8L, 2.0L, 1.8L, 1.8L, 1.8L, 1.8L};
    const long double t2[] = {0, 0.9L, 1.5L, 2.25L, 2.7L, 3.0L, 2.7L, 2.7L, 2.7L, 2.7L};
    for (int p = 0; p < 10; ++p) {
        expectPoint(graphs.pltTZcurves, 0, p, z[p], t1[p]);
        expectPoint(graphs.pltTZcurves, 1, p, z[p], t2[p]);
    }

    // Load distribution: 9 curves of 3 points, no names.
    ASSERT_EQ(graphs.pltLoad.curveCount(), 9);
    // Each of the 9 curves has points at depths 8.33, 5.0 and 1.67. Curve c carries loads 10(c +
    // 1) plus 0, 5 and 8, so curve 0 reads 10, 15, 18 and curve 8 reads 90, 95, 98.
    const long double loadDepth[] = {8.33L, 5.0L, 1.67L};
    const long double step[] = {0, 5, 8};
    for (int c = 0; c < 9; ++c) {
        // Load curves are unnamed, unlike method and t-z curves.
        EXPECT_EQ(graphs.pltLoad.line(c).name, "");
        ASSERT_EQ(graphs.pltLoad.line(c).pointCount(), 3);
        for (int j = 0; j < 3; ++j) expectPoint(graphs.pltLoad, c, j, 10 * (c + 1) + step[j], loadDepth[j]);
    }

    // Load-settlement and Q-w from the origin.
    ASSERT_EQ(graphs.pltAxial.curveCount(), 1);
    ASSERT_EQ(graphs.PltQw.curveCount(), 1);
    EXPECT_EQ(graphs.pltAxial.line(0).name, "API");
    // Point k pairs a load of 12.5k (top) or 4k (tip) on x with a movement on y. For example, k =
    // 3 gives (37.5, 0.06) and (12, 0.03).
    const long double topMovement[] = {0, 0.02L, 0.04L, 0.06L, 0.08L, 0.1L, 0.12L, 0.14L, 0.16L, 0.18L};
    const long double tipMovement[] = {0, 0.01L, 0.02L, 0.03L, 0.04L, 0.05L, 0.06L, 0.07L, 0.08L, 0.09L};
    for (int k = 0; k < 10; ++k) {
        expectPoint(graphs.pltAxial, 0, k, 12.5L * k, topMovement[k]);
        expectPoint(graphs.PltQw, 0, k, 4.0L * k, tipMovement[k]);
    }
    // Under compression, both settlement graphs say Settlement with the English unit and put the x
    // axis on top. The tension test covers the other captions.
    EXPECT_EQ(graphs.pltAxial.YCaption, "Settlement, in.");
    EXPECT_EQ(graphs.PltQw.YCaption, "Settlement, in.");
    EXPECT_TRUE(graphs.pltAxial.XOnTop);
    EXPECT_TRUE(graphs.PltQw.XOnTop);

    // Not asked for: no extra t-z curves.
    EXPECT_EQ(graphs.PltExtraTZ.curveCount(), 0);

    // Layer marks on the depth graphs only.
    for (TGraphPlot* g : {&graphs.pltUSkin, &graphs.pltSkin, &graphs.pltTip, &graphs.pltTotal, &graphs.pltLoad,
                          &graphs.pltCombine}) {
        // Only the six depth graphs carry layer marks: one per layer, named with surrounding
        // spaces, each a single point.
        EXPECT_TRUE(g->ShowLayers) << g->Caption;
        ASSERT_EQ(g->markCount(), 2) << g->Caption;
        EXPECT_EQ(g->mark(0).name, " SAND ");
        EXPECT_EQ(g->mark(0).points, (std::vector<TFloatPoint>{{7.0L, 6}}));
        EXPECT_EQ(g->mark(1).name, " CLAY ");
        EXPECT_EQ(g->mark(1).points, (std::vector<TFloatPoint>{{1.0L, 20}}));
    }
    // Graphs drawn against load or movement get no layer marks.
    for (TGraphPlot* g : {&graphs.pltAxial, &graphs.PltQw, &graphs.pltTZcurves, &graphs.PltExtraTZ})
        EXPECT_EQ(g->markCount(), 0) << g->Caption;
    // Every graph takes the project's unit system, 1 here.
    for (TGraphPlot* g : graphs.all()) EXPECT_EQ(g->Units(), 1) << g->Caption;
}

// With PrintExtraTz set and a tail in the file, the tail becomes one curve named by its depth,
// with z on x and t on y.
TEST_F(ResultLoaderTest, ExtraTzCurvesAreReadWhenAsked) {
    test::setUpHandProject(project);
    project.PrintExtraTz = 1;
    ASSERT_TRUE(load(handPlotFile(true)));
    ASSERT_EQ(graphs.PltExtraTZ.curveCount(), 1);
    EXPECT_EQ(graphs.PltExtraTZ.line(0).name, "7.25 ft");
    EXPECT_EQ(graphs.PltExtraTZ.pointCount(), 10);
    // In the tail, point p has z = p/100 and t = p/10: p = 3 gives (0.03, 0.3) and p = 9 gives
    // (0.09, 0.9).
    expectPoint(graphs.PltExtraTZ, 0, 3, 0.03L, 0.3L);
    expectPoint(graphs.PltExtraTZ, 0, 9, 0.09L, 0.9L);
}

// The tail is read only when PrintExtraTz is set. A missing tail is reported but does not refuse
// the file.
TEST_F(ResultLoaderTest, ExtraTzTailIsReadOnlyWhenAsked) {
    test::setUpHandProject(project);
    project.PrintExtraTz = 1;  // switched on after the run: the tail is missing, the rest loads
    ASSERT_TRUE(load(handPlotFile(false)));
    EXPECT_EQ(graphs.PltExtraTZ.curveCount(), 0);
    EXPECT_EQ(graphs.pltAxial.pointCount(), 10);
    // The absent tail adds exactly one note, and the load still returns true.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], "Not computed: the extra t-z curves (the plot data file holds none).");
    project.PrintExtraTz = 0;  // switched off: a tail is not read, and no curves stay from before
    // Three leftover curves check that the loader empties the extra graph itself when the tail is
    // not read.
    graphs.PltExtraTZ.setCurveCount(3);
    EXPECT_TRUE(load(handPlotFile(true)));
    EXPECT_EQ(graphs.PltExtraTZ.curveCount(), 0);
}

// ---- the engine's number forms ----

TEST(PlotNumbers, TheEnginesFormsReadBack) {
    // Each case gives the engine's word, the verdict readPlotNumber must return and, for a number,
    // its value.
    const struct {
        const char* word;
        PlotNumber verdict;
        long double value;
    } cases[] = {
        {"0.1000-319", PlotNumber::kNumber, 0.1000e-319L},  // a three-digit exponent has no letter
        {"0.290+100", PlotNumber::kNumber, 0.290e100L},
        {"-0.123-100", PlotNumber::kNumber, -0.123e-100L},
        {"-.5000+120", PlotNumber::kNumber, -0.5e120L},
        {"0.5000E-01", PlotNumber::kNumber, 0.05L},
        {"12.50", PlotNumber::kNumber, 12.5L},
        {"*********", PlotNumber::kTooWide, 0},
        {"*", PlotNumber::kTooWide, 0},
        {"0.1-31", PlotNumber::kNotANumber, 0},       // two digits always have the letter
        {"1-319", PlotNumber::kNotANumber, 0},        // the mantissa has a point
        {"0.1000-3190", PlotNumber::kNotANumber, 0},
        {"0.1.0-319", PlotNumber::kNotANumber, 0},
        {"--0.1-100", PlotNumber::kNotANumber, 0},
        {".-100", PlotNumber::kNotANumber, 0},
        {"**1*", PlotNumber::kNotANumber, 0},
    };
    // For verdicts other than kNumber, only the verdict is checked; value is ignored.
    for (const auto& c : cases) {
        long double value = 0;
        EXPECT_EQ(readPlotNumber(c.word, value), c.verdict) << c.word;
        if (c.verdict != PlotNumber::kNumber) continue;
        // as the decimal read in double precision (the engine's range), at extended precision
        EXPECT_EQ(static_cast<double>(value), static_cast<double>(c.value)) << c.word;
    }
}

// A field of asterisks is named by its value and line; its point is left without a value
// (NaN, which the graphs do not draw) and the rest of the file loads.
TEST_F(ResultLoaderTest, AFieldOfAsterisksIsNamedAndTheRestLoads) {
    // Both replacements keep the field widths. The tip value 20.3 (FHWA, row 2) takes ten
    // characters; the load value takes twelve, using a three-digit exponent without a letter, as
    // in the number-form cases.
    test::setUpHandProject(project);
    std::string f = handPlotFile(false);
    f.replace(f.find("      20.3"), 10, "    ******");
    f.replace(f.find("   0.150E+02"), 12, "   0.150+102");
    // The file still loads: the asterisk field becomes NaN at its own point, its neighbour keeps
    // 35.6, and the letterless exponent reads back as 0.15e102.
    ASSERT_TRUE(load(f));
    EXPECT_TRUE(std::isnan(graphs.pltTip.point(0, 1).x));
    EXPECT_EQ(graphs.pltTip.point(0, 2).x, 35.6L);
    EXPECT_EQ(static_cast<double>(graphs.pltLoad.point(0, 1).x), 0.15e102);
    EXPECT_EQ(graphs.pltAxial.pointCount(), 10);
    // Exactly one message lists each over-wide value by line, method, quantity and row, after a
    // heading separated by \r.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], "Values too large for their fields in the plot data file (not drawn):\r"
                                 "  line 3: the end bearing of FHWA, row 2 of 3");
}

// ---- naming and the settlement curve ----

struct NamingCase {
    // Indexes set to 1 in CapacityMethods.
    std::vector<int> selected;
    // The load-transfer method written into the file header.
    int settlementMethod;
    // The expected curve names, in file order.
    std::vector<std::string> names;
    int settlementCurve;  // -1: none
    // The expected name of the load-settlement curve, i.e. the load-transfer method.
    const char* axialName;
};

TEST_F(ResultLoaderTest, CurvesAreNamedInFileOrderAndTheSettlementCurveFeedsTheCombinedPlot) {
    // The file's curve order is fixed whatever order the methods are selected in: 5 (User Spec.),
    // then 1 FHWA, 2 USACE, 3 Lambda, 4 API. The settlement curve is the load-transfer method's
    // position in that order: {1, 2, 3, 4, 5} with method 3 gives 3, Lambda. Indexes 6 and 7 are
    // ignored.
    const NamingCase cases[] = {
        {{1, 4}, 4, {"FHWA", "API"}, 1, "API"},
        {{1, 4}, 1, {"FHWA", "API"}, 0, "FHWA"},
        {{4, 3, 1, 5}, 5, {"User Spec.", "FHWA", "Lambda", "API"}, 0, "User Spec."},
        {{2, 5}, 2, {"User Spec.", "USACE"}, 1, "USACE"},
        {{1, 2, 3, 4, 5}, 3, {"User Spec.", "FHWA", "USACE", "Lambda", "API"}, 3, "Lambda"},
        // Offshore methods are neither counted nor named outside the offshore edition.
        {{4, 6, 7}, 4, {"API"}, 0, "API"},
    };
    for (const NamingCase& c : cases) {
        // CapacityMethods is cleared for each case because the fixture's project is shared across
        // the loop.
        project.CapacityMethods.fill(0);
        for (int m : c.selected) project.CapacityMethods[static_cast<size_t>(m)] = 1;
        // The synthetic file gets one curve per expected name, two rows, and the case's
        // load-transfer method.
        PlotShape shape;
        shape.curves = static_cast<int>(c.names.size());
        shape.rows = 2;
        shape.method = c.settlementMethod;
        ASSERT_TRUE(load(syntheticPlotFile(shape))) << c.axialName;
        EXPECT_EQ(curveNames(graphs.pltSkin), c.names);
        EXPECT_EQ(curveNames(graphs.pltUSkin), c.names);
        EXPECT_EQ(curveNames(graphs.pltTip), c.names);
        EXPECT_EQ(curveNames(graphs.pltTotal), c.names);
        EXPECT_EQ(graphs.pltAxial.line(0).name, c.axialName);
        // Row 1 of curve s: depth 5, skin 100s + 1.1, tip 100s + 1.2, total 100s + 1.3, unit 100s + 1.4.
        const long double base = 100.0L * c.settlementCurve + 1;
        // Near comparisons are used because the expected values are computed here and converted to
        // double.
        EXPECT_NEAR(static_cast<double>(graphs.pltCombine.point(0, 1).x), static_cast<double>(base + 0.1L), 1e-9);
        EXPECT_NEAR(static_cast<double>(graphs.pltCombine.point(1, 1).x), static_cast<double>(base + 0.2L), 1e-9);
        EXPECT_NEAR(static_cast<double>(graphs.pltCombine.point(2, 1).x), static_cast<double>(base + 0.3L), 1e-9);
        EXPECT_EQ(graphs.pltCombine.point(2, 1).y, 5);
        // Driveability row 1 takes unit skin friction (base + 0.4) and tip resistance (base + 0.2)
        // from the same settlement curve.
        ASSERT_EQ(project.driveability.size(), 2u);
        EXPECT_NEAR(static_cast<double>(project.driveability[1].unitSkinFriction), static_cast<double>(base + 0.4L), 1e-9);
        EXPECT_NEAR(static_cast<double>(project.driveability[1].tipResistance), static_cast<double>(base + 0.2L), 1e-9);
        EXPECT_EQ(project.driveability[1].depth, 5);
    }
    // Every case has a settlement curve, so no message is recorded across the whole loop.
    EXPECT_TRUE(messages.shown.empty());
}

// API (4) is the load-transfer method, but only FHWA is selected, so the file has no curve to feed
// the combined plot or driveability.
TEST_F(ResultLoaderTest, SettlementMethodNotSelectedLeavesCombinedPlotAndDriveabilityEmpty) {
    project.CapacityMethods.fill(0);
    project.CapacityMethods[1] = 1;  // FHWA only, load transfer by API
    // A stale entry checks that the loader clears driveability rather than keeping it.
    project.driveability = {{1, 2, 3}};
    PlotShape shape;
    shape.method = 4;
    shape.rows = 3;
    // The same file is loaded on a plain open and after a run. Only the run reports the missing
    // settlement curve.
    for (bool afterRun : {false, true}) {
        messages.shown.clear();
        ASSERT_TRUE(load(syntheticPlotFile(shape), afterRun));
        EXPECT_EQ(project.ResultPointCount, 3);
        EXPECT_TRUE(project.driveability.empty());
        // The combined plot keeps its three curves, all empty and unmarked, while the skin graph
        // still gets the one layer mark.
        ASSERT_EQ(graphs.pltCombine.curveCount(), 3);
        for (int c = 0; c < 3; ++c) EXPECT_EQ(graphs.pltCombine.line(c).pointCount(), 0);
        EXPECT_EQ(graphs.pltCombine.markCount(), 0);
        EXPECT_EQ(graphs.pltSkin.markCount(), 1);  // the default project's one sand layer
        // The load-settlement curve is named by the load-transfer method even when that method is
        // not selected.
        EXPECT_EQ(graphs.pltAxial.line(0).name, "API");
        if (afterRun) {
            EXPECT_EQ(messages.shown, (std::vector<std::string>{kNoSettlementCurveMessage}));
        } else {
            EXPECT_TRUE(messages.shown.empty());
        }
    }
}

// ---- tension and unit systems ----

TEST_F(ResultLoaderTest, TensionAndUnitSystemCaptions) {
    // Units 1 and 2 give inch and metre captions; load type 1 turns the axial caption to Uplift
    // and the tip component to Self Weight.
    const struct {
        int units, loadType;
        const char *axialY, *qwY, *tip, *tzName;
        bool xOnTop;
    } cases[] = {
        {1, 0, "Settlement, in.", "Settlement, in.", "Tip Resistance", "0.5 ft", true},
        {1, 1, "Uplift, in.", "Settlement, in.", "Self Weight", "0.5 ft", false},
        {2, 0, "Settlement, m", "Settlement, m", "Tip Resistance", "0.5 m", true},
        {2, 1, "Uplift, m", "Settlement, m", "Self Weight", "0.5 m", false},
    };
    for (const auto& c : cases) {
        // The project's units and the file's units are kept equal; a mismatch is refused, as in
        // the failure cases.
        project.SetUnitSystem(c.units);
        project.LoadType = c.loadType;
        PlotShape shape;
        shape.units = c.units;
        ASSERT_TRUE(load(syntheticPlotFile(shape)));
        EXPECT_EQ(graphs.pltAxial.YCaption, c.axialY);
        // Checks that yAxisCaption() agrees with the YCaption field.
        EXPECT_EQ(graphs.pltAxial.yAxisCaption(), c.axialY);
        EXPECT_EQ(graphs.PltQw.YCaption, c.qwY);
        // Under tension, both settlement graphs move the x axis to the bottom, although Q-w keeps
        // its Settlement caption.
        EXPECT_EQ(graphs.pltAxial.XOnTop, c.xOnTop);
        EXPECT_EQ(graphs.PltQw.XOnTop, c.xOnTop);
        EXPECT_EQ(graphs.pltCombine.line(1).name, c.tip);
        EXPECT_EQ(graphs.pltTip.XCaption, c.tip);
        EXPECT_EQ(graphs.pltTZcurves.line(0).name, c.tzName);
        for (TGraphPlot* g : graphs.all()) EXPECT_EQ(g->Units(), c.units) << g->Caption;
    }
}

// A computed perimeter is diameter × 3.1416 in the project's length unit: 24 in gives 75.3984 and
// 600 mm gives 1884.96. A nonzero entered value is kept unchanged.
TEST_F(ResultLoaderTest, PerimeterIsKeptWhenEnteredAndSetInTheProjectsLengthUnitOtherwise) {
    const struct {
        int units;
        long double diameter, perimeter, expected;
    } cases[] = {
        {1, 24, 0, 75.3984L},      // in
        {1, 24, 80, 80},           // entered: kept
        {2, 600, 0, 1884.96L},     // mm, as Perimeter is held
        {2, 600, 1500, 1500},
    };
    for (const auto& c : cases) {
        project.SetUnitSystem(c.units);
        project.OuterDiameter = c.diameter;
        // Perimeter is set on every case; otherwise the value computed in the previous case would
        // be kept as if entered.
        project.Perimeter = c.perimeter;
        PlotShape shape;
        shape.units = c.units;
        ASSERT_TRUE(load(syntheticPlotFile(shape)));
        EXPECT_NEAR(static_cast<double>(project.Perimeter), static_cast<double>(c.expected), 1e-9);
    }
}

// The largest file the engine writes: 501 printed rows (500 segments and depth 0), a t-z
// curve for each of the 240 nodes of 80 soil points and 100 verification curves, all read.
TEST_F(ResultLoaderTest, CountsAtTheEnginesCapacityAreRead) {
    // Every count is set to the engine's limit at once, with PrintExtraTz on so the 100-curve tail
    // is read too.
    test::setUpHandProject(project);
    project.PrintExtraTz = 1;
    PlotShape shape;
    shape.curves = 2;
    shape.rows = kMaxPenetrationSteps;
    shape.tzCurves = kMaxTzNodes;
    shape.extraTzCurves = kMaxVerificationDepths;
    ASSERT_TRUE(load(syntheticPlotFile(shape)));
    // The printed rows fill the project count, the depth graphs and driveability alike.
    EXPECT_EQ(project.ResultPointCount, 501);
    EXPECT_EQ(graphs.pltSkin.pointCount(), 501);
    EXPECT_EQ(graphs.pltLoad.pointCount(), 501);
    EXPECT_EQ(project.driveability.size(), 501u);
    EXPECT_EQ(graphs.pltTZcurves.curveCount(), 240);
    ASSERT_EQ(graphs.PltExtraTZ.curveCount(), 100);
    // curve 100 (c = 99): t = 99 + p / 10 at z = p / 100
    expectPoint(graphs.PltExtraTZ, 99, 9, 0.09L, 99.9L);
}

// ---- failures: nothing changes ----

class ResultLoaderFailureTest : public ResultLoaderTest {
protected:
    // A first, complete load that a failing one must not disturb.
    void loadPrevious() {
        // The hand file loads first and becomes the baseline: 3 rows, API tip values and a
        // perimeter of 75.3984. Messages are cleared so a failing load is judged only on its own.
        test::setUpHandProject(project);
        ASSERT_TRUE(load(handPlotFile(false)));
        // The graphs are copied here so expectUnchanged can compare against them.
        before = graphs;
        messages.shown.clear();
    }
    // A refused load must leave the graphs equal to the copy and keep the hand file's project
    // values, such as API's last tip of 44.4.
    void expectUnchanged() {
        EXPECT_TRUE(graphs == before);
        EXPECT_EQ(project.ResultPointCount, 3);
        ASSERT_EQ(project.driveability.size(), 3u);
        EXPECT_EQ(project.driveability[2].tipResistance, 44.4L);
        EXPECT_NEAR(static_cast<double>(project.Perimeter), 75.3984, 1e-12);
    }
    // The run error is one message: kRunErrorMessage up to the first \r, followed by detail
    // containing the file path.
    void expectRunErrorShown() {
        ASSERT_EQ(messages.shown.size(), 1u);
        const std::string& text = messages.shown[0];
        EXPECT_EQ(text.substr(0, text.find('\r')), kRunErrorMessage);
        EXPECT_NE(text.find(path), std::string::npos) << text;  // the reader's file detail
    }
    ResultGraphs before;
};

TEST_F(ResultLoaderFailureTest, ShortFileShowsTheMessageOnlyAfterARunAndChangesNothing) {
    loadPrevious();
    std::string shortFile = handPlotFile(false);
    // Halving the file ends it mid-data, which the loader refuses.
    shortFile.resize(shortFile.size() / 2);
    project.Perimeter = 75.3984L;
    // Without afterRun, the refusal returns false silently.
    EXPECT_FALSE(load(shortFile, false));
    EXPECT_TRUE(messages.shown.empty());
    expectUnchanged();
    EXPECT_FALSE(load(shortFile, true));
    expectRunErrorShown();
    expectUnchanged();
}

TEST_F(ResultLoaderFailureTest, MissingOrEmptyFile) {
    loadPrevious();
    // A file that does not exist is refused, and the run error is shown because afterRun is true.
    EXPECT_FALSE(LoadResults(dir.file("absent.vt6p"), true, project, graphs, messages));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].substr(0, messages.shown[0].find('\r')), kRunErrorMessage);
    expectUnchanged();
}

// A run stopped by a check leaves the file empty: it is taken as a run that computed
// nothing, which leaves no graph of an earlier run and says so once.
TEST_F(ResultLoaderFailureTest, AnEmptyFileIsARunThatComputedNothing) {
    loadPrevious();
    // An empty file is accepted, unlike a short one, but clears the results of the earlier load.
    EXPECT_TRUE(load("", true));
    for (TGraphPlot* g : graphs.all()) {
        // MotionInput is skipped; every other graph must end up with no curves and no data.
        if (g == &graphs.MotionInput) continue;
        EXPECT_EQ(g->curveCount(), 0) << g->Caption;
        EXPECT_FALSE(graphHasData(*g)) << g->Caption;
    }
    EXPECT_EQ(project.ResultPointCount, 0);
    EXPECT_TRUE(project.driveability.empty());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0],
              "Nothing was computed: the run stopped at a check of the input (the output file says which).");
}

TEST_F(ResultLoaderFailureTest, FilesThatDoNotFitTheProjectAreRefused) {
    loadPrevious();
    // The braced shapes list curves, rows, units, load-transfer method, t-z curves and extra
    // curves. Every case is refused with the run error and leaves the baseline intact.
    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"S.I. results for an English project", [] {
             std::string f = handPlotFile(false);
             // The units field before the method, 1, becomes 2.
             f.replace(f.find("     1     4"), 12, "     2     4");
             return f;
         }()},
        {"three curves for two selected methods", syntheticPlotFile({3, 3, 1, 4, 1, -1})},
        {"one curve for two selected methods", syntheticPlotFile({1, 3, 1, 4, 1, -1})},
        {"load-transfer method 0", syntheticPlotFile({2, 3, 1, 0, 1, -1})},
        {"load-transfer method 10", syntheticPlotFile({2, 3, 1, 10, 1, -1})},
        {"negative row count", "     2    -3     1     4\n"},
        {"more rows than the engine prints", syntheticPlotFile({2, kMaxPenetrationSteps + 1, 1, 4, 1, -1})},
        {"more t-z curves than the engine writes", syntheticPlotFile({2, 3, 1, 4, kMaxTzNodes + 1, -1})},
        {"a t-z curve of 9 points", [] {
             std::string f = handPlotFile(false);
             // The t-z curve's point count of 10 is rewritten as 9 in its 11-character field,
             // leaving the depth after it.
             f.replace(f.find("         10      0.4500E+01"), 11, "          9");
             return f;
         }()},
        {"a letter for a number", [] {
             std::string f = handPlotFile(false);
             // A capital O in place of the zero makes 20.3 a word that is not a number.
             f.replace(f.find("20.3"), 4, "2O.3");
             return f;
         }()},
    };
    for (const auto& c : cases) {
        // Cleared for each case so that expectRunErrorShown sees only this case's single message.
        messages.shown.clear();
        EXPECT_FALSE(load(c.content, true)) << c.what;
        expectRunErrorShown();
        expectUnchanged();
    }
}

TEST_F(ResultLoaderFailureTest, OneVerificationCurveMoreThanTheEngineWritesIsRefused) {
    loadPrevious();
    // PrintExtraTz is set so the tail count is read. 101 is one past the accepted range, and the
    // message names both the count and the range.
    project.PrintExtraTz = 1;
    EXPECT_FALSE(load(syntheticPlotFile({2, 3, 1, 4, 1, 101}), true));
    expectRunErrorShown();
    expectUnchanged();
    EXPECT_NE(messages.shown[0].find("(101) is outside 0 to 100."), std::string::npos) << messages.shown[0];
}

}  // namespace
}  // namespace vantu
