#include "input/project_reader.h"

#include <string>

#include "input/project_file_rules.h"

namespace vantu {
namespace {

ItemName pointItem(int point, const char* what) { return {"soil point", point, what}; }

void readPile(ListReader& in, ProjectInput& p, bool analysis) {
    PileData& pile = p.pile;
    // Each check follows its item, so that a refusal names the item's line; the checks
    // on the section and the lengths are those of an analysis (a project being entered
    // may lack them and still be a valid file).
    in.beginRecord();
    pile.perimeter = in.real("perimeter of the noncircular section");
    pile.tipAreaAsRead = in.real("tip area of the noncircular section");
    pile.outsideDiameterAsRead = in.real("outside diameter");
    pile.outsideDiameter = pile.noncircular() ? pile.perimeter / 3.1416f : pile.outsideDiameterAsRead;
    // Sections that cannot exist would give infinite or meaningless numbers downstream.
    if (analysis && !(pile.outsideDiameter > 0))
        in.refuse("outside diameter", "must be greater than 0 (or give the perimeter of a noncircular section)");
    pile.insideDiameter = in.real("inside diameter");
    if (pile.noncircular()) pile.insideDiameter = 0;
    if (analysis && (pile.insideDiameter < 0 || pile.insideDiameter >= pile.outsideDiameter))
        in.refuse("inside diameter", "must be from 0 to less than the outside diameter");
    pile.modulus = in.real("modulus of elasticity");
    pile.totalLength = in.real("total pile length");
    pile.stickup = in.real("stick-up length");
    pile.embeddedLength = pile.totalLength - pile.stickup;
    if (analysis && (pile.stickup < 0 || pile.embeddedLength < 0))
        in.refuse("stick-up length", "must be from 0 to the total pile length");
    pile.tipArea = p.english() ? pile.tipAreaAsRead / 144 : pile.tipAreaAsRead;

    in.beginRecord();
    pile.endSectionLengthAsRead = in.real("length of the enhanced end section");
    pile.endSectionInsideDiameter = in.real("inside diameter of the enhanced end section");
    pile.endSectionLength = pile.endSectionLengthAsRead;
    if (pile.endSectionLength < 0.00001f) {
        // No end section given: the whole pile is the end section.
        pile.endSectionLength = pile.totalLength - 0.0000001f;
        pile.endSectionInsideDiameter = pile.insideDiameter;
    }
    if (analysis && (pile.endSectionInsideDiameter < 0 || pile.endSectionInsideDiameter >= pile.outsideDiameter))
        in.refuse("inside diameter of the enhanced end section", "must be from 0 to less than the outside diameter");

    in.beginRecord();
    pile.zeroFrictionLength = in.real("zero-friction length");
    pile.increment = in.real("increment length");
    if (analysis && !(pile.increment > 0)) in.refuse("increment length", "must be greater than 0");
    pile.pileType = readPileType(in);
    pile.taperAngle = in.real("angle of taper");
    p.loadTransferMethod = readLoadTransferMethod(in);
    p.offshore = in.integer("offshore switch");
    p.reducedResistance = in.integer("reduced-resistance switch");
}

SoilPoint readSoilPoint(ListReader& in, const ProjectInput& p, int n) {
    SoilPoint s;
    in.beginRecord();
    s.depth = in.real(pointItem(n, "depth"));
    const int type = readSoilType(in, n, n % 2 == 0 ? static_cast<int>(p.soil.back().soilType) : 0);
    s.soilType = type;
    s.k = in.real(pointItem(n, "lateral earth pressure coefficient"));
    s.unitWeight = in.real(pointItem(n, "effective unit weight"));
    s.frictionAngle = in.real(pointItem(n, "friction angle"));
    s.nq = in.real(pointItem(n, "bearing capacity factor Nq"));

    in.beginRecord();
    s.maxFriction = in.real(pointItem(n, "maximum unit friction"));
    s.maxBearing = in.real(pointItem(n, "maximum unit bearing"));
    s.su = in.real(pointItem(n, "undisturbed shear strength"));
    s.sr = type == kSandSoil ? readBlowCount(in, n) : in.real(pointItem(n, "remolded shear strength"));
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

ProjectInput readProjectInput(ListReader& in, ProjectChecks checks) {
    const bool analysis = checks == ProjectChecks::kForAnalysis;
    ProjectInput p;
    p.title = in.text("title");
    p.designer = in.text("designer");
    p.jobNumber = in.text("job number");

    in.beginRecord();
    p.unitSystem = readUnitSystem(in);
    p.printInterval = in.integer("print interval");
    if (analysis && p.printInterval < 1) in.refuse("print interval", "must be at least 1");
    const int nsoil = readSoilPointCount(in);

    readPile(in, p, analysis);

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
        const int ntz = readVerificationDepthCount(in);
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
    p.areaRowCount = readAreaRowCount(in);
    p.areaOption = readAreaOption(in, p.areaRowCount, p.constantArea != 0);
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
    project.cpt = {};
    readCptPoints<double>(in, [&](double depth, double qc) { project.cpt.add(CptPoint{depth, qc}); });
}

}  // namespace vantu
