// What the main-window tests share: recorded messages instead of boxes, a temporary
// folder with copies of the examples, and the main window made with answers for its file
// dialogs and a recorder for the editor.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <filesystem>
#include <memory>

#include "support/temp_dir.h"
#include "ui/main_form.h"
#include "widgets/message_boxes.h"

namespace vantu::test {

// One started program or opened file, as the editor recorder saw it.
struct EditorCall {
    QString program;
    QStringList arguments;
};

class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The main window; its file dialogs answer from `openAnswer` / `saveAnswer`.
    std::unique_ptr<TMainForm> makeWindow(bool offshore = false);

    // Copies examples/<example>.vt6d and its .cpt into the temporary folder as <name>.vt6d
    // and <name>.cpt; returns the project's path.
    std::string copyExample(const std::string& example, const std::string& name);
    // The example's text with one piece replaced, written as <name>.vt6d beside its .cpt.
    std::string writeVariant(const std::string& example, const std::string& name, const std::string& from,
                             const std::string& to);

    RecordedMessages messages;
    TempDir dir;
    QString openAnswer;              // path the open dialog returns (empty: cancelled)
    bool openOlderFilter = false;    // the open dialog's "VANTU Plus 5" filter chosen
    QString saveAnswer;              // path the save dialog returns (empty: cancelled)
    QStringList saveTitles;          // titles the save dialog was shown with
    QStringList saveSuggestions;     // paths it suggested
    std::vector<EditorCall> editorCalls;
    bool editorStarts = true;        // whether starting the editor succeeds

private:
    QString previousDirectory_;
};

// The folder in which the tests keep a link to the engine library (a run writes its
// names file there, so each test binary has its own).
QString engineFolder();

}  // namespace vantu::test
