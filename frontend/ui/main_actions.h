// The commands of the main window as QActions, with its menus and its toolbar: texts,
// shortcuts, separators, radio and check items, toolbar hints. The window connects
// them; nothing here acts.
#pragma once

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <array>

#include "project/recent_files.h"
#include "ui/command_rules.h"

namespace vantu {

struct TMainActions {
    // Builds the menu bar and the toolbar of `window`.
    explicit TMainActions(QMainWindow* window);

    QMenu* fileMenu;
    QAction* newFile;
    QAction* openFile;
    QAction* saveFile;
    QAction* saveFileAs;
    QAction* exportResults;  // the results data of the last run, as JSON or CSV tables
    std::array<QAction*, TRecentFiles::kCapacity> recentFiles;
    QAction* recentSeparator;  // after the recent files
    QAction* exit;

    QMenu* editMenu;
    QAction* undo;  // the window names the step ("&Undo Pile Material")
    QAction* redo;

    QMenu* dataMenu;
    QAction* title;
    QAction* computationMethod;
    QAction* pileMaterial;
    QAction* circularPile;
    QAction* noncircularPile;
    QAction* soilLayers;
    QAction* cptData;
    QAction* soilTable;  // hidden: the soil layer table itself

    QMenu* optionsMenu;
    QMenu* unitsMenu;
    QAction* englishUnits;
    QAction* siUnits;
    QMenu* pileShapeMenu;  // hidden
    QAction* circularShape;
    QAction* noncircularShape;
    QAction* criticalDepth;  // hidden
    QAction* printTzCurves;  // checked when the project prints t-z curves at its own depths
    QAction* controlOptions;

    QMenu* computationMenu;
    QAction* runAnalysis;
    QAction* parameterStudy;  // the study window of the open project
    QAction* loadTest;            // Data > Load Test...: the static load test of the pile
    QAction* loadTestComparison;  // Graphics: the methods' capacities against the load test
    QAction* editInput;
    QAction* editRunNotes;
    QAction* editOutput;
    QAction* viewSoilProfile;
    QAction* editDriveability;

    QMenu* graphicsMenu;
    std::array<QAction*, kGraphItemCount> graphs;
    QAction* graph(GraphItem item) const { return graphs[static_cast<size_t>(item)]; }

    QMenu* windowMenu;
    QAction* cascade;
    QAction* arrangeIcons;
    QAction* windowSeparator;  // before the list of child windows

    QMenu* helpMenu;
    QAction* contents;
    QAction* usersManual;
    QAction* technicalManual;
    QAction* verificationManual;
    QAction* about;

    QToolBar* toolbar;
};

}  // namespace vantu
