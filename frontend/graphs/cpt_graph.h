// The CPT graph (the main window's MotionInput): its captions and curve name for each of
// the three views of the cone readings.
#pragma once

#include "graphs/graph_plot.h"

namespace vantu {

enum class CptGraphMode {
    Qc,   // cone resistance
    Spt,  // converted SPT blow counts
    Su,   // converted undrained shear strength
};

// Sets the graph's caption, axis captions (units in the caption text: "Qc, ksf",
// "Depth, m" ...) and the name of its one curve for a mode and unit system (1 English,
// 2 S.I.). The curve count becomes 1; points are left as they are.
void setUpCptGraph(TGraphPlot& graph, CptGraphMode mode, int unitSystem);

}  // namespace vantu
