#include "project/water_table.h"

#include <cmath>

#include "components/general_format.h"
#include "components/unit_codes.h"

namespace vantu {
namespace {

constexpr const char* kUnitWeightCode = "F/L2^3";
constexpr int kShownDigits = 10;

std::string number(long double value) { return formatGeneral(value, kShownDigits); }

std::string unitCaption(const char* code, int unitSystem) {
    return units::caption(code, unitSystem, units::CaptionStyle::EntryField);
}

std::string weightText(long double value, int unitSystem) {
    return number(value) + " " + unitCaption(kUnitWeightCode, unitSystem);
}

// Empty when a total unit weight below the water table leaves a positive buoyant weight.
std::string problemAt(int layerNumber, const std::string& place, long double total, int unitSystem) {
    if (total > WaterUnitWeight(unitSystem)) return {};
    return "The total unit weight " + place + " of layer " + std::to_string(layerNumber) + " (" +
           weightText(total, unitSystem) + ") is not greater than the unit weight of water (" +
           WaterUnitWeightText(unitSystem) + ").\rEnter total unit weights.";
}

long double interpolate(long double top, long double bottom, long double atTop, long double atBottom, long double depth) {
    if (!(bottom > top)) return atTop;
    return atTop + (atBottom - atTop) * (depth - top) / (bottom - top);
}

}  // namespace

long double WaterUnitWeight(int unitSystem) { return unitSystem == 2 ? 9.81L : 62.4L; }

std::string WaterUnitWeightText(int unitSystem) { return weightText(WaterUnitWeight(unitSystem), unitSystem); }

WaterTablePosition PositionToWaterTable(long double top, long double bottom, long double water) {
    if (bottom <= water) return WaterTablePosition::Above;
    if (top >= water) return WaterTablePosition::Below;
    return WaterTablePosition::Across;
}

long double LayerTopDepth(TProgramData& project, int row) {
    return row <= 0 ? 0 : project.D.cell(layer::kBottomDepth, row - 1).asReal();
}

std::array<long double, 2> EffectiveFromTotal(const std::array<long double, 2>& total, WaterTablePosition position,
                                              long double waterUnitWeight) {
    if (position != WaterTablePosition::Below) return total;
    return {total[0] - waterUnitWeight, total[1] - waterUnitWeight};
}

std::string TotalUnitWeightProblem(int layerNumber, const std::array<long double, 2>& total, WaterTablePosition position,
                                   int unitSystem) {
    if (position == WaterTablePosition::Above) return {};
    if (position == WaterTablePosition::Below) {
        if (std::string p = problemAt(layerNumber, "at the top", total[0], unitSystem); !p.empty()) return p;
    }
    return problemAt(layerNumber, "at the bottom", total[1], unitSystem);
}

bool SplitLayer(TProgramData& project, int row, long double depth) {
    TGridTable& d = project.D;
    if (row < 0 || row >= d.rowCount() || d.rowCount() >= d.maxRows) return false;
    const long double top = LayerTopDepth(project, row);
    const long double bottom = d.cell(layer::kBottomDepth, row).asReal();
    if (!(depth > top && depth < bottom)) return false;
    d.insertRows(row + 1);
    // The new row below takes every value of the layer: the soil type first, which gives
    // it a data table of the layer's layout, then the numbers.
    d.cell(layer::kSoilType, row + 1).setInteger(d.cell(layer::kSoilType, row).asInteger());
    for (int c : {layer::kBottomDepth, layer::kMaxSideFriction, layer::kMaxEndBearing, layer::kSideFactor, layer::kEndFactor})
        d.cell(c, row + 1).setReal(d.cell(c, row).asReal());
    TGridTable* upper = project.layerData(row);
    TGridTable* lower = project.layerData(row + 1);
    if (!upper || !lower) return false;
    for (int c = 0; c < upper->columnCount() && c < lower->columnCount(); ++c) {
        const long double atTop = upper->cell(c, 0).asReal(), atBottom = upper->cell(c, 1).asReal();
        const long double at = interpolate(top, bottom, atTop, atBottom, depth);
        if (upper->column(c).classCode() == kFloatColumn) {
            lower->cell(c, 1).setReal(atBottom);
            upper->cell(c, 1).setReal(at);
            lower->cell(c, 0).setReal(at);
        } else {
            const int whole = static_cast<int>(std::lround(at));
            lower->cell(c, 1).setInteger(upper->cell(c, 1).asInteger());
            upper->cell(c, 1).setInteger(whole);
            lower->cell(c, 0).setInteger(whole);
        }
    }
    d.cell(layer::kBottomDepth, row).setReal(depth);
    upper->setModified();
    lower->setModified();
    d.setModified();
    return true;
}

std::string ApplyEffectiveUnitWeights(TProgramData& project, int row) {
    if (!project.WaterTableDepth) return "No water table is set: enter its depth in the Soil Layers window.";
    TGridTable* data = project.layerData(row);
    if (!data || data->rowCount() < 2) return "Layer " + std::to_string(row + 1) + " holds no data.";
    const long double water = *project.WaterTableDepth;
    const long double top = LayerTopDepth(project, row);
    const long double bottom = project.D.cell(layer::kBottomDepth, row).asReal();
    const std::array<long double, 2> total{data->cell(sand::kUnitWeight, 0).asReal(), data->cell(sand::kUnitWeight, 1).asReal()};
    const int u = project.UnitSystem;
    const long double gw = WaterUnitWeight(u);
    const WaterTablePosition position = PositionToWaterTable(top, bottom, water);
    if (std::string problem = TotalUnitWeightProblem(row + 1, total, position, u); !problem.empty()) return problem;
    if (position == WaterTablePosition::Across) {
        const long double atWater = interpolate(top, bottom, total[0], total[1], water);
        if (std::string p = problemAt(row + 1, "at the water table", atWater, u); !p.empty()) return p;
        if (project.D.rowCount() >= project.D.maxRows)
            return "Layer " + std::to_string(row + 1) + " cannot be split at the water table: the profile holds " +
                   std::to_string(project.D.maxRows) + " layers, the most it can hold.";
        if (!SplitLayer(project, row, water)) return "Layer " + std::to_string(row + 1) + " could not be split.";
        ++row;
    }
    if (position == WaterTablePosition::Above) return {};
    TGridTable* below = project.layerData(row);
    for (int r = 0; r < 2; ++r) {
        const TData cell = below->cell(sand::kUnitWeight, r);
        cell.setReal(cell.asReal() - gw);
    }
    below->setModified();
    project.D.setModified();
    return {};
}

}  // namespace vantu
