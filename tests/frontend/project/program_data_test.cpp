// The project data model: a new project and the unit switch.
#include "project/program_data.h"

#include <gtest/gtest.h>

namespace vantu {
namespace {

TEST(ProgramData, NewProjectDefaults) {
    TableRegistry registry;
    TProgramData p(registry);
    EXPECT_EQ(p.FileName, "NewVANTU.vt6d");
    EXPECT_EQ(p.Title, "New Pile");
    EXPECT_EQ(p.UnitSystem, 1);
    EXPECT_EQ(p.SettlementMethod, 4);
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(p.CapacityMethods[static_cast<size_t>(k)], k == 4 ? 1 : 0) << k;
    EXPECT_EQ(p.D.rowCount(), 1);
    EXPECT_EQ(p.TblTZDepth.rowCount(), 1);
    EXPECT_EQ(p.Sectionaldata.rowCount(), 2);
    ASSERT_NE(p.layerData(0), nullptr);
    EXPECT_EQ(p.layerData(0)->caption, "Sand Layer Data");
    EXPECT_EQ(p.layerData(0)->rowCount(), 2);
    EXPECT_EQ(p.D.cell(layer::kSideFactor, 0).asReal(), 1.0L);
    // The modulus of the default material (steel, 29 000 ksi), so that a new project's
    // run has its load-settlement analysis.
    EXPECT_EQ(p.PileType, 1);
    EXPECT_EQ(p.ElasticModulus, 29000000);
    EXPECT_FALSE(p.modified());
    EXPECT_FALSE(p.layerData(0)->column(sand::kUserSkinFriction).visible);  // method 4
}

TEST(ProgramData, TableNotesFollowTheEdition) {
    TableRegistry registry;
    TProgramData p(registry);
    EXPECT_EQ(p.D.comments.rfind("Max. Side Friction and Max. End Bearing:\r\u00b7 If entries", 0), 0u);
    EXPECT_NE(p.tblDataSand.comments.find("\rKo = 1 for full-displacement piles"), std::string::npos);
    const std::string extra = "PI and YSR are required only for Offshore-Pile Design Methods.";
    for (int offshore : {0, 1}) {
        p.OffshoreEdition = offshore;
        p.updateColumnVisibility();
        // The offshore edition's clay friction takes its sensitivity from the remolded strength.
        const std::string opening = offshore == 1 ? "Remolded Shear Strength sets the sensitivity Su/Sr"
                                                  : "Remolded Shear Strength is only used for open-ended pipe piles";
        EXPECT_EQ(p.tblDataClay.comments.rfind(opening, 0), 0u) << offshore;
        EXPECT_NE(p.tblDataClay.comments.find("the resistance in skin friction along the inner surface"),
                  std::string::npos);
        EXPECT_EQ(p.tblDataClay.comments.find(extra) != std::string::npos, offshore == 1);
    }
}

// The factors come from the sizes of the inch, the foot and the pound-force (0.0254 m,
// 0.3048 m, 4.4482216152605 N), one number each way: a value switched there and back is
// the value again, exactly.
TEST(ProgramData, UnitSwitchConvertsFieldsTablesAndTheCptCurve) {
    TableRegistry registry;
    TProgramData p(registry);
    p.OuterDiameter = 24;
    p.TotalLength = 100;
    p.ElasticModulus = 29000000;
    p.TipArea = 144;
    p.D.cell(layer::kBottomDepth, 0).setReal(50);
    p.layerData(0)->cell(sand::kUnitWeight, 0).setReal(120);
    p.layerData(0)->cell(sand::kUnitWeight, 1).setReal(57.6L);
    p.D.cell(layer::kMaxSideFriction, 0).setReal(400);
    p.cpt = {{10, 20}};  // Qc in ksf
    p.clearModified();
    p.SetUnitSystem(1);  // already English: nothing changes
    EXPECT_EQ(p.OuterDiameter, 24);
    EXPECT_FALSE(p.modified());

    p.SetUnitSystem(2);
    EXPECT_TRUE(p.modified()) << "a switch is a change to save";
    EXPECT_EQ(p.OuterDiameter, 609.6L);
    EXPECT_EQ(p.TotalLength, 30.48L);
    EXPECT_NEAR(static_cast<double>(p.TipArea), 144 * 0.0254 * 0.0254, 1e-15);
    // 29e6 lbf/in^2: 29e6 x 4.4482216152605 N / 0.0254^2 m^2 = 199947961.5018825 kN/m^2
    EXPECT_NEAR(static_cast<double>(p.ElasticModulus), 199947961.5018825, 1e-6);
    EXPECT_EQ(p.D.cell(layer::kBottomDepth, 0).asReal(), 15.24L);
    // 120 lbf/ft^3: 120 x 4.4482216152605 N / 0.3048^3 m^3 = 18.850495661549544 kN/m^3
    EXPECT_NEAR(static_cast<double>(p.layerData(0)->cell(sand::kUnitWeight, 0).asReal()), 18.850495661549544, 1e-13);
    EXPECT_EQ(p.cpt[0].depth, 3.048L);
    // ksf to kPa: 1000 lbf (4448.2216152605 N) on 0.09290304 m^2 is 47.88025898033584 kPa.
    EXPECT_NEAR(static_cast<double>(p.cpt[0].qc), 20 * 47.88025898033584, 1e-11);

    p.SetUnitSystem(1);
    EXPECT_EQ(p.OuterDiameter, 24);
    EXPECT_EQ(p.TotalLength, 100);
    EXPECT_EQ(p.TipArea, 144);
    EXPECT_EQ(p.ElasticModulus, 29000000);
    EXPECT_EQ(p.D.cell(layer::kBottomDepth, 0).asReal(), 50);
    EXPECT_EQ(p.D.cell(layer::kMaxSideFriction, 0).asReal(), 400);
    EXPECT_EQ(p.layerData(0)->cell(sand::kUnitWeight, 0).asReal(), 120);
    EXPECT_EQ(p.layerData(0)->cell(sand::kUnitWeight, 1).asReal(), 57.6L);
    EXPECT_EQ(p.cpt[0].depth, 10);
    EXPECT_EQ(p.cpt[0].qc, 20);
    p.SetUnitSystem(9);
    EXPECT_EQ(p.UnitSystem, 2);
}

TEST(ProgramData, ModifiedMarkFollowsTheTables) {
    TableRegistry registry;
    TProgramData p(registry);
    p.D.addRows();
    EXPECT_TRUE(p.modified());
    p.clearModified();
    EXPECT_FALSE(p.modified());
    p.setModified();
    EXPECT_TRUE(p.modified());
    p.CreateNew();
    EXPECT_FALSE(p.modified());
    EXPECT_EQ(p.D.rowCount(), 1);
}

}  // namespace
}  // namespace vantu
