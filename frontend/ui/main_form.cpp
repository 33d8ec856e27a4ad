#include "ui/main_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QStatusBar>

#include "project/analysis_runner.h"
#include "project/driveability_export.h"
#include "project/file_names.h"
#include "project/project_file_reader.h"
#include "project/project_file_writer.h"
#include "project/project_title_block.h"
#include "project/result_loader.h"
#include "ui/graph_windows.h"
#include "ui/study_window.h"
#include "ui/load_test_comparison_window.h"
#include "ui/load_test_dialog.h"
#include "api/analysis.h"
#include "loadtests/load_test_results.h"
#include "project/cpt_file.h"
#include "project/project_file_writer.h"
#include "ui/help_window.h"
#include "ui/manuals.h"
#include "ui/program_settings.h"
#include "ui/report_window.h"
#include "ui/toolbar_icons.h"
#include "widgets/message_boxes.h"
#include "widgets/table_form.h"

namespace vantu {
namespace {

constexpr int kMaxWindowItems = 50;
const char* const kFileFilter = "VANTU 2014 (*.vt6d);;VANTU Plus 5 (*.vtd);;All Files (*)";
const char* const kOlderFormatFilter = "VANTU Plus 5 (*.vtd)";

std::string local(const QString& path) { return path.toStdString(); }
QString shown(const std::string& path) { return QString::fromStdString(path); }

bool isFile(const QString& path) { return QFileInfo(path).isFile(); }

// A menu text shows "&" as written.
QString menuText(QString text) { return text.replace('&', QStringLiteral("&&")); }

}  // namespace

QString mainWindowCaption(const std::string& fileName) {
    return QStringLiteral("VANTU 2014.6.4 - ") + shown(captionName(fileName));
}

TMainForm::TMainForm(const MainFormOptions& options, QWidget* parent)
    : QMainWindow(parent),
      offshore_(options.offshore),
      programFolder_(options.programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : options.programFolder),
      project_(std::make_unique<TProgramData>()) {
    setAcceptDrops(true);
    // The child windows show the program's icon as well.
    if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(programIcon());
    area_ = new QMdiArea(this);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    actions_ = std::make_unique<TMainActions>(this);
    children_ = new TChildWindows(area_);
    connect(children_, &TChildWindows::projectChanged, this, &TMainForm::projectChanged);
    history_ = new TProjectHistory(this);
    history_->reset(project_.get());
    connect(history_, &TProjectHistory::restored, this, &TMainForm::projectRestored);
    connect(history_->stack(), &QUndoStack::indexChanged, this, &TMainForm::updateUndoItems);
    connect(history_->stack(), &QUndoStack::cleanChanged, this, &TMainForm::updateUndoItems);
    // Ctrl+Z in an entry field undoes its typing first, then the project's edits.
    qApp->installEventFilter(this);
    connectCommands();

    const ProgramSettings settings = readProgramSettings();
    editorPath_ = settings.editorPath;
    recentFiles_ = settings.recentFiles;
    resize(1024, 720);
    if (!settings.windowGeometry.isEmpty()) restoreGeometry(settings.windowGeometry);
    if (!settings.windowState.isEmpty()) restoreState(settings.windowState);

    applyEdition();
    shownSettlementMethod_ = project_->SettlementMethod;
    updateCaption();
    updateCommands();
}

TMainForm::~TMainForm() {
    // The history empties its stack when it goes, after the menus: no updates then.
    history_->stack()->disconnect(this);
    // The child windows refer to the project: they go first.
    children_->destroyAll();
}

void TMainForm::connectCommands() {
    TMainActions& a = *actions_;
    for (QMenu* menu : {a.fileMenu, a.editMenu, a.dataMenu, a.optionsMenu, a.computationMenu, a.helpMenu})
        commitBeforeMenu(menu);
    for (QMenu* menu : {a.graphicsMenu, a.windowMenu})
        connect(menu, &QMenu::aboutToShow, this, &TMainForm::updateCommands);
    connect(a.fileMenu, &QMenu::aboutToShow, this, &TMainForm::updateRecentItems);
    connect(a.dataMenu, &QMenu::aboutToShow, this, &TMainForm::updatePileShapeItems);
    connect(a.windowMenu, &QMenu::aboutToShow, this, &TMainForm::updateWindowItems);

    connect(a.newFile, &QAction::triggered, this, &TMainForm::newProject);
    connect(a.openFile, &QAction::triggered, this, &TMainForm::openProject);
    connect(a.saveFile, &QAction::triggered, this, &TMainForm::saveProject);
    connect(a.saveFileAs, &QAction::triggered, this, [this] {
        if (children_->commitActive()) saveProjectAs();
    });
    connect(a.exportResults, &QAction::triggered, this, &TMainForm::exportResults);
    for (int i = 0; i < TRecentFiles::kCapacity; ++i)
        connect(a.recentFiles[static_cast<size_t>(i)], &QAction::triggered, this, [this, i] { openRecentFile(i); });
    connect(a.exit, &QAction::triggered, this, &QWidget::close);

    connect(a.undo, &QAction::triggered, this, &TMainForm::undo);
    connect(a.redo, &QAction::triggered, this, &TMainForm::redo);

    auto dialog = [this](QAction* action, DataDialog kind) {
        connect(action, &QAction::triggered, this, [this, kind] { openDialog(kind); });
    };
    dialog(a.title, DataDialog::Title);
    dialog(a.computationMethod, DataDialog::ComputationMethod);
    dialog(a.pileMaterial, DataDialog::PileMaterial);
    dialog(a.circularPile, DataDialog::CircularPile);
    dialog(a.noncircularPile, DataDialog::NoncircularPile);
    dialog(a.soilLayers, DataDialog::SoilLayers);
    dialog(a.cptData, DataDialog::CptData);
    dialog(a.criticalDepth, DataDialog::CriticalDepth);
    dialog(a.printTzCurves, DataDialog::TzPrint);
    dialog(a.controlOptions, DataDialog::ControlOptions);
    connect(a.soilTable, &QAction::triggered, this, [this] { openTable(project_->D); });
    // The hidden shape items open the geometry dialog of the pile's shape.
    for (QAction* shape : {a.circularShape, a.noncircularShape})
        connect(shape, &QAction::triggered, this, [this] {
            openDialog(project_->Circular ? DataDialog::CircularPile : DataDialog::NoncircularPile);
        });
    connect(a.englishUnits, &QAction::triggered, this, [this] { setUnits(1); });
    connect(a.siUnits, &QAction::triggered, this, [this] { setUnits(2); });

    connect(a.runAnalysis, &QAction::triggered, this, &TMainForm::runAnalysis);
    connect(a.parameterStudy, &QAction::triggered, this, &TMainForm::openParameterStudy);
    connect(a.loadTest, &QAction::triggered, this, &TMainForm::openLoadTest);
    connect(a.loadTestComparison, &QAction::triggered, this, &TMainForm::openLoadTestComparison);
    connect(a.editInput, &QAction::triggered, this, [this] { editFile(shown(project_->FileName)); });
    connect(a.editRunNotes, &QAction::triggered, this, [this] { editFile(projectPath(".vt6r")); });
    connect(a.editOutput, &QAction::triggered, this, [this] { editFile(projectPath(".vt6o")); });
    connect(a.editDriveability, &QAction::triggered, this,
            [this] { editFile(shown(DriveabilityFilePath(project_->FileName))); });
    connect(a.viewSoilProfile, &QAction::triggered, this, &TMainForm::openSoilProfile);

    for (int i = 0; i < kGraphItemCount; ++i)
        connect(a.graphs[static_cast<size_t>(i)], &QAction::triggered, this,
                [this, i] { openGraph(static_cast<GraphItem>(i)); });

    connect(a.cascade, &QAction::triggered, area_, &QMdiArea::cascadeSubWindows);
    connect(a.arrangeIcons, &QAction::triggered, children_, &TChildWindows::arrangeIcons);

    connect(a.contents, &QAction::triggered, this, [this] { showManual(kHelpContentsFile); });
    connect(a.usersManual, &QAction::triggered, this, [this] { showManual(kUsersManualFile); });
    connect(a.technicalManual, &QAction::triggered, this, [this] { showManual(kTechnicalManualFile); });
    connect(a.verificationManual, &QAction::triggered, this, [this] { showManual(kVerificationManualFile); });
    connect(a.about, &QAction::triggered, this, &TMainForm::showAbout);
}

void TMainForm::commitBeforeMenu(QMenu* menu) {
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        // An entry the active dialog refuses keeps the menu shut: the dialog shows why.
        if (!children_->commitActive()) QMetaObject::invokeMethod(menu, &QMenu::close, Qt::QueuedConnection);
        updateCommands();
    });
}

