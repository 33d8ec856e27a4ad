// Samples put into the example project (layer 1 sand 0 to 15 ft, layer 2 clay to 40 ft,
// layer 3 sand to 70 ft, layer 4 clay to 100 ft): shift, scale and set on a layer's top
// and bottom values, on a layer's own number and on a pile value; a sample that the entry
// rules refuse reported with its reason.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "components/messages.h"
#include "project/layer_edit.h"
#include "project/project_file_reader.h"
#include "studies/apply_sample.h"

namespace vantu {
namespace {

using ::testing::HasSubstr;

class ApplySampleTest : public ::testing::Test {
protected:
    void SetUp() override {
        project = CreateFromFile(VANTU_EXAMPLES "/pipe_pile_english.vt6d", true, messages, registry);
        ASSERT_TRUE(project);
    }
    Study study(const std::string& parameters) {
        Study s = ParseStudy(R"({"format": "vantu-study", "format_version": 1, "project": "p.vt6d",
            "kind": "grid", "parameters": [)" + parameters + "]}",
                             ".");
        CheckStudyAgainst(s, *project);
        return s;
    }
    long double value(int layer, int column, int location) {
        return project->layerData(layer - 1)->cell(column, location).asReal();
    }
    TableRegistry registry;
    RecordedMessages messages;
    std::unique_ptr<TProgramData> project;
};

TEST_F(ApplySampleTest, ShiftScaleAndSetChangeTopAndBottom) {
    const long double phiTop = value(1, sand::kFrictionAngle, 0), phiBottom = value(1, sand::kFrictionAngle, 1);
    const long double unitWeight = value(1, sand::kUnitWeight, 0);
    const long double suTop = value(2, clay::kUndrainedStrength, 0), suBottom = value(2, clay::kUndrainedStrength, 1);
    const Study s = study(R"({"layer": 1, "value": "friction_angle", "change": "shift", "values": [0]},
        {"layer": 2, "value": "undrained_shear_strength", "change": "scale", "values": [0]},
        {"layer": 3, "value": "ko", "change": "set", "values": [0]},
        {"layer": 3, "value": "bottom_depth", "change": "shift", "values": [0]},
        {"pile": "total_length", "change": "scale", "values": [0]})");
    EXPECT_EQ(ApplySample(*project, s, {-2.5, 1.25, 0.9, 5, 1.1}), "");
    EXPECT_EQ(value(1, sand::kFrictionAngle, 0), phiTop - 2.5L);
    EXPECT_EQ(value(1, sand::kFrictionAngle, 1), phiBottom - 2.5L);
    EXPECT_EQ(value(2, clay::kUndrainedStrength, 0), suTop * 1.25L);
    EXPECT_EQ(value(2, clay::kUndrainedStrength, 1), suBottom * 1.25L);
    EXPECT_EQ(value(1, sand::kUnitWeight, 0), unitWeight);  // the other values as they were
    EXPECT_EQ(value(3, sand::kKo, 0), static_cast<long double>(0.9));
    EXPECT_EQ(value(3, sand::kKo, 1), static_cast<long double>(0.9));
    EXPECT_EQ(project->D.cell(layer::kBottomDepth, 2).asReal(), 75);  // 70 ft + 5 ft
    EXPECT_EQ(project->TotalLength, 82 * static_cast<long double>(1.1));
}

TEST_F(ApplySampleTest, ARefusedValueIsReportedWithItsReason) {
    struct Case {
        const char* parameter;
        double sample;
        std::vector<const char*> reason;
    };
    const Case cases[] = {
        {R"({"layer": 2, "value": "undrained_shear_strength", "change": "shift", "values": [0]})", -1e6,
         {"layer 2 undrained_shear_strength: ", "Layer 2: Undrained Shear Strength at the top of the layer",
          "greater than or equal to 0"}},
        {R"({"layer": 1, "value": "friction_angle", "change": "scale", "values": [0]})", -1,
         {"layer 1 friction_angle: ", "Friction angle (degrees) at the top of the layer"}},
        // Layer 2's bottom above layer 1's bottom at 15 ft.
        {R"({"layer": 2, "value": "bottom_depth", "change": "set", "values": [0]})", 10,
         {"layer 2 bottom_depth: ", "increase down the grid"}},
        {R"({"pile": "total_length", "change": "shift", "values": [0]})", -100,
         {"total_length: ", "Total Length, TL"}},
        {R"({"layer": 3, "value": "blow_count", "change": "set", "values": [0]})", 101,
         {"layer 3 blow_count: ", "Layer 3: Blow count at the top of the layer must be from 0 to 100."}},
    };
    for (const Case& c : cases) {
        SetUp();
        const std::string why = ApplySample(*project, study(c.parameter), {c.sample});
        for (const char* part : c.reason) EXPECT_THAT(why, HasSubstr(part)) << c.parameter;
    }
}

// As the layer data dialog keeps a sand layer: a friction angle set clears the blow counts.
TEST_F(ApplySampleTest, ASetFrictionAngleClearsTheBlowCounts) {
    project->layerData(0)->cell(sand::kBlowCount, 0).setInteger(12);
    const Study s = study(R"({"layer": 1, "value": "friction_angle", "change": "set", "values": [0]})");
    EXPECT_EQ(ApplySample(*project, s, {32}), "");
    EXPECT_EQ(value(1, sand::kFrictionAngle, 0), 32);
    EXPECT_EQ(project->layerData(0)->cell(sand::kBlowCount, 0).asInteger(), 0);
}

}  // namespace
}  // namespace vantu
