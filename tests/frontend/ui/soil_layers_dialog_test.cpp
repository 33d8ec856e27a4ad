// The soil layers window and the layer data dialog.
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <variant>

#include "dialog_fixture.h"
#include "project/layer_edit.h"
#include "project/pile_section.h"
#include "ui/layer_data_dialog.h"
#include "ui/soil_layers_dialog.h"

namespace vantu {
namespace {

// layers(count) fills the grid with bottom depths 10, 20, 30 and so on, then clears the modified
// flag. Later checks of modified() therefore see only what the dialog did.
class SoilLayers : public DialogTest {
protected:
    // Layers whose depths at bottom are 10, 20, 30 ...
    void layers(int count) {
        project.D.setRowCount(count);
        for (int r = 0; r < count; ++r) project.D.cell(layer::kBottomDepth, r).setReal(10.0L * (r + 1));
        project.clearModified();
    }
    // depth(row) reads a layer's bottom depth from the layer grid D.
    long double depth(int row) { return project.D.cell(layer::kBottomDepth, row).asReal(); }
};

// 40 layers is the limit. At 39 layers Add is still enabled; after one Add the grid has 40 rows,
// Add and Insert turn off, and Delete stays on.
TEST_F(SoilLayers, FortiethLayerDisablesAddAndInsert) {
    layers(39);
    TSoilLayersDialog dialog(context());
    dialog.activate();
    EXPECT_TRUE(dialog.addButton()->isEnabled());
    dialog.addButton()->click();
    EXPECT_EQ(project.D.rowCount(), 40);
    EXPECT_EQ(dialog.grid()->rowCount(), 40);
    EXPECT_FALSE(dialog.addButton()->isEnabled());
    EXPECT_FALSE(dialog.insertButton()->isEnabled());
    EXPECT_TRUE(dialog.deleteButton()->isEnabled());
    EXPECT_TRUE(project.modified());
    // The new layer: sand, depth and limits 0, factors 1.
    EXPECT_EQ(dialog.soilType(39)->currentText(), "Sand");
    EXPECT_EQ(dialog.editButton(39)->text(), "Edit Layer 40");
    // Number field indices 0 to 4 hold the bottom depth, the two limits and the two factors.
    // Elsewhere index 1 is the maximum side friction and index 3 the side factor.
    const char* expected[] = {"0", "0", "0", "1", "1"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(dialog.numberField(39, i)->text(), expected[i]) << i;
}

TEST_F(SoilLayers, InsertAtTheFirstLayerShiftsEveryLayerDown) {
    layers(3);
    // Layer 1 becomes clay with an undrained strength of 800, so the test can see whether its
    // sub-table moves along when a layer is inserted above it.
    ChangeLayerSoilType(project, 0, soil::kClay);
    project.layerData(0)->cell(clay::kUndrainedStrength, 0).setReal(800);
    TSoilLayersDialog dialog(context());
    dialog.activate();
    dialog.setCurrentRow(0);
    // Inserting at row 0 puts a new sand layer with depth 0 and side factor 1 on top. The old
    // layers move to rows 1 to 3 with their depths 10, 20 and 30, and their soil types and
    // sub-tables go with them.
    dialog.insertButton()->click();
    ASSERT_EQ(project.D.rowCount(), 4);
    EXPECT_EQ(project.D.cell(layer::kSoilType, 0).asInteger(), soil::kSand);
    EXPECT_EQ(depth(0), 0);
    EXPECT_EQ(project.D.cell(layer::kSideFactor, 0).asReal(), 1.0L);
    EXPECT_EQ(depth(1), 10);
    EXPECT_EQ(depth(3), 30);
    EXPECT_EQ(project.D.cell(layer::kSoilType, 1).asInteger(), soil::kClay);
    EXPECT_EQ(project.layerData(1)->cell(clay::kUndrainedStrength, 0).asReal(), 800) << "the sub-table moves with its layer";
    EXPECT_EQ(dialog.soilType(1)->currentText(), "Clay");
}

TEST_F(SoilLayers, DeletionAsksOnlyWhenConfirmationIsTicked) {
    struct Case {
        bool confirm;
        std::vector<int> answers;
        size_t asked;
        int layersLeft;
    };
    // Cases for deleting row 1 of three layers. Without confirmation there is no question and 2
    // layers are left. With confirmation, answer 0 keeps all 3 and answer 1 deletes, leaving 2.
    for (const Case& c : {Case{false, {}, 0, 2}, Case{true, {0}, 1, 3}, Case{true, {1}, 1, 2}}) {
        layers(3);
        // The message log and the scripted answers are reset for each case, so counts from one
        // case do not carry into the next.
        messages.shown.clear();
        messages.answers = c.answers;
        TSoilLayersDialog dialog(context());
        dialog.activate();
        dialog.confirmDeletion()->setChecked(c.confirm);
        dialog.setCurrentRow(1);
        dialog.deleteButton()->click();
        ASSERT_EQ(messages.shown.size(), c.asked);
        if (c.asked) {
            // The question shows the selected row as row 2, counting from 1.
            EXPECT_EQ(messages.shown[0], "Do you want to delete soil layer in row 2");
        }
        ASSERT_EQ(project.D.rowCount(), c.layersLeft);
        // Either way the last layer is the one at 30. After a deletion the layers 10 and 30 are
        // left; without one, 10, 20 and 30 remain.
        EXPECT_EQ(depth(c.layersLeft - 1), 30) << "the layers below move up";
    }
}

TEST_F(SoilLayers, SandToClayKeepsUnitWeightsAndUserValues) {
    layers(1);
    TGridTable* sandData = project.layerData(0);
    // These three columns have the same index in the sand and clay tables. Each cell gets 100 ×
    // (column + 1) + row; with kUnitWeight at index 0, row 1 holds 101, which the round trip
    // checks at the end.
    const int shared[] = {sand::kUnitWeight, sand::kUserSkinFriction, sand::kUserEndBearing};
    for (int c : shared)
        for (int r = 0; r < 2; ++r) sandData->cell(c, r).setReal(100.0L * (c + 1) + r);
    sandData->cell(sand::kFrictionAngle, 0).setReal(32);
    sandData->cell(sand::kKo, 0).setReal(0.8L);
    sandData->cell(sand::kNq, 0).setReal(20);
    TSoilLayersDialog dialog(context());
    dialog.activate();
    QComboBox* type = dialog.soilType(0);
    type->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so the
    // signal is emitted by hand to run the dialog's type change.
    emit type->activated(1);
    EXPECT_EQ(project.D.cell(layer::kSoilType, 0).asInteger(), soil::kClay);
    // The layer's sub-table is fetched again after the switch instead of reusing sandData.
    TGridTable* clayData = project.layerData(0);
    EXPECT_EQ(clayData->caption, "Clay Layer Data");
    for (int c : shared)
        for (int r = 0; r < 2; ++r) EXPECT_EQ(clayData->cell(c, r).asReal(), 100.0L * (c + 1) + r) << c << " " << r;
    // A column that only clay has starts at 0.
    EXPECT_EQ(clayData->cell(clay::kUndrainedStrength, 0).asReal(), 0);
    // and back: the friction angle, Ko and Nq are gone
    type->setCurrentIndex(0);
    emit type->activated(0);
    TGridTable* again = project.layerData(0);
    EXPECT_EQ(again->cell(sand::kFrictionAngle, 0).asReal(), 0);
    EXPECT_EQ(again->cell(sand::kKo, 0).asReal(), 0);
    EXPECT_EQ(again->cell(sand::kNq, 0).asReal(), 0);
    EXPECT_EQ(again->cell(sand::kUnitWeight, 1).asReal(), 101);
    EXPECT_TRUE(project.modified());
}

TEST_F(SoilLayers, NumberFieldsWriteTheirLayer) {
    layers(2);
    TSoilLayersDialog dialog(context());
    dialog.activate();
    EXPECT_FALSE(project.modified());
    TDataEdit* bottom = dialog.numberField(1, 0);
    // The field accepts an expression. checkEntry evaluates "25*2" and writes 50 to layer 2 at
    // once, before store.
    bottom->setText("25*2");
    ASSERT_TRUE(bottom->checkEntry());
    EXPECT_EQ(depth(1), 50);
    // Index 3 is the side factor, which reaches the layer grid when the dialog stores.
    dialog.numberField(0, 3)->setText("0.9");
    ASSERT_TRUE(dialog.store());
    EXPECT_EQ(project.D.cell(layer::kSideFactor, 0).asReal(), 0.9L);
    EXPECT_TRUE(project.modified());
}

TEST_F(SoilLayers, EditButtonOpensItsLayer) {
    layers(3);
    TSoilLayersDialog dialog(context());
    dialog.activate();
    int opened = -1;
    // openLayer is replaced to record the row it is called with. Clicking a row's Edit button also
    // makes that row current.
    dialog.openLayer = [&](int row) { opened = row; };
    dialog.editButton(2)->click();
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(dialog.currentRow(), 2);
}

TEST_F(SoilLayers, HeadersFollowTheUnitSystem) {
    layers(1);
    project.D.cell(layer::kBottomDepth, 0).setReal(10);
    TSoilLayersDialog dialog(context());
    dialog.activate();
    EXPECT_TRUE(dialog.grid()->horizontalHeaderItem(2)->text().endsWith(" of each layer (ft) "));
    EXPECT_TRUE(dialog.grid()->horizontalHeaderItem(3)->text().endsWith("(lb/ft^2)    "));
    // After the switch to unit system 2 the dialog is activated again so it rereads the project.
    // The 10 ft depth then shows as 10 × 0.3048 = 3.048 m.
    project.SetUnitSystem(2);
    dialog.activate();
    EXPECT_TRUE(dialog.grid()->horizontalHeaderItem(2)->text().endsWith(" of each layer (m) "));
    EXPECT_TRUE(dialog.grid()->horizontalHeaderItem(4)->text().endsWith("(kN/m^2)    "));
    EXPECT_EQ(dialog.numberField(0, 0)->text(), "3.048");
}

// What a user does in the grid: types text, presses a key, or clicks a number field
// (row, field index) near its right end, where a click places the caret after the text.
struct Click {
    // Row and number field index of the field to click.
    int row, index;
};
using Stroke = std::variant<const char*, Qt::Key, Click>;

// Text and keys go to whatever widget has focus at that moment, so each stroke's target is decided
// by where the previous stroke moved the focus. A click lands 4 pixels from the field's right
// edge.
void play(TSoilLayersDialog& dialog, const std::vector<Stroke>& strokes) {
    for (const Stroke& s : strokes) {
        QWidget* focus = QApplication::focusWidget();
        if (const auto* text = std::get_if<const char*>(&s)) {
            ASSERT_NE(focus, nullptr);
            QTest::keyClicks(focus, *text);
        } else if (const auto* key = std::get_if<Qt::Key>(&s)) {
            ASSERT_NE(focus, nullptr);
            QTest::keyClick(focus, *key);
        } else {
            const Click c = std::get<Click>(s);
            TDataEdit* field = dialog.numberField(c.row, c.index);
            QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 4, field->height() / 2));
        }
    }
}

// Typing into the grid as into a spreadsheet: a cell entered by an arrow, Tab, Enter or a
// click has its whole text selected, so that what is typed replaces it; Enter takes the
// entry and moves down the column.
TEST_F(SoilLayers, KeystrokesReplaceTheCellTheyEnter) {
    // Each case has a name, the strokes to play, and the expected bottom depth and maximum side
    // friction of the four layers.
    struct Case {
        const char* name;
        std::vector<Stroke> strokes;
        std::vector<long double> depths, sideLimits;
    };
    // Worked trace of the third case: a click on layer 3's depth, then 40 and Enter move to layer
    // 4, where 80 and Enter pass the last layer to layer 1's side friction. There 300 and Enter
    // move to layer 2, where 400 waits in its field until store. The result is depths {0, 0, 40,
    // 80} and limits {300, 400, 0, 0}.
    const Case cases[] = {
        {"arrows down the depth column",
         {Click{0, 0}, "5", Qt::Key_Down, "12", Qt::Key_Down, "40", Qt::Key_Down, "80", Qt::Key_Down},
         {5, 12, 40, 80}, {0, 0, 0, 0}},
        {"Enter moves down", {Click{0, 0}, "5", Qt::Key_Return, "12", Qt::Key_Return, "40", Qt::Key_Enter, "80", Qt::Key_Return},
         {5, 12, 40, 80}, {0, 0, 0, 0}},
        {"Enter past the last layer goes to the top of the next column",
         {Click{2, 0}, "40", Qt::Key_Return, "80", Qt::Key_Return, "300", Qt::Key_Return, "400"},
         {0, 0, 40, 80}, {300, 400, 0, 0}},
        {"up again", {Click{0, 0}, "5", Qt::Key_Return, "12", Qt::Key_Up, "6", Qt::Key_Return}, {6, 12, 0, 0}, {0, 0, 0, 0}},
        {"Tab and Shift+Tab", {Click{0, 0}, "5", Qt::Key_Tab, "250", Qt::Key_Backtab, "7", Qt::Key_Tab},
         {7, 0, 0, 0}, {250, 0, 0, 0}},
        {"a click", {Click{1, 0}, "12", Click{0, 1}, "300", Click{1, 0}, "9", Qt::Key_Return}, {0, 9, 0, 0}, {300, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        project.CreateNew();
        // Four new layers, all with bottom depth 0.
        project.D.setRowCount(4);
        TSoilLayersDialog dialog(context());
        dialog.activate();
        dialog.resize(900, 400);
        // The dialog is shown and activated so that a focus widget exists for the strokes to
        // reach.
        showActive(&dialog);
        play(dialog, c.strokes);
        ASSERT_TRUE(dialog.store());
        // The streamed front() is evaluated only when the check fails, that is, when the log is
        // not empty.
        EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
        for (int r = 0; r < 4; ++r) {
            EXPECT_EQ(depth(r), c.depths[static_cast<size_t>(r)]) << "layer " << r + 1;
            EXPECT_EQ(project.D.cell(layer::kMaxSideFriction, r).asReal(), c.sideLimits[static_cast<size_t>(r)])
                << "layer " << r + 1;
        }
        // The log is cleared so the next case starts with no messages.
        messages.shown.clear();
    }
}

// A depth that is negative or out of order down the grid is refused where it is typed,
// with a message that names the layer and the depths it must lie between; the layer keeps
// its depth.
TEST_F(SoilLayers, DepthsMustIncreaseDownTheGrid) {
    struct Case {
        int row;
        const char* typed;
        // An empty message means the entry must be taken.
        const char* message;  // empty: taken
    };
    // Worked trace on depths 10, 20 and 30. Layer 2 must lie strictly between 10 and 30, so 5 and
    // 30 are refused and 15 is taken. Layer 1's lower bound is the ground surface 0, so 0 is
    // refused. The last layer has only a lower bound, so 25 is taken and 20 is refused. A negative
    // entry gets its own message first.
    const Case cases[] = {
        {1, "15", ""},
        {1, "-60", "Layer 2: Depth at Bottom (ft) must be greater than or equal to 0."},
        {1, "5", "The depth at bottom of layer 2 (ft) must be greater than 10 (the bottom of the layer above) and "
                 "less than 30 (the bottom of the layer below): the bottoms of the layers increase down the grid."},
        {1, "30", "The depth at bottom of layer 2 (ft) must be greater than 10 (the bottom of the layer above) and "
                  "less than 30 (the bottom of the layer below): the bottoms of the layers increase down the grid."},
        {0, "0", "The depth at bottom of layer 1 (ft) must be greater than 0 (the ground surface) and less than 20 "
                 "(the bottom of the layer below): the bottoms of the layers increase down the grid."},
        {2, "25", ""},
        {2, "20", "The depth at bottom of layer 3 (ft) must be greater than 20 (the bottom of the layer above): the "
                  "bottoms of the layers increase down the grid."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        layers(3);
        messages.shown.clear();
        TSoilLayersDialog dialog(context());
        dialog.activate();
        showActive(&dialog);
        TDataEdit* field = dialog.numberField(c.row, 0);
        field->setFocus();
        QTest::keyClicks(field, c.typed);
        QTest::keyClick(field, Qt::Key_Return);
        // before is the depth that layers(3) gave this row.
        const long double before = 10.0L * (c.row + 1);
        if (*c.message) {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0], c.message);
            EXPECT_EQ(depth(c.row), before);
            // On refusal the typed text and the focus stay in the field, and store also fails
            // while the entry stands.
            EXPECT_EQ(field->text(), c.typed) << "the entry stands to be corrected";
            EXPECT_EQ(QApplication::focusWidget(), field);
            EXPECT_FALSE(dialog.store());
        } else {
            EXPECT_TRUE(messages.shown.empty());
            // A taken entry is stored as typed: the integer depth's text equals the typed text.
            EXPECT_EQ(std::to_string(static_cast<int>(depth(c.row))), c.typed);
        }
    }
}

// Fixture for the layer data dialog, opened directly on layer 1's sub-table.
class LayerData : public DialogTest {};

TEST_F(LayerData, FrictionChoiceKeepsOneOfAnglesAndBlowCounts) {
    struct Case {
        bool blowCounts;
        long double angle;
        int count;
    };
    // Both rows first hold a friction angle of 30, and 12 blow counts are typed into the blow
    // count fields in each case. Choosing blow counts stores the counts and clears the angles to
    // 0. Keeping the angle choice stores the angles and leaves the counts at 0, even though they
    // were typed into disabled fields.
    for (const Case c : {Case{true, 0, 12}, Case{false, 30, 0}}) {
        project.CreateNew();
        TGridTable* data = project.layerData(0);
        data->cell(sand::kFrictionAngle, 0).setReal(30);
        data->cell(sand::kFrictionAngle, 1).setReal(30);
        TLayerDataDialog dialog(project, 0, false);
        // On opening, the choice follows the data: with no blow counts the friction angle choice
        // is ticked.
        EXPECT_TRUE(dialog.frictionAngleChoice()->isChecked()) << "no blow counts yet";
        EXPECT_FALSE(dialog.field(sand::kBlowCount, 0)->isEnabled());
        if (c.blowCounts) dialog.blowCountChoice()->click();
        EXPECT_EQ(dialog.field(sand::kBlowCount, 0)->isEnabled(), c.blowCounts);
        EXPECT_EQ(dialog.field(sand::kFrictionAngle, 0)->isEnabled(), !c.blowCounts);
        dialog.field(sand::kBlowCount, 0)->setText("12");
        dialog.field(sand::kBlowCount, 1)->setText("12");
        ASSERT_TRUE(dialog.store());
        for (int r = 0; r < 2; ++r) {
            EXPECT_EQ(data->cell(sand::kFrictionAngle, r).asReal(), c.angle);
            EXPECT_EQ(data->cell(sand::kBlowCount, r).asInteger(), c.count);
        }
        EXPECT_TRUE(project.modified());
    }
}

TEST_F(LayerData, BlowCountsSelectTheirChoiceOnOpening) {
    // A blow count in the second row alone is enough to select the blow count choice. The title
    // numbers the layer from 1.
    project.layerData(0)->cell(sand::kBlowCount, 1).setInteger(8);
    TLayerDataDialog dialog(project, 0, false);
    EXPECT_TRUE(dialog.blowCountChoice()->isChecked());
    EXPECT_EQ(dialog.windowTitle(), "Data for Layer 1");
}

// A field is enabled when a ticked method reads it (the rules of LayerInputsInUse, here
// through the dialog), and the offshore fields are shown in the offshore edition only.
TEST_F(LayerData, FieldsFollowTheMethodsAndTheEdition) {
    struct Case {
        bool offshore;
        // method is an index into CapacityMethods. 0 ticks nothing, because index 0 is never set.
        int method;  // ticked alone (0: none)
        int pileType;
        int soilType;
        int column;
        bool visible, enabled;
    };
    const int pipe = pile::kSteelPipe, timber = pile::kTimber, hPile = pile::kHPile;
    const Case cases[] = {
        {false, 0, pipe, soil::kSand, sand::kKo, true, false},
        {false, 4, pipe, soil::kSand, sand::kNq, true, true},
        {false, 3, pipe, soil::kSand, sand::kNq, true, true},       // Revised Lambda's API tip
        {false, 3, timber, soil::kSand, sand::kKo, true, true},     // and its sand strength
        {false, 2, timber, soil::kSand, sand::kKo, true, true},     // USACE side friction
        {false, 2, timber, soil::kSand, sand::kNq, true, false},    // USACE has its own Nq
        {false, 1, pipe, soil::kSand, sand::kNq, true, false},
        {false, 5, pipe, soil::kSand, sand::kUserSkinFriction, true, true},
        {false, 4, pipe, soil::kSand, sand::kUserEndBearing, true, false},
        {false, 8, pipe, soil::kSand, sand::kQc, false, false},  // the engine runs no offshore method
        {true, 8, pipe, soil::kSand, sand::kQc, true, true},
        {true, 4, pipe, soil::kClay, clay::kQc, true, false},
        {true, 7, pipe, soil::kClay, clay::kYieldStressRatio, true, true},
        {true, 9, pipe, soil::kClay, clay::kYieldStressRatio, true, true},   // UWA's clay is ICP's
        {true, 6, pipe, soil::kClay, clay::kYieldStressRatio, true, false},  // NGI: no YSR
        {true, 6, pipe, soil::kClay, clay::kPlasticIndex, true, true},       // NGI's alpha
        {false, 7, pipe, soil::kClay, clay::kPlasticIndex, false, false},
        // Remolded strength: the plug of an open pipe, and the sensitivity of the clay
        // friction of ICP/MTD, Fugro and UWA for any pile in the offshore edition.
        {false, 4, pipe, soil::kClay, clay::kRemoldedStrength, true, true},
        {false, 4, timber, soil::kClay, clay::kRemoldedStrength, true, false},
        {false, 7, hPile, soil::kClay, clay::kRemoldedStrength, true, false},
        {true, 7, hPile, soil::kClay, clay::kRemoldedStrength, true, true},
        {true, 8, timber, soil::kClay, clay::kRemoldedStrength, true, true},
        {true, 9, timber, soil::kClay, clay::kRemoldedStrength, true, true},
        {true, 6, timber, soil::kClay, clay::kRemoldedStrength, true, false},
    };
    for (const Case& c : cases) {
        project.CreateNew();
        // Every method is cleared, then at most the one in the case is ticked.
        project.CapacityMethods.fill(0);
        if (c.method) project.CapacityMethods[static_cast<size_t>(c.method)] = 1;
        project.PileType = c.pileType;
        ChangeLayerSoilType(project, 0, c.soilType);
        // The third argument selects the offshore edition, which decides whether the offshore
        // fields are shown.
        TLayerDataDialog dialog(project, 0, c.offshore);
        // Both rows of the column are checked for visibility and enablement.
        for (int position : {0, 1}) {
            TDataEdit* f = dialog.field(c.column, position);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->isVisibleTo(&dialog), c.visible) << c.column << " method " << c.method;
            EXPECT_EQ(f->isEnabled(), c.enabled) << c.column << " method " << c.method << " pile " << c.pileType;
        }
        // Tab 0 is shown only for sand and tab 1 only for clay.
        EXPECT_EQ(dialog.pages()->isTabVisible(0), c.soilType == soil::kSand);
        EXPECT_EQ(dialog.pages()->isTabVisible(1), c.soilType == soil::kClay);
    }
}

// The note under the remolded strength says what it does for the ticked methods.
TEST_F(LayerData, RemoldedStrengthNoteFollowsTheMethods) {
    // A clay layer on an H pile. The note here reads as for open-ended pipe piles unless an
    // offshore method that uses the sensitivity is ticked.
    ChangeLayerSoilType(project, 0, soil::kClay);
    project.PileType = pile::kHPile;
    struct Case {
        bool offshore;
        int method;
        const char* opening;
    };
    for (const Case& c : {Case{false, 4, "(Only used for open-ended pipe piles"},
                          Case{true, 7, "(Sets the sensitivity Su/Sr of the clay side friction"},
                          Case{true, 6, "(Only used for open-ended pipe piles"}}) {
        project.CapacityMethods.fill(0);
        project.CapacityMethods[static_cast<size_t>(c.method)] = 1;
        TLayerDataDialog dialog(project, 0, c.offshore);
        // The note is found as any label of the dialog whose text begins with the expected
        // opening.
        const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
        const bool found = std::any_of(labels.begin(), labels.end(), [&](QLabel* l) { return l->text().startsWith(c.opening); });
        EXPECT_TRUE(found) << c.opening;
    }
}

TEST_F(LayerData, RefusedEntryKeepsTheDialogOpen) {
    TLayerDataDialog dialog(project, 0, false);
    showActive(&dialog);
    TDataEdit* weight = dialog.field(sand::kUnitWeight, 1);
    weight->setFocus();
    weight->setText("abc");
    // accept() checks the entries first. With "abc" in the unit weight it shows one message, keeps
    // the dialog open and leaves the result Rejected.
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << "not accepted";
    ASSERT_EQ(messages.shown.size(), 1u);
    weight->setText("118");
    // Once the entry is valid, accept stores 118 in row 2's unit weight and closes the dialog.
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(project.layerData(0)->cell(sand::kUnitWeight, 1).asReal(), 118);
}

}  // namespace
}  // namespace vantu
