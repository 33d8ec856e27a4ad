/*
 * Edits the soil layer table D of a project, calling setModified after each change to D.
 * ChangeLayerSoilType carries the values that the sand and clay layouts share across a change of
 * soil type. KeepFrictionEntry and EnteredAsBlowCounts deal with sand data entered either as
 * friction angles or as blow counts. InsertLayer caps the number of layers, and LayerDepthRefusal
 * checks that the bottoms increase down the grid.
 */
#include "project/layer_edit.h"

#include <algorithm>
#include <array>

#include "components/general_format.h"
#include "components/unit_codes.h"
#include "input/capacity_limits.h"

namespace vantu {

void ChangeLayerSoilType(TProgramData& project, int row, int soilType) {
    TGridTable& d = project.D;
    // With an unchanged type the layer's data table stays as it is.
    if (d.cell(layer::kSoilType, row).asInteger() == soilType) return;
    // The columns both layouts hold at the same place.
    static_assert(int(sand::kUnitWeight) == int(clay::kUnitWeight) &&
                  int(sand::kUserSkinFriction) == int(clay::kUserSkinFriction) &&
                  int(sand::kUserEndBearing) == int(clay::kUserEndBearing));
    constexpr std::array<int, 3> kShared{sand::kUnitWeight, sand::kUserSkinFriction, sand::kUserEndBearing};
    // The top and bottom values (rows 0 and 1) of the shared columns are saved first, because
    // layerData is read again once the type has changed.
    std::array<std::array<long double, 2>, 3> kept{};
    if (TGridTable* old = project.layerData(row))
        for (size_t c = 0; c < kShared.size(); ++c)
            for (int r = 0; r < 2 && r < old->rowCount(); ++r) kept[c][static_cast<size_t>(r)] = old->cell(kShared[c], r).asReal();
    d.cell(layer::kSoilType, row).setInteger(soilType);
    d.setModified();
    TGridTable* fresh = project.layerData(row);
    // When the new type has no data table, the saved values are dropped.
    if (!fresh) return;
    for (size_t c = 0; c < kShared.size(); ++c)
        for (int r = 0; r < 2 && r < fresh->rowCount(); ++r) fresh->cell(kShared[c], r).setReal(kept[c][static_cast<size_t>(r)]);
}

// Zeroes the other form in every row: true clears the friction angles, false clears the blow
// counts.
void KeepFrictionEntry(TGridTable& sandData, bool blowCounts) {
    for (int r = 0; r < sandData.rowCount(); ++r) {
        if (blowCounts)
            sandData.cell(sand::kFrictionAngle, r).setReal(0);
        else
            sandData.cell(sand::kBlowCount, r).setInteger(0);
    }
}

// Any nonzero blow count means blow counts; all zeros, or no rows, means friction angles.
bool EnteredAsBlowCounts(TGridTable& sandData) {
    for (int r = 0; r < sandData.rowCount(); ++r)
        if (sandData.cell(sand::kBlowCount, r).asInteger() != 0) return true;
    return false;
}

std::string InsertLayer(TProgramData& project, int row) {
    TGridTable& d = project.D;
    // At the limit D is left unchanged and the message is returned; an empty result means a row
    // was inserted.
    if (d.rowCount() >= kMaxLayers)
        return "a project has at most " + std::to_string(kMaxLayers) + " soil layers.";
    // Out-of-range rows are clamped: -3 inserts at the top, and a row past the end appends at
    // rowCount.
    d.insertRows(std::clamp(row, 0, d.rowCount()));
    d.setModified();
    return {};
}

void DeleteLayer(TProgramData& project, int row) {
    project.D.deleteRows(row);
    project.D.setModified();
}

std::string LayerDepthRefusal(TProgramData& project, int row, long double depth) {
    TGridTable& d = project.D;
    // The deepest bottom above, and the shallowest bottom given below (a layer just added
    // or inserted has 0 there until its depth is typed).
    long double above = 0;
    // 0, the ground surface, for the first row; otherwise the largest bottom among the rows above.
    for (int r = 0; r < row; ++r) above = std::max(above, d.cell(layer::kBottomDepth, r).asReal());
    long double below = -1;
    // Scanning from the last row upward leaves below at the nearest row under `row` with a
    // positive bottom, or -1 when there is none.
    for (int r = d.rowCount() - 1; r > row; --r)
        if (const long double b = d.cell(layer::kBottomDepth, r).asReal(); b > 0) below = b;
    // Both bounds are strict: for bottoms 5 above and 12 below, 8 is accepted while 5 and 12 are
    // refused.
    if (depth > above && (below < 0 || depth < below)) return {};
    const std::string name = "The depth at bottom of layer " + std::to_string(row + 1) + " (" +
                             units::caption("L2", project.UnitSystem, units::CaptionStyle::EntryField) + ")";
    std::string message = name + " must be greater than " + formatGeneral(above, 10) +
                          (row > 0 ? " (the bottom of the layer above)" : " (the ground surface)");
    if (below >= 0) message += " and less than " + formatGeneral(below, 10) + " (the bottom of the layer below)";
    return message + ": the bottoms of the layers increase down the grid.";
}

}  // namespace vantu
