// The main window's commands beyond the files: enabling of the result items, the text
// editor, the help items, the table windows, the unit switch and the edition.
#include <QHeaderView>
#include <QSettings>
#include <QTableWidget>

#include "project/file_names.h"
#include "ui/circular_pile_dialog.h"
#include "ui/manuals.h"
#include "ui/soil_layers_dialog.h"
#include "ui_fixture.h"
#include "widgets/table_form.h"

namespace vantu::test {
namespace {

// The Graphics items enabled, in menu order, as "1" / "0".
std::string graphicsEnabled(TMainForm& w) {
    emit w.actions().graphicsMenu->aboutToShow();
    std::string flags;
    for (QAction* item : w.actions().graphs) flags += item->isEnabled() ? '1' : '0';
    return flags;
}

TEST_F(MainFormTest, GraphicsItemsFollowTheResultsAndTheLoading) {
    struct Case {
        const char* what;
        const char* loadingLine;  // LoadType and the tension reduction factor
        const char* printLine;    // PrintExtraTz and its depths
        const char* enabled;      // Unit, Skin, Tip, Total, Load, Combined, Axial, t-z, extra t-z, Q-w
    };
    const Case cases[] = {
        {"compression", "0 1", "0", "1111111101"},
        {"tension: no tip resistance and no Q-w curve", "1 1", "0", "1101111100"},
        {"compression with t-z curves at the user's depths", "0 1", "1\r\n1\r\n20", "1111111111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto w = makeWindow();
        std::string text = readFile(copyExample("pipe_pile_english", "pile"));
        text.replace(text.find("\r\n0\r\n0 1\r\n0 0\r\n2 0"), 18,
                     std::string("\r\n") + c.printLine + "\r\n" + c.loadingLine + "\r\n0 0\r\n2 0");
        writeFile(dir.file("pile.vt6d"), text);
        ASSERT_TRUE(w->openCommandLineProject(QString::fromStdString(dir.file("pile.vt6d"))));
        EXPECT_EQ(graphicsEnabled(*w), "0000000000");  // no results yet
        w->runAnalysis();
        ASSERT_TRUE(w->resultsLoaded()) << ::testing::PrintToString(messages.shown);
        EXPECT_EQ(graphicsEnabled(*w), c.enabled);
        // the result buttons of the toolbar are these items
        EXPECT_TRUE(w->actions().toolbar->actions().contains(w->actions().graph(GraphItem::CombinedPlot)));
        // results on disk are found again when the project is opened
        auto reopened = makeWindow();
        ASSERT_TRUE(reopened->openCommandLineProject(QString::fromStdString(dir.file("pile.vt6d"))));
        EXPECT_TRUE(reopened->resultsLoaded());
        EXPECT_EQ(graphicsEnabled(*reopened), c.enabled);
        // and the items stay off once the plot data file is gone
        std::filesystem::remove(dir.file("pile.vt6p"));
        EXPECT_EQ(graphicsEnabled(*reopened), "0000000000");
    }
}

TEST_F(MainFormTest, GraphItemsOpenTheirWindowOnce) {
    auto w = makeWindow();
    ASSERT_TRUE(w->openCommandLineProject(QString::fromStdString(copyExample("pipe_pile_english", "pile"))));
    w->runAnalysis();
    ASSERT_TRUE(w->resultsLoaded());
    w->actions().graph(GraphItem::CombinedPlot)->trigger();
    w->actions().graph(GraphItem::CombinedPlot)->trigger();
    w->actions().graph(GraphItem::TzCurves)->trigger();
    const QList<QMdiSubWindow*> windows = w->children().windows();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows[0]->windowTitle(), "Axial Capacity vs Depth");
    EXPECT_EQ(windows[1]->windowTitle(), "t-z Curves");
    // the Window menu lists them after its separator
    emit w->actions().windowMenu->aboutToShow();
    EXPECT_TRUE(w->actions().windowSeparator->isVisible());
    const QList<QAction*> items = w->actions().windowMenu->actions();
    EXPECT_EQ(items.back()->text(), "t-z Curves");
    EXPECT_TRUE(items.back()->isChecked());
    // a graph a dialog fills (the CPT data) is shown anew each time
    w->showGraphWindow(w->graphs().MotionInput);
    w->showGraphWindow(w->graphs().MotionInput);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(w->children().windows().size(), 3);
    EXPECT_EQ(w->children().windows()[2]->windowTitle(), "CPT Profile");
    w->newProject();
    EXPECT_TRUE(w->children().windows().isEmpty());
    emit w->actions().windowMenu->aboutToShow();
    EXPECT_FALSE(w->actions().windowSeparator->isVisible());
}

TEST_F(MainFormTest, EditorCommandsUseTheStoredEditorOrTheDesktop) {
    auto w = makeWindow();
    const std::string project = copyExample("pipe_pile_english", "pile");
    ASSERT_TRUE(w->openCommandLineProject(QString::fromStdString(project)));
    TMainActions& a = w->actions();
    emit a.computationMenu->aboutToShow();
    EXPECT_TRUE(a.editInput->isEnabled());
    EXPECT_FALSE(a.editRunNotes->isEnabled());
    EXPECT_FALSE(a.editOutput->isEnabled());
    EXPECT_FALSE(a.editDriveability->isEnabled());
    writeFile(dir.file("pile.vt6r"), "notes\n");
    w->runAnalysis();
    emit a.computationMenu->aboutToShow();
    EXPECT_TRUE(a.editRunNotes->isEnabled());
    EXPECT_TRUE(a.editOutput->isEnabled());
    EXPECT_TRUE(a.editDriveability->isEnabled());

    // no editor stored: the desktop's application for the file
    a.editOutput->trigger();
    ASSERT_EQ(editorCalls.size(), 1u);
    EXPECT_EQ(editorCalls[0].program, "");
    EXPECT_EQ(editorCalls[0].arguments, QStringList{QUrl::fromLocalFile(QString::fromStdString(dir.file("pile.vt6o"))).toString()});

    // a stored editor: its program, or its command with arguments, and the file
    struct Case {
        QString editor;
        QStringList command;
    };
    writeFile(dir.file("my editor"), "");
    const QString file = QString::fromStdString(dir.file("pile.gwi"));
    const Case cases[] = {
        {QString::fromStdString(dir.file("my editor")), {QString::fromStdString(dir.file("my editor")), file}},
        {"kate -n", {"kate", "-n", file}},
        {"\"/opt/my tools/edit\" --wait", {"/opt/my tools/edit", "--wait", file}},
    };
    for (const Case& c : cases) EXPECT_EQ(TEditorLauncher::command(c.editor, file), c.command);

    const std::string stored = dir.file("my editor");
    QSettings("Corvane", "VANTU").setValue("2014.6.4/Word Processor", QString::fromStdString(stored));
    auto withEditor = makeWindow();
    ASSERT_TRUE(withEditor->openCommandLineProject(QString::fromStdString(project)));
    editorCalls.clear();
    withEditor->actions().editDriveability->trigger();
    ASSERT_EQ(editorCalls.size(), 1u);
    EXPECT_EQ(editorCalls[0].program.toStdString(), stored);
    EXPECT_EQ(editorCalls[0].arguments, QStringList{file});

    // an editor that cannot be started, nor the desktop's application: the program's own
    // window shows the file (report_window_test.cpp), no error box
    editorStarts = false;
    messages.shown.clear();
    withEditor->actions().editInput->trigger();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(withEditor->children().windows().size(), 1);
}

TEST_F(MainFormTest, HelpItemsSayWhenAManualIsMissing) {
    auto w = makeWindow();
    w->actions().technicalManual->trigger();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find("technical-manual.md was not found"), std::string::npos);
    EXPECT_NE(messages.shown[0].find(engineFolder().toStdString() + "/docs"), std::string::npos);

