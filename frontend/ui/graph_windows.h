// The windows that show the results: one per graph of the Graphics menu, and the
// elevation view of the soil layers and the pile. Each window is made here and only here.
#pragma once

#include <QWidget>

#include "project/program_data.h"
#include "project/result_graphs.h"
#include "ui/command_rules.h"

namespace vantu {

// The graph a Graphics item shows.
TGraphPlot& resultGraph(ResultGraphs& graphs, GraphItem item);

// The window of one result graph.
QWidget* createGraphWindow(TGraphPlot& graph, QWidget* parent = nullptr);

// The elevation view of the soil layers and the pile ("View Soil Layer Coordinates").
QWidget* createProfileWindow(TProgramData& project, QWidget* parent = nullptr);

}  // namespace vantu