// ---- state shown by the window

void TMainForm::updateCaption() { setWindowTitle(mainWindowCaption(project_->FileName)); }

QString TMainForm::projectPath(const char* extension) const {
    return shown(changeExtension(project_->FileName, extension));
}

void TMainForm::updateCommands() {
    TMainActions& a = *actions_;
    const TProgramData& p = *project_;
    const ProjectFiles files = projectFilesPresent(p.FileName);
    a.editInput->setEnabled(files.project);
    a.editRunNotes->setEnabled(files.runNotes);
    a.editOutput->setEnabled(files.report);
    a.editDriveability->setEnabled(files.driveability);
    a.exportResults->setEnabled(!resultsData_.empty());

    ResultState results;
    results.resultsLoaded = resultsLoaded_;
    results.plotExists = files.plot;
    results.printExtraTz = p.PrintExtraTz;
    results.loadType = p.LoadType;
    for (int i = 0; i < kGraphItemCount; ++i)
        results.hasData[static_cast<size_t>(i)] = graphHasData(resultGraph(graphs_, static_cast<GraphItem>(i)));
    for (int i = 0; i < kGraphItemCount; ++i)
        a.graphs[static_cast<size_t>(i)]->setEnabled(graphItemEnabled(static_cast<GraphItem>(i), results));

    a.loadTestComparison->setEnabled(resultsLoaded_ && resultsInput_ && p.StaticLoadTest);
    a.englishUnits->setChecked(p.UnitSystem == 1);
    a.siUnits->setChecked(p.UnitSystem == 2);
    a.printTzCurves->setChecked(p.PrintExtraTz == 1);
    a.circularPile->setEnabled(p.Circular);
    a.noncircularPile->setEnabled(!p.Circular);
    a.circularShape->setChecked(p.Circular);
    a.noncircularShape->setChecked(!p.Circular);
}