    std::filesystem::create_directory(engineFolder().toStdString() + "/docs");
    writeFile(engineFolder().toStdString() + "/docs/users-manual.md", "# User's Manual\n\nHow to start.\n");
    messages.shown.clear();
    w->actions().usersManual->trigger();
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(w->children().windows().size(), 1);
    EXPECT_EQ(w->children().windows()[0]->windowTitle(), "User's Manual");
    // The contents page is a file of its own; one help window serves every page.
    w->actions().contents->trigger();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find("contents.md was not found"), std::string::npos);
    writeFile(engineFolder().toStdString() + "/docs/contents.md", "# Help\n\n[Manual](users-manual.md)\n");
    w->actions().contents->trigger();
    ASSERT_EQ(w->children().windows().size(), 1);
    EXPECT_EQ(w->children().windows()[0]->windowTitle(), "Help");
    // The verification manual opens in the same help window.
    writeFile(engineFolder().toStdString() + "/docs/verification.md", "# Verification Manual\n\nChecks.\n");
    w->actions().verificationManual->trigger();
    ASSERT_EQ(w->children().windows().size(), 1);
    EXPECT_EQ(w->children().windows()[0]->windowTitle(), "Verification Manual");
    std::filesystem::remove_all(engineFolder().toStdString() + "/docs");
}

