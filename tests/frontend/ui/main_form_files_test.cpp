// The main window's file commands: open, recent files, command line, caption,
// query-save, save and save as, dropped files, settings.
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QSettings>
#include <QToolBar>

#include "project/file_names.h"
#include "ui/program_settings.h"
#include "ui_fixture.h"

namespace vantu::test {
namespace {

// An older-format project (.vtd) that the current format cannot read.
std::string olderFormatText() {
    // Each line is joined with CRLF endings by crlf. The first line, "Old", is the project title,
    // which the open tests below check to tell whether the file was read.
    return crlf({"Old", "", "", "1 1 2", "0 0 18 17 29000000 60", "0 0", "0 1 1 0 4 0", "50 0", "0.0 1 0.8 110 32 20 ",
                 "0 0 0.0 10 0.0 0.0 0 0 0 ", "50 1 0.8 110 32 20 ", "0 0 0.0 10 0.0 0.0 0 0 0 ", "0", "0 1", "0 0",
                 "2 0", "0 0", "60 0"});
}

// Returns the window title as a std::string, so EXPECT_EQ can compare it with string literals and
// concatenations.
std::string caption(TMainForm& w) { return w.windowTitle().toStdString(); }

// The recent-files list keeps one entry per path and holds at most ten, newest first. It is
// written to the settings, read back by a new window and shown in the File menu.
TEST_F(MainFormTest, RecentFilesFollowTheOpenedProjects) {
    auto w = makeWindow();
    std::vector<std::string> paths;
    // Eleven copies of one example, p1 to p11, give one more file than the list holds, so the
    // oldest must be pushed out.
    for (int i = 1; i <= 11; ++i) paths.push_back(copyExample("pipe_pile_english", "p" + std::to_string(i)));
    ASSERT_TRUE(w->openCommandLineProject(QString::fromStdString(paths[0])));
    // Opening the same path a second time must not add a second entry.
    ASSERT_TRUE(w->openCommandLineProject(QString::fromStdString(paths[0])));
    EXPECT_EQ(w->recentFiles().paths(), std::vector<std::string>{paths[0]});  // the same file twice
    // Opening p2 to p11 in order leaves p11 at the front and p2 at the back of the ten slots, so
    // p1 (paths[0]) has fallen off.
    for (size_t i = 1; i < paths.size(); ++i) ASSERT_TRUE(w->openCommandLineProject(QString::fromStdString(paths[i])));
    ASSERT_EQ(w->recentFiles().count(), 10);
    EXPECT_EQ(w->recentFiles().paths().front(), paths[10]);
    EXPECT_EQ(w->recentFiles().paths().back(), paths[1]);  // the eleventh file dropped the first

    // Stored under the program's settings, most recent first; a new window reads them.
    QSettings settings("Corvane", "VANTU");
    // Keys run from File1 to File10 under one group. File1 holds the newest path and File10 the
    // oldest kept.
    EXPECT_EQ(settings.value("2014.6.4/File1").toString().toStdString(), paths[10]);
    EXPECT_EQ(settings.value("2014.6.4/File10").toString().toStdString(), paths[1]);
    // A window made afterwards reads the list from the settings, not from the first window.
    auto again = makeWindow();
    EXPECT_EQ(again->recentFiles().paths(), w->recentFiles().paths());

    // The File menu lists them relative to the current folder (that of the last opened).
    emit w->actions().fileMenu->aboutToShow();
    // The entry shows its position and then the path relative to the current folder. All copies
    // share the temporary folder, so only the file name is left.
    EXPECT_EQ(w->actions().recentFiles[0]->text(), "1 p11.vt6d");
    // With a full list, all ten slots and the separator are shown.
    EXPECT_TRUE(w->actions().recentFiles[9]->isVisible());
    EXPECT_TRUE(w->actions().recentSeparator->isVisible());
    // Clearing the settings makes the next window start with an empty list, so its first slot and
    // the separator stay hidden.
    QSettings("Corvane", "VANTU").clear();
    auto empty = makeWindow();
    emit empty->actions().fileMenu->aboutToShow();
    EXPECT_FALSE(empty->actions().recentFiles[0]->isVisible());
    EXPECT_FALSE(empty->actions().recentSeparator->isVisible());
}

// A recent entry is read in the older format when its extension is .vtd in any letter case, and in
// the current format otherwise.
TEST_F(MainFormTest, RecentEntryOpensInTheFormatOfItsExtension) {
    struct Case {
        const char* name;
        bool olderText;  // the file holds the older format
        bool opens;
    };
    const Case cases[] = {
        {"upper.VT6D", false, true},   // current format whatever the case
        {"older.vtd", true, true},     // older format
        {"older.VTD", true, true},
        {"misnamed.vtd", false, false},  // a current file named .vtd is read as older and refused
    };
    auto w = makeWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file(c.name);
        // The file gets either the older-format text or the bytes of a current example copied
        // under another name.
        writeFile(path, c.olderText ? olderFormatText() : readFile(copyExample("pipe_pile_english", "source")));
        // A companion .cpt is written beside every case, as the other older-format setups in this
        // document also do.
        writeFile(changeExtension(path, ".cpt"), " 1 0\r\n");
        // Put it in the list, then open something else and come back through the list.
        const std::string other = copyExample("square_concrete_si", "other");
        ASSERT_TRUE(w->openCommandLineProject(QString::fromStdString(other)));
        // A one-entry list is written to the settings, so the window made next reads it and slot 0
        // is this path.
        TRecentFiles list;
        list.assign({path});
        writeFileSettings("", list);
        auto listed = makeWindow();
        // Cleared so that only the messages of this open are counted.
        messages.shown.clear();
        listed->openRecentFile(0);
        // FileName equals the path only when the open succeeded. A refused file instead leaves at
        // least one message.
        EXPECT_EQ(listed->project().FileName == path, c.opens);
        EXPECT_EQ(messages.shown.empty(), c.opens);
        if (c.opens) {
            // captionName gives the shown form of the file name; in the command-line cases below
            // "pile1" appears as "Pile1.vt6d".
            EXPECT_EQ(caption(*listed), "VANTU 2014.6.4 - " + captionName(path));
        }
    }
}

// A command-line path with no dot has .vt6d added before it is opened. A missing file gives a new
// project and no message.
TEST_F(MainFormTest, CommandLineArgumentWithoutDotNamesAVt6dFile) {
    struct Case {
        const char* argument;  // relative to the temporary folder
        bool opens;
        const char* caption;
    };
    const Case cases[] = {
        {"pile1", true, "VANTU 2014.6.4 - Pile1.vt6d"},
        {"pile1.vt6d", true, "VANTU 2014.6.4 - Pile1.vt6d"},
        {"nothing", false, "VANTU 2014.6.4 - NewVANTU.vt6d"},  // no such file: a new project, no message
        {"old", false, "VANTU 2014.6.4 - NewVANTU.vt6d"},      // names old.vt6d, not old.vtd
        {"old.vtd", true, "VANTU 2014.6.4 - Old.vtd"},
    };
    // Writes pile1.vt6d into the temporary folder; the example copies carry the .vt6d extension.
    copyExample("pipe_pile_english", "pile1");
    writeFile(dir.file("old.vtd"), olderFormatText());
    writeFile(dir.file("old.cpt"), " 1 0\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        auto w = makeWindow();
        messages.shown.clear();
        // For "old", the name becomes old.vt6d, which does not exist, so the old.vtd beside it is
        // never tried and false is returned.
        EXPECT_EQ(w->openCommandLineProject(QString::fromStdString(dir.file(c.argument))), c.opens);
        EXPECT_EQ(caption(*w), c.caption);
        // No case shows a message, not even for a missing file.
        EXPECT_TRUE(messages.shown.empty());
    }
}

// newProject on a modified project first asks whether to save. The answer, and for an unnamed
// project the Save As answer, decide whether the project is replaced.
TEST_F(MainFormTest, QuerySaveBeforeReplacingAModifiedProject) {
    struct Case {
        const char* what;
        int answer;          // 1 yes, 0 no, -1 cancel
        bool named;          // the project has a file name (else Save As is asked)
        const char* saveAs;  // what Save As answers
        bool replaced;
    };
    const Case cases[] = {
        {"cancel keeps the project", -1, true, "", false},
        {"no discards the changes", 0, true, "", true},
        {"yes saves a named project", 1, true, "", true},
        {"yes with Save As cancelled keeps the project", 1, false, "", false},
        {"yes with Save As saves under the new name", 1, false, "saved.vt6d", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto w = makeWindow();
        const std::string path = copyExample("pipe_pile_english", "edited");
        if (c.named) {
            ASSERT_TRUE(w->openCommandLineProject(QString::fromStdString(path)));
        }
        w->project().Title = "Edited";
        w->project().setModified();
        messages.shown.clear();
        // Queues the reply the message box returns: 1 yes, 0 no, -1 cancel.
        messages.answers = {c.answer};
        // An empty Save As answer becomes a null QString, which acts as a cancelled Save As
        // dialog.
        saveAnswer = *c.saveAs ? QString::fromStdString(dir.file(c.saveAs)) : QString();
        w->newProject();
        ASSERT_FALSE(messages.shown.empty());
        EXPECT_EQ(messages.shown[0], "Do you want to save any changes?");
        // "New Pile" is the title of a fresh project, so finding it tells that the project was
        // replaced.
        EXPECT_EQ(w->project().Title == "New Pile", c.replaced);
        if (c.answer == 1 && c.named) {
            // rfind with position 0 checks that the file starts with the title line "Edited" and
            // CRLF, which shows the save wrote the edited project.
            EXPECT_EQ(readFile(path).rfind("Edited\r\n", 0), 0u);
        }
        if (*c.saveAs) {
            EXPECT_EQ(readFile(dir.file(c.saveAs)).rfind("Edited\r\n", 0), 0u);
        }
    }
    // Nothing modified: nothing asked.
    auto w = makeWindow();
    messages.shown.clear();
    w->newProject();
    EXPECT_TRUE(messages.shown.empty());
}

// Closing a modified window asks the same question. Cancel makes close() return false and keeps
// the window shown; "no" lets it close.
TEST_F(MainFormTest, ClosingTheWindowAsksAndCanBeCancelled) {
    auto w = makeWindow();
    w->show();
    w->project().setModified();
    messages.answers = {-1};
    EXPECT_FALSE(w->close());  // as the window manager's close button does
    EXPECT_TRUE(w->isVisible());
    messages.answers = {0};
    EXPECT_TRUE(w->close());
    // Each of the two close attempts asked exactly once.
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"Do you want to save any changes?", "Do you want to save any changes?"}));
}

