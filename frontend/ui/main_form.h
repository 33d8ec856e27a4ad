// TMainForm: the program's main window. It holds the one open project and its result
// graphs, shows the data dialogs, table windows and result windows as child windows of
// its multiple-document area, and carries the menus, the toolbar, the file commands, the
// recent files, the settings, the analysis run and the text editor commands.
#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "project/program_data.h"
#include "project/recent_files.h"
#include "project/results_data.h"
#include "graphs/title_block.h"
#include "project/result_graphs.h"
#include "ui/child_windows.h"
#include "ui/command_rules.h"
#include "ui/editor_launcher.h"
#include "ui/main_actions.h"
#include "ui/project_history.h"

namespace vantu {

struct MainFormOptions {
    bool offshore = false;  // the offshore edition: methods 6 to 9 and the CPT data
    QString programFolder;  // where the engine library is; empty: the program's own folder
};

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(const MainFormOptions& options = {}, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Opens the project named on the command line ("pile1" names pile1.vt6d). False, with
    // the new project kept, when there is no such file or it cannot be read.
    bool openCommandLineProject(const QString& argument);

    // The commands of the menus and the toolbar.
    void newProject();
    void openProject();
    bool saveProject();
    bool saveProjectAs();
    void runAnalysis();
    // The study window of the open project (Computation > Parameter Study...).
    void openParameterStudy();
    // Data > Load Test...: the static load test of the pile; OK is one step of the history.
    void openLoadTest();
    // The methods' capacities of the last run against the load test's Davisson load.
    void openLoadTestComparison();
    // Writes the results data of the last run where the user chooses (JSON, or a folder
    // of CSV tables for a name ending in ".csv").
    void exportResults();
    void openRecentFile(int index);
    void openDroppedFile(const QString& path);
    void setUnits(int system);
    void openDialog(DataDialog kind);
    void openTable(TGridTable& table);
    void openGraph(GraphItem item);
    // A window of a graph that a dialog filled (the CPT data).
    void showGraphWindow(TGraphPlot& graph);
    void openSoilProfile();
    void editFile(const QString& path);
    void showManual(const QString& fileName);
    void showAbout();
    // Edit > Undo and Redo: the active window's entries are stored first.
    void undo();
    void redo();

    TProgramData& project() { return *project_; }
    ResultGraphs& graphs() { return graphs_; }
    bool resultsLoaded() const { return resultsLoaded_; }
    const ResultsData& resultsData() const { return resultsData_; }
    // The outcome of the last Run Analysis as a process exit status: 0 the analysis ran
    // and its results are loaded, 1 the engine stopped it at a check, 2 no run or no
    // results (not saved, the library missing, unreadable input).
    int lastRunStatus() const { return lastRunStatus_; }
    bool offshoreEdition() const { return offshore_; }
    const TRecentFiles& recentFiles() const { return recentFiles_; }
    const QString& editorPath() const { return editorPath_; }
    TMainActions& actions() { return *actions_; }
    TChildWindows& children() { return *children_; }
    TEditorLauncher& editor() { return editor_; }
    TProjectHistory& history() { return *history_; }
    QMdiArea* mdiArea() const { return area_; }

    // Brings every command's enabled and checked state up to date (done when a menu
    // opens and after each command).
    void updateCommands();

    // How the file dialogs ask (tests answer for them). The open dialog returns the path
    // (empty: cancelled) and whether the older format's filter was chosen; the save dialog
    // gets the suggested path and the dialog's title.
    std::function<QString(bool& olderFormatFilter)> chooseOpenFile;
    std::function<QString(const QString& suggested, const QString& title)> chooseSaveFile;
    // The export dialog gets the suggested path (the project's name with ".json").
    std::function<QString(const QString& suggested)> chooseExportFile;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void connectCommands();
    void commitBeforeMenu(QMenu* menu);
    bool querySave();
    bool openFile(const QString& path, bool currentFormat);
    void replaceProject(std::unique_ptr<TProgramData> project);
    bool saveForRun();
    bool needsSaveAs() const;
    void applyEdition();
    // `window`: the caption of the window whose edit was stored.
    void projectChanged(const QString& window = {});
    void projectRestored();
    // The name of an edit made in the active child window, for the Edit menu.
    QString editName() const;
    void updateUndoItems();
    void updateCaption();
    void updatePileShapeItems();
    void updateRecentItems();
    void updateWindowItems();
    void writeFileSettings() const;
    DialogContext dialogContext();
    QString projectPath(const char* extension) const;
    // The title block of the project's printed and PDF graphs, dated when they are made.
    std::function<TitleBlock()> titleBlockSource();

    bool offshore_;
    QString programFolder_;
    std::unique_ptr<TProgramData> project_;
    ResultGraphs graphs_;
    bool resultsLoaded_ = false;
    ResultsData resultsData_;  // of the last run made in this window
    int lastRunStatus_ = 2;
    // The project and CPT texts of the results shown (the last run, or the results
    // opened with the project), for the load test comparison.
    std::optional<std::pair<std::string, std::string>> resultsInput_;
    TGraphPlot axialWithLoadTest_;  // the load-settlement graph with the load test beside it
    int shownSettlementMethod_ = 0;
    QString editorPath_;
    TRecentFiles recentFiles_;
    TEditorLauncher editor_;
    QMdiArea* area_;
    std::unique_ptr<TMainActions> actions_;
    TChildWindows* children_;
    TProjectHistory* history_;
    QList<QAction*> windowItems_;
};

// The caption of the main window for a project file name.
QString mainWindowCaption(const std::string& fileName);

}  // namespace vantu