void TMainForm::updatePileShapeItems() {
    updateCommands();
    // Only the geometry dialog of the pile's shape may stay open.
    children_->destroy(TChildWindows::dialogKey(project_->Circular ? DataDialog::NoncircularPile
                                                                   : DataDialog::CircularPile));
}

void TMainForm::updateRecentItems() {
    const QString current = QDir::currentPath();
    for (int i = 0; i < TRecentFiles::kCapacity; ++i) {
        QAction* item = actions_->recentFiles[static_cast<size_t>(i)];
        const bool used = i < recentFiles_.count();
        item->setVisible(used);
        if (used) item->setText(menuText(shown(recentFiles_.menuText(i, local(current)))));
    }
    actions_->recentSeparator->setVisible(recentFiles_.count() > 0);
}

void TMainForm::updateWindowItems() {
    for (QAction* item : windowItems_) delete item;
    windowItems_.clear();
    const QList<QMdiSubWindow*> windows = children_->windows();
    for (QMdiSubWindow* window : windows) {
        if (windowItems_.size() == kMaxWindowItems) break;
        QAction* item = actions_->windowMenu->addAction(menuText(window->windowTitle()));
        item->setCheckable(true);
        item->setChecked(window == area_->activeSubWindow());
        connect(item, &QAction::triggered, this, [this, window = QPointer<QMdiSubWindow>(window)] {
            if (!window) return;
            if (window->isMinimized()) window->showNormal();
            area_->setActiveSubWindow(window);
        });
        windowItems_ << item;
    }
    actions_->windowSeparator->setVisible(!windows.isEmpty());
}

void TMainForm::applyEdition() {
    project_->OffshoreEdition = offshore_ ? 1 : 0;
    project_->updateColumnVisibility();
    children_->reloadTables();
}

QString TMainForm::editName() const {
    const QMdiSubWindow* window = children_->area()->activeSubWindow();
    return window ? window->windowTitle() : tr("Edit");
}

void TMainForm::updateUndoItems() {
    QUndoStack* stack = history_->stack();
    TMainActions& a = *actions_;
    a.undo->setEnabled(stack->canUndo());
    a.redo->setEnabled(stack->canRedo());
    a.undo->setText(stack->canUndo() ? tr("&Undo ") + menuText(stack->undoText()) : tr("&Undo"));
    a.redo->setText(stack->canRedo() ? tr("&Redo ") + menuText(stack->redoText()) : tr("&Redo"));
}