// An open that fails leaves the loaded project, its name, its caption and the recent list as they
// were, and reports the file.
TEST_F(MainFormTest, AnOpenThatFailsKeepsTheProjectAndSaysWhy) {
    auto w = makeWindow();
    const std::string good = copyExample("pipe_pile_english", "good");
    ASSERT_TRUE(w->openCommandLineProject(QString::fromStdString(good)));
    w->project().Title = "Kept";
    // A file cut short after its fourth line.
    writeFile(dir.file("cut.vt6d"), crlf({"Cut short", "", "", "1 1"}));
    openAnswer = QString::fromStdString(dir.file("cut.vt6d"));
    // "No" to the query-save lets the open go ahead without writing the modified project.
    messages.answers = {0};  // do not save the changes
    w->project().setModified();
    w->openProject();
    EXPECT_EQ(w->project().Title, "Kept");
    EXPECT_EQ(w->project().FileName, good);
    EXPECT_EQ(caption(*w), "VANTU 2014.6.4 - Good.vt6d");
    // The first message is the query-save; the second is the read error, which must name the file.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_NE(messages.shown[1].find("This file is either invalid or incomplete."), std::string::npos);
    EXPECT_NE(messages.shown[1].find("cut.vt6d"), std::string::npos);
    // The failed path is not added to the recent files.
    EXPECT_EQ(w->recentFiles().paths(), std::vector<std::string>{good});
}

