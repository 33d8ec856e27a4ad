#include "ui/main_actions.h"

#include <QMenuBar>

#include "ui/toolbar_icons.h"

namespace vantu {
namespace {

QAction* item(QMenu* menu, const char* text, const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(QString::fromUtf8(text));
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    return action;
}

// The hint and image of an action that is also a toolbar button.
void asToolbarButton(QAction* action, const char* hint, ToolbarIcon icon) {
    action->setToolTip(QString::fromUtf8(hint));
    action->setStatusTip(QString::fromUtf8(hint));
    action->setIcon(toolbarIcon(icon));
    action->setIconVisibleInMenu(false);
}

QAction* tool(QMenu* menu, const char* text, const char* hint, ToolbarIcon icon, const QKeySequence& shortcut = {}) {
    QAction* action = item(menu, text, shortcut);
    asToolbarButton(action, hint, icon);
    return action;
}

}  // namespace

TMainActions::TMainActions(QMainWindow* window) {
    QMenuBar* bar = window->menuBar();

    fileMenu = bar->addMenu("&File");
    newFile = tool(fileMenu, "&New", "New File", ToolbarIcon::NewFile, QKeySequence(Qt::CTRL | Qt::Key_N));
    openFile = tool(fileMenu, "&Open...", "Open File", ToolbarIcon::OpenFile, QKeySequence(Qt::CTRL | Qt::Key_O));
    saveFile = tool(fileMenu, "&Save", "Save File", ToolbarIcon::SaveFile, QKeySequence(Qt::CTRL | Qt::Key_S));
    saveFileAs = item(fileMenu, "Save &As...");
    fileMenu->addSeparator();
    exportResults = item(fileMenu, "Export &Results...");
    exportResults->setStatusTip("Write the results of the last run as JSON or as CSV tables");
    fileMenu->addSeparator();
    for (QAction*& recent : recentFiles) {
        recent = fileMenu->addAction(QString());
        recent->setVisible(false);
    }
    recentSeparator = fileMenu->addSeparator();
    exit = item(fileMenu, "E&xit");

    editMenu = bar->addMenu("&Edit");
    undo = item(editMenu, "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo = item(editMenu, "&Redo");
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* a : {undo, redo}) a->setEnabled(false);

    dataMenu = bar->addMenu("Da&ta");
    title = item(dataMenu, "&Title");
    dataMenu->addSeparator();
    computationMethod = item(dataMenu, "Computational &Method");
    pileMaterial = item(dataMenu, "&Pile Material");
    circularPile = item(dataMenu, "&Circular-Section Pile");
    noncircularPile = item(dataMenu, "&Noncircular-Section Pile");
    dataMenu->addSeparator();
    soilLayers = tool(dataMenu, "Soi&l Layers", "Soil layer Data", ToolbarIcon::SoilLayers);
    cptData = item(dataMenu, "CPT Data File (optional for cone-based method)");
    soilTable = item(dataMenu, "Soil &Layers");
    soilTable->setVisible(false);
    dataMenu->addSeparator();
    loadTest = item(dataMenu, "Load &Test...");

    optionsMenu = bar->addMenu("&Options");
    unitsMenu = optionsMenu->addMenu("&Units");
    auto* units = new QActionGroup(window);
    englishUnits = item(unitsMenu, "&English Units (kips, ft, in)");
    siUnits = item(unitsMenu, "&S.I. Units (kN, m, mm)");
    for (QAction* a : {englishUnits, siUnits}) {
        a->setCheckable(true);
        units->addAction(a);
    }
    pileShapeMenu = optionsMenu->addMenu("Pile &Shape");
    auto* shapes = new QActionGroup(window);
    circularShape = item(pileShapeMenu, "Circular");
    noncircularShape = item(pileShapeMenu, "Non-Circular");
    for (QAction* a : {circularShape, noncircularShape}) {
        a->setCheckable(true);
        shapes->addAction(a);
    }
    pileShapeMenu->menuAction()->setVisible(false);
    criticalDepth = item(optionsMenu, "Critical Depth Used by US ARMY Method");
    criticalDepth->setVisible(false);
    optionsMenu->addSeparator();
    printTzCurves = item(optionsMenu, "Print t-z Curves at Additional Depths ");
    printTzCurves->setCheckable(true);
    controlOptions = item(optionsMenu, "Control &Options");

    computationMenu = bar->addMenu("&Computation");
    runAnalysis = tool(computationMenu, "&Run Analysis", "Run Data File", ToolbarIcon::RunAnalysis,
                       QKeySequence(Qt::Key_F5));
    parameterStudy = item(computationMenu, "Parameter &Study...");
    computationMenu->addSeparator();
    editInput = item(computationMenu, "Edit &Input Text");
    editRunNotes = item(computationMenu, "Edit &Processor-Run Notes");
    editOutput = tool(computationMenu, "Edit &Output Text", "View Output", ToolbarIcon::ViewOutput);
    computationMenu->addSeparator();
    viewSoilProfile = tool(computationMenu, "&View Soil Layer Coordinates", "View Soil Profile", ToolbarIcon::SoilProfile);
    editDriveability = item(computationMenu, "Edit GRLWeap Data File");

    graphicsMenu = bar->addMenu("&Graphics");
    const char* const graphTexts[kGraphItemCount] = {
        "Unit Skin Friction vs Depth", "Accumulated &Skin Friction vs Depth", "&Tip Resistance vs Depth",
        "Total &Capacity vs Depth",    "Load &Distribution",                  "Combined &Plot",
        "&Axial Load vs Settlement",   "Internally-Generated t-z Curves",     "Extra t-z curves at User Specified Depths",
        "Internally-Generated Q-w Curve"};
    for (int i = 0; i < kGraphItemCount; ++i) {
        if (i == static_cast<int>(GraphItem::LoadDistribution)) graphicsMenu->addSeparator();
        graphs[static_cast<size_t>(i)] = item(graphicsMenu, graphTexts[i]);
    }
    graphicsMenu->addSeparator();
    loadTestComparison = item(graphicsMenu, "Load Test &Comparison");
    loadTestComparison->setEnabled(false);
    asToolbarButton(graph(GraphItem::CombinedPlot), "Combined Plot", ToolbarIcon::CombinedPlot);
    asToolbarButton(graph(GraphItem::TzCurves), "t-z Curves", ToolbarIcon::TzCurves);
    asToolbarButton(graph(GraphItem::AxialLoadSettlement), "Load vs. Settlement", ToolbarIcon::LoadSettlement);

    windowMenu = bar->addMenu("&Window");
    cascade = item(windowMenu, "&Cascade");
    arrangeIcons = item(windowMenu, "&Arrange Icons");
    windowSeparator = windowMenu->addSeparator();

    helpMenu = bar->addMenu("&Help");
    contents = item(helpMenu, "&Contents");
    helpMenu->addSeparator();
    usersManual = item(helpMenu, "User's Manual");
    technicalManual = item(helpMenu, "Technical Manual");
    verificationManual = item(helpMenu, "Verification Manual");
    helpMenu->addSeparator();
    about = item(helpMenu, "&About VANTU");

    toolbar = window->addToolBar("Toolbar");
    toolbar->setObjectName("MainToolbar");
    toolbar->addActions({newFile, openFile, saveFile, runAnalysis});
    toolbar->addSeparator();
    toolbar->addActions({soilLayers, editOutput, viewSoilProfile});
    toolbar->addSeparator();
    toolbar->addActions({graph(GraphItem::CombinedPlot), graph(GraphItem::TzCurves), graph(GraphItem::AxialLoadSettlement)});
    for (QAction* result : {graph(GraphItem::CombinedPlot), graph(GraphItem::TzCurves), graph(GraphItem::AxialLoadSettlement)})
        result->setEnabled(false);
}

}  // namespace vantu
