// Edits of one soil layer: a change of soil type and the friction-angle or blow-count entry.
#include "project/layer_edit.h"

#include <gtest/gtest.h>

namespace vantu {
namespace {

TEST(LayerEdit, NewSoilTypeCarriesOnlyWhatBothLayoutsHold) {
    TableRegistry registry;
    TProgramData p(registry);
    p.D.setRowCount(2);
    TGridTable* sandData = p.layerData(1);
    sandData->cell(sand::kUnitWeight, 0).setReal(110);
    sandData->cell(sand::kUnitWeight, 1).setReal(120);
    sandData->cell(sand::kUserSkinFriction, 1).setReal(900);
    sandData->cell(sand::kUserEndBearing, 0).setReal(40000);
    sandData->cell(sand::kKo, 0).setReal(1);
    ChangeLayerSoilType(p, 1, soil::kClay);
    TGridTable* clayData = p.layerData(1);
    EXPECT_EQ(p.D.cell(layer::kSoilType, 1).asInteger(), soil::kClay);
    EXPECT_EQ(clayData->caption, "Clay Layer Data");
    EXPECT_EQ(clayData->cell(clay::kUnitWeight, 0).asReal(), 110);
    EXPECT_EQ(clayData->cell(clay::kUnitWeight, 1).asReal(), 120);
    EXPECT_EQ(clayData->cell(clay::kUserSkinFriction, 1).asReal(), 900);
    EXPECT_EQ(clayData->cell(clay::kUserEndBearing, 0).asReal(), 40000);
    EXPECT_EQ(clayData->cell(clay::kPlasticIndex, 0).asReal(), 0);
    EXPECT_EQ(p.layerData(0)->caption, "Sand Layer Data") << "the other layer keeps its data";
    // The same type again changes nothing.
    clayData->cell(clay::kUndrainedStrength, 0).setReal(500);
    ChangeLayerSoilType(p, 1, soil::kClay);
    EXPECT_EQ(p.layerData(1)->cell(clay::kUndrainedStrength, 0).asReal(), 500);
}

TEST(LayerEdit, FrictionEntryKeepsOneKind) {
    TableRegistry registry;
    TProgramData p(registry);
    TGridTable& data = *p.layerData(0);
    for (bool counts : {true, false}) {
        for (int r = 0; r < 2; ++r) {
            data.cell(sand::kFrictionAngle, r).setReal(31);
            data.cell(sand::kBlowCount, r).setInteger(15);
        }
        KeepFrictionEntry(data, counts);
        EXPECT_EQ(EnteredAsBlowCounts(data), counts);
        for (int r = 0; r < 2; ++r) {
            EXPECT_EQ(data.cell(sand::kFrictionAngle, r).asReal(), counts ? 0 : 31);
            EXPECT_EQ(data.cell(sand::kBlowCount, r).asInteger(), counts ? 15 : 0);
        }
    }
}

TEST(LayerEdit, InsertedAndDeletedLayersMoveTheOthersWithTheirData) {
    TableRegistry registry;
    TProgramData p(registry);
    p.D.setRowCount(2);
    p.D.cell(layer::kBottomDepth, 0).setReal(10);
    p.D.cell(layer::kBottomDepth, 1).setReal(30);
    ChangeLayerSoilType(p, 1, soil::kClay);
    p.layerData(1)->cell(clay::kUndrainedStrength, 0).setReal(800);
    EXPECT_EQ(InsertLayer(p, 1), "");
    ASSERT_EQ(p.D.rowCount(), 3);
    EXPECT_EQ(p.D.cell(layer::kSoilType, 1).asInteger(), soil::kSand);
    EXPECT_EQ(p.D.cell(layer::kBottomDepth, 1).asReal(), 0);
    EXPECT_EQ(p.D.cell(layer::kSideFactor, 1).asReal(), 1);
    EXPECT_EQ(p.layerData(2)->cell(clay::kUndrainedStrength, 0).asReal(), 800);
    // A new layer has no depth yet: the depths around it bound the one it gets.
    EXPECT_EQ(LayerDepthRefusal(p, 1, 20), "");
    EXPECT_NE(LayerDepthRefusal(p, 1, 30), "");
    DeleteLayer(p, 0);
    ASSERT_EQ(p.D.rowCount(), 2);
    EXPECT_EQ(p.layerData(1)->cell(clay::kUndrainedStrength, 0).asReal(), 800);
    EXPECT_TRUE(p.modified());
}

TEST(LayerEdit, FortyLayersAtMost) {
    TableRegistry registry;
    TProgramData p(registry);
    while (p.D.rowCount() < 40) ASSERT_EQ(InsertLayer(p, p.D.rowCount()), "");
    EXPECT_EQ(InsertLayer(p, 0), "a project has at most 40 soil layers.");
    EXPECT_EQ(InsertLayer(p, 40), "a project has at most 40 soil layers.");
    EXPECT_EQ(p.D.rowCount(), 40);
}

}  // namespace
}  // namespace vantu
