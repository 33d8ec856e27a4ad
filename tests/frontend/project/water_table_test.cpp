// The water table: effective unit weights from total ones for a layer above, below and
// across the water table (worked by hand, English and S.I.), and its file beside the
// project.
#include <gtest/gtest.h>

#include <filesystem>

#include "project/layer_edit.h"
#include "project/project_file_reader.h"
#include "project/project_file_writer.h"
#include "project/water_table.h"
#include "project/water_table_file.h"
#include "support/temp_dir.h"

namespace vantu {
namespace {

// Tolerance for the hand-worked weights, tight enough that only rounding in long double passes.
constexpr long double kTight = 1e-12L;

// One layer as it should stand after the change: its bottom depth and its unit weights at top and
// bottom.
struct Expected {
    long double bottom, weightTop, weightBottom;
};

// One hand-worked case: a single layer and water table before the change, and the one or two
// layers expected after it. Below the water table each weight drops by gamma_w, e.g. 120 - 62.4 =
// 57.6 and 19 - 9.81 = 9.19.
struct WeightCase {
    const char* name;
    int units;
    long double top, bottom;            // the layer's depths (ft or m)
    long double totalTop, totalBottom;  // its total unit weights (lbs/ft^3 or kN/m^3)
    long double water;                  // the water table's depth
    std::vector<Expected> layers;       // the layer afterwards: one, or the two parts
};

// gamma_w = 62.4 lbs/ft^3 and 9.81 kN/m^3. Across: the total weight at the water table is
// interpolated, 100 + (140 - 100) * 5 / 20 = 110 lbs/ft^3 and 16 + (20 - 16) * 2 / 8 = 17 kN/m^3.
const WeightCase kWeightCases[] = {
    {"english above", 1, 0, 10, 110, 120, 15, {{10, 110, 120}}},
    {"english bottom at the water table is above", 1, 0, 10, 110, 120, 10, {{10, 110, 120}}},
    {"english below", 1, 10, 30, 120, 130, 5, {{30, 57.6L, 67.6L}}},
    {"english top at the water table is below", 1, 10, 30, 120, 130, 10, {{30, 57.6L, 67.6L}}},
    {"english across", 1, 0, 20, 100, 140, 5, {{5, 100, 110}, {20, 47.6L, 77.6L}}},
    {"si above", 2, 0, 3, 18, 19, 5, {{3, 18, 19}}},
    {"si below", 2, 3, 9, 19, 20, 2, {{9, 9.19L, 10.19L}}},
    {"si across", 2, 0, 8, 16, 20, 2, {{2, 16, 17}, {8, 7.19L, 10.19L}}},
    {"si across a deeper layer", 2, 4, 8, 16, 20, 6, {{6, 16, 18}, {8, 8.19L, 10.19L}}},
};

// Gives each parameter a fresh registry and project, so no case sees another's layers.
class WaterTableWeights : public ::testing::TestWithParam<WeightCase> {
protected:
    TableRegistry registry;
    TProgramData project{registry};
};

// For the deeper layer, 4 to 8 m with water at 6 m, the weight at the water table is 16 + (20 -
// 16) * 2 / 4 = 18. The lower part then runs 18 - 9.81 = 8.19 to 20 - 9.81 = 10.19.
TEST_P(WaterTableWeights, TotalBecomesEffective) {
    const WeightCase& c = GetParam();
    project.SetUnitSystem(c.units);
    int row = 0;
    // The first layer's weights 1 and 2 act only as markers, checked at the end to show that layer
    // is untouched.
    if (c.top > 0) {  // a layer above, to put the layer's top at c.top
        project.D.setRowCount(2);
        project.D.cell(layer::kBottomDepth, 0).setReal(c.top);
        project.layerData(0)->cell(sand::kUnitWeight, 0).setReal(1);
        project.layerData(0)->cell(sand::kUnitWeight, 1).setReal(2);
        row = 1;
    }
    project.D.cell(layer::kBottomDepth, row).setReal(c.bottom);
    // A side friction value that both parts of a split layer must carry, so it shows the other
    // layer columns are copied.
    project.D.cell(layer::kMaxSideFriction, row).setReal(3000);
    project.layerData(row)->cell(sand::kUnitWeight, 0).setReal(c.totalTop);
    project.layerData(row)->cell(sand::kUnitWeight, 1).setReal(c.totalBottom);
    project.WaterTableDepth = c.water;
    // Clearing the flag here means the final check sees only what the apply step changed.
    project.clearModified();

    EXPECT_EQ(ApplyEffectiveUnitWeights(project, row), "");
    // A split adds exactly one row after the layer. A layer wholly above or below keeps its single
    // row.
    ASSERT_EQ(project.D.rowCount(), row + static_cast<int>(c.layers.size()));
    for (size_t i = 0; i < c.layers.size(); ++i) {
        const int r = row + static_cast<int>(i);
        EXPECT_NEAR(project.D.cell(layer::kBottomDepth, r).asReal(), c.layers[i].bottom, kTight) << r;
        EXPECT_NEAR(project.layerData(r)->cell(sand::kUnitWeight, 0).asReal(), c.layers[i].weightTop, kTight) << r;
        EXPECT_NEAR(project.layerData(r)->cell(sand::kUnitWeight, 1).asReal(), c.layers[i].weightBottom, kTight) << r;
        EXPECT_EQ(project.D.cell(layer::kMaxSideFriction, r).asReal(), 3000) << r;
    }
    if (row == 1) {  // the layer above is left alone
        EXPECT_EQ(project.layerData(0)->cell(sand::kUnitWeight, 0).asReal(), 1);
        EXPECT_EQ(project.layerData(0)->cell(sand::kUnitWeight, 1).asReal(), 2);
    }
    // Only a change marks the project modified.
    EXPECT_EQ(project.modified(), c.layers.size() > 1 || c.water <= c.top);
}

// Parameter names may hold only letters, digits and underscores, so the blanks in each case name
// become underscores.
INSTANTIATE_TEST_SUITE_P(ByHand, WaterTableWeights, ::testing::ValuesIn(kWeightCases),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

// Unit system 1 is English and 2 is S.I.; the text form carries the unit used in messages.
TEST(WaterTable, UnitWeightOfWater) {
    EXPECT_EQ(WaterUnitWeight(1), 62.4L);
    EXPECT_EQ(WaterUnitWeight(2), 9.81L);
    EXPECT_EQ(WaterUnitWeightText(1), "62.4 lbs/ft^3");
    EXPECT_EQ(WaterUnitWeightText(2), "9.81 kN/m^3");
}

// The clay strength at 15 ft is 400 + (1200 - 400) * 5 / 20 = 600. It becomes the upper part's
// bottom value and the lower part's top value.
TEST(WaterTable, SplitKeepsTheSoilTheAnalysisSees) {
    // A clay layer 10 to 30 ft split at 15: every value at 15 ft is a quarter of the way
    // from top to bottom.
    TableRegistry registry;
    TProgramData p(registry);
    p.D.setRowCount(2);
    p.D.cell(layer::kBottomDepth, 0).setReal(10);
    // Switching the second layer to clay gives it the clay columns that are filled below.
    ChangeLayerSoilType(p, 1, soil::kClay);
    p.D.cell(layer::kBottomDepth, 1).setReal(30);
    p.D.cell(layer::kEndFactor, 1).setReal(0.7L);
    TGridTable& clayData = *p.layerData(1);
    clayData.cell(clay::kUndrainedStrength, 0).setReal(400);
    clayData.cell(clay::kUndrainedStrength, 1).setReal(1200);
    clayData.cell(clay::kRemoldedStrength, 1).setReal(80);
    ASSERT_TRUE(SplitLayer(p, 1, 15));
    ASSERT_EQ(p.D.rowCount(), 3);
    EXPECT_EQ(p.D.cell(layer::kSoilType, 2).asInteger(), soil::kClay);
    EXPECT_EQ(p.D.cell(layer::kBottomDepth, 1).asReal(), 15);
    EXPECT_EQ(p.D.cell(layer::kBottomDepth, 2).asReal(), 30);
    // Layer columns such as the end factor are copied to the new lower part.
    EXPECT_EQ(p.D.cell(layer::kEndFactor, 2).asReal(), 0.7L);
    TGridTable& upper = *p.layerData(1);
    TGridTable& lower = *p.layerData(2);
    EXPECT_EQ(upper.cell(clay::kUndrainedStrength, 0).asReal(), 400);
    EXPECT_EQ(upper.cell(clay::kUndrainedStrength, 1).asReal(), 600);
    EXPECT_EQ(lower.cell(clay::kUndrainedStrength, 0).asReal(), 600);
    EXPECT_EQ(lower.cell(clay::kUndrainedStrength, 1).asReal(), 1200);
    // The remolded strength at the top was left unset, so the split value is 0 + 80 / 4 = 20.
    EXPECT_EQ(upper.cell(clay::kRemoldedStrength, 1).asReal(), 20);
    EXPECT_EQ(lower.cell(clay::kRemoldedStrength, 1).asReal(), 80);

    // Sand blow counts 10 and 21 at 0 and 20 ft: 12.75 at 5 ft, kept as 13 blows.
    TProgramData s(registry);
    s.D.cell(layer::kBottomDepth, 0).setReal(20);
    s.layerData(0)->cell(sand::kBlowCount, 0).setInteger(10);
    s.layerData(0)->cell(sand::kBlowCount, 1).setInteger(21);
    ASSERT_TRUE(SplitLayer(s, 0, 5));
    // 10 + (21 - 10) * 5 / 20 = 12.75, and the integer blow count keeps it as 13.
    EXPECT_EQ(s.layerData(0)->cell(sand::kBlowCount, 1).asInteger(), 13);
    EXPECT_EQ(s.layerData(1)->cell(sand::kBlowCount, 0).asInteger(), 13);
    EXPECT_EQ(s.layerData(1)->cell(sand::kBlowCount, 1).asInteger(), 21);
    // Not inside the layer: nothing happens.
    EXPECT_FALSE(SplitLayer(s, 0, 5));
    EXPECT_FALSE(SplitLayer(s, 1, 25));
    EXPECT_EQ(s.D.rowCount(), 2);
}

TEST(WaterTable, RefusedWithTheReasonAndNothingChanged) {
    TableRegistry registry;
    TProgramData p(registry);
    p.D.cell(layer::kBottomDepth, 0).setReal(20);
    TGridTable& data = *p.layerData(0);
    data.cell(sand::kUnitWeight, 0).setReal(120);
    data.cell(sand::kUnitWeight, 1).setReal(57.6L);  // entered as effective already
    // With no depth set, the optional water table is empty and the step refuses before looking at
    // the weights.
    EXPECT_EQ(ApplyEffectiveUnitWeights(p, 0), "No water table is set: enter its depth in the Soil Layers window.");

    p.WaterTableDepth = 0;
    // With the water table at 0 the whole layer is below it. The bottom weight 57.6 does not
    // exceed 62.4, so it is taken as already effective. In the message, \r breaks the line.
    EXPECT_EQ(ApplyEffectiveUnitWeights(p, 0),
              "The total unit weight at the bottom of layer 1 (57.6 lbs/ft^3) is not greater than the unit weight of "
              "water (62.4 lbs/ft^3).\rEnter total unit weights.");
    p.WaterTableDepth = 10;  // across: 88.8 at the water table, 57.6 at the bottom
    // The weight at the water table is 120 + (57.6 - 120) * 10 / 20 = 88.8, which passes. The
    // bottom value still fails.
    EXPECT_NE(ApplyEffectiveUnitWeights(p, 0).find("at the bottom of layer 1 (57.6 lbs/ft^3)"), std::string::npos);
    data.cell(sand::kUnitWeight, 1).setReal(0);
    data.cell(sand::kUnitWeight, 0).setReal(0);
    p.WaterTableDepth = 0;
    // With both weights at 0 the message names the top, so the top is checked before the bottom.
    EXPECT_NE(ApplyEffectiveUnitWeights(p, 0).find("at the top of layer 1 (0 lbs/ft^3)"), std::string::npos);
    // Each refusal above left the profile at one row and the weights as entered.
    EXPECT_EQ(p.D.rowCount(), 1);
    EXPECT_EQ(data.cell(sand::kUnitWeight, 0).asReal(), 0);

    // A full profile cannot take the part below.
    p.D.setRowCount(p.D.maxRows);
    data.cell(sand::kUnitWeight, 0).setReal(120);
    data.cell(sand::kUnitWeight, 1).setReal(120);
    p.WaterTableDepth = 10;
    EXPECT_EQ(ApplyEffectiveUnitWeights(p, 0),
              "Layer 1 cannot be split at the water table: the profile holds 40 layers, the most it can hold.");
    EXPECT_EQ(data.cell(sand::kUnitWeight, 1).asReal(), 120);
}

// ---- the file beside the project ----

class WaterTableFile : public ::testing::Test {
protected:
    // The project takes the registry, which is declared before it, so the registry is built first.
    WaterTableFile() : project(registry) {
        project.FileName = dir.file("pile.vt6d");
        project.Title = "Pier 4";
    }
    // Reads the saved project back from disk with the same registry, recording any messages shown
    // during the read.
    std::unique_ptr<TProgramData> reopen() { return CreateFromFile(project.FileName, true, messages, registry); }
    // The water table file shares the project's name and folder, with its own extension.
    std::string waterPath() const { return dir.file("pile.vt6w"); }

    test::TempDir dir;
    TableRegistry registry;
    TProgramData project;
    RecordedMessages messages;
};

TEST_F(WaterTableFile, SavedBesideTheProjectAndReadBackInBothUnitSystems) {
    // The project bytes saved without a water table serve as the baseline, showing the water table
    // never enters the project file.
    const std::string projectWithout = [&] {
        SaveToFile(project);
        return test::readFile(project.FileName);
    }();
    EXPECT_FALSE(std::filesystem::exists(waterPath()));

    project.WaterTableDepth = 12.5L;
    SaveToFile(project);
    EXPECT_EQ(test::readFile(project.FileName), projectWithout);  // the project file is as it was
    // The file holds a fixed first line, then the unit system and the depth, with CR LF line ends.
    EXPECT_EQ(test::readFile(waterPath()), test::crlf({"VANTU water table", "1 12.5"}));
    auto english = reopen();
    ASSERT_TRUE(english);
    EXPECT_EQ(english->WaterTableDepth, 12.5L);

    // 12.5 ft is 12.5 * 0.3048 = 3.81 m. The S.I. file then reads back equal to the converted
    // project value.
    project.SetUnitSystem(2);
    SaveToFile(project);
    auto si = reopen();
    ASSERT_TRUE(si);
    EXPECT_EQ(si->WaterTableDepth, project.WaterTableDepth);
    EXPECT_NEAR(static_cast<double>(*si->WaterTableDepth), 3.81, 1e-12);
    EXPECT_TRUE(messages.shown.empty());

    // Without a water table the file goes.
    project.WaterTableDepth.reset();
    SaveToFile(project);
    EXPECT_FALSE(std::filesystem::exists(waterPath()));
    auto none = reopen();
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->WaterTableDepth);
}

// A file written in English (unit 1, 10 ft) opened with an S.I. project is converted to 10 *
// 0.3048 = 3.048 m.
TEST_F(WaterTableFile, FileInTheOtherUnitSystemIsConverted) {
    project.SetUnitSystem(2);
    SaveToFile(project);
    test::writeFile(waterPath(), "VANTU water table\n1 10\n");
    auto read = reopen();
    ASSERT_TRUE(read);
    EXPECT_NEAR(static_cast<double>(*read->WaterTableDepth), 3.048, 1e-12);
}

struct BadFile {
    const char* text;
    const char* message;
};

// Each bad file, paired with the start of the message it must produce. "1O" has a letter O in
// place of a zero. A missing second word is reported as item 2.
const BadFile kBadFiles[] = {
    {"", "Error on Line 1 Item 1\rThe first line must read \"VANTU water table\"."},
    {"water\r\n1 10\r\n", "Error on Line 1 Item 1\rThe first line must read \"VANTU water table\"."},
    {"VANTU water table\r\n", "Error on Line 2 Item 1\rThe unit system and the depth"},
    {"VANTU water table\r\n1\r\n", "Error on Line 2 Item 2\rThe unit system and the depth"},
    {"VANTU water table\r\n3 10\r\n", "Error on Line 2 Item 1\rThe unit system must be 1 (English) or 2 (S.I.)."},
    {"VANTU water table\r\n1.5 10\r\n", "Error on Line 2 Item 1\rAn integer was expected but not found."},
    {"VANTU water table\r\n1 1O\r\n", "Error on Line 2 Item 2\rA floating point number was expected but not found."},
    {"VANTU water table\r\n1 -2\r\n", "Error on Line 2 Item 2\rThe depth of the water table below the ground surface "
                                      "cannot be negative."},
};

// A bad water table file still lets the project open with its title and layers. Exactly one
// message appears, naming the file, and the depth stays unset.
TEST_F(WaterTableFile, BadFileIsNamedAndCostsNothing) {
    project.D.cell(layer::kBottomDepth, 0).setReal(80);
    SaveToFile(project);
    for (const BadFile& bad : kBadFiles) {
        SCOPED_TRACE(bad.text);
        test::writeFile(waterPath(), bad.text);
        messages.shown.clear();
        auto read = reopen();
        ASSERT_TRUE(read);
        EXPECT_EQ(read->Title, "Pier 4");
        EXPECT_EQ(read->D.cell(layer::kBottomDepth, 0).asReal(), 80);
        EXPECT_FALSE(read->WaterTableDepth);
        ASSERT_EQ(messages.shown.size(), 1u);
        const std::string& shown = messages.shown.front();
        EXPECT_NE(shown.find(bad.message), std::string::npos) << shown;
        EXPECT_NE(shown.find(waterPath()), std::string::npos) << shown;
        // Saved without a water table, the file stays for the user to mend.
        SaveToFile(*read);
        EXPECT_EQ(test::readFile(waterPath()), bad.text);
        // Setting a water table replaces it.
        read->WaterTableDepth = 4;
        SaveToFile(*read);
        // Once a depth is set, the save overwrites the bad file with a valid one.
        EXPECT_EQ(test::readFile(waterPath()), test::crlf({"VANTU water table", "1 4"}));
    }
}

}  // namespace
}  // namespace vantu
