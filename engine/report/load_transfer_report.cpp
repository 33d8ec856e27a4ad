/*
 * Writes the load-transfer part of the run: banners, t-z curves, the tip curve, load-settlement
 * results and verification curves. All of these go to the report, and all but the banners and the
 * tip curve also go to the plot data file. writeCurve builds each curve row once and sends the
 * same text to both outputs, so their curve records match. Each plot-file curve block starts with
 * an I6 count, taken in a first pass with the same test that the writing pass uses.
 */
#include "report/load_transfer_report.h"

#include <string>

#include "report/fixed_fields.h"

namespace vantu {

using namespace fields;

namespace {

// Callers pass 49-character lines, so the text fills the width of the asterisk frame exactly.
void framedBanner(Lines& report, const char* line1, const char* line2) {
    report.blank(2);
    report.line(X(16) + std::string(49, '*'));
    report.line(X(16) + line1);
    report.line(X(16) + line2);
    report.line(X(16) + std::string(49, '*'));
    report.blank(2);
}

void tzHeading(Lines& report, bool english, const UnitLabels& u) {
    report.line(X(8) + "T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD TRANSFER   PILE MOVEMENT");
    // English runs label the load-transfer column PSI and the movement column with the diameter
    // unit; other runs use the stress and length units.
    report.line(X(11) + "NO." + X(6) + "POINTS" + X(8) + u.length + X(14) + (english ? "PSI" : u.stress) + X(13) +
                (english ? u.diameter : u.length));
    report.blank();
}

// One curve: its header line and ten points, in the report and the plot file alike.
void writeCurve(Lines& report, Lines& plot, int number, double depthBelowGround, const Curve10& curve) {
    // The header row is X8, I5, I11 and E16.4, 40 columns in all, which is why the point rows
    // start with 40 blanks. A depth of 12.5 prints as "      0.1250E+02". The row string is
    // reused, so the points add no allocation after its first growth.
    std::string row;
    appendX(row, 8);
    appendI(row, number, 5);
    appendI(row, 10, 11);
    appendE(row, depthBelowGround, 16, 4);
    report.line(row);
    plot.line(row);
    for (const CurvePoint& point : curve) {
        row.clear();
        appendX(row, 40);
        appendE(row, point.load, 17, 4);
        appendE(row, point.movement, 16, 4);
        report.line(row);
        plot.line(row);
    }
}

}  // namespace

void writeLoadTransferBanners(Lines& report) {
    report.blank(2);
    report.line(X(12) + "AN ASTERISK WILL BE PLACED IN THE END-BEARING COLUMN");
    report.line(X(12) + "IF THE TIP RESISTANCE IS CONTROLLED BY THE FRICTION");
    report.line(X(12) + "OF SOIL PLUG INSIDE AN OPEN-ENDED PIPE PILE.");
    report.blank();
    framedBanner(report, "* COMPUTE LOAD-DISTRIBUTION AND LOAD-SETTLEMENT *",
                 "* CURVES FOR AXIAL LOADING                      *");
}

void writeTzCurves(Lines& report, Lines& plot, const std::vector<TzNode>& nodes, bool english,
                   const UnitLabels& u) {
    // English node depths are in inches and become feet here; 240 in prints as 20.
    const double perFoot = english ? 12 : 1;
    tzHeading(report, english, u);
    int printed = 0;
    for (const TzNode& n : nodes)
        if (n.belowGround >= 0) ++printed;
    plot.line(I(printed, 6));
    int number = 0;
    for (const TzNode& n : nodes) {
        if (n.belowGround < 0) continue;
        // Numbering counts printed curves only, so it runs 1, 2, 3… with no gaps for skipped
        // nodes.
        writeCurve(report, plot, ++number, n.belowGround / perFoot, n.curve);
    }
}

void writeQwCurve(Lines& report, const Curve10& qw, bool english, const UnitLabels& u) {
    report.blank(3);
    report.line(X(8) + "TIP   LOAD" + X(8) + "TIP MOVEMENT");
    report.line(X(12) + u.force + X(15) + (english ? u.diameter : u.length));
    report.blank();
    // English tip loads are divided by 1000, like the loads in writeLoadSettlement; movements
    // print unscaled.
    for (const CurvePoint& p : qw) report.line(E(english ? p.load / 1000 : p.load, 18, 4) + E(p.movement, 19, 4));
}

void writeLoadSettlement(Lines& report, Lines& plot, const LoadSettlement& result, bool english,
                         const UnitLabels& u) {
    const double toForce = english ? 1000 : 1;   // lb to kips
    const double toLength = english ? 12 : 1;    // in to ft
    // Returns before any plot output, so the plot file gets neither distribution rows nor the
    // settlement table.
    if (result.rigidityMissing) {
        report.blank(2);
        report.line(X(10) + "LOAD-SETTLEMENT ANALYSIS NOT DONE: THE AXIAL RIGIDITY (MODULUS OF ELASTICITY");
        report.line(X(10) + "TIMES CROSS SECTION AREA) IS ZERO OR NOT GIVEN ALONG THE PILE.");
        return;
    }
    std::string text;
    // Distribution rows of every level go to the plot file only, ahead of the table. Each row is
    // three E10.3 fields after three blanks; a depth of 240 in prints as " 0.200E+02".
    for (const SettlementLevel& level : result.levels) {
        for (const DistributionRow& row : level.rows) {
            text.clear();
            appendX(text, 3);
            appendE(text, row.depth / toLength, 10, 3);
            appendX(text, 3);
            appendE(text, row.load / toForce, 10, 3);
            appendX(text, 3);
            appendE(text, row.movement, 10, 3);
            plot.line(text);
        }
    }
    report.blank(3);
    report.line(X(22) + "LOAD VERSUS SETTLEMENT CURVE");
    report.line(X(22) + std::string(28, '*'));
    report.blank(3);
    report.line(X(8) + "TOP  LOAD     TOP MOVEMENT       TIP  LOAD " + X(5) + "TIP MOVEMENT");
    const std::string movement = english ? "IN." : u.length;
    report.line(X(11) + u.force + X(13) + movement + X(14) + u.force + X(12) + movement);
    for (const SettlementLevel& level : result.levels) {
        const std::string row = E(level.topLoad / toForce, 17, 4) + E(level.topMovement, 16, 4) +
                                E(level.tipLoad / toForce, 16, 4) + E(level.tipMovement, 16, 4);
        report.line(row);
        plot.line(row);
    }
    // Notes follow the whole table, one for each level whose mid-point iteration hit the limit.
    for (const SettlementLevel& level : result.levels) {
        if (!level.iterationBounded) continue;
        report.blank();
        report.line(X(10) + "NOTE: THE MID-POINT MOVEMENT DID NOT SETTLE WITHIN " + std::to_string(kMaxMidPointIterations) +
                    " ITERATIONS AT TIP MOVEMENT" + E(level.tipMovement, 11, 4) + " " + movement);
    }
}

void writeVerificationCurves(Lines& report, Lines& plot, const std::vector<VerificationCurve>& curves,
                             bool english, const UnitLabels& u) {
    framedBanner(report, "* COMPUTE INTERNALLY-GENERATED LOAD-TRANSFER    *",
                 "* (t-z) CURVES FOR VERIFICATION                 *");
    tzHeading(report, english, u);
    int inRange = 0;
    // Curves without a node are left out of the count, so the count matches the curves actually
    // written.
    for (const VerificationCurve& c : curves)
        if (c.node) ++inRange;
    plot.line(I(inRange, 6));
    int number = 0;
    for (const VerificationCurve& c : curves) {
        if (!c.node) {
            report.line(X(15) + "CURVE NOT PRINTED SINCE DEPTH OUTSIDE SOIL RANGE");
            continue;
        }
        // c.depth is written as given, with no English scaling, unlike the node depths in
        // writeTzCurves.
        writeCurve(report, plot, ++number, c.depth, c.node->curve);
    }
}

}  // namespace vantu
