#include "report/capacity_table.h"

#include <string>

#include "report/fixed_fields.h"

namespace vantu {

using namespace fields;

namespace {

struct TableTitle {
    const char* text;
    int indent;
};

// By method code.
constexpr TableTitle kTitles[9] = {
    {"*  FED. HWY. METHOD  *", 28},
    {"* ARMY CORPS METHOD  *", 28},
    {"*  LAMBDA 2 METHOD   *", 28},
    {"*  API RP-2A (1994)  *", 28},
    {"* GENERAL METHOD *", 29},
    {"*  NORWEIGIAN GEOTECHNICAL INSTITUTE (NGI) METHOD  *", 10},
    {"*  IMPERIAL COLLEGE (MTD) METHOD  *", 20},
    {"*    FUGRO 2004 (FUGRO) METHOD    *", 20},
    {"*  UNIV. OF WESTERN AUSTRALIA (UWA) METHOD  *", 13},
};

}  // namespace

void writeCapacityTable(Lines& report, const CapacityResult& r, const std::vector<int>& printedSteps, bool tension,
                        const UnitLabels& u) {
    const TableTitle& title = kTitles[r.methodCode - 1];
    const std::string frame(std::string(title.text).size(), '*');
    report.blank(3);
    report.line(X(title.indent) + frame);
    report.line(X(title.indent) + title.text);
    report.line(X(title.indent) + frame);
    report.blank();
    if (tension) {
        report.line(X(10) + "   PILE       TOTAL SKIN       SELF      ULTIMATE");
        report.line(X(10) + "PENETRATION   FRICTION        WEIGHT     CAPACITY");
    } else {
        report.line(X(10) + "   PILE       TOTAL SKIN       END       ULTIMATE");
        report.line(X(10) + "PENETRATION   FRICTION       BEARING     CAPACITY");
    }
    report.line(X(14) + u.length + X(10) + u.force + X(11) + u.force + X(10) + u.force);
    std::string row;
    for (int step : printedSteps) {
        const size_t i = static_cast<size_t>(step - 1);
        const bool plugControlled = i < r.plugState.size() && r.plugState[i] == 2;
        row.clear();
        appendCapacityColumns(row, r, i, {11, 6, 6, 4}, plugControlled ? '*' : ' ');
        report.line(row);
    }
}

void appendCapacityColumns(std::string& row, const CapacityResult& r, size_t i, const std::array<int, 4>& gaps,
                           char mark) {
    appendX(row, gaps[0]);
    appendF(row, r.penetration[i], 7, 2);
    appendX(row, gaps[1]);
    appendF(row, r.skin[i], 8, 1);
    appendX(row, gaps[2]);
    appendF(row, r.endBearing[i], 8, 1);
    row += mark;
    appendX(row, gaps[3] - 1);
    appendF(row, r.ultimate[i], 9, 1);
}

}  // namespace vantu