TEST_F(MainFormTest, TableWindowsAreChildWindowsThatKeepInvalidEntries) {
    auto w = makeWindow();
    w->show();
    ASSERT_TRUE(w->openCommandLineProject(QString::fromStdString(copyExample("pipe_pile_english", "pile"))));
    w->actions().soilTable->trigger();  // the hidden "Soil &Layers" item
    w->openTable(w->project().TblTZDepth);  // as "Edit Depths" of the t-z print dialog does
    w->openTable(w->project().D);
    ASSERT_EQ(w->children().windows().size(), 2);
    TTableForm* table = w->children().tableWindow(w->project().D);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(w->mdiArea()->activeSubWindow()->widget(), table);
    EXPECT_EQ(table->windowTitle().trimmed(), "Soil Properties");

    // an entry the table refuses keeps its window open and active
    table->grid()->setCurrentCell(0, 1);
    table->grid()->item(0, 1)->setText("abc");
    EXPECT_FALSE(w->mdiArea()->activeSubWindow()->close());
    EXPECT_EQ(w->children().windows().size(), 2);
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown.back(), "abc is not a valid number.");
    // nor does the project change, nor can it be saved behind the entry's back
    messages.shown.clear();
    EXPECT_FALSE(w->saveProject());
    EXPECT_EQ(messages.shown, std::vector<std::string>{"abc is not a valid number."});

    // a valid entry is taken when the window closes
    table->grid()->item(0, 1)->setText("2*6");
    EXPECT_TRUE(w->mdiArea()->activeSubWindow()->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w->project().D.cell(layer::kBottomDepth, 0).asReal(), 12);
    EXPECT_TRUE(w->project().modified());
    EXPECT_EQ(w->children().windows().size(), 1);
}

TEST_F(MainFormTest, UnitSwitchConvertsTheProjectAndOpenWindows) {
    auto w = makeWindow();
    w->show();
    ASSERT_TRUE(w->openCommandLineProject(QString::fromStdString(copyExample("pipe_pile_english", "pile"))));
    const long double bottom = w->project().D.cell(layer::kBottomDepth, 0).asReal();
    const long double diameter = w->project().OuterDiameter;
    w->openTable(w->project().D);
    TTableForm* table = w->children().tableWindow(w->project().D);
    auto header = [&] { return table->grid()->horizontalHeaderItem(1)->text(); };
    EXPECT_TRUE(header().contains("(ft)"));
    emit w->actions().optionsMenu->aboutToShow();
    EXPECT_TRUE(w->actions().englishUnits->isChecked());

    w->actions().siUnits->trigger();
    EXPECT_EQ(w->project().UnitSystem, 2);
    EXPECT_NEAR(static_cast<double>(w->project().D.cell(layer::kBottomDepth, 0).asReal()),
                static_cast<double>(bottom * 0.3048L), 1e-9);
    EXPECT_NEAR(static_cast<double>(w->project().OuterDiameter), static_cast<double>(diameter * 25.4L), 1e-9);
    EXPECT_TRUE(header().contains("(m)"));
    EXPECT_EQ(table->grid()->item(0, 1)->text().toStdString(), w->project().D.cell(layer::kBottomDepth, 0).asText());
    emit w->actions().optionsMenu->aboutToShow();
    EXPECT_TRUE(w->actions().siUnits->isChecked());
    EXPECT_FALSE(w->actions().englishUnits->isChecked());

    // choosing the system in force changes nothing
    const long double si = w->project().OuterDiameter;
    w->actions().siUnits->trigger();
    EXPECT_EQ(w->project().OuterDiameter, si);
}

