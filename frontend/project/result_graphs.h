// The graphs of the main window that the results of a run go into, each with its
// caption, axis captions and unit codes.
#pragma once

#include <vector>

#include "graphs/graph_plot.h"

namespace vantu {

struct ResultGraphs {
    ResultGraphs();

    TGraphPlot pltSkin;      // accumulated skin friction vs depth, one curve per method
    TGraphPlot pltUSkin;     // unit skin friction vs depth
    TGraphPlot pltTip;       // tip resistance (self weight in tension) vs depth
    TGraphPlot pltTotal;     // total capacity vs depth
    TGraphPlot pltCombine;   // the load-transfer method's skin, tip and total curves
    TGraphPlot pltLoad;      // load distribution, one curve per assumed tip movement
    TGraphPlot pltAxial;     // load-settlement
    TGraphPlot PltQw;        // tip load against tip movement
    TGraphPlot pltTZcurves;  // t-z curves of the load transfer
    TGraphPlot PltExtraTZ;   // t-z curves at the user's depths
    TGraphPlot MotionInput;  // the CPT curve (filled by the CPT dialog, not by results)

    // The four capacity graphs.
    std::vector<TGraphPlot*> capacityGraphs() { return {&pltSkin, &pltUSkin, &pltTip, &pltTotal}; }
    // Every graph of the main window.
    std::vector<TGraphPlot*> all() {
        return {&pltSkin, &pltUSkin, &pltTip, &pltTotal, &pltCombine, &pltLoad,
                &pltAxial, &PltQw, &pltTZcurves, &PltExtraTZ, &MotionInput};
    }

    bool operator==(const ResultGraphs&) const = default;
};

// The y caption of the load-settlement graphs ("Settlement, in.", "Uplift, m", ...);
// unit system 1 English, 2 S.I.
std::string settlementCaption(int unitSystem, bool uplift);

}  // namespace vantu
