// Edit > Undo and Redo through the real main window: edits typed into two dialogs and the
// soil grid are undone and redone one window at a time with Ctrl+Z and Ctrl+Shift+Z,
// every open window shows the values again, and the project counts as unchanged exactly
// when it is back at the state last opened or saved.
#include <QApplication>
#include <QTest>

#include <array>
#include <functional>

#include "ui/circular_pile_dialog.h"
#include "ui/soil_layers_dialog.h"
#include "ui_fixture.h"
#include "widgets/table_form.h"

namespace vantu::test {
namespace {

// Replaces the text of a field as a user does: Ctrl+A, then the new number.
void typeInto(TDataEdit* field, const char* text) {
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

// The keys go where the focus is, as a user's do (the main window when no field has it).
QWidget* focused(QWidget* window) { return QApplication::focusWidget() ? QApplication::focusWidget() : window; }

class UndoRedo : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        w = makeWindow();
        w->show();
        QApplication::setActiveWindow(w.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        ASSERT_TRUE(w->openCommandLineProject(QString::fromStdString(copyExample("pipe_pile_english", "pile"))));
    }
    TDataEdit* modulusField() const {
        return w->children().dialog(DataDialog::PileMaterial)->findChild<TDataEdit*>("deModulus");
    }
    TDataEdit* lengthField() const {
        auto* d = qobject_cast<TCircularPileDialog*>(w->children().dialog(DataDialog::CircularPile));
        return d ? d->field(TPipeSketch::TotalLength) : nullptr;
    }
    TDataEdit* bottomField() const {
        auto* d = qobject_cast<TSoilLayersDialog*>(w->children().dialog(DataDialog::SoilLayers));
        return d ? d->numberField(0, 0) : nullptr;
    }
    // The three values the edits change: modulus, total length, bottom of layer 1.
    std::array<long double, 3> values() const {
        const TProgramData& p = w->project();
        return {p.ElasticModulus, p.TotalLength, const_cast<TProgramData&>(p).D.cell(layer::kBottomDepth, 0).asReal()};
    }
    std::array<QString, 3> shown() const { return {modulusField()->text(), lengthField()->text(), bottomField()->text()}; }

    void pressUndo() { QTest::keyClick(focused(w.get()), Qt::Key_Z, Qt::ControlModifier); }
    void pressRedo() { QTest::keyClick(focused(w.get()), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

    std::unique_ptr<TMainForm> w;
};

TEST_F(UndoRedo, EditsInTwoDialogsAndTheGridUndoAndRedoOneWindowAtATime) {
    using Values = std::array<long double, 3>;
    using Texts = std::array<QString, 3>;
    const Values opened{29000000, 82, 15};
    ASSERT_EQ(values(), opened);
    QAction* undo = w->actions().undo;
    EXPECT_FALSE(undo->isEnabled());

    // Pile Material, then Circular Pile, then the soil grid: each window stores its edit
    // when the next one becomes active; Tab leaves the grid's field.
    w->actions().pileMaterial->trigger();
    typeInto(modulusField(), "30000000");
    w->actions().circularPile->trigger();
    typeInto(lengthField(), "90");
    w->actions().soilLayers->trigger();
    typeInto(bottomField(), "18");
    QTest::keyClick(bottomField(), Qt::Key_Tab);
    const Values edited{30000000, 90, 18};
    EXPECT_EQ(values(), edited);
    EXPECT_TRUE(w->project().modified());
    EXPECT_EQ(undo->text(), "&Undo Soil Layers");

    // Ctrl+Z from a field without typing of its own undoes the project's last edit.
    struct Step {
        Values values;
        Texts texts;
        bool modified;
        const char* undoText;
    };
    const Step undone[] = {
        {{30000000, 90, 15}, {"30000000", "90", "15"}, true, "&Undo Circular Pile Properties"},
        {{30000000, 82, 15}, {"30000000", "82", "15"}, true, "&Undo Pile Material"},
        {opened, {"29000000", "82", "15"}, false, "&Undo"},
    };
    for (const Step& s : undone) {
        pressUndo();
        EXPECT_EQ(values(), s.values) << s.undoText;
        EXPECT_EQ(shown(), s.texts) << s.undoText;
        EXPECT_EQ(w->project().modified(), s.modified) << s.undoText;
        EXPECT_EQ(undo->text(), s.undoText);
    }
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(w->actions().redo->text(), "&Redo Pile Material");

    for (int i = 0; i < 3; ++i) pressRedo();
    EXPECT_EQ(values(), edited);
    EXPECT_EQ(shown(), (Texts{"30000000", "90", "18"}));
    EXPECT_TRUE(w->project().modified());
    EXPECT_FALSE(w->actions().redo->isEnabled());

    // Saved here, the project is unchanged here: undoing one step changes it again, and
    // redoing it comes back to the saved state.
    w->actions().saveFile->trigger();
    EXPECT_FALSE(w->project().modified());
    pressUndo();
    EXPECT_TRUE(w->project().modified());
    pressRedo();
    EXPECT_FALSE(w->project().modified());
    EXPECT_EQ(values(), edited);
}

TEST_F(UndoRedo, TypingInAFieldIsUndoneFirstThenTheProjectsEdits) {
    w->actions().pileMaterial->trigger();
    typeInto(modulusField(), "30000000");
    w->actions().circularPile->trigger();  // the modulus is stored
    typeInto(lengthField(), "90");
    pressUndo();  // the field's own typing
    EXPECT_EQ(lengthField()->text(), "82");
    EXPECT_EQ(w->project().ElasticModulus, 30000000);
    pressUndo();  // nothing typed any more: the modulus
    EXPECT_EQ(w->project().ElasticModulus, 29000000);
    EXPECT_FALSE(w->project().modified());
}

TEST_F(UndoRedo, TableWindowEditsAndUnitSwitchesAreStepsToo) {
    // A unit switch is undone to the values as entered, with no conversion round trip.
    w->actions().siUnits->trigger();
    EXPECT_EQ(w->project().UnitSystem, 2);
    EXPECT_EQ(w->actions().undo->text(), "&Undo Units");
    w->actions().undo->trigger();
    EXPECT_EQ(w->project().UnitSystem, 1);
    EXPECT_EQ(w->project().TotalLength, 82);
    EXPECT_EQ(w->project().D.cell(layer::kBottomDepth, 0).asReal(), 15);

    // A cell of the verification-depth table, typed and entered.
    w->openTable(w->project().TblTZDepth);
    TTableForm* table = w->children().tableWindow(w->project().TblTZDepth);
    ASSERT_NE(table, nullptr);
    table->grid()->setCurrentCell(0, 0);
    table->grid()->item(0, 0)->setText("25");
    QTest::keyClick(table->grid(), Qt::Key_Return);
    EXPECT_EQ(w->project().TblTZDepth.cell(0, 0).asReal(), 25);
    EXPECT_EQ(w->actions().undo->text().toStdString(), "&Undo " + w->project().TblTZDepth.windowTitle());
    w->actions().undo->trigger();
    EXPECT_EQ(w->project().TblTZDepth.cell(0, 0).asReal(), 0);
    EXPECT_EQ(table->grid()->item(0, 0)->text(), "0");
    EXPECT_FALSE(w->project().modified());
}

TEST_F(UndoRedo, NewAndOpenStartAnEmptyHistory) {
    w->actions().siUnits->trigger();
    ASSERT_TRUE(w->actions().undo->isEnabled());
    const QString path = QString::fromStdString(w->project().FileName);
    struct Case {
        const char* command;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"New", [&] { w->newProject(); }},
        {"Open", [&] { ASSERT_TRUE(w->openCommandLineProject(path)); }},
    };
    for (const Case& c : cases) {
        w->actions().siUnits->trigger();
        ASSERT_TRUE(w->actions().undo->isEnabled()) << c.command;
        w->project().clearModified();  // nothing to ask about
        c.run();
        EXPECT_FALSE(w->actions().undo->isEnabled()) << c.command;
        EXPECT_FALSE(w->actions().redo->isEnabled()) << c.command;
        EXPECT_EQ(w->project().UnitSystem, 1) << c.command;
    }
}

}  // namespace
}  // namespace vantu::test
