// The program's edition applied to a project: columns shown and table notes.
#include <gtest/gtest.h>

#include "project/program_edition.h"

namespace vantu {
namespace {

// True when text finishes with tail; the size test comes first so that the compare offset,
// text.size() - tail.size(), is never taken when tail is the longer string.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Each pass starts from a fresh project with a sand row over a clay row, so layerData(0) stands
// for the sand table and layerData(1) for the clay table, and both must carry the columns and
// notes that ApplyEdition sets on tblDataSand and tblDataClay.
TEST(ProgramEdition, ColumnsAndNotesFollowTheEdition) {
    for (const bool offshore : {false, true}) {
        SCOPED_TRACE(offshore ? "offshore" : "standard");
        TableRegistry registry;
        TProgramData p(registry);
        p.D.setRowCount(2);
        p.D.cell(layer::kSoilType, 1).setInteger(2);  // clay below sand
        ApplyEdition(p, offshore);
        EXPECT_EQ(p.OffshoreEdition, offshore ? 1 : 0);
        EXPECT_EQ(p.tblDataSand.column(sand::kQc).visible, offshore);
        EXPECT_EQ(p.tblDataClay.column(clay::kPlasticIndex).visible, offshore);
        EXPECT_EQ(p.tblDataClay.column(clay::kYieldStressRatio).visible, offshore);
        EXPECT_EQ(p.layerData(1)->column(clay::kQc).visible, offshore);
        EXPECT_FALSE(p.layerData(0)->column(sand::kUserSkinFriction).visible);  // method 4

        EXPECT_EQ(p.tblDataClay.comments.rfind(kClayTableNote, 0), 0u);
        EXPECT_EQ(endsWith(p.tblDataClay.comments, "\nPI and YSR are required only for Offshore-Pile Design Methods."),
                  offshore);
        EXPECT_EQ(p.layerData(1)->comments, p.tblDataClay.comments);
        EXPECT_EQ(p.layerData(0)->comments, p.tblDataSand.comments);
        EXPECT_EQ(p.D.comments.rfind("Max. Side Friction and Max. End Bearing:\n\u00b7 If entries", 0), 0u);
        EXPECT_TRUE(endsWith(p.tblDataSand.comments, "5 degrees less than the inputted internal friction angle"));
        // Applying the edition is not an edit: the project stays unmodified, so opening it under
        // either edition asks for no save.
        EXPECT_FALSE(p.modified());
    }
}

// The user-specified columns follow the load-transfer method, not the edition: with method 5 set
// before ApplyEdition they show in both the sand and the clay table.
TEST(ProgramEdition, UserSpecifiedColumnsOnlyForMethodFive) {
    TableRegistry registry;
    TProgramData p(registry);
    p.SettlementMethod = 5;
    ApplyEdition(p, false);
    EXPECT_TRUE(p.layerData(0)->column(sand::kUserSkinFriction).visible);
    EXPECT_TRUE(p.tblDataClay.column(clay::kUserEndBearing).visible);
}

}  // namespace
}  // namespace vantu
