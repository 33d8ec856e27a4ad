// The windows that show the results: one per graph of the Graphics menu, and the
// elevation view of the soil layers and the pile. Each window is made here and only here.
#pragma once

#include <QWidget>
#include <functional>

#include "graphs/title_block.h"

#include "project/program_data.h"
#include "project/result_graphs.h"
#include "ui/command_rules.h"

namespace vantu {

// The graph a Graphics item shows.
TGraphPlot& resultGraph(ResultGraphs& graphs, GraphItem item);

// The window of one graph (TPlotForm). It refers to the graph: close it before the graph
// is destroyed or refilled. `titleBlock` gives the title block of its printed and PDF
// pages at the time they are made.
QWidget* createGraphWindow(TGraphPlot& graph, QWidget* parent = nullptr,
                           std::function<TitleBlock()> titleBlock = {});

// The elevation view of the soil layers and the pile ("View Soil Layer Coordinates",
// TDlgSideView). It draws from the project at every paint: close it before the project is
// destroyed.
QWidget* createProfileWindow(TProgramData& project, QWidget* parent = nullptr);

}  // namespace vantu
