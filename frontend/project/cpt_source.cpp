#include "project/cpt_source.h"

#include <cmath>
#include <limits>


namespace vantu {
namespace {

// The largest cone resistance a CPT file holds in either unit system: the file keeps
// lb/ft2 (a thousand times the ksf on screen) within the range of double precision.
constexpr long double kLargestConeResistance = std::numeric_limits<double>::max() / 1000.0L;

}  // namespace

std::vector<CptSample> ReadCptSource(TWordReader& in, const CptSourceSettings& settings, long double stressFactor) {
    for (int h = 0; h < settings.headerLines; ++h) in.ReadLine();
    // Grown line by line: a count beyond what the file holds ends as an input error
    // instead of reserving room for it.
    std::vector<CptSample> points;
    for (int n = 0; n < settings.dataLines; ++n) {
        CptSample point;
        for (int c = 0; c < settings.columns; ++c) {
            const long double value = in.ReadFloat();
            if (c == 0) point.depth = value;
            if (c == 1) {
                point.qc = stressFactor * value;
                if (!(std::fabs(point.qc) <= kLargestConeResistance))
                    in.RaiseItemError("The cone resistance (times the conversion factor) is beyond what a CPT file "
                                      "can hold: at most 1.79E+305 in magnitude.");
            }
        }
        in.ReadLine();  // the rest of the line
        points.push_back(point);
    }
    return points;
}

long double CptViewValue(CptView view, long double qc, int unitSystem) {
    switch (view) {
    case CptView::Qc: return qc;
    case CptView::Spt: return unitSystem == 1 ? qc * 47.875L / 280 : qc / 280;
    case CptView::Su: return qc / 15;
    }
    return qc;
}

void FillCptGraph(TGraphPlot& graph, const std::vector<CptSample>& points, CptView view, int unitSystem) {
    const bool english = unitSystem != 2;
    switch (view) {
    case CptView::Qc:
        graph.Caption = "CPT Profile";
        graph.XCaption = english ? "Qc, ksf" : "Qc, kPa";
        break;
    case CptView::Spt:
        graph.Caption = "Converted SPT from CPT Data";
        graph.XCaption = "SPT, N";
        break;
    case CptView::Su:
        graph.Caption = "Converted Undrained Shear Strength Su from CPT Data";
        graph.XCaption = english ? "Undrained Shear Strength Su, k/ft^2" : "Undrained Shear Strength Su, kPa";
        break;
    }
    graph.XUnits.clear();
    graph.YCaption = english ? "Depth, ft" : "Depth, m";
    graph.YUnits.clear();
    graph.setUnits(unitSystem);
    graph.setCurveCount(1);
    TLine& curve = graph.line(0);
    curve.name = view == CptView::Qc ? "CPT Data" : (view == CptView::Spt ? "Converted SPT" : "Converted Su");
    curve.points.clear();
    for (const CptSample& p : points) curve.points.push_back({CptViewValue(view, p.qc, unitSystem), p.depth});
}

}  // namespace vantu
