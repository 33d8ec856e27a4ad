// Which of a soil layer's inputs the selected capacity methods use: the layer data
// dialog enables a quantity when a selected method reads it and shows what it is for.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace vantu {

// Capacity method codes, the index of TProgramData::CapacityMethods.
namespace method {
enum Code { kFhwa = 1, kUsace, kLambda, kApi, kUser, kNgi, kIcp, kFugro, kUwa };
}

// Ticked capacity methods, indexed by method code (element 0 unused).
using MethodSelection = std::array<int, 10>;

struct LayerInputUse {
    bool ko = false;                  // sand: API, USACE, Revised Lambda; an open pipe's plug (user method)
    bool nq = false;                  // sand: API and Revised Lambda end bearing
    bool userValues = false;          // user-specified unit skin friction and end bearing
    bool qc = false;                  // the offshore methods' cone resistance
    bool plasticityIndex = false;     // clay: NGI, ICP/MTD, Fugro, UWA
    bool yieldStressRatio = false;    // clay: ICP/MTD, Fugro, UWA
    bool remolded = false;            // clay: remolded shear strength Sr
    bool remoldedSetsSensitivity = false;  // Sr enters the clay friction of ICP/MTD, Fugro or UWA
};

// What the methods `selected` use for a pile of `pileType` (1 steel pipe .. 7). The
// offshore methods (NGI, ICP/MTD, Fugro, UWA) run only in the offshore edition.
LayerInputUse LayerInputsInUse(const MethodSelection& selected, int pileType, bool offshoreEdition);

// The drained / undrained switch sets the clay end bearing of ICP/MTD, Fugro and UWA.
bool ClayDrainageUsed(const MethodSelection& selected, bool offshoreEdition);

// The lines of the note under the remolded shear strength in the layer data dialog:
// the soil plug of an open pipe alone, or also the sensitivity of the offshore clay
// friction.
std::vector<std::string> RemoldedStrengthNote(bool setsSensitivity);

// The lines of the note under Ko and Nq.
std::vector<std::string> EarthPressureNote();

}  // namespace vantu