TEST_F(MainFormTest, OpenDialogFilterChoosesTheFormat) {
    writeFile(dir.file("old.vtd"), olderFormatText());
    writeFile(dir.file("old.cpt"), " 1 0\r\n");
    // Older-format contents under a .txt name, so only the chosen filter can mark them as older.
    writeFile(dir.file("renamed.txt"), olderFormatText());
    struct Case {
        const char* file;
        bool olderFilter;
        bool opens;
    };
    const Case cases[] = {{"old.vtd", true, true}, {"old.vtd", false, true}, {"renamed.txt", true, true},
                          {"renamed.txt", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.olderFilter ? " older filter" : ""));
        auto w = makeWindow();
        openAnswer = QString::fromStdString(dir.file(c.file));
        // Stands for the filter picked in the open dialog.
        openOlderFilter = c.olderFilter;
        w->openProject();
        EXPECT_EQ(w->project().Title == "Old", c.opens);
    }
}

TEST_F(MainFormTest, SaveGoesThroughSaveAsForNewAndOlderProjects) {
    auto w = makeWindow();
    // a new project: Save asks for a name
    saveAnswer.clear();
    // Save As is cancelled, so saveProject returns false and the project keeps kNewProjectName.
    EXPECT_FALSE(w->saveProject());
    // saveTitles records the title of each Save As dialog in order, so index 0 is this first one.
    EXPECT_EQ(saveTitles.value(0), "Save NewVANTU.vt6d As");
    EXPECT_EQ(w->project().FileName, kNewProjectName);
    // an older project: suggested under the current extension
    writeFile(dir.file("old.vtd"), olderFormatText());
    writeFile(dir.file("old.cpt"), " 1 0\r\n");
    ASSERT_TRUE(w->openCommandLineProject(QString::fromStdString(dir.file("old.vtd"))));
    saveAnswer = QString::fromStdString(dir.file("new.vt6d"));
    EXPECT_TRUE(w->saveProject());
    // For an older project the suggested name is the same path with .vt6d, while the title still
    // shows the old name.
    EXPECT_EQ(saveSuggestions.value(1).toStdString(), dir.file("old.vt6d"));
    EXPECT_EQ(saveTitles.value(1), "Save Old.vtd As");
    EXPECT_EQ(w->project().FileName, dir.file("new.vt6d"));
    EXPECT_EQ(caption(*w), "VANTU 2014.6.4 - New.vt6d");
    // The companion .cpt is written beside the new name.
    EXPECT_TRUE(std::filesystem::exists(dir.file("new.cpt")));
    EXPECT_FALSE(w->project().modified());
    // a named current project saves in place, without asking
    w->project().Title = "Changed";
    w->project().setModified();
    EXPECT_TRUE(w->saveProject());
    // Still two titles: a named current project is saved without a dialog.
    EXPECT_EQ(saveTitles.size(), 2);
    EXPECT_EQ(readFile(dir.file("new.vt6d")).rfind("Changed\r\n", 0), 0u);
    // a save that fails says why and keeps the name
    saveAnswer = QString::fromStdString(dir.file("no/such/folder.vt6d"));
    messages.shown.clear();
    EXPECT_FALSE(w->saveProjectAs());
    // The failed Save As keeps the previous name and reports the path in one message.
    EXPECT_EQ(w->project().FileName, dir.file("new.vt6d"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find("no/such/folder.vt6d"), std::string::npos);
}

// Save As puts the project, under its new name, at the top of the recent files and into
// the settings; a Save As that fails leaves the list as it was.
TEST_F(MainFormTest, SaveAsPutsTheProjectAtTheTopOfTheRecentFiles) {
    auto w = makeWindow();
    const std::string first = copyExample("pipe_pile_english", "first");
    const std::string second = copyExample("square_concrete_si", "second");
    ASSERT_TRUE(w->openCommandLineProject(QString::fromStdString(first)));
    ASSERT_TRUE(w->openCommandLineProject(QString::fromStdString(second)));
    saveAnswer = QString::fromStdString(dir.file("renamed.vt6d"));
    ASSERT_TRUE(w->saveProjectAs());
    // The new name goes on top and the earlier entries keep their order below it.
    EXPECT_EQ(w->recentFiles().paths(), (std::vector<std::string>{dir.file("renamed.vt6d"), second, first}));
    EXPECT_EQ(QSettings("Corvane", "VANTU").value("2014.6.4/File1").toString().toStdString(), dir.file("renamed.vt6d"));
    emit w->actions().fileMenu->aboutToShow();
    EXPECT_EQ(w->actions().recentFiles[0]->text(), "1 renamed.vt6d");
    // saving under a name already listed moves it up
    saveAnswer = QString::fromStdString(first);
    ASSERT_TRUE(w->saveProjectAs());
    EXPECT_EQ(w->recentFiles().paths(), (std::vector<std::string>{first, dir.file("renamed.vt6d"), second}));
    saveAnswer = QString::fromStdString(dir.file("no/such/folder.vt6d"));
    messages.shown.clear();
    // A failed Save As leaves the list unchanged.
    EXPECT_FALSE(w->saveProjectAs());
    EXPECT_EQ(w->recentFiles().paths(), (std::vector<std::string>{first, dir.file("renamed.vt6d"), second}));
}

TEST_F(MainFormTest, OnlyTheFirstDroppedFileOpens) {
    auto w = makeWindow();
    const std::string first = copyExample("pipe_pile_english", "first");
    const std::string second = copyExample("square_concrete_si", "second");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(first)), QUrl::fromLocalFile(QString::fromStdString(second))});
    // The drag carries two URLs. The enter event must be accepted for the window to take drops.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.get(), &drop);
    // Only the first URL is opened; the second is neither loaded nor listed.
    EXPECT_EQ(w->project().FileName, first);
    EXPECT_EQ(w->recentFiles().paths(), std::vector<std::string>{first});
    // Opening a file makes its folder the current one, the folder the recent menu names entries
    // relative to.
    EXPECT_EQ(QDir::currentPath().toStdString(), dir.path().string());
}

TEST_F(MainFormTest, WindowGeometryAndToolbarAreRemembered) {
    {
        auto w = makeWindow();
        w->show();
        w->resize(900, 640);
        w->actions().toolbar->hide();
        EXPECT_TRUE(w->close());
    }
    auto again = makeWindow();
    again->show();
    // The hidden toolbar and the 900 by 640 size come back in the new window.
    EXPECT_FALSE(again->actions().toolbar->isVisible());
    EXPECT_EQ(again->size(), QSize(900, 640));
    // Showing the toolbar again is remembered as well, so a later window shows it.
    again->actions().toolbar->show();
    EXPECT_TRUE(again->close());
    auto third = makeWindow();
    third->show();
    EXPECT_TRUE(third->actions().toolbar->isVisible());
}

}  // namespace
}  // namespace vantu::test