void TMainForm::undo() {
    if (!children_->commitActive()) return;
    history_->record(editName());  // an edit the window has just stored is the step undone
    history_->stack()->undo();
}

void TMainForm::redo() {
    if (!children_->commitActive()) return;
    // A new edit stored now ends what there was to redo: the edit stays.
    history_->record(editName());
    history_->stack()->redo();
}

void TMainForm::projectRestored() {
    // Every window shows the project as undo or redo left it.
    children_->refreshAll();
    for (QMdiSubWindow* window : children_->windows())
        if (auto* loadTest = qobject_cast<TLoadTestDialog*>(window->widget())) loadTest->reload();
    shownSettlementMethod_ = project_->SettlementMethod;
    children_->reloadTables();
    updatePileShapeItems();
}

void TMainForm::projectChanged(const QString& window) {
    history_->record(window.isEmpty() ? editName() : window);
    // The user-specified soil columns follow the load-transfer method.
    if (project_->SettlementMethod != shownSettlementMethod_) {
        shownSettlementMethod_ = project_->SettlementMethod;
        project_->updateColumnVisibility();
        children_->reloadTables();
    }
    // The elevation view shows the layers and the water table as they are now.
    if (QMdiSubWindow* profile = children_->find(QStringLiteral("profile")); profile && profile->widget())
        profile->widget()->update();
    updateCommands();
}

DialogContext TMainForm::dialogContext() {
    DialogContext context;
    context.project = project_.get();
    context.offshoreEdition = offshore_;
    context.editorPath = &editorPath_;
    context.openTable = [this](TGridTable& table) { openTable(table); };
    context.cptGraph = &graphs_.MotionInput;
    context.showGraph = [this](TGraphPlot& graph) { showGraphWindow(graph); };
    context.openInEditor = [this](const QString& path) { editFile(path); };
    return context;
}

void TMainForm::writeFileSettings() const { vantu::writeFileSettings(editorPath_, recentFiles_); }

// ---- file commands

bool TMainForm::querySave() {
    if (!project_->modified()) return true;
    const int answer = widgetMessages().question("Do you want to save any changes?");
    if (answer < 0) return false;
    if (answer == 0) return true;
    // Changes are given up only once they are on disk.
    return saveProject() && project_->FileName != kNewProjectName;
}

void TMainForm::replaceProject(std::unique_ptr<TProgramData> project) {
    children_->destroyAll();
    project_ = std::move(project);
    graphs_ = ResultGraphs();
    resultsLoaded_ = false;
    resultsData_ = {};
    resultsInput_.reset();
    applyEdition();
    shownSettlementMethod_ = project_->SettlementMethod;
    history_->reset(project_.get());
}

void TMainForm::newProject() {
    if (!children_->commitActive() || !querySave()) return;
    replaceProject(std::make_unique<TProgramData>());
    updateCaption();
    updatePileShapeItems();
}

bool TMainForm::openFile(const QString& path, bool currentFormat) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    std::unique_ptr<TProgramData> opened;
    try {
        opened = CreateFromFile(local(absolute), currentFormat, widgetMessages(), programTables(), offshore_ ? 1 : 0);
    } catch (const std::exception& e) {
        widgetMessages().information("The project " + local(absolute) + " could not be opened:\r" + e.what());
    }
    // A file that cannot be read leaves the open project as it was.
    if (!opened) return false;
    replaceProject(std::move(opened));
    QDir::setCurrent(QFileInfo(absolute).absolutePath());
    updateCaption();
    const std::string plot = changeExtension(project_->FileName, ".vt6p");
    if (isFile(shown(plot))) resultsLoaded_ = LoadResults(plot, false, *project_, graphs_, widgetMessages());
    if (resultsLoaded_) resultsInput_ = std::pair(ProjectFileText(*project_), CptFileText(*project_));
    history_->takeAsIs();
    recentFiles_.add(project_->FileName);
    writeFileSettings();
    updateCommands();
    return true;
}

bool TMainForm::openCommandLineProject(const QString& argument) {
    const QString path = shown(commandLineProjectPath(local(argument)));
    if (!isFile(path)) return false;
    return openFile(path, isCurrentFormatFile(local(path)));
}

