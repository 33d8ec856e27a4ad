// The images of the main window's toolbar buttons: the desktop theme's icons for the
// file commands where it has them, drawn ones for the program's own commands.
#pragma once

#include <QIcon>

namespace vantu {

enum class ToolbarIcon {
    NewFile,
    OpenFile,
    SaveFile,
    RunAnalysis,
    SoilLayers,    // coloured soil strata
    ViewOutput,    // a page of text
    SoilProfile,   // a pile driven into the strata
    CombinedPlot,  // three capacity curves against depth
    TzCurves,      // a family of load-transfer curves
    LoadSettlement,  // load against settlement
};

QIcon toolbarIcon(ToolbarIcon kind);

// The program's own icon: a pile in the soil strata.
QIcon programIcon();

}  // namespace vantu