TEST_F(MainFormTest, UnitSwitchShowsNewValuesAndCaptionsInOpenDialogs) {
    auto w = makeWindow();
    w->show();
    ASSERT_TRUE(w->openCommandLineProject(QString::fromStdString(copyExample("pipe_pile_english", "pile"))));
    w->actions().circularPile->trigger();
    w->actions().soilLayers->trigger();
    auto* pile = qobject_cast<TCircularPileDialog*>(w->children().dialog(DataDialog::CircularPile));
    auto* layers = qobject_cast<TSoilLayersDialog*>(w->children().dialog(DataDialog::SoilLayers));
    ASSERT_NE(pile, nullptr);
    ASSERT_NE(layers, nullptr);
    TDataEdit* diameter = pile->field(TPipeSketch::OuterDiameter);
    TDataEdit* length = pile->field(TPipeSketch::TotalLength);
    EXPECT_EQ(diameter->text(), "24");
    EXPECT_TRUE(diameter->editLabel()->text().endsWith("(in)"));
    EXPECT_TRUE(length->editLabel()->text().endsWith("(ft)"));
    EXPECT_EQ(layers->numberField(0, 0)->text(), "15");

    // 24 in = 609.6 mm, 82 ft = 24.9936 m, 15 ft = 4.572 m, at once in both dialogs
    w->actions().siUnits->trigger();
    EXPECT_EQ(diameter->text(), "609.6");
    EXPECT_TRUE(diameter->editLabel()->text().endsWith("(mm)"));
    EXPECT_EQ(length->text(), "24.9936");
    EXPECT_TRUE(length->editLabel()->text().endsWith("(m)"));
    EXPECT_EQ(layers->numberField(0, 0)->text(), "4.572");
    EXPECT_TRUE(layers->grid()->horizontalHeaderItem(2)->text().contains("(m)"));

    // and back: one factor each way, so the very values again
    w->actions().englishUnits->trigger();
    EXPECT_EQ(diameter->value(), 24);
    EXPECT_EQ(diameter->text(), "24");
    EXPECT_TRUE(diameter->editLabel()->text().endsWith("(in)"));
    EXPECT_EQ(layers->numberField(0, 0)->value(), 15);
}

// Options > Units is a change of the project: Exit then asks to save it, and the saved
// file holds the project in the units chosen.
TEST_F(MainFormTest, UnitSwitchMarksTheProjectChanged) {
    auto w = makeWindow();
    w->show();
    const std::string path = copyExample("pipe_pile_english", "pile");
    ASSERT_TRUE(w->openCommandLineProject(QString::fromStdString(path)));
    EXPECT_FALSE(w->project().modified());
    w->actions().siUnits->trigger();
    EXPECT_TRUE(w->project().modified());
    messages.shown.clear();
    messages.answers = {1};  // Yes: save
    w->actions().exit->trigger();
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Do you want to save any changes?"});
    EXPECT_NE(readFile(path).find("\r\n2 5 8\r\n"), std::string::npos) << "saved in S.I. units";
}

TEST_F(MainFormTest, EditionShowsInTheProjectAndTheAboutBox) {
    for (const bool offshore : {false, true}) {
        SCOPED_TRACE(offshore ? "offshore" : "standard");
        auto w = makeWindow(offshore);
        EXPECT_EQ(w->project().OffshoreEdition, offshore ? 1 : 0);
        EXPECT_EQ(w->project().tblDataClay.column(clay::kPlasticIndex).visible, offshore);
        // an opened project takes the edition too
        ASSERT_TRUE(w->openCommandLineProject(QString::fromStdString(copyExample("pipe_pile_english", "pile"))));
        EXPECT_EQ(w->project().OffshoreEdition, offshore ? 1 : 0);
        EXPECT_EQ(w->project().layerData(0)->column(sand::kQc).visible, offshore);
        w->newProject();
        EXPECT_EQ(w->project().OffshoreEdition, offshore ? 1 : 0);
        messages.shown.clear();
        w->actions().about->trigger();
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_NE(messages.shown[0].find(offshore ? "Offshore edition" : "Standard edition"), std::string::npos);
    }
}

TEST_F(MainFormTest, PileShapeDecidesWhichGeometryDialogIsOffered) {
    auto w = makeWindow();
    w->show();
    w->openDialog(DataDialog::CircularPile);
    emit w->actions().dataMenu->aboutToShow();
    EXPECT_TRUE(w->actions().circularPile->isEnabled());
    EXPECT_FALSE(w->actions().noncircularPile->isEnabled());
    EXPECT_NE(w->children().dialog(DataDialog::CircularPile), nullptr);
    // a square concrete pile: the circular dialog goes
    ASSERT_TRUE(w->openCommandLineProject(QString::fromStdString(copyExample("square_concrete_si", "square"))));
    w->openDialog(DataDialog::CircularPile);
    emit w->actions().dataMenu->aboutToShow();
    EXPECT_FALSE(w->actions().circularPile->isEnabled());
    EXPECT_TRUE(w->actions().noncircularPile->isEnabled());
    EXPECT_EQ(w->children().dialog(DataDialog::CircularPile), nullptr);
}

}  // namespace
}  // namespace vantu::test
