#include "project/pile_section.h"

namespace vantu {

bool IsCircularSection(int pileType, bool circularChoice) {
    if (pileType == pile::kHPile) return false;
    if (pileType == pile::kPrecastConcrete) return circularChoice;
    return true;
}

bool HasTaper(int pileType) {
    return pileType == pile::kTimber || pileType == pile::kStepTaper || pileType == pile::kUniformTaper ||
           pileType == pile::kTaperedMonotube;
}

long double SectionArea(const SectionInput& s) {
    if (!IsCircularSection(s.pileType, s.circular)) return s.tipArea;
    constexpr long double kPi = 3.1416L;
    const long double od2 = s.outerDiameter * s.outerDiameter;
    const long double id2 = s.pileType == pile::kSteelPipe ? s.innerDiameter * s.innerDiameter : 0;
    const long double area = kPi / 4 * (od2 - id2);
    return s.unitSystem == 2 ? area / 1000000 : area;
}

}  // namespace vantu
