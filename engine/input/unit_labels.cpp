#include "input/input_model.h"

namespace vantu {

UnitLabels unitLabelsFor(int unitSystem) {
    if (unitSystem <= kEnglish) return {"FT.", "IN.", "KIP", "KSF", "LB/CF", "IN2", "PSI"};
    return {"M. ", "MM.", "KN.", "KPA", "KN/CM", "M2 ", "KPA"};
}

}  // namespace vantu
