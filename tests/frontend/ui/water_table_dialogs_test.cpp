// The water table in the soil layer dialogs: its depth in the soil layers window, and the
// effective unit weights computed in the layer data dialog.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "dialog_fixture.h"
#include "project/water_table.h"
#include "ui/layer_data_dialog.h"
#include "ui/soil_layers_dialog.h"

namespace vantu {
namespace {

// Each test starts from a project whose layer table is set by layers(), with messages recorded in
// place of dialog boxes; the assertions on messages.shown and messages.answers rely on that
// recorder.
class WaterTableDialogs : public DialogTest {
protected:
    // Sand layers with bottoms at the depths given.
    void layers(std::initializer_list<long double> bottoms) {
        project.D.setRowCount(static_cast<int>(bottoms.size()));
        int r = 0;
        for (long double b : bottoms) project.D.cell(layer::kBottomDepth, r++).setReal(b);
        // Clearing the flag here lets a test tell that a later change to the project came from the
        // dialog and not from this setup.
        project.clearModified();
    }
    // Reads the stored unit weight of layer row, at position 0 for the top and 1 for the bottom,
    // matching the order typeWeights() fills them.
    long double weight(int row, int position) { return project.layerData(row)->cell(sand::kUnitWeight, position).asReal(); }
    // Types the total unit weights into the dialog's fields as a user would.
    static void typeWeights(TLayerDataDialog& dialog, const char* top, const char* bottom) {
        for (auto [position, text] : {std::pair{0, top}, std::pair{1, bottom}}) {
            TDataEdit* f = dialog.field(sand::kUnitWeight, position);
            // Focus, then select all, so the typed text replaces the field's value instead of
            // extending it; Tab then leaves the field, which commits the entry as a user's Tab
            // would.
            f->setFocus();
            f->selectAll();
            QTest::keyClicks(f, text);
            QTest::keyClick(f, Qt::Key_Tab);
        }
    }
};

TEST_F(WaterTableDialogs, DepthEnteredInTheSoilLayersWindow) {
    layers({10, 30});
    TSoilLayersDialog dialog(context());
    dialog.activate();
    showActive(&dialog);
    QCheckBox* choice = dialog.waterTableChoice();
    TDataEdit* depth = dialog.waterTableDepth();
    EXPECT_FALSE(choice->isChecked());
    EXPECT_FALSE(depth->isEnabled());
    EXPECT_EQ(depth->editLabel()->text(), "Depth below Ground Surface (ft)");

    // Checking the box turns on a water table at depth 0 and marks the project modified, which was
    // cleared in layers().
    choice->click();
    EXPECT_TRUE(depth->isEnabled());
    EXPECT_EQ(project.WaterTableDepth, 0.0L);
    EXPECT_TRUE(project.modified());
    depth->setFocus();
    depth->selectAll();
    QTest::keyClicks(depth, "12.5");
    QTest::keyClick(depth, Qt::Key_Return);
    EXPECT_EQ(project.WaterTableDepth, 12.5L);

    // A negative depth is refused in the field, and the project keeps its water table.
    depth->selectAll();
    // With the old value selected, "0" starts a new entry and "-3" extends it, so the field
    // evaluates 0-3 = -3; the negative depth is refused with a message and the stored 12.5 stands.
    QTest::keyClicks(depth, "0-3");
    QTest::keyClick(depth, Qt::Key_Return);
    EXPECT_FALSE(messages.shown.empty());
    EXPECT_EQ(project.WaterTableDepth, 12.5L);
    // The refused text stays in the field, so the valid depth is typed back before the window is
    // refreshed for the new units.
    depth->selectAll();
    QTest::keyClicks(depth, "12.5");
    QTest::keyClick(depth, Qt::Key_Return);

    // A unit switch shows the depth in metres.
    project.SetUnitSystem(2);
    dialog.activate();
    EXPECT_EQ(depth->editLabel()->text(), "Depth below Ground Surface (m)");
    // The stored 12.5 ft shown in metres: 12.5 × 0.3048 = 3.81.
    EXPECT_EQ(depth->text(), "3.81");
    EXPECT_TRUE(choice->isChecked());

    choice->click();
    // WaterTableDepth is optional; unchecking the box empties it rather than setting a depth.
    EXPECT_FALSE(project.WaterTableDepth);
}

TEST_F(WaterTableDialogs, LayerBelowTheWaterTableGetsBuoyantWeights) {
    layers({10, 30});
    project.WaterTableDepth = 5;
    TLayerDataDialog dialog(project, 1, false);
    showActive(&dialog);
    typeWeights(dialog, "120", "130");
    // The first answer is No, so the question is shown and both fields keep the weights just
    // typed.
    messages.answers = {0};  // No: nothing changes
    dialog.effectiveWeightButton()->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find("Layer 2 (10 to 30 ft) lies below the water table at 5 ft"), std::string::npos)
        << messages.shown[0];
    EXPECT_NE(messages.shown[0].find("120 and 130 lbs/ft^3"), std::string::npos);
    EXPECT_NE(messages.shown[0].find("62.4 lbs/ft^3"), std::string::npos);
    EXPECT_EQ(dialog.field(sand::kUnitWeight, 0)->text(), "120");