void TMainForm::openProject() {
    if (!children_->commitActive() || !querySave()) return;
    bool olderFilter = false;
    QString path;
    if (chooseOpenFile) {
        path = chooseOpenFile(olderFilter);
    } else {
        QString filter;
        path = QFileDialog::getOpenFileName(this, tr("Open"), QString(), kFileFilter, &filter);
        olderFilter = filter == kOlderFormatFilter;
    }
    if (path.isEmpty()) return;
    openFile(path, !olderFilter && lowerExtension(local(path)) != ".vtd");
}

void TMainForm::openRecentFile(int index) {
    if (index < 0 || index >= recentFiles_.count()) return;
    const std::string path = recentFiles_.paths()[static_cast<size_t>(index)];
    if (!children_->commitActive() || !querySave()) return;
    openFile(shown(path), isCurrentFormatFile(path));
}

void TMainForm::openDroppedFile(const QString& path) {
    if (!children_->commitActive() || !querySave()) return;
    QDir::setCurrent(QFileInfo(path).absolutePath());
    openFile(path, isCurrentFormatFile(local(path)));
    updatePileShapeItems();
}

bool TMainForm::needsSaveAs() const {
    return project_->FileName == kNewProjectName || lowerExtension(project_->FileName) == ".vtd";
}

bool TMainForm::saveProject() {
    if (!children_->commitActive()) return false;
    if (needsSaveAs()) return saveProjectAs();
    history_->record(editName());
    try {
        SaveToFile(*project_);
    } catch (const std::exception& e) {
        widgetMessages().information(e.what());
        return false;
    }
    history_->markSaved();
    updateCommands();
    return true;
}

bool TMainForm::saveProjectAs() {
    std::string suggested = project_->FileName;
    if (lowerExtension(suggested) == ".vtd") suggested = changeExtension(suggested, ".vt6d");
    const QString title = QStringLiteral("Save ") + shown(captionName(project_->FileName)) + QStringLiteral(" As");
    QString path;
    if (chooseSaveFile) {
        path = chooseSaveFile(shown(suggested), title);
    } else {
        QFileDialog dialog(this, title, shown(suggested), kFileFilter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix("vt6d");
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) path = dialog.selectedFiles().first();
    }
    bool saved = false;
    if (!path.isEmpty()) {
        const std::string previous = project_->FileName;
        project_->FileName = local(QFileInfo(path).absoluteFilePath());
        updateCaption();
        history_->record(editName());
        try {
            SaveToFile(*project_);
            history_->markSaved();
            saved = true;
        } catch (const std::exception& e) {
            widgetMessages().information(e.what());
        }
        if (!saved) {
            project_->FileName = previous;
            updateCaption();
        } else {
            // The project now lives under its new name: that is the one to reopen.
            recentFiles_.add(project_->FileName);
            writeFileSettings();
        }
    }
    children_->closeAll();
    updateCommands();
    return saved;
}

// ---- analysis

bool TMainForm::saveForRun() {
    if (needsSaveAs()) return saveProjectAs();
    history_->record(editName());
    SaveToFile(*project_);  // a failure is the runner's to report
    history_->markSaved();
    return true;
}

