#include "project/layer_inputs.h"

#include "project/pile_section.h"

namespace vantu {
namespace {

bool any(const MethodSelection& selected, std::initializer_list<int> codes) {
    for (int code : codes)
        if (selected[static_cast<size_t>(code)] == 1) return true;
    return false;
}

// ICP/MTD, Fugro and UWA share the clay side friction (Kc from Su/Sr and YSR) and the
// clay end bearing from qc.
bool offshoreClayRules(const MethodSelection& selected, bool offshoreEdition) {
    return offshoreEdition && any(selected, {method::kIcp, method::kFugro, method::kUwa});
}

}  // namespace

LayerInputUse LayerInputsInUse(const MethodSelection& selected, int pileType, bool offshoreEdition) {
    using namespace method;
    const bool openPipe = pileType == pile::kSteelPipe;
    LayerInputUse use;
    // Ko: the side friction of API, USACE and Revised Lambda in sand; the user method
    // takes the friction of a sand plug inside an open pipe from it as well.
    use.ko = any(selected, {kUsace, kLambda, kApi}) || (openPipe && any(selected, {kUser}));
    // Nq: the sand end bearing of API, which Revised Lambda takes over.
    use.nq = any(selected, {kLambda, kApi});
    use.userValues = any(selected, {kUser});
    use.qc = offshoreEdition && any(selected, {kNgi, kIcp, kFugro, kUwa});
    use.plasticityIndex = use.qc;  // NGI's alpha and the interface angle of the other three
    use.yieldStressRatio = offshoreClayRules(selected, offshoreEdition);
    use.remoldedSetsSensitivity = offshoreClayRules(selected, offshoreEdition);
    // Every method takes the friction of a clay plug inside an open pipe from Sr.
    use.remolded = openPipe || use.remoldedSetsSensitivity;
    return use;
}

bool ClayDrainageUsed(const MethodSelection& selected, bool offshoreEdition) {
    return offshoreClayRules(selected, offshoreEdition);
}

std::vector<std::string> RemoldedStrengthNote(bool setsSensitivity) {
    if (setsSensitivity)
        return {"(Sets the sensitivity Su/Sr of the clay side friction of",
                "the ICP/MTD, Fugro and UWA methods for every pile type;",
                "with Sr = 0 these methods count no friction in the layer.",
                "For open-ended pipe piles it also gives the friction of",
                "the soil plug along the inner surface of the pipe)"};
    return {"(Only used for open-ended pipe piles to compute the",
            "resistance in skin friction along the inner surface of",
            "the pipe as the soil plug enters the pipe. A reduced",
            "strength may account for the fact that the internal plug",
            "may be highly disturbed as soil enters the pile)"};
}

std::vector<std::string> EarthPressureNote() {
    return {"(Ko: side friction of API, USACE and Revised Lambda, and the",
            "soil plug of an open pipe in the user-specified method;",
            "Nq: end bearing of API and Revised Lambda)"};
}

}  // namespace vantu
