// The pile material, circular and noncircular pile dialogs.
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>

#include "dialog_fixture.h"
#include "project/pile_section.h"
#include "ui/circular_pile_dialog.h"
#include "ui/noncircular_pile_dialog.h"
#include "ui/pile_material_dialog.h"

namespace vantu {
namespace {

// Adds nothing to DialogTest and only groups these tests under their own name.
class PileDialogs : public DialogTest {};

TEST_F(PileDialogs, PileTypeDecidesTheSectionShape) {
    struct Case {
        int type;
        const char* shape;  // the concrete pile's choice
        bool circular;
    };
    // A steel pipe stays circular and an H-pile noncircular whatever shape is chosen. Precast
    // concrete follows the choice, and timber is circular even with the square choice.
    const Case cases[] = {{pile::kSteelPipe, "Square/Rectangular/Orthogonal", true},
                          {pile::kHPile, "Circular/Tubular", false},
                          {pile::kPrecastConcrete, "Circular/Tubular", true},
                          {pile::kPrecastConcrete, "Square/Rectangular/Orthogonal", false},
                          {pile::kTimber, "Square/Rectangular/Orthogonal", true}};
    for (const Case& c : cases) {
        // Each case starts from a fresh project, so an earlier store cannot carry over.
        project.CreateNew();
        TPileMaterialDialog dialog(context());
        dialog.activate();
        dialog.pileTypeButton(c.type)->click();
        // The shape is chosen after the type, so the type click cannot reset it.
        static_cast<QAbstractButton*>(button(&dialog, c.shape))->setChecked(true);
        ASSERT_TRUE(dialog.store());
        EXPECT_EQ(project.PileType, c.type);
        EXPECT_EQ(project.Circular, c.circular) << c.type << " " << c.shape;
    }
}

TEST_F(PileDialogs, TaperCountsOnlyForTaperedPilesWithFhwa) {
    struct Case {
        bool fhwa;
        int type;
        bool enabled;
        long double stored;
    };
    // With FHWA off, the field is disabled and 0 is stored over the preset 3. With FHWA on, the
    // typed 7 is stored, even for the steel pipe whose field is disabled.
    for (const Case c : {Case{false, pile::kTimber, false, 0}, Case{true, pile::kTimber, true, 7},
                         Case{true, pile::kSteelPipe, false, 7}}) {
        project.CreateNew();
        // Index 1 is set from the case's fhwa flag.
        project.CapacityMethods[1] = c.fhwa ? 1 : 0;
        // The preset 3 shows that the store overwrote the value, whether with 0 or 7.
        project.TaperAngle = 3;
        TPileMaterialDialog dialog(context());
        dialog.activate();
        dialog.pileTypeButton(c.type)->click();
        auto* taper = child<TDataEdit>(&dialog, "deTaperAngle");
        EXPECT_EQ(taper->isEnabled(), c.enabled);
        taper->setText("7");
        ASSERT_TRUE(dialog.store());
        EXPECT_EQ(project.TaperAngle, c.stored) << "fhwa " << c.fhwa << " type " << c.type;
    }
}

TEST_F(PileDialogs, ComputedAreaOfASteelPipe) {
    project.OuterDiameter = 24;
    project.InnerDiameter = 23;
    project.TipArea = 15.5L;
    TPileMaterialDialog dialog(context());
    dialog.activate();
    // The area of a pipe ring is 0.7854 × (24² − 23²) = 0.7854 × 47.
    EXPECT_EQ(dialog.computedArea()->text(), "36.9138");  // 0.7854 x (576 - 529)
    dialog.pileTypeButton(pile::kTimber)->click();
    EXPECT_EQ(dialog.computedArea()->text(), "452.3904");  // 0.7854 x 576
    dialog.pileTypeButton(pile::kHPile)->click();
    // An H-pile shows the stored tip area instead of a computed one.
    EXPECT_EQ(dialog.computedArea()->text(), "15.5") << "the tip area of the section";

    // activate is called again so the fields are read back in the new unit system.
    project.SetUnitSystem(2);  // 609.6 and 584.2 mm
    dialog.activate();
    // 36.9138 in² × 0.00064516 m²/in² ≈ 0.023815 m², compared to eight characters.
    EXPECT_EQ(dialog.computedArea()->text().left(8), "0.023815");  // 36.9138 in2 in m2
}

TEST_F(PileDialogs, ConstantAreaFieldOnlyForItsChoice) {
    project.ConstantArea = 12;
    // With option 0 the constant-area field is disabled and shows 0, although 12 is stored.
    project.AreaOption = 0;
    TPileMaterialDialog dialog(context());
    dialog.activate();
    auto* area = child<TDataEdit>(&dialog, "deConstantArea");
    EXPECT_FALSE(area->isEnabled());
    EXPECT_EQ(area->text(), "0");
    QAbstractButton* table = button(&dialog, "Data Button");
    EXPECT_FALSE(table->isEnabled());
    button(&dialog, "Non-constant Cross Section Area")->click();
    ASSERT_TRUE(table->isEnabled());
    table->click();
    // openedTables records each table the dialog asks to open; the data button opens the sectional
    // data table.
    ASSERT_EQ(openedTables.size(), 1u);
    EXPECT_EQ(openedTables[0], &project.Sectionaldata);
}

TEST_F(PileDialogs, CircularDialogClearsPipeDimensionsOfOtherPiles) {
    project.PileType = pile::kPrecastConcrete;
    project.OuterDiameter = 18;
    project.InnerDiameter = 12;
    project.EndSectionLength = 5;
    project.EndSectionInnerDiameter = 10;
    project.clearModified();
    TCircularPileDialog dialog(context());
    dialog.activate();
    // Showing the dialog must not mark the project modified, even though it shows zeros for the
    // pipe-only values.
    EXPECT_FALSE(project.modified());
    using P = TPipeSketch::Part;
    for (P part : {P::InnerDiameter, P::EndSectionLength, P::EndSectionInnerDiameter}) {
        EXPECT_FALSE(dialog.field(part)->isEnabled());
        EXPECT_EQ(dialog.field(part)->text(), "0");
    }
    EXPECT_FALSE(dialog.findChild<QGroupBox*>()->isVisibleTo(&dialog)) << "plug conditions only for pipes";
    ASSERT_TRUE(dialog.store());
    EXPECT_EQ(project.InnerDiameter, 0);
    EXPECT_EQ(project.EndSectionLength, 0);
    EXPECT_EQ(project.EndSectionInnerDiameter, 0);
    // Only the pipe-only dimensions are cleared; the outer diameter is kept.
    EXPECT_EQ(project.OuterDiameter, 18);
}

TEST_F(PileDialogs, CircularDialogStoresSevenValuesAndThePlug) {
    TCircularPileDialog dialog(context());
    dialog.activate();
    using P = TPipeSketch::Part;
    dialog.field(P::OuterDiameter)->setText("24");
    dialog.field(P::InnerDiameter)->setText("23");
    // The field takes an expression: 60+5 is stored as 65.
    dialog.field(P::TotalLength)->setText("60+5");
    dialog.field(P::StickupLength)->setText("2");
    button(&dialog, "Unplugged for open-ended pile")->click();
    ASSERT_TRUE(dialog.store());
    EXPECT_EQ(project.OuterDiameter, 24);
    EXPECT_EQ(project.InnerDiameter, 23);
    EXPECT_EQ(project.TotalLength, 65);
    EXPECT_EQ(project.StickupLength, 2);
    // The "Unplugged for open-ended pile" choice is stored as 2.
    EXPECT_EQ(project.PlugCondition, 2);
    EXPECT_TRUE(project.modified());
}

// Lengths and diameters cannot be negative: a negative entry is refused in its field with
// a message naming the field and its range, and nothing is stored. A negative value that
// came from a file is shown as it is and kept, not silently made 0.
TEST_F(PileDialogs, NegativeLengthsAreRefusedWhereTyped) {
    using P = TPipeSketch::Part;
    struct Case {
        P part;
        const char* message;
    };
    for (const Case& c : {Case{P::TotalLength, "Total Length, TL (ft) must be greater than or equal to 0."},
                          Case{P::OuterDiameter, "Outer Diameter, OD (in) must be greater than or equal to 0."},
                          Case{P::StickupLength, "Pile Stickup Length, PSL (ft) must be greater than or equal to 0."}}) {
        project.CreateNew();
        messages.shown.clear();
        TCircularPileDialog dialog(context());
        dialog.activate();
        showActive(&dialog);
        TDataEdit* field = dialog.field(c.part);
        field->setFocus();
        // Ctrl+A selects the existing text so that the typed value replaces it.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, "-60");
        // Return makes the field check its value, so the message comes before any store.
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(messages.shown, std::vector<std::string>{c.message});
        EXPECT_EQ(field->text(), "-60");
        EXPECT_FALSE(dialog.store());
        // Nothing was stored: both values keep the 0 of the fresh project and it stays unmodified.
        EXPECT_EQ(project.TotalLength, 0);
        EXPECT_EQ(project.OuterDiameter, 0);
        EXPECT_FALSE(project.modified());
    }
    project.CreateNew();
    // A negative value loaded from a file is shown and stored back as it is.
    project.TotalLength = -60;  // as a file may hold it
    TCircularPileDialog dialog(context());
    dialog.activate();
    EXPECT_EQ(dialog.field(P::TotalLength)->text(), "-60");
    ASSERT_TRUE(dialog.store());
    EXPECT_EQ(project.TotalLength, -60);
}

TEST_F(PileDialogs, SketchLabelsLeadToTheirFields) {
    TCircularPileDialog dialog(context());
    // The dialog is sized and shown, and the sketch painted, before partRect is read, so the label
    // boxes are not empty.
    dialog.resize(dialog.sizeHint());
    showActive(&dialog);
    dialog.activate();
    TPipeSketch* sketch = dialog.sketch();
    sketch->repaint();
    using P = TPipeSketch::Part;
    for (P part : {P::OuterDiameter, P::TotalLength, P::EndSectionInnerDiameter, P::StickupLength}) {
        const QRect box = sketch->partRect(part);
        ASSERT_FALSE(box.isEmpty()) << part;
        // A click at the centre of a label's box must move focus to that part's field.
        QTest::mouseClick(sketch, Qt::LeftButton, {}, box.center());
        EXPECT_TRUE(dialog.field(part)->hasFocus()) << part;
    }
}

TEST_F(PileDialogs, NoncircularDialogStoresFiveValues) {
    TNoncircularPileDialog dialog(context());
    dialog.activate();
    const char* names[] = {"deStickupLength", "dePerimeter", "deTipArea", "deTotalLength", "deZeroFrictionLength"};
    // The values 1 to 5 are distinct, so a mix-up between fields shows in the checks below.
    for (int i = 0; i < 5; ++i) child<TDataEdit>(&dialog, names[i])->setText(QString::number(i + 1));
    ASSERT_TRUE(dialog.store());
    EXPECT_EQ(project.StickupLength, 1);
    EXPECT_EQ(project.Perimeter, 2);
    EXPECT_EQ(project.TipArea, 3);
    EXPECT_EQ(project.TotalLength, 4);
    EXPECT_EQ(project.ZeroFrictionLength, 5);
}

}  // namespace
}  // namespace vantu
