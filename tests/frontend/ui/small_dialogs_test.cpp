// The title, control options, t-z print and critical depth dialogs.
#include <QCheckBox>
#include <QLineEdit>

#include "dialog_fixture.h"
#include "ui/control_options_dialog.h"
#include "ui/critical_depth_dialog.h"
#include "ui/title_dialog.h"
#include "ui/tz_print_dialog.h"

namespace vantu {
namespace {

// Dialog fixture reused under its own suite name.
class SmallDialogs : public DialogTest {};

TEST_F(SmallDialogs, OnlyTheDescriptionMarksTheProjectModified) {
    struct Case {
        const char* field;
        bool modifies;
    };
    // Each case starts from a new project and types the same text into one field. Only the title
    // (description) field marks the project modified.
    for (const Case c : {Case{"edDesigner", false}, Case{"edJobNumber", false}, Case{"edTitle", true}}) {
        project.CreateNew();
        TTitleDialog dialog(context());
        dialog.activate();
        // A new project's title is "New Pile".
        EXPECT_EQ(child<QLineEdit>(&dialog, "edTitle")->text(), "New Pile");
        child<QLineEdit>(&dialog, c.field)->setText("R. Smith");
        ASSERT_TRUE(dialog.store());
        EXPECT_EQ(project.modified(), c.modifies) << c.field;
    }
    // The last case wrote the title field, so the title holds the typed text.
    EXPECT_EQ(project.Title, "R. Smith");
}

TEST_F(SmallDialogs, TitleTakesEightyCharacters) {
    TTitleDialog dialog(context());
    dialog.activate();
    auto* title = child<QLineEdit>(&dialog, "edTitle");
    // 100 characters are typed, and store keeps the first 80.
    title->setText(QString(100, 'x'));
    ASSERT_TRUE(dialog.store());
    EXPECT_EQ(project.Title.size(), 80u);
}

TEST_F(SmallDialogs, IncrementOfZeroShowsAsOne) {
    // An increment length of 0 is shown as "1" and stored back as 1, even though the field is
    // never edited.
    project.IncrementLength = 0;
    project.PrintInterval = 3;
    // editorPath is the fixture's stored editor setting, which the dialog shows and writes back.
    editorPath = "/usr/bin/gedit";
    TControlOptionsDialog dialog(context());
    dialog.activate();
    EXPECT_EQ(child<TDataEdit>(&dialog, "deIncrement")->text(), "1");
    EXPECT_EQ(child<TDataEdit>(&dialog, "dePrintInterval")->text(), "3");
    EXPECT_EQ(child<QLineEdit>(&dialog, "edEditor")->text(), "/usr/bin/gedit");
    child<QLineEdit>(&dialog, "edEditor")->setText("/usr/bin/kate");
    child<TDataEdit>(&dialog, "dePrintInterval")->setText("5");
    ASSERT_TRUE(dialog.store());
    EXPECT_EQ(project.IncrementLength, 1.0L);
    EXPECT_EQ(project.PrintInterval, 5);
    EXPECT_EQ(editorPath, "/usr/bin/kate");
}

TEST_F(SmallDialogs, IncrementMustBePositive) {
    TControlOptionsDialog dialog(context());
    dialog.activate();
    showActive(&dialog);
    auto* increment = child<TDataEdit>(&dialog, "deIncrement");
    increment->setFocus();
    increment->setText("0");
    // A zero increment is refused: store fails and shows one message naming the allowed range.
    EXPECT_FALSE(dialog.store());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], "Length of each computation increment (ft) must be from 1E-6 to 500.");
    // The refused entry leaves the increment at its earlier value of 1.
    EXPECT_EQ(project.IncrementLength, 1.0L);
}

TEST_F(SmallDialogs, EditorPathAloneDoesNotModifyTheProject) {
    TControlOptionsDialog dialog(context());
    dialog.activate();
    child<QLineEdit>(&dialog, "edEditor")->setText("/usr/bin/kate");
    // Only the editor path changed, and that lives outside the project, so the project stays
    // unmodified.
    ASSERT_TRUE(dialog.store());
    EXPECT_FALSE(project.modified());
}

TEST_F(SmallDialogs, UntickingExtraTzCurvesKeepsTheDepths) {
    // The extra t-z curve print is turned on and the depth table holds three rows.
    project.PrintExtraTz = 1;
    project.TblTZDepth.setRowCount(3);
    TTzPrintDialog dialog(context());
    dialog.activate();
    QAbstractButton* edit = button(&dialog, "Edit Depths");
    EXPECT_TRUE(edit->isEnabled());
    edit->click();
    // openedTables records each table the dialog asked to open; Edit Depths opens the t-z depth
    // table.
    ASSERT_EQ(openedTables.size(), 1u);
    EXPECT_EQ(openedTables[0], &project.TblTZDepth);
    // Choosing internally generated curves disables Edit Depths and stores PrintExtraTz as 0. The
    // three depth rows are kept.
    button(&dialog, "&Print Internally-Generated")->click();
    EXPECT_FALSE(edit->isEnabled());
    ASSERT_TRUE(dialog.store());
    EXPECT_EQ(project.PrintExtraTz, 0);
    EXPECT_EQ(project.TblTZDepth.rowCount(), 3);
}

TEST_F(SmallDialogs, CriticalDepthFieldOnlyForTheUsersDepth) {
    TCriticalDepthDialog dialog(context());
    dialog.activate();
    auto* depth = child<TDataEdit>(&dialog, "deCriticalDepth");
    // The critical depth field and its label stay hidden until the user-specified choice is
    // clicked. That choice stores CriticalDepthOption 2.
    EXPECT_FALSE(depth->isVisibleTo(&dialog));
    button(&dialog, "User-Specified Critical Depth")->click();
    EXPECT_TRUE(depth->isVisibleTo(&dialog));
    EXPECT_TRUE(depth->editLabel()->isVisibleTo(&dialog));
    depth->setText("30");
    ASSERT_TRUE(dialog.store());
    EXPECT_EQ(project.CriticalDepthOption, 2);
    EXPECT_EQ(project.CriticalDepth, 30);
}

}  // namespace
}  // namespace vantu
