#include "ui/graph_windows.h"

#include "components/unit_codes.h"
#include "ui/placeholder_window.h"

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
    return graphs.pltCombine;
}

QWidget* createGraphWindow(TGraphPlot& graph, QWidget* parent) {
    QStringList curves;
    for (int i = 0; i < graph.curveCount(); ++i) {
        const TLine& line = graph.line(i);
        const QString name = line.name.empty() ? QStringLiteral("Curve %1").arg(i + 1) : QString::fromStdString(line.name);
        curves << QStringLiteral("%1: %2 points").arg(name).arg(line.pointCount());
    }
    return new TPlaceholderWindow(QString::fromStdString(graph.Caption), curves, parent);
}

QWidget* createProfileWindow(TProgramData& project, QWidget* parent) {
    QStringList layers;
    const std::string unit = units::caption("L2", project.UnitSystem, units::CaptionStyle::EntryField);
    for (int row = 0; row < project.D.rowCount(); ++row) {
        const TData type = project.D.cell(layer::kSoilType, row);
        layers << QStringLiteral("Layer %1: %2 to a depth of %3 %4")
                      .arg(row + 1)
                      .arg(type.asInteger() == 2 ? "clay" : "sand")
                      .arg(QString::fromStdString(project.D.cell(layer::kBottomDepth, row).asText()))
                      .arg(QString::fromStdString(unit));
    }
    return new TPlaceholderWindow(QStringLiteral("Soil Layer Coordinates"), layers, parent);
}

}  // namespace vantu
