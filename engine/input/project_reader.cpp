#include "input/project_reader.h"

#include <string>

#include "input/input_error.h"

namespace vantu {
namespace {

ItemName pointItem(int point, const char* what) { return {"soil point", point, what}; }

// A count read from the file, refused when negative or beyond the engine's capacity.
int readCount(ListReader& in, const char* item, int minimum, int capacity) {
    const int n = in.integer(item);
    if (n < minimum || n > capacity) {
        in.refuse(item, std::to_string(n) + " is outside the range " + std::to_string(minimum) + " to " +
                            std::to_string(capacity) + " that the program accepts");
    }
    return n;
}

void readPile(ListReader& in, ProjectInput& p) {
    PileData& pile = p.pile;
    in.beginRecord();
    pile.perimeter = in.real("perimeter of the noncircular section");
    pile.tipAreaAsRead = in.real("tip area of the noncircular section");
    pile.outsideDiameterAsRead = in.real("outside diameter");
    pile.insideDiameter = in.real("inside diameter");
    pile.modulus = in.real("modulus of elasticity");
    pile.totalLength = in.real("total pile length");
    pile.stickup = in.real("stick-up length");
    pile.outsideDiameter = pile.outsideDiameterAsRead;
    pile.tipArea = p.english() ? pile.tipAreaAsRead / 144 : pile.tipAreaAsRead;
    if (pile.noncircular()) {
        pile.insideDiameter = 0;
        pile.outsideDiameter = pile.perimeter / 3.1416f;
    }

    // Sections that cannot exist would give infinite or meaningless numbers downstream.
    if (!(pile.outsideDiameter > 0))
        in.refuse("outside diameter", "must be greater than 0 (or give the perimeter of a noncircular section)");
    if (pile.insideDiameter < 0 || pile.insideDiameter >= pile.outsideDiameter)
        in.refuse("inside diameter", "must be from 0 to less than the outside diameter");

    in.beginRecord();
    pile.endSectionLengthAsRead = in.real("length of the enhanced end section");
    pile.endSectionInsideDiameter = in.real("inside diameter of the enhanced end section");
    pile.endSectionLength = pile.endSectionLengthAsRead;
    if (pile.endSectionLength < 0.00001f) {
        // No end section given: the whole pile is the end section.
        pile.endSectionLength = pile.totalLength - 0.0000001f;
        pile.endSectionInsideDiameter = pile.insideDiameter;
    }
    if (pile.endSectionInsideDiameter < 0 || pile.endSectionInsideDiameter >= pile.outsideDiameter)
        in.refuse("inside diameter of the enhanced end section", "must be from 0 to less than the outside diameter");

    in.beginRecord();
    pile.zeroFrictionLength = in.real("zero-friction length");
    pile.increment = in.real("increment length");
    pile.pileType = in.integer("pile type");
    pile.taperAngle = in.real("angle of taper");
    p.loadTransferMethod = in.integer("load-transfer method");
    p.offshore = in.integer("offshore switch");
    p.reducedResistance = in.integer("reduced-resistance switch");

    if (!(pile.increment > 0)) in.refuse("increment length", "must be greater than 0");
    if (pile.pileType < 1 || pile.pileType > 7) in.refuse("pile type", "must be from 1 to 7");
    if (p.loadTransferMethod < 1 || p.loadTransferMethod > 9)
        in.refuse("load-transfer method", "must be from 1 to 9");
    pile.embeddedLength = pile.totalLength - pile.stickup;
    if (pile.stickup < 0 || pile.embeddedLength < 0)
        in.refuse("stick-up length", "must be from 0 to the total pile length");
}

SoilPoint readSoilPoint(ListReader& in, const ProjectInput& p, int n) {
    SoilPoint s;
    in.beginRecord();
    s.depth = in.real(pointItem(n, "depth"));
    s.soilType = in.real(pointItem(n, "soil type"));
    s.k = in.real(pointItem(n, "lateral earth pressure coefficient"));
    s.unitWeight = in.real(pointItem(n, "effective unit weight"));
    s.frictionAngle = in.real(pointItem(n, "friction angle"));
    s.nq = in.real(pointItem(n, "bearing capacity factor Nq"));

    in.beginRecord();
    s.maxFriction = in.real(pointItem(n, "maximum unit friction"));
    s.maxBearing = in.real(pointItem(n, "maximum unit bearing"));
    s.su = in.real(pointItem(n, "undisturbed shear strength"));
    s.sr = in.real(pointItem(n, "remolded shear strength or blow count"));
    s.blowCountOrYsr = in.real(pointItem(n, "yield stress ratio"));
    s.plasticityIndex = in.real(pointItem(n, "plasticity index"));
    s.coneResistance = in.real(pointItem(n, "cone resistance"));
    s.userSide = in.real(pointItem(n, "user unit side friction"));
    s.userEnd = in.real(pointItem(n, "user unit end bearing"));
    s.lrfdSide = in.real(pointItem(n, "LRFD factor on unit side friction"));
    s.lrfdTip = in.real(pointItem(n, "LRFD factor on unit end bearing"));

    if (isSand(s.soilType)) {
        // Sand carries its blow count in the remolded-strength position.
        s.blowCountOrYsr = s.sr;
        s.sr = 0;
    }
    s.plasticityIndexAsRead = s.plasticityIndex;
    s.coneResistanceAsRead = s.coneResistance;
    if (p.english()) {
        // psf to ksf
        s.maxFriction /= 1000;
        s.maxBearing /= 1000;
        s.su /= 1000;
        s.sr /= 1000;
        s.plasticityIndex = s.userSide / 1000;
        s.coneResistance = s.userEnd / 1000;
    }
    if (s.maxFriction <= 1e-10f) {
        s.maxFriction = kNoLimit;
        s.frictionNotLimited = true;
    }
    if (s.maxBearing <= 1e-10f) {
        s.maxBearing = kNoLimit;
        s.bearingNotLimited = true;
    }
    return s;
}

}  // namespace

ProjectInput readProjectInput(ListReader& in) {
    ProjectInput p;
    p.title = in.text("title");
    p.designer = in.text("designer");
    p.jobNumber = in.text("job number");

    in.beginRecord();
    p.unitSystem = in.integer("unit system");
    p.printInterval = in.integer("print interval");
    const int nsoil = readCount(in, "number of soil data points", 2, kMaxSoilPoints);
    if (p.printInterval < 1) in.refuse("print interval", "must be at least 1");

    readPile(in, p);

    in.beginRecord();
    static const char* const flagNames[9] = {
        "FHWA method flag",    "USACE method flag", "Revised Lambda method flag",
        "API RP-2A method flag", "user-specified method flag", "NGI method flag",
        "ICP/MTD method flag", "Fugro method flag", "UWA method flag"};
    for (size_t i = 0; i < p.methodFlags.size(); ++i) p.methodFlags[i] = in.integer(flagNames[i]);

    in.beginRecord();
    p.profileBottom = in.real("profile bottom");
    p.constantArea = in.real("constant cross-section area");

    p.soil.reserve(static_cast<size_t>(nsoil));
    for (int n = 1; n <= nsoil; ++n) p.soil.push_back(readSoilPoint(in, p, n));

    in.beginRecord();
    p.printExtraTz = in.integer("t-z print switch");
    if (p.printExtraTz == 1) {
        in.beginRecord();
        const int ntz = readCount(in, "number of verification t-z depths", 0, kMaxVerificationDepths);
        for (int i = 1; i <= ntz; ++i) {
            in.beginRecord();
            p.verificationDepths.push_back(in.real({"verification depth", i}));
        }
    }

    in.beginRecord();
    p.tension = in.integer("tension switch");
    p.tensionReduction = in.real("reduction factor for tension loading");

    in.beginRecord();
    p.clayDrained = in.integer("clay-drainage switch");
    p.plugCondition = in.integer("plug condition");

    in.beginRecord();
    p.areaRowCount = readCount(in, "number of area-table rows", 0, kMaxAreaRows);
    p.areaOption = in.integer("area option");
    if (p.areaRowCount > 1) {
        std::vector<AreaRow> rows;
        for (int i = 1; i <= p.areaRowCount; ++i) {
            in.beginRecord();
            AreaRow row;
            row.depth = in.real({"area-table row", i, "depth"});
            row.area = in.real({"area-table row", i, "area"});
            rows.push_back(row);
        }
        if (p.areaOption >= 2) p.areaTable = std::move(rows);
    }

    in.beginRecord();
    p.criticalDepthOption = in.integer("critical-depth option");
    p.criticalDepth = in.real("critical depth");

    if (p.offshore == 1) {
        // The offshore methods read the plasticity index and cone resistance themselves.
        for (SoilPoint& s : p.soil) {
            s.plasticityIndex = s.plasticityIndexAsRead;
            s.coneResistance = s.coneResistanceAsRead;
        }
    }
    return p;
}

void readCptFile(ListReader& in, ProjectInput& project) {
    in.beginRecord();
    in.integer("unit system of the CPT data");
    const int ncpt = readCount(in, "number of CPT points", 0, kMaxCptPoints);
    project.cpt = {};
    for (int i = 1; i <= ncpt; ++i) {
        in.beginRecord();
        CptPoint point;
        point.depth = in.real({"CPT point", i, "depth"});
        point.qc = in.real({"CPT point", i, "cone resistance"});
        project.cpt.add(point);
    }
}

}  // namespace vantu
