// A graph saved as a picture file (PNG, BMP, SVG, PDF) with the graph's one painting
// routine: what "Save To Disk..." writes and what the command line's plots are made of.
#pragma once

#include "graphs/graph_painter.h"
#include "graphs/picture_file.h"

namespace vantu {

// Paints `graph` with `options` (normally PlotTarget::Picture with the legend box and the
// screen's resolution for text and margins) on a canvas of request.pixels and writes it.
// Returns an empty text on success, else the reason (see savePicture).
std::string saveGraphPicture(const QString& path, const TGraphPlot& graph, const GraphPaintOptions& options,
                             const PictureRequest& request);

}  // namespace vantu
