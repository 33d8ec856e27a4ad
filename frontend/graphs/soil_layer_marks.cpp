/*
 * Fills a graph's marks from the soil layers for the layer strip to draw: each mark carries a
 * name, a fill code and the layer's bottom depth, and the graph also gets the water table and has
 * its strip switched on.
 */
#include "graphs/soil_layer_marks.h"

#include <string>

namespace vantu {

void setSoilLayerMarks(TGraphPlot& graph, const std::vector<SoilLayer>& layers, std::optional<long double> waterTableDepth) {
    graph.setMarkCount(0);
    graph.setMarkCount(static_cast<int>(layers.size()));
    graph.setPointCount(LineList::Marks, 1);
    for (size_t i = 0; i < layers.size(); ++i) {
        TLine& mark = graph.mark(static_cast<int>(i));
        const SoilLayer& layer = layers[i];
        switch (layer.soilType) {
            case 1:
                mark.name = " SAND ";
                mark.points[0].x = kSandFill;
                break;
            case 2:
                mark.name = " CLAY ";
                mark.points[0].x = kClayFill;
                break;
            default:
                // i counts from 0, so the third layer in the list is named "LAYER 3".
                mark.name = "LAYER " + std::to_string(i + 1);
                mark.points[0].x = kNoFill;
                break;
        }
        // Only the bottom depth is stored; the order of the marks follows the order of the layers
        // as given.
        mark.points[0].y = layer.bottomDepth;
    }
    // An empty optional is passed on as it is, so calling without a depth gives the graph no water
    // table.
    graph.WaterTableDepth = waterTableDepth;
    graph.ShowLayers = true;
}

}  // namespace vantu
