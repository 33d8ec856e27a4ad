#include "project/soil_layers.h"

namespace vantu {

std::vector<SoilLayer> soilLayers(TProgramData& project) {
    std::vector<SoilLayer> layers;
    for (int row = 0; row < project.D.rowCount(); ++row)
        layers.push_back({project.D.cell(layer::kSoilType, row).asInteger(),
                          project.D.cell(layer::kBottomDepth, row).asReal()});
    return layers;
}

ProfileInput profileInput(TProgramData& project) {
    ProfileInput in;
    in.outerDiameter = project.OuterDiameter;
    in.perimeter = project.Perimeter;
    in.stickupLength = project.StickupLength;
    in.totalLength = project.TotalLength;
    in.taperAngle = project.TaperAngle;
    in.unitSystem = project.UnitSystem;
    in.layers = soilLayers(project);
    in.waterTableDepth = project.WaterTableDepth;
    return in;
}

}  // namespace vantu
