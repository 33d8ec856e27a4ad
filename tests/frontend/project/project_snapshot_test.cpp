// A snapshot of the project gives back exactly the numbers it took: the fields, the soil
// layers with their kind and their top and bottom data, the other tables and the CPT
// curve, across soil-type changes, row edits and a unit switch in between.
#include "project/project_snapshot.h"

#include <gtest/gtest.h>

#include "project/layer_edit.h"

namespace vantu {
namespace {

// Two layers, sand over clay, and a few fields, in English units.
void fill(TProgramData& p) {
    p.Title = "Pile A";
    p.TotalLength = 60;
    p.OuterDiameter = 18;
    p.ElasticModulus = 4700;
    p.CapacityMethods[1] = 1;
    p.cpt = {{0, 10}, {20, 45.5L}};
    p.D.setRowCount(2);
    ChangeLayerSoilType(p, 1, 2);
    p.D.cell(layer::kBottomDepth, 0).setReal(12);
    p.D.cell(layer::kBottomDepth, 1).setReal(80);
    p.layerData(0)->cell(sand::kFrictionAngle, 0).setReal(32);
    p.layerData(0)->cell(sand::kUnitWeight, 1).setReal(0.0575L);
    p.layerData(1)->cell(clay::kUndrainedStrength, 1).setReal(1.2L);
    p.TblTZDepth.cell(0, 0).setReal(33.3L);
    p.WaterTableDepth = 12.5L;
}

TEST(ProjectSnapshot, RestoreGivesBackEveryValueExactly) {
    TableRegistry registry;
    TProgramData p(registry);
    fill(p);
    const ProjectSnapshot taken = ProjectSnapshot::take(p);

    // Everything changes: fields, a layer's kind, the rows, the units.
    p.Title = "Pile B";
    p.WaterTableDepth.reset();
    p.CapacityMethods[1] = 0;
    p.cpt.clear();
    ChangeLayerSoilType(p, 0, 2);
    p.D.setRowCount(3);
    p.TblTZDepth.setRowCount(4);
    p.SetUnitSystem(2);
    ASSERT_FALSE(ProjectSnapshot::take(p) == taken);

    taken.restore(p);
    EXPECT_TRUE(ProjectSnapshot::take(p) == taken);
    EXPECT_EQ(p.UnitSystem, 1);
    EXPECT_EQ(p.Title, "Pile A");
    EXPECT_EQ(p.TotalLength, 60);  // not 60 ft to m and back
    EXPECT_EQ(p.CapacityMethods[1], 1);
    ASSERT_EQ(p.D.rowCount(), 2);
    EXPECT_EQ(p.D.cell(layer::kSoilType, 0).asInteger(), 1);
    EXPECT_EQ(p.layerData(0)->caption, "Sand Layer Data");
    EXPECT_EQ(p.layerData(1)->caption, "Clay Layer Data");
    EXPECT_EQ(p.layerData(0)->cell(sand::kFrictionAngle, 0).asReal(), 32);
    EXPECT_EQ(p.layerData(0)->cell(sand::kUnitWeight, 1).asReal(), 0.0575L);
    EXPECT_EQ(p.layerData(1)->cell(clay::kUndrainedStrength, 1).asReal(), 1.2L);
    EXPECT_EQ(p.D.cell(layer::kBottomDepth, 1).asReal(), 80);
    EXPECT_EQ(p.TblTZDepth.rowCount(), 1);
    EXPECT_EQ(p.TblTZDepth.cell(0, 0).asReal(), 33.3L);
    ASSERT_EQ(p.cpt.size(), 2u);
    EXPECT_EQ(p.cpt[1].qc, 45.5L);
    EXPECT_EQ(p.WaterTableDepth, 12.5L);
}

TEST(ProjectSnapshot, RestoredTablesConvertFromTheirOwnUnits) {
    // Restored in English after a switch to S.I., a later switch converts from feet
    // (the factors themselves are the unit registry's).
    TableRegistry registry;
    TProgramData p(registry);
    fill(p);
    const ProjectSnapshot english = ProjectSnapshot::take(p);
    p.SetUnitSystem(2);
    english.restore(p);
    for (TGridTable* t : {&p.D, &p.TblTZDepth, p.layerData(0), p.layerData(1)}) EXPECT_EQ(t->units(), 1);
    p.SetUnitSystem(2);
    EXPECT_NEAR(static_cast<double>(p.D.cell(layer::kBottomDepth, 1).asReal()), 80 * 0.3048, 1e-6);
    EXPECT_NEAR(static_cast<double>(p.TotalLength), 60 * 0.3048, 1e-6);
}

TEST(ProjectSnapshot, TheFileNameIsNoEdit) {
    TableRegistry registry;
    TProgramData p(registry);
    const ProjectSnapshot taken = ProjectSnapshot::take(p);
    p.FileName = "/tmp/other.vt6d";
    p.ResultPointCount = 12;
    EXPECT_TRUE(ProjectSnapshot::take(p) == taken);
    taken.restore(p);
    EXPECT_EQ(p.FileName, "/tmp/other.vt6d");
}

}  // namespace
}  // namespace vantu
