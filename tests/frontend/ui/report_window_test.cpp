// The report, the input text and the run notes when no text editor can be started: they
// open in a window of the program (read-only, monospaced, with find and save as PDF), and
// no error box comes up. Every word about a missing editor says where to set one.
#include <QApplication>
#include <QFontInfo>
#include <QSettings>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTest>

#include "project/file_names.h"
#include "ui/report_window.h"
#include "ui_fixture.h"

namespace vantu::test {
namespace {

// kReport is a fixed-width report. Its blocks 2 and 3 ("10.00" and "20.00") are the only ones that
// contain "0.00", and the find test relies on that.
const char* const kReport =
    "      PENETRATION   SKIN FRICTION\n"
    "           (FT)         (KIPS)\n"
    "           10.00         25.30\n"
    "           20.00         61.75\n";

TEST_F(MainFormTest, WithoutAnyEditorTheTextOpensInAWindowOfTheProgram) {
    const std::string project = copyExample("pipe_pile_english", "pile");
    writeFile(changeExtension(project, ".vt6o"), kReport);
    writeFile(changeExtension(project, ".vt6r"), "Run notes\n");
    // editorStarts is a fixture switch. Setting it false makes every attempt to start an editor,
    // stored or desktop, fail.
    editorStarts = false;  // neither a stored editor nor the desktop can open a file
    auto w = makeWindow();
    w->show();
    ASSERT_TRUE(w->openCommandLineProject(QString::fromStdString(project)));

    struct Case {
        QAction* item;
        const char* extension;
        const char* firstLine;
    };
    // Each case names a menu item, the file extension it opens, and the first line that file must
    // show.
    const Case cases[] = {
        {w->actions().editOutput, ".vt6o", "      PENETRATION   SKIN FRICTION"},
        {w->actions().editRunNotes, ".vt6r", "Run notes"},
        {w->actions().editInput, ".vt6d", "Example 1 - 24 in open-ended steel pipe pile in layered sand and clay"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.item->isEnabled()) << c.extension;
        c.item->trigger();
        // No message box appears; the fallback window replaces the error box.
        EXPECT_TRUE(messages.shown.empty()) << c.extension;
        // The window opened for each item becomes the active MDI subwindow, so it is read from
        // there.
        auto* report = qobject_cast<TReportWindow*>(w->mdiArea()->activeSubWindow()->widget());
        ASSERT_NE(report, nullptr) << c.extension;
        EXPECT_EQ(report->path().toStdString(), changeExtension(project, c.extension));
        EXPECT_EQ(report->text()->document()->firstBlock().text(), c.firstLine);
        EXPECT_TRUE(report->text()->isReadOnly());
        EXPECT_TRUE(QFontInfo(report->text()->font()).fixedPitch());
        EXPECT_TRUE(report->notice()->isVisible());
        // The notice in each window points the user to the option where an editor is set.
        EXPECT_TRUE(report->notice()->text().contains("Options > Control Options")) << report->notice()->text().toStdString();
    }
    // Each of the three triggers left its own window open, so there are three.
    EXPECT_EQ(w->children().windows().size(), 3);
}

TEST_F(MainFormTest, ReportWindowFindsAndSavesAPdf) {
    const std::string path = dir.file("pile.vt6o");
    writeFile(path, kReport);
    TReportWindow report(QString::fromStdString(path));
    report.show();

    // Find goes on from the selection, and round from the other end.
    report.findField()->setText("0.00");
    ASSERT_TRUE(report.findNext());
    EXPECT_EQ(report.text()->textCursor().blockNumber(), 2);
    ASSERT_TRUE(report.findNext());
    EXPECT_EQ(report.text()->textCursor().blockNumber(), 3);
    ASSERT_TRUE(report.findNext());
    EXPECT_EQ(report.text()->textCursor().blockNumber(), 2);
    EXPECT_EQ(report.text()->textCursor().selectedText(), "0.00");
    report.findField()->setText("END BEARING");
    // Text that does not occur anywhere makes findNext return false.
    EXPECT_FALSE(report.findNext());

    const std::string pdf = dir.file("pile report.pdf");
    // The file name contains a space, so saving is checked with such a path.
    ASSERT_TRUE(report.saveAsPdf(QString::fromStdString(pdf)));
    // rfind with position 0 checks only the start: the file must begin with the "%PDF" header.
    EXPECT_EQ(readFile(pdf).rfind("%PDF", 0), 0u);
}

TEST_F(MainFormTest, AStoredEditorThatFailsGivesWayToTheDesktopAndSaysWhereToSetOne) {
    const std::string project = copyExample("pipe_pile_english", "pile");
    writeFile(changeExtension(project, ".vt6o"), kReport);
    // A stored editor path that does not exist is written to the settings the program reads.
    QSettings("Corvane", "VANTU").setValue("2014.6.4/Word Processor", "/no/such/editor");
    auto w = makeWindow();
    ASSERT_TRUE(w->openCommandLineProject(QString::fromStdString(project)));
    bool desktopOpens = true;
    // Both start hooks are replaced. Starting the stored editor always fails, and the desktop's
    // answer follows desktopOpens.
    w->editor().startDetached = [](const QString&, const QStringList&) { return false; };
    w->editor().openUrl = [&](const QUrl&) { return desktopOpens; };

    w->actions().editOutput->trigger();
    EXPECT_TRUE(messages.shown.empty());
    // When the desktop opens the file, no window of the program is made. The status bar alone says
    // that the stored editor failed and where to set one.
    EXPECT_TRUE(w->children().windows().isEmpty()) << "the desktop's application has it";
    const QString said = w->statusBar()->currentMessage();
    EXPECT_TRUE(said.contains("\"/no/such/editor\" could not be started")) << said.toStdString();
    EXPECT_TRUE(said.contains("Options > Control Options")) << said.toStdString();

    // Now both the stored editor and the desktop fail, so the text falls back to a report window.
    // Its notice repeats the editor that could not be started.
    desktopOpens = false;
    w->actions().editOutput->trigger();
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(w->children().windows().size(), 1);
    auto* report = qobject_cast<TReportWindow*>(w->children().windows()[0]->widget());
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->notice()->text().contains("\"/no/such/editor\" could not be started"));
}

}  // namespace
}  // namespace vantu::test
