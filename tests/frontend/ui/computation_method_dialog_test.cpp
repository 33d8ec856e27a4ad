// The computation method dialog: its enabling and storing rules in both editions.
#include <QLabel>
#include <algorithm>

#include "ui/computation_method_dialog.h"

#include "dialog_fixture.h"

namespace vantu {
namespace {

class ComputationMethodDialog : public DialogTest {};

TEST_F(ComputationMethodDialog, SelectAllTicksTheMethodsOfTheEdition) {
    struct Case {
        bool offshore;
        int ticked;
    };
    for (const Case c : {Case{false, 5}, Case{true, 9}}) {
        project.CreateNew();
        TComputationMethodDialog dialog(context(c.offshore));
        dialog.activate();
        button(&dialog, "Select All")->click();
        ASSERT_TRUE(dialog.store());
        int ticked = 0;
        for (int m = 1; m <= 9; ++m) ticked += project.CapacityMethods[static_cast<size_t>(m)];
        EXPECT_EQ(ticked, c.ticked) << "offshore " << c.offshore;
        for (int m = 6; m <= 9; ++m) {
            EXPECT_EQ(dialog.capacityBox(m)->isEnabled(), c.offshore);
            EXPECT_EQ(dialog.settlementButton(m)->isEnabled(), c.offshore);
        }
    }
}

TEST_F(ComputationMethodDialog, ClearSelectionsKeepsTheLoadSettlementMethod) {
    TComputationMethodDialog dialog(context(true));
    dialog.activate();  // API RP 2A for load settlement
    button(&dialog, "Select All")->click();
    button(&dialog, "Clear Selections")->click();
    ASSERT_TRUE(dialog.store());
    for (int m = 1; m <= 9; ++m) EXPECT_EQ(project.CapacityMethods[static_cast<size_t>(m)], m == 4 ? 1 : 0) << m;
}

TEST_F(ComputationMethodDialog, LoadSettlementChoiceTicksItsMethodAndMovesTheMark) {
    TComputationMethodDialog dialog(context());
    dialog.activate();
    QWidget* criticalChoice = button(&dialog, "At User-Specified Critical Depth");
    EXPECT_FALSE(criticalChoice->isEnabled());
    dialog.settlementButton(2)->click();  // USACE
    EXPECT_TRUE(dialog.capacityBox(2)->isChecked());
    EXPECT_TRUE(criticalChoice->isEnabled());
    for (int m = 1; m <= 9; ++m) EXPECT_EQ(dialog.settlementMark(m)->isHidden(), m != 2) << m;
    // The depth field only for the user's own critical depth.
    auto* depth = child<TDataEdit>(&dialog, "deCriticalDepth");
    EXPECT_FALSE(depth->isEnabled());
    static_cast<QAbstractButton*>(criticalChoice)->click();
    EXPECT_TRUE(depth->isEnabled());

    project.TaperAngle = 4;
    ASSERT_TRUE(dialog.store());
    EXPECT_EQ(project.SettlementMethod, 2);
    EXPECT_EQ(project.CriticalDepthOption, 2);
    EXPECT_EQ(project.TaperAngle, 0) << "a taper counts only for FHWA";
    EXPECT_TRUE(project.modified());
}

TEST_F(ComputationMethodDialog, TensionBackToCompressionStoresFactorOne) {
    project.LoadType = 1;
    project.TensionReduction = 0.5L;
    project.clearModified();
    TComputationMethodDialog dialog(context());
    dialog.activate();
    EXPECT_FALSE(project.modified()) << "activation changes nothing";
    auto* factor = child<TDataEdit>(&dialog, "deTensionReduction");
    EXPECT_TRUE(factor->isEnabled()) << "tension with API ticked";
    button(&dialog, "&Compression")->click();
    EXPECT_FALSE(factor->isEnabled());
    ASSERT_TRUE(dialog.store());
    EXPECT_EQ(project.LoadType, 0);
    EXPECT_EQ(project.TensionReduction, 1.0L);
}

TEST_F(ComputationMethodDialog, TensionFactorIsOfferedForEveryMethod) {
    // The engine multiplies the side friction of every method by it under tension.
    for (int method : {1, 2, 3, 4, 5}) {
        project.CapacityMethods.fill(0);
        project.CapacityMethods[static_cast<size_t>(method)] = 1;
        project.SettlementMethod = method;
        project.LoadType = 1;
        TComputationMethodDialog dialog(context());
        dialog.activate();
        EXPECT_TRUE(child<TDataEdit>(&dialog, "deTensionReduction")->isEnabled()) << method;
        const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel* l) {
            return l->text() == "(multiplies the side friction of every method)";
        })) << method;
    }
}

TEST_F(ComputationMethodDialog, UserMethodShowsTheUserColumns) {
    TComputationMethodDialog dialog(context(true));
    dialog.activate();
    dialog.settlementButton(5)->click();
    ASSERT_TRUE(dialog.store());
    EXPECT_TRUE(project.tblDataSand.column(sand::kUserSkinFriction).visible);
    EXPECT_TRUE(project.layerData(0)->column(sand::kUserEndBearing).visible);
}

// The clay condition sets the clay end bearing of ICP/MTD, Fugro and UWA: it is enabled
// while one of them is ticked in the offshore edition.
TEST_F(ComputationMethodDialog, ClayConditionFollowsTheConeMethods) {
    struct Case {
        bool offshore;
        int method;  // ticked on top of API
        bool enabled;
    };
    const Case cases[] = {
        {true, 7, true}, {true, 8, true}, {true, 9, true}, {true, 6, false}, {true, 3, false},
        {false, 8, false},  // the box cannot be ticked outside the offshore edition
    };
    for (const Case& c : cases) {
        project.CreateNew();
        TComputationMethodDialog dialog(context(c.offshore));
        dialog.activate();
        QWidget* drained = button(&dialog, "Use Drained Condition for Clay");
        EXPECT_FALSE(drained->isEnabled()) << "API alone";
        dialog.capacityBox(c.method)->click();
        EXPECT_EQ(drained->isEnabled(), c.enabled) << c.method << " offshore " << c.offshore;
        EXPECT_EQ(button(&dialog, "Use Undrained Condition for Clay")->isEnabled(), c.enabled) << c.method;
        if (!c.enabled) continue;
        static_cast<QAbstractButton*>(drained)->click();
        ASSERT_TRUE(dialog.store());
        EXPECT_EQ(project.ClayDrained, 1);
    }
}

}  // namespace
}  // namespace vantu
