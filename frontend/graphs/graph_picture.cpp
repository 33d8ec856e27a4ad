#include "graphs/graph_picture.h"

namespace vantu {

std::string saveGraphPicture(const QString& path, const TGraphPlot& graph, const GraphPaintOptions& options,
                             const PictureRequest& request) {
    return savePicture(path, request,
                       [&](QPainter& painter, QSize size) { paintGraph(painter, size, graph, options); });
}

}  // namespace vantu