void TMainForm::runAnalysis() {
    lastRunStatus_ = 2;
    if (!children_->commitActive()) return;
    AnalysisRunner runner(*project_, graphs_, widgetMessages(), local(programFolder_));
    runner.save = [this] { return saveForRun(); };
    runner.busy = [](bool on) {
        if (on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    runner.resultsChanged = [this](bool loaded) {
        resultsLoaded_ = loaded;
        updateCommands();
        children_->closeAll();
    };
    const bool ran = runner.Run();
    history_->takeAsIs();
    if (ran) resultsData_ = runner.resultsData();
    resultsInput_.reset();
    if (ran && resultsLoaded_) resultsInput_ = std::pair(ProjectFileText(*project_), CptFileText(*project_));
    const int status = runner.engineStatus();
    lastRunStatus_ = !ran ? 2 : status == 0 && resultsLoaded_ ? 0 : status == 1 ? 1 : 2;
    updateCaption();
    updateCommands();
}

void TMainForm::openParameterStudy() {
    if (!children_->commitActive()) return;
    StudyWindowContext context;
    context.project = project_.get();
    context.offshore = offshore_;
    context.saveProject = [this] {
        if (!children_->commitActive()) return false;
        try {
            if (!saveForRun()) return false;
        } catch (const std::exception& e) {
            widgetMessages().information(e.what());
            return false;
        }
        updateCaption();
        updateCommands();
        return !needsSaveAs() && !project_->modified();
    };
    context.showGraph = [this](std::shared_ptr<TGraphPlot> graph) {
        const QString key = QStringLiteral("graph %1").arg(reinterpret_cast<quintptr>(graph.get()));
        children_->show(key, [&] {
            QWidget* window = createGraphWindow(*graph, nullptr, titleBlockSource());
            // The window keeps its graph: the study's results may be run again meanwhile.
            connect(window, &QObject::destroyed, [graph] {});
            return window;
        });
    };
    children_->show(QStringLiteral("study"), [&] { return new TStudyWindow(std::move(context)); });
}

void TMainForm::openLoadTest() {
    if (!children_->commitActive()) return;
    const QString key = QStringLiteral("load test");
    const auto close = [this, key] {
        // Not from within the dialog's own signal: it goes once the signal has returned.
        QMetaObject::invokeMethod(this, [this, key] { children_->destroy(key); }, Qt::QueuedConnection);
    };
    children_->show(key, [&] {
        auto* dialog = new TLoadTestDialog(*project_);
        dialog->setWindowTitle(tr("Load Test"));
        connect(dialog, &TLoadTestDialog::accepted, this, [this, close] {
            projectChanged(tr("Load Test"));
            close();
        });
        connect(dialog, &TLoadTestDialog::rejected, this, close);
        return dialog;
    });
}

void TMainForm::openLoadTestComparison() {
    if (!children_->commitActive() || !resultsInput_ || !project_->StaticLoadTest) return;
    LoadTestReport report;
    try {
        // The last run again in memory (no files): the engine gives the same numbers for
        // the same input, and its results are what the comparison reads.
        AnalysisOptions options;
        options.loadSettlementCurve = false;
        const Analysis run = analyse(readProject(resultsInput_->first, resultsInput_->second), options);
        report = interpretLoadTest(*project_->StaticLoadTest, run.results);
    } catch (const std::exception& e) {
        widgetMessages().information(std::string("The load test could not be compared:\r") + e.what());
        return;
    }
    const QString key = QStringLiteral("load test comparison");
    children_->destroy(key);  // shown anew: the load test may have changed
    children_->show(key, [&] { return new TLoadTestComparisonWindow(report); });
}

void TMainForm::exportResults() {
    if (resultsData_.empty()) return;
    const QString suggested = projectPath(".json");
    QString path;
    if (chooseExportFile) {
        path = chooseExportFile(suggested);
    } else {
        const QString json = QStringLiteral("JSON results (*.json)");
        const QString csv = QStringLiteral("CSV tables, one file each, in a folder (*.csv)");
        QFileDialog dialog(this, QStringLiteral("Export Results"), suggested, json + ";;" + csv);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix("json");
        connect(&dialog, &QFileDialog::filterSelected, &dialog,
                [&dialog, csv](const QString& filter) { dialog.setDefaultSuffix(filter == csv ? "csv" : "json"); });
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) path = dialog.selectedFiles().first();
    }
    if (path.isEmpty()) return;
    try {
        exportResultsData(resultsData_, exportFormatOf(local(path)), local(QFileInfo(path).absoluteFilePath()));
    } catch (const std::exception& e) {
        widgetMessages().information(e.what());
    }
}

// ---- child windows

void TMainForm::setUnits(int system) {
    if (system == project_->UnitSystem) return;
    project_->SetUnitSystem(system);
    // A step of its own: undo gives back the values as they were entered, unconverted.
    history_->record(tr("Units"));
    children_->refreshAll();
    updateCommands();
}

void TMainForm::openDialog(DataDialog kind) {
    children_->showDialog(kind, dialogContext());
    updateCommands();
}

void TMainForm::openTable(TGridTable& table) { children_->showTable(table); }

void TMainForm::openGraph(GraphItem item) {
    if (item == GraphItem::AxialLoadSettlement && project_->StaticLoadTest) {
        std::optional<TGraphPlot> withTest;
        try {
            withTest = loadTestAxialGraph(*project_, graphs_.pltAxial);
        } catch (const std::exception&) {
            // A project the engine cannot read gives the run's graph alone.
        }
        if (withTest) {
            // Made anew each time: the load test may have changed since.
            axialWithLoadTest_ = std::move(*withTest);
            const QString key = QStringLiteral("graph load test");
            children_->destroy(key);
            children_->show(key, [&] { return createGraphWindow(axialWithLoadTest_, nullptr, titleBlockSource()); });
            return;
        }
    }
    children_->show(QStringLiteral("graph %1").arg(static_cast<int>(item)),
                    [&] { return createGraphWindow(resultGraph(graphs_, item), nullptr, titleBlockSource()); });
}

void TMainForm::showGraphWindow(TGraphPlot& graph) {
    // Shown anew each time: the dialog may have filled the graph differently.
    const QString key = QStringLiteral("graph %1").arg(reinterpret_cast<quintptr>(&graph));
    children_->destroy(key);
    children_->show(key, [&] { return createGraphWindow(graph, nullptr, titleBlockSource()); });
}

std::function<TitleBlock()> TMainForm::titleBlockSource() {
    return [this] { return projectTitleBlock(*project_, QDate::currentDate().toString(Qt::ISODate).toStdString()); };
}

void TMainForm::openSoilProfile() {
    children_->show(QStringLiteral("profile"), [&] { return createProfileWindow(*project_); });
}

void TMainForm::editFile(const QString& path) {
    // The editor the user set, else the desktop's application for the file, else a
    // window of the program: the file is always shown, never an error box instead.
    QString trouble;
    if (!editorPath_.trimmed().isEmpty()) {
        if (editor_.open(editorPath_, path)) return;
        trouble = tr("The text editor \"%1\" could not be started.").arg(editorPath_);
    }
    if (editor_.open(QString(), path)) {
        if (!trouble.isEmpty())
            statusBar()->showMessage(trouble + ' ' + tr("The desktop's application was used instead.") + ' ' +
                                     QString::fromUtf8(kEditorSettingHint));
        return;
    }
    if (trouble.isEmpty()) trouble = tr("No text editor is set and the desktop has no application for this file.");
    QMdiSubWindow* window = children_->show(QStringLiteral("text ") + path, [&] { return new TReportWindow(path); });
    if (auto* report = qobject_cast<TReportWindow*>(window->widget())) {
        report->reload();
        report->setNotice(trouble + ' ' + QString::fromUtf8(kEditorSettingHint));
    }
}

void TMainForm::showManual(const QString& fileName) {
    const QString path = findManual(fileName, programFolder_);
    if (path.isEmpty()) {
        widgetMessages().information(local(missingManualMessage(fileName, programFolder_)));
        return;
    }
    // One help window for all the manuals: each Help item turns it to its page.
    QMdiSubWindow* window = children_->show(QStringLiteral("help"), [&] {
        const QString contents = findManual(kHelpContentsFile, programFolder_);
        return new THelpWindow(contents.isEmpty() ? path : contents);
    });
    if (auto* help = qobject_cast<THelpWindow*>(window->widget())) help->showPage(QUrl::fromLocalFile(path));
}

void TMainForm::showAbout() {
    std::string text = "VANTU 2014.6.4\rAxial capacity and load-settlement of a driven pile\r\r";
    text += offshore_ ? "Offshore edition: FHWA, USACE, Revised Lambda, API RP-2A, user-specified, NGI, ICP/MTD, "
                        "Fugro and UWA, with CPT data."
                      : "Standard edition: FHWA, USACE, Revised Lambda, API RP-2A and user-specified.\r"
                        "(vantu6 --offshore starts the offshore edition.)";
    text += "\r\rEngine library: " + local(QDir(programFolder_).filePath(AnalysisRunner::kLibraryName));
    widgetMessages().information(text);
}

// ---- window events

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    // Ctrl+Z and Ctrl+Shift+Z in an entry field of this window undo and redo the field's
    // own typing while it has any; then they reach Edit > Undo and Redo.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (field && isAncestorOf(field)) {
            const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
            if (actions_->undo->shortcuts().contains(pressed) && !field->isUndoAvailable()) return true;
            if (actions_->redo->shortcuts().contains(pressed) && !field->isRedoAvailable()) return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (!children_->commitActive() || !querySave()) {
        event->ignore();
        return;
    }
    writeFileSettings();
    writeWindowSettings(saveGeometry(), saveState());
    children_->destroyAll();
    event->accept();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.first().isLocalFile()) event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile()) return;
    event->acceptProposedAction();
    // Only the first file dropped is opened.
    openDroppedFile(urls.first().toLocalFile());
}

}  // namespace vantu
