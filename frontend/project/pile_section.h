// Rules of the pile description that the pile dialogs apply: which section a pile type
// has, when a taper angle counts, and the cross-section area shown for "Calculate from
// Pile Section".
#pragma once

namespace vantu {

namespace pile {
enum Type { kSteelPipe = 1, kTimber, kPrecastConcrete, kStepTaper, kUniformTaper, kHPile, kTaperedMonotube };
}

// Circular (or tubular) section: types 1, 2, 4, 5, 7 are, an H-pile is not, a precast
// concrete pile follows the user's choice.
bool IsCircularSection(int pileType, bool circularChoice);

// The taper angle is used (by FHWA only) for timber, Raymond step-taper, Raymond uniform
// taper and the tapered portion of monotube piles.
bool HasTaper(int pileType);

struct SectionInput {
    int pileType = pile::kSteelPipe;
    bool circular = true;
    long double outerDiameter = 0, innerDiameter = 0;  // L1
    long double tipArea = 0;                           // L^2 (noncircular sections)
    int unitSystem = 1;
};

// The area shown for "Calculate from Pile Section" (in^2 or m^2): pi/4 (OD^2 - ID^2) for a
// steel pipe and pi/4 OD^2 for other circular piles, with pi taken as 3.1416 and mm^2
// turned into m^2 in S.I.; the tip area for H-piles and square concrete piles.
long double SectionArea(const SectionInput& section);

}  // namespace vantu
