#include "graphs/cpt_graph.h"

namespace vantu {

void setUpCptGraph(TGraphPlot& graph, CptGraphMode mode, int unitSystem) {
    const bool si = unitSystem == 2;
    graph.setCurveCount(1);
    switch (mode) {
        case CptGraphMode::Qc:
            graph.Caption = "CPT Profile";
            graph.XCaption = si ? "Qc, kPa" : "Qc, ksf";
            graph.line(0).name = "CPT Data";
            break;
        case CptGraphMode::Spt:
            graph.Caption = "Converted SPT from CPT Data";
            graph.XCaption = "SPT, N";
            graph.line(0).name = "Converted SPT";
            break;
        case CptGraphMode::Su:
            graph.Caption = "Converted Undrained Shear Strength Su from CPT Data";
            graph.XCaption = si ? "Undrained Shear Strength Su, kPa" : "Undrained Shear Strength Su, k/ft^2";
            graph.line(0).name = "Converted Su";
            break;
    }
    graph.XUnits.clear();
    graph.YCaption = si ? "Depth, m" : "Depth, ft";
    graph.YUnits.clear();
    graph.XOnTop = true;
}

}  // namespace vantu
