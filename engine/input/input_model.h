// The engine's model of one project: what it reads from the project input file and
// the CPT file, with the derivations it makes while reading. Lengths are in ft or m,
// diameters in in or mm, stresses in ksf or kPa once read (English values arrive in
// psf and are divided by 1000), unit weights in pcf or kN/m3.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "input/capacity_limits.h"
#include "input/cpt_profile.h"

namespace vantu {

constexpr int kEnglish = 1;
constexpr int kSI = 2;

// Method codes of the project file (and of the plot file): position in the flags of
// record 8, and the load-transfer method.
enum MethodCode {
    kFhwa = 1, kUsace = 2, kLambda = 3, kApi = 4, kUserSpecified = 5,
    kNgi = 6, kIcp = 7, kFugro = 8, kUwa = 9
};

// Value "no limit" of a maximum unit friction or bearing that was not given.
constexpr double kNoLimit = 9999999.0;

struct SoilPoint {
    double depth = 0;
    double soilType = 1;           // 1 sand, 2 clay
    double k = 0;                  // lateral earth pressure coefficient
    double unitWeight = 0;         // effective unit weight
    double frictionAngle = 0;      // degrees
    double nq = 0;                 // bearing capacity factor
    double maxFriction = 0;        // maximum unit friction (kNoLimit when not given)
    double maxBearing = 0;         // maximum unit bearing (kNoLimit when not given)
    double su = 0;                 // undisturbed shear strength
    double sr = 0;                 // remolded shear strength (0 for sand)
    double blowCountOrYsr = 0;     // sand: SPT blow count; clay: yield stress ratio
    // In English units without the offshore methods these two hold the user unit side
    // friction and end bearing in ksf; otherwise the plasticity index and the cone
    // resistance as read.
    double plasticityIndex = 0;
    double coneResistance = 0;
    double userSide = 0;           // user unit side friction, as read
    double userEnd = 0;            // user unit end bearing, as read
    double lrfdSide = 0;           // LRFD factor on unit side friction
    double lrfdTip = 0;            // LRFD factor on unit end bearing
    bool frictionNotLimited = false;
    bool bearingNotLimited = false;
    double plasticityIndexAsRead = 0;
    double coneResistanceAsRead = 0;
};

struct AreaRow {
    double depth = 0;
    double area = 0;
};

struct PileData {
    double perimeter = 0;               // of a noncircular section (in or mm)
    double tipAreaAsRead = 0;           // in2 or m2, for the echo
    double tipArea = 0;                 // ft2 or m2
    double outsideDiameterAsRead = 0;
    double outsideDiameter = 0;         // perimeter / 3.1416 for a noncircular section
    double insideDiameter = 0;
    double modulus = 0;                 // psi or kPa
    double totalLength = 0;             // as read, stick-up included
    double stickup = 0;
    double embeddedLength = 0;          // total length less stick-up
    double endSectionLengthAsRead = 0;
    double endSectionLength = 0;        // the whole pile when none was given
    double endSectionInsideDiameter = 0;
    double zeroFrictionLength = 0;
    double increment = 0;
    int pileType = 1;                   // 1 .. 7
    double taperAngle = 0;              // degrees
    bool noncircular() const { return perimeter > 1e-10f; }
};

struct ProjectInput {
    std::string title, designer, jobNumber;
    int unitSystem = kEnglish;
    int printInterval = 1;
    PileData pile;
    int loadTransferMethod = kFhwa;
    int offshore = 0;
    int reducedResistance = 0;
    std::array<int, 9> methodFlags{};   // indexed by method code - 1
    double profileBottom = 0;
    double constantArea = 0;
    std::vector<SoilPoint> soil;
    int printExtraTz = 0;
    std::vector<double> verificationDepths;
    int tension = 0;                    // 1 tension, else compression
    double tensionReduction = 1.0;
    int clayDrained = 0;
    int plugCondition = 0;              // 0 computed, 1 plugged, 2 unplugged
    int areaRowCount = 0;
    int areaOption = 0;                 // 0 from the section, 1 constant, 2+ table
    std::vector<AreaRow> areaTable;     // used when the area option is 2 or more
    int criticalDepthOption = 0;
    double criticalDepth = 0;
    CptProfile cpt;

    bool english() const { return unitSystem <= kEnglish; }
    bool selected(int methodCode) const { return methodFlags[static_cast<size_t>(methodCode - 1)] == 1; }
    bool isTension() const { return tension == 1; }
};

// Report unit texts for the unit system.
struct UnitLabels {
    std::string length, diameter, force, stress, unitWeight, area, modulus;
};
UnitLabels unitLabelsFor(int unitSystem);

}  // namespace vantu

namespace vantu {

// A soil type is clay when it exceeds 1 by more than a hair, sand otherwise.
inline bool isSand(double soilType) { return soilType - 1.0 <= 1e-6f; }

}  // namespace vantu