    dialog.effectiveWeightButton()->click();  // Yes
    // Buoyant weights are total minus the water weight from the message: 120 − 62.4 = 57.6 and 130
    // − 62.4 = 67.6.
    EXPECT_EQ(dialog.field(sand::kUnitWeight, 0)->text(), "57.6");
    EXPECT_EQ(dialog.field(sand::kUnitWeight, 1)->text(), "67.6");
    dialog.accept();
    EXPECT_NEAR(static_cast<double>(weight(1, 0)), 57.6, 1e-12);
    EXPECT_NEAR(static_cast<double>(weight(1, 1)), 67.6, 1e-12);
}

TEST_F(WaterTableDialogs, LayerAcrossTheWaterTableIsSplitAfterAsking) {
    project.SetUnitSystem(2);
    layers({8, 20});
    project.WaterTableDepth = 2;
    TSoilLayersDialog layersWindow(context());
    layersWindow.activate();
    // The soils window calls this hook instead of opening its own layer dialog, so the test drives
    // the layer dialog inside the edit button's click.
    layersWindow.openLayer = [&](int row) {
        TLayerDataDialog dialog(project, row, false);
        showActive(&dialog);
        typeWeights(dialog, "16", "20");
        dialog.effectiveWeightButton()->click();  // Yes
        // The dialog now shows the part above, 0 to 2 m, with its total weights.
        EXPECT_EQ(dialog.field(sand::kUnitWeight, 0)->text(), "16");
        EXPECT_EQ(dialog.field(sand::kUnitWeight, 1)->text(), "17");
        dialog.accept();
    };
    layersWindow.editButton(0)->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find("The water table at 2 m crosses Layer 1 (0 to 8 m)"), std::string::npos)
        << messages.shown[0];
    // The split gives bottoms 2, 8 and 20, so the original two rows become three in both the
    // project and the window's grid.
    ASSERT_EQ(project.D.rowCount(), 3);
    EXPECT_EQ(layersWindow.grid()->rowCount(), 3);
    EXPECT_EQ(layersWindow.numberField(0, 0)->text(), "2");
    EXPECT_EQ(layersWindow.numberField(1, 0)->text(), "8");
    EXPECT_EQ(layersWindow.numberField(2, 0)->text(), "20");
    // Row 1 is the new 2 to 8 m part below the water, its weights 17 and 20 less the metric water
    // weight 9.81.
    EXPECT_NEAR(static_cast<double>(weight(1, 0)), 17 - 9.81, 1e-12);
    EXPECT_NEAR(static_cast<double>(weight(1, 1)), 20 - 9.81, 1e-12);
    EXPECT_TRUE(project.modified());
}

TEST_F(WaterTableDialogs, NothingToComputeSaysWhy) {
    struct Case {
        std::optional<long double> water;
        const char* said;
    };
    // Each case gets no answer from the user: no water table, a table at 40 ft below a layer
    // ending at 10 ft, and a table at 0 where the typed 50 and 60 do not exceed 62.4.
    for (const Case& c : {Case{std::nullopt, "No water table is set"},
                          Case{40, "Layer 1 (0 to 10 ft) lies above the water table at 40 ft"},
                          Case{0, "is not greater than the unit weight of water (62.4 lbs/ft^3)"}}) {
        layers({10});
        project.WaterTableDepth = c.water;
        messages.shown.clear();
        TLayerDataDialog dialog(project, 0, false);
        showActive(&dialog);
        typeWeights(dialog, "50", "60");
        dialog.effectiveWeightButton()->click();
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_NE(messages.shown[0].find(c.said), std::string::npos) << messages.shown[0];
        EXPECT_EQ(dialog.field(sand::kUnitWeight, 0)->text(), "50");
        // In every case the layer stays whole and the typed weight is kept.
        EXPECT_EQ(project.D.rowCount(), 1);
    }
}

}  // namespace
}  // namespace vantu
