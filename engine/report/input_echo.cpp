/*
 * Writes the input echo of the report, showing the project as it was read. writeInputEcho calls
 * the section writers in a fixed order: title, methods, loading, pile type, stiffness, pile
 * geometry and soil, then the offshore table only when offshore is 1. Each writer only reads
 * ProjectInput and UnitLabels and appends to the same Lines. Echo lines go through put, which adds
 * ten leading blanks, and numbers go through the fixed-width fields, so a value too wide for its
 * field prints as asterisks.
 */
#include "report/input_echo.h"

#include <string>

#include "report/fixed_fields.h"

namespace vantu {

using namespace fields;

namespace {

// Indexed by method code minus one, so every code used with it, whether the load-transfer method
// or a selected capacity method, must lie in 1..9.
const char* const kMethodLines[9] = {
    "- FHWA (Federal Highway Administration)",     "- USACE (U.S. Army Corps of Engineers)",
    "- Revised Lambda",                            "- API RP 2A (American Petroleum Institute)",
    "- Load-transfer Units specified by User",     "- NGI (Norwegian Geotechnical Institute)",
    "- ICP/MTD (Imperial College of London)",      "- FUGRO (Offshore Driven Piles in Sand)",
    "- UWA (University of Western Australia)"};

// Every line of the echo starts with 10 blanks.
void put(Lines& r, const std::string& text) { r.line(X(10) + text); }

// "label" + value (F10.2) + a blank + unit label.
void putValue(Lines& r, const char* label, double value, const std::string& unit) {
    // Example: a length of 65 gives "     65.00" after the label; a value of 10 000 000 needs 11
    // characters and prints as ten asterisks.
    put(r, label + F(value, 10, 2) + " " + unit);
}

void echoTitle(Lines& r, const ProjectInput& p) {
    r.blank(3);
    // The page mark, a lone "1" written in column 1 and not through put.
    r.line("1");
    put(r, std::string(21, '*'));
    put(r, "* INPUT INFORMATION *");
    put(r, std::string(21, '*'));
    r.blank(3);
    // A pads or cuts to exactly its width, so these lines always run to the same column, with
    // trailing blanks when the text is short.
    put(r, A(p.title, 70));
    r.blank();
    put(r, "DESIGNER   : " + A(p.designer, 60));
    r.blank();
    put(r, "JOB NUMBER : " + A(p.jobNumber, 60));
}

void echoMethods(Lines& r, const ProjectInput& p, const UnitLabels& u) {
    r.blank(2);
    put(r, "METHOD FOR UNIT LOAD TRANSFERS : ");
    r.blank();
    put(r, kMethodLines[p.loadTransferMethod - 1]);
    // Only the value 1 selects the reduced wording; any other value prints the unfactored line.
    if (p.reducedResistance == 1)
        put(r, "  Reduced Unit Side Friction and Unit Side Resistance are used.");
    else
        put(r, "  Unfactored Unit Side Friction and Unit Side Resistance are used.");

    r.blank(3);
    put(r, "COMPUTATION METHOD(S) FOR PILE CAPACITY : ");
    r.blank();
    // Walks the codes in ascending order and echoes only the selected ones, so the listing follows
    // code order, not the order in which methods were chosen.
    for (int code = kFhwa; code <= kUwa; ++code) {
        if (!p.selected(code)) continue;
        put(r, kMethodLines[code - 1]);
        if (code == kUsace) {
            put(r, "  # Critical Depth Method for Sand:");
            // An option other than 0, 1 or 2 prints the heading with no detail line.
            if (p.criticalDepthOption == 0)
                put(r, "    10 to 20 Pile Diameter based on the Density");
            else if (p.criticalDepthOption == 1)
                put(r, "    At Effective Stress Reaching 3,500 psf (185 kPa)");
            else if (p.criticalDepthOption == 2)
                putValue(r, "    At User-Specified Critical Depth =", p.criticalDepth, u.length);
        }
        if (code == kIcp) {
            put(r, p.clayDrained == 1 ? "  # Use Drained Condition for Clay" : "  # Use Undrained Condition for Clay");
        }
    }
}

void echoLoading(Lines& r, const ProjectInput& p) {
    r.blank(2);
    put(r, "TYPE OF LOADING : ");
    put(r, p.isTension() ? "- TENSION  " : "- COMPRESSION  ");
    // The factor is echoed only for tension with the API method selected; for compression, or
    // without that method, it is left out even when a value was read.
    if (p.isTension() && p.selected(kApi))
        put(r, "  REDUCTION FACTOR FOR TENSION LOADING =" + F(p.tensionReduction, 10, 2));
}

// These are the timber, step-taper, uniform-taper and tapered-monotube types named in
// echoPileType.
bool isTapered(int pileType) { return pileType == 2 || pileType == 4 || pileType == 5 || pileType == 7; }

void echoPileType(Lines& r, const ProjectInput& p) {
    const PileData& pile = p.pile;
    r.blank(2);
    put(r, "PILE TYPE : ");
    r.blank();
    // A pile type outside 1..7 prints the heading with no description.
    switch (pile.pileType) {
        case 1: put(r, "Steel pipe pile or non-tapered portion of monotube pile"); break;
        case 2: put(r, "Timber pile"); break;
        case 3:
            put(r, pile.noncircular() ? "Precast concrete pile (Square/Rectangular/Orthogonal)"
                                      : "Precast concrete pile (Circular/Tubular)");
            break;
        case 4: put(r, "Raymond step-taper pile"); break;
        case 5: put(r, "Raymond Uniform taper pile"); break;
        case 6: put(r, "H-Pile/Steel Pile"); break;
        case 7: put(r, "Tapered portion of Monotube pile"); break;
        default: break;
    }
    // All three conditions are needed, so a zero taper angle on a tapered pile is not shown.
    if (p.selected(kApi) && isTapered(pile.pileType) && pile.taperAngle > 0)
        put(r, "Angle of taper for a tapered pile  (degrees) =" + F(pile.taperAngle, 10, 2));
}

// Pile type 6 and a noncircular precast concrete pile are described by perimeter and
// tip area rather than by diameters.
bool describedByPerimeter(const PileData& pile) {
    return pile.pileType == 6 || (pile.pileType == 3 && pile.noncircular());
}

void echoStiffness(Lines& r, const ProjectInput& p, const UnitLabels& u) {
    r.blank(2);
    put(r, "DATA FOR AXIAL STIFFNESS : ");
    r.blank();
    put(r, "- MODULUS OF ELASTICITY     =" + E(p.pile.modulus, 10, 3) + " " + u.modulus);
    // Option 2 and above prints the depth-area table, and option 1 prints the single given area.
    // Any other value falls back to the area sectionAreaForEcho computes from the pile geometry.
    if (p.areaOption >= 2) {
        put(r, "- CROSS SECTION AREA ALONG DEPTH");
        put(r, " DEPTH," + u.length + X(10) + " AREA," + u.area);
        for (const AreaRow& row : p.areaTable) r.line(X(10) + F(row.depth, 10, 2) + X(10) + F(row.area, 10, 2));
    } else {
        const double area = p.areaOption == 1 ? p.constantArea : sectionAreaForEcho(p);
        putValue(r, "- CROSS SECTION AREA        =", area, u.area);
    }
}

void echoLengths(Lines& r, const PileData& pile, const UnitLabels& u) {
    putValue(r, "- TOTAL PILE LENGTH, TL     =", pile.totalLength, u.length);
    putValue(r, "- PILE STICKUP LENGTH, PSL  =", pile.stickup, u.length);
    putValue(r, "- ZERO FRICTION LENGTH, ZFL =", pile.zeroFrictionLength, u.length);
}

void echoIncrement(Lines& r, const PileData& pile, const UnitLabels& u) {
    put(r, "- INCREMENT OF PILE LENGTH");
    putValue(r, "  USED IN COMPUTATION       =", pile.increment, u.length);
}

void echoPile(Lines& r, const ProjectInput& p, const UnitLabels& u) {
    const PileData& pile = p.pile;
    r.blank(2);
    // Perimeter-described piles return after the increment, as do circular piles other than type
    // 1. Only the type-1 pipe pile reaches the inside diameter, the end-section lines and the plug
    // conditions.
    if (describedByPerimeter(pile)) {
        put(r, "NONCIRCULAR PILE PROPERTIES : ");
        r.blank();
        echoLengths(r, pile, u);
        putValue(r, "- PERIMETER OF PILE         =", pile.perimeter, u.diameter);
        putValue(r, "- TIP AREA OF PILE          =", pile.tipAreaAsRead, u.area);
        echoIncrement(r, pile, u);
        return;
    }
    put(r, "CIRCULAR PILE PROPERTIES : ");
    r.blank();
    putValue(r, "- OUTSIDE DIAMETER, OD      =", pile.outsideDiameterAsRead, u.diameter);
    if (pile.pileType != 1) {
        echoLengths(r, pile, u);
        echoIncrement(r, pile, u);
        return;
    }
    putValue(r, "- INTERNAL DIAMETER, ID     =", pile.insideDiameter, u.diameter);
    echoLengths(r, pile, u);
    echoIncrement(r, pile, u);
    // Shown whenever the end section, as derived, is not the embedded length: without
    // one given the whole pile (total length less 1e-7) is the end section, with the
    // pile's own inside diameter, and the lines say so.
    if (pile.endSectionLength != pile.embeddedLength) {
        put(r, "- LENGTH OF ENHANCED ");
        putValue(r, "  END SECTION               =", pile.endSectionLength, u.length);
        put(r, "- INTERNAL DIAMETER OF ");
        putValue(r, "  ENHANCED END SECTION      =", pile.endSectionInsideDiameter, u.diameter);
    }
    r.blank(2);
    put(r, "PLUGGED/UNPLUGGED CONDITIONS : ");
    // Each value is tested on its own, so a condition outside 0..2 prints the heading alone.
    if (p.plugCondition == 0) put(r, "Internal Pile Plug Calculated by Program");
    if (p.plugCondition == 1) put(r, "Plugged for open-ended pile");
    if (p.plugCondition == 2) put(r, "Unplugged for open-ended pile");
}

void echoSoil(Lines& r, const ProjectInput& p, const UnitLabels& u) {
    r.blank(3);
    put(r, "SOIL INFORMATIONS :");
    r.blank();
    r.line(X(53));  // the whole line: 53 blanks
    r.blank();
    put(r, "                  LATERAL    EFFECTIVE    FRICTION   BEARING");
    put(r, "          SOIL    EARTH      UNIT         ANGLE      CAPACITY");
    put(r, " DEPTH    TYPE    PRESSURE   WEIGHT       DEGREES    FACTOR");
    put(r, X(2) + u.length + X(24) + u.unitWeight);
    // Columns sit under the heading above. For example, a depth of 12.5 in F7.2 is "  12.50",
    // followed by three blanks and the four-letter soil type.
    for (const SoilPoint& s : p.soil) {
        put(r, F(s.depth, 7, 2) + X(3) + (isSand(s.soilType) ? "SAND" : "CLAY") + F(s.k, 10, 2) +
                   F(s.unitWeight, 13, 2) + F(s.frictionAngle, 13, 2) + F(s.nq, 10, 2));
    }

    r.blank(3);
    put(r, "MAXIMUM   MAXIMUM   UNDISTURB  REMOLDED ");
    put(r, "UNIT      UNIT      SHEAR      SHEAR     BLOW   UNIT SKIN  UNIT END");
    put(r, "FRICTION  BEARING   STRENGTH   STRENGTH  COUNT  FRICTION   BEARING");
    put(r, X(2) + u.stress + X(7) + u.stress + X(8) + u.stress + X(7) + u.stress + X(15) + u.stress + X(7) + u.stress);
    bool anyUnlimited = false;
    // The user's unit values are shown in the report's stress unit (ksf in English).
    const double toReport = p.english() ? 1000.0 : 1.0;
    for (const SoilPoint& s : p.soil) {
        // The footnote is written once if any point has either limit switched off; the asterisk
        // after each field shows which value is unlimited.
        anyUnlimited = anyUnlimited || s.frictionNotLimited || s.bearingNotLimited;
        // A limit of 1e7 fills E8.2 exactly as "0.10E+08", the value the footnote names.
        put(r, E(s.maxFriction, 8, 2) + (s.frictionNotLimited ? "*" : " ") + E(s.maxBearing, 9, 2) +
                   (s.bearingNotLimited ? "*" : " ") + F(s.su, 11, 2) + F(s.sr, 10, 2) + F(s.blowCountOrYsr, 7, 2) +
                   F(s.userSide / toReport, 11, 2) + F(s.userEnd / toReport, 10, 2));
    }
    if (anyUnlimited) {
        r.blank();
        put(r, "* MAXIMUM UNIT FRICTION AND/OR MAXIMUM UNIT BEARING ");
        put(r, "  WERE SET TO BE 0.10E+08 BECAUSE THE USER DOES NOT ");
        put(r, "  PLAN TO LIMIT THE COMPUTED DATA.");
    }

    r.blank(3);
    put(r, "         LRFD FACTOR  LRFD FACTOR    ");
    put(r, "          ON UNIT      ON UNIT       ");
    put(r, " DEPTH    FRICTION     BEARING   ");
    put(r, X(2) + u.length);
    for (const SoilPoint& s : p.soil) put(r, F(s.depth, 7, 2) + X(1) + F(s.lrfdSide, 8, 3) + X(4) + F(s.lrfdTip, 8, 3));
}

void echoOffshore(Lines& r, const ProjectInput& p, const UnitLabels& u) {
    r.blank(2);
    r.line(X(53));  // the whole line: 53 blanks
    r.blank();
    put(r, "        PLASTIC    YIELD      Qc                             ");
    put(r, "         INDEX    STRESS     FROM                            ");
    put(r, " DEPTH     PI      RATIO     CPT                             ");
    put(r, X(2) + u.length + X(6) + "%" + X(17) + u.stress);
    const double toReport = p.english() ? 1000.0 : 1.0;
    for (const SoilPoint& s : p.soil) {
        // The field blowCountOrYsr is shown as BLOW COUNT in echoSoil and as the yield stress
        // ratio here. Cone resistance is divided by 1000 in English units, like the user unit
        // values in echoSoil.
        put(r, F(s.depth, 7, 2) + X(1) + F(s.plasticityIndex, 6, 2) + X(3) + F(s.blowCountOrYsr, 6, 2) + X(3) +
                   E(s.coneResistance / toReport, 10, 3));
    }
}

}  // namespace

double sectionAreaForEcho(const ProjectInput& p) {
    const PileData& pile = p.pile;
    // Perimeter-described piles return their tip area as read, with no unit conversion.
    if (describedByPerimeter(pile)) return pile.tipAreaAsRead;
    const double od = pile.outsideDiameter;
    const double id = pile.insideDiameter;
    // Type 1 gets the annulus π/4·(OD²−ID²) and every other circular type the full disc. For
    // example, OD 12 and ID 11 give about 0.7854·23 ≈ 18.06.
    double area = pile.pileType == 1 ? 3.1416f * 0.25 * (od * od - id * id) : 3.1416f * 0.25 * od * od;
    if (!p.english()) area = area / 1000 / 1000;  // mm2 to m2
    return area;
}

void writeInputEcho(Lines& report, const ProjectInput& project, const UnitLabels& labels) {
    echoTitle(report, project);
    echoMethods(report, project, labels);
    echoLoading(report, project);
    echoPileType(report, project);
    echoStiffness(report, project, labels);
    echoPile(report, project, labels);
    echoSoil(report, project, labels);
    // This call order is the order of the sections in the report.
    if (project.offshore == 1) echoOffshore(report, project, labels);
}

}  // namespace vantu
