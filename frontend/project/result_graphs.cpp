#include "project/result_graphs.h"

namespace vantu {
namespace {

// Unit codes of the plotted quantities.
const char* const kDepth = "L2";               // ft, m
const char* const kForce = "F1";               // kips, kN
const char* const kUnitFriction = "F1/L2^2";   // kips/ft^2, kN/m^2
const char* const kLoadTransfer = "F/L^2";     // lbs/in^2, kN/m^2
const char* const kMovement = "L";             // in, m

void setUp(TGraphPlot& g, const char* caption, const char* xCaption, const char* xUnits, const char* yCaption,
           const char* yUnits, bool xOnTop) {
    g.Caption = caption;
    g.XCaption = xCaption;
    g.XUnits = xUnits;
    g.YCaption = yCaption;
    g.YUnits = yUnits;
    g.XOnTop = xOnTop;
}

}  // namespace

std::string settlementCaption(int unitSystem, bool uplift) {
    return std::string(uplift ? "Uplift" : "Settlement") + (unitSystem == 2 ? ", m" : ", in.");
}

ResultGraphs::ResultGraphs() {
    setUp(pltSkin, "Acculumated Skin Friction vs Depth", "Accumulated Skin Friction", kForce, "Depth", kDepth, true);
    setUp(pltUSkin, "Unit Skin Friction vs Depth", "Unit Skin Friction", kUnitFriction, "Depth", kDepth, true);
    setUp(pltTip, "Tip Resistance vs Depth", "Tip Resistance", kForce, "Depth", kDepth, true);
    setUp(pltTotal, "Total Capacity vs Depth", "Total Capacity", kForce, "Depth", kDepth, true);
    setUp(pltCombine, "Axial Capacity vs Depth", "Axial Capacity", kForce, "Depth", kDepth, true);
    setUp(pltLoad, "Load Distribution", "Axial Load", kForce, "Depth below Pile Top", kDepth, true);
    // The load-settlement captions carry their unit in the text.
    setUp(pltAxial, "Axial Load vs Settlement", "Axial Load", kForce, "", "", true);
    pltAxial.YCaption = settlementCaption(1, false);
    setUp(PltQw, "Tip Rsistance (Q-w) Curve", "Tip Resistance Q", kForce, "", "", true);
    PltQw.YCaption = settlementCaption(1, false);
    setUp(pltTZcurves, "t-z Curves", "Displacement z", kMovement, "Unit Load Transfer t", kLoadTransfer, false);
    setUp(PltExtraTZ, "Extra t-z Curves", "Displacement z", kMovement, "Unit Load Transfer t", kLoadTransfer, false);
    // The CPT dialog sets its captions by mode and unit system; these are those of Qc.
    setUp(MotionInput, "CPT Profile", "Qc, ksf", "", "Depth, ft", "", true);
    MotionInput.setCurveCount(1);
    MotionInput.line(0).name = "CPT Data";
}

}  // namespace vantu
