#include "project/layer_edit.h"

#include <array>

namespace vantu {

void ChangeLayerSoilType(TProgramData& project, int row, int soilType) {
    TGridTable& d = project.D;
    if (d.cell(layer::kSoilType, row).asInteger() == soilType) return;
    // The columns both layouts hold at the same place.
    static_assert(int(sand::kUnitWeight) == int(clay::kUnitWeight) &&
                  int(sand::kUserSkinFriction) == int(clay::kUserSkinFriction) &&
                  int(sand::kUserEndBearing) == int(clay::kUserEndBearing));
    constexpr std::array<int, 3> kShared{sand::kUnitWeight, sand::kUserSkinFriction, sand::kUserEndBearing};
    std::array<std::array<long double, 2>, 3> kept{};
    if (TGridTable* old = project.layerData(row))
        for (size_t c = 0; c < kShared.size(); ++c)
            for (int r = 0; r < 2 && r < old->rowCount(); ++r) kept[c][static_cast<size_t>(r)] = old->cell(kShared[c], r).asReal();
    d.cell(layer::kSoilType, row).setInteger(soilType);
    d.setModified();
    TGridTable* fresh = project.layerData(row);
    if (!fresh) return;
    for (size_t c = 0; c < kShared.size(); ++c)
        for (int r = 0; r < 2 && r < fresh->rowCount(); ++r) fresh->cell(kShared[c], r).setReal(kept[c][static_cast<size_t>(r)]);
}

void KeepFrictionEntry(TGridTable& sandData, bool blowCounts) {
    for (int r = 0; r < sandData.rowCount(); ++r) {
        if (blowCounts)
            sandData.cell(sand::kFrictionAngle, r).setReal(0);
        else
            sandData.cell(sand::kBlowCount, r).setInteger(0);
    }
}

bool EnteredAsBlowCounts(TGridTable& sandData) {
    for (int r = 0; r < sandData.rowCount(); ++r)
        if (sandData.cell(sand::kBlowCount, r).asInteger() != 0) return true;
    return false;
}

}  // namespace vantu
