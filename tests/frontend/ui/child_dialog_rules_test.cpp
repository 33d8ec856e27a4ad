// Rules every data dialog keeps: a refused entry blocks storing and closing, "Close" asks
// the main window to close, a unit switch shows new values and captions on activation.
#include <QLabel>
#include <QSignalSpy>

#include "dialog_fixture.h"
#include "ui/data_dialogs.h"
#include "widgets/data_edit.h"

namespace vantu {
namespace {

// Uses the project, message record and widget helpers of DialogTest.
class ChildDialogRules : public DialogTest {};

// A dialog kind and the object name of one of its numeric entry fields.
struct FieldOf {
    DataDialog kind;
    const char* field;
};
const FieldOf kNumericFields[] = {
    {DataDialog::ComputationMethod, "deCriticalDepth"}, {DataDialog::PileMaterial, "deModulus"},
    {DataDialog::CircularPile, "deOuterDiameter"},      {DataDialog::NoncircularPile, "dePerimeter"},
    {DataDialog::ControlOptions, "deIncrement"},        {DataDialog::CriticalDepth, "deCriticalDepth"},
    {DataDialog::CptData, "deHeaderLines"},
};

// Each pass starts from a new project. The field is forced enabled and visible, so the bad entry
// counts even where the dialog starts it disabled or hidden.
TEST_F(ChildDialogRules, InvalidEntryBlocksStoringAndKeepsTheFocus) {
    for (const FieldOf& f : kNumericFields) {
        for (const char* typed : {"2+", "abc"}) {
            project.CreateNew();
            messages.shown.clear();
            std::unique_ptr<TChildDialog> dialog(createDataDialog(f.kind, context()));
            dialog->activate();
            showActive(dialog.get());
            auto* field = child<TDataEdit>(dialog.get(), f.field);
            field->setEnabled(true);
            field->setVisible(true);
            field->setFocus();
            field->setText(typed);
            // A refused store shows exactly one message, puts the focus back on the field, and
            // leaves the project unmodified.
            EXPECT_FALSE(dialog->store()) << f.field << " " << typed;
            EXPECT_EQ(messages.shown.size(), 1u) << f.field;
            EXPECT_EQ(dialog->focusWidget(), field) << f.field;
            EXPECT_FALSE(project.modified()) << f.field;
            // Refused again, without a second message, while the entry stands.
            EXPECT_FALSE(dialog->store());
            EXPECT_EQ(messages.shown.size(), 1u);
            // Once the entry is corrected to "3", the same dialog stores.
            field->setText("3");
            EXPECT_TRUE(dialog->store()) << f.field;
        }
    }
}

// For each of the ten dialogs, the caption must match dataDialogCaption, and one click on Close
// emits closeRequested exactly once.
TEST_F(ChildDialogRules, CloseButtonAsksToClose) {
    for (DataDialog kind : {DataDialog::Title, DataDialog::ComputationMethod, DataDialog::PileMaterial,
                            DataDialog::CircularPile, DataDialog::NoncircularPile, DataDialog::SoilLayers,
                            DataDialog::CptData, DataDialog::ControlOptions, DataDialog::TzPrint,
                            DataDialog::CriticalDepth}) {
        std::unique_ptr<TChildDialog> dialog(createDataDialog(kind, context()));
        EXPECT_EQ(dialog->windowTitle(), dataDialogCaption(kind));
        dialog->activate();
        QSignalSpy spy(dialog.get(), &TChildDialog::closeRequested);
        button(dialog.get(), "Close")->click();
        EXPECT_EQ(spy.count(), 1) << dialog->windowTitle().toStdString();
        // Activation and a store without edits leave the project as it was.
        EXPECT_TRUE(dialog->store());
        EXPECT_FALSE(project.modified()) << dialog->windowTitle().toStdString();
    }
}

// projectChanged fires only when a store alters the project. A store with no edits emits nothing.
TEST_F(ChildDialogRules, StoreThatChangesTellsTheMainWindow) {
    std::unique_ptr<TChildDialog> dialog(createDataDialog(DataDialog::NoncircularPile, context()));
    dialog->activate();
    QSignalSpy spy(dialog.get(), &TChildDialog::projectChanged);
    EXPECT_TRUE(dialog->store());
    EXPECT_EQ(spy.count(), 0);
    child<TDataEdit>(dialog.get(), "dePerimeter")->setText("40");
    EXPECT_TRUE(dialog->store());
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(project.modified());
}

TEST_F(ChildDialogRules, UnitSwitchShowsNewValuesAndCaptions) {
    struct Case {
        DataDialog kind;
        const char* field;
        long double TProgramData::*value;
        long double english;
        const char* englishText;
        const char* englishLabel;
        const char* siText;
        const char* siLabel;
    };
    const Case cases[] = {
        {DataDialog::CircularPile, "deOuterDiameter", &TProgramData::OuterDiameter, 24, "24", "&Outer Diameter, OD (in)",
         "609.6", "&Outer Diameter, OD (mm)"},
        {DataDialog::NoncircularPile, "deTotalLength", &TProgramData::TotalLength, 100, "100", "&Total Length, TL (ft)",
         "30.48", "&Total Length, TL (m)"},
        {DataDialog::ControlOptions, "deIncrement", &TProgramData::IncrementLength, 10, "10",
         "Length of each computation &increment  (ft)", "3.048", "Length of each computation &increment  (m)"},
        {DataDialog::ComputationMethod, "deCriticalDepth", &TProgramData::CriticalDepth, 50, "50", "Critical Depth (ft)",
         "15.24", "Critical Depth (m)"},
    };
    for (const Case& c : cases) {
        project.CreateNew();
        project.*c.value = c.english;
        std::unique_ptr<TChildDialog> dialog(createDataDialog(c.kind, context()));
        dialog->activate();
        auto* field = child<TDataEdit>(dialog.get(), c.field);
        EXPECT_EQ(field->text(), c.englishText);
        EXPECT_EQ(field->editLabel()->text(), c.englishLabel);
        project.SetUnitSystem(2);
        // The dialog shows the new unit system only after it is activated again.
        dialog->activate();
        EXPECT_EQ(field->text(), c.siText);
        EXPECT_EQ(field->editLabel()->text(), c.siLabel);
        // The S.I. text is stored and the project switched back to English. The value must return
        // within 1e-9, so the round trip does not drift.
        EXPECT_TRUE(dialog->store());
        project.SetUnitSystem(1);
        EXPECT_NEAR(static_cast<double>(project.*c.value), static_cast<double>(c.english), 1e-9) << c.field;
    }
}

}  // namespace
}  // namespace vantu
