/*
 * Chooses which result graph a Graphics item shows and makes the graph and profile windows. It
 * passes the title-block callback on to the graph window.
 */
#include "ui/graph_windows.h"

#include <QTimer>

#include "ui/plot_form.h"
#include "ui/profile_view.h"

namespace vantu {

TGraphPlot& resultGraph(ResultGraphs& graphs, GraphItem item) {
    switch (item) {
    case GraphItem::UnitSkinFriction: return graphs.pltUSkin;
    case GraphItem::SkinFriction: return graphs.pltSkin;
    case GraphItem::TipResistance: return graphs.pltTip;
    case GraphItem::TotalCapacity: return graphs.pltTotal;
    case GraphItem::LoadDistribution: return graphs.pltLoad;
    case GraphItem::CombinedPlot: return graphs.pltCombine;
    case GraphItem::AxialLoadSettlement: return graphs.pltAxial;
    case GraphItem::TzCurves: return graphs.pltTZcurves;
    case GraphItem::ExtraTzCurves: return graphs.PltExtraTZ;
    case GraphItem::QwCurve: return graphs.PltQw;
    }
    // Reached only by a value outside the enumerators, which gets the combined plot.
    return graphs.pltCombine;
}

QWidget* createGraphWindow(TGraphPlot& graph, QWidget* parent, std::function<TitleBlock()> titleBlock) {
    auto* form = new TPlotForm(graph, parent);
    form->titleBlock = std::move(titleBlock);
    // Bounds without a usable step: the window closes as soon as it is placed.
    if (!form->isOpen()) QTimer::singleShot(0, form, &TPlotForm::closeWindow);
    return form;
}

QWidget* createProfileWindow(TProgramData& project, QWidget* parent) { return new TDlgSideView(project, parent); }

}  // namespace vantu
