#include "run_summary.h"

#include <algorithm>
#include <sstream>

#include "report/fixed_fields.h"
#include "report/plot_file.h"
#include "results/csv_fields.h"
#include "results/results_document.h"

namespace vantu::app {
namespace {

std::string trimmed(const std::string& field) { return field.substr(std::min(field.find_first_not_of(' '), field.size())); }

const char* statusWord(int status) {
    switch (status) {
        case kStatusRan: return "ran";
        case kStatusStopped: return "stopped";
        default: return "input error";
    }
}

const char* lengthUnit(int unitSystem) { return unitSystem == kSI ? "m" : "ft"; }
const char* forceUnit(int unitSystem) { return unitSystem == kSI ? "kN" : "kips"; }
const char* movementUnit(int unitSystem) { return unitSystem == kSI ? "m" : "in"; }

}  // namespace

ProjectSummary summarise(const std::string& project, const RunResults& results) {
    ProjectSummary s;
    s.project = project;
    s.status = results.status;
    if (!results.projectRead) return s;
    const ProjectInput& p = results.project;
    s.unitSystem = p.english() ? kEnglish : kSI;
    s.tension = p.isTension();
    if (results.status != kStatusRan) return s;
    const LoadTransferResults& lt = results.loadTransfer;
    const double toForce = p.english() ? 1000 : 1;  // the load-transfer analysis works in lb
    for (int code : plotMethodOrder(p)) {
        const std::optional<MethodRun>& m = results.methods[static_cast<size_t>(code)];
        if (!m || m->capacity.penetration.empty()) continue;
        SummaryRow row;
        row.methodCode = code;
        row.penetration = m->capacity.penetration.back();
        row.ultimate = m->capacity.ultimate.back();
        if (code == p.loadTransferMethod && lt.ran && !lt.settlement.levels.empty()) {
            const auto largest = std::max_element(
                lt.settlement.levels.begin(), lt.settlement.levels.end(),
                [](const SettlementLevel& a, const SettlementLevel& b) { return a.topLoad < b.topLoad; });
            row.settlement = true;
            row.largestLoad = largest->topLoad / toForce;
            row.settlementAtLargest = largest->topMovement;
        }
        s.rows.push_back(row);
    }
    return s;
}

std::string capacitySummary(const ProjectSummary& s) {
    if (s.rows.empty()) return "No capacity method ran.\n";
    std::ostringstream out;
    out << (s.tension ? "Ultimate capacity with self weight" : "Ultimate capacity") << " at the last penetration, "
        << trimmed(fields::F(s.rows.back().penetration, 10, 2)) << " " << lengthUnit(s.unitSystem) << ":\n";
    for (const SummaryRow& row : s.rows) {
        out << "  " << fields::A(results::methodName(row.methodCode), 16) << fields::F(row.ultimate, 10, 1) << " "
            << forceUnit(s.unitSystem) << "\n";
    }
    return out.str();
}

std::string summaryTable(const std::vector<ProjectSummary>& projects) {
    size_t width = 7;
    for (const ProjectSummary& s : projects) width = std::max(width, s.project.size());
    const int w = static_cast<int>(width);
    std::ostringstream out;
    auto line = [&out](std::string text) { out << text.erase(text.find_last_not_of(' ') + 1) << "\n"; };
    line(fields::A("Project", w) + "  Status       Method            Penetration   Ultimate capacity   Largest load   Settlement");
    for (const ProjectSummary& s : projects) {
        const std::string project = fields::A(s.project, w) + "  " + fields::A(statusWord(s.status), 11) + "  ";
        if (s.rows.empty()) line(project + "-");
        const std::string length = lengthUnit(s.unitSystem), force = forceUnit(s.unitSystem);
        for (const SummaryRow& row : s.rows) {
            std::string text = project + fields::A(results::methodName(row.methodCode), 16) +
                               fields::F(row.penetration, 10, 2) + " " + fields::A(length, 2) +
                               fields::F(row.ultimate, 15, 1) + " " + fields::A(force, 4);
            if (row.settlement) {
                text += fields::F(row.largestLoad, 11, 1) + " " + fields::A(force, 4) +
                        fields::F(row.settlementAtLargest, 10, s.unitSystem == kSI ? 5 : 4) + " " +
                        movementUnit(s.unitSystem);
            }
            line(text);
        }
    }
    return out.str();
}

std::string summaryCsv(const std::vector<ProjectSummary>& projects) {
    std::string out =
        "project,status,unit_system,method,last_penetration,length_unit,ultimate_capacity,force_unit,"
        "largest_top_load,settlement_at_largest_load,movement_unit\r\n";
    for (const ProjectSummary& s : projects) {
        const std::string start = results::csvText(s.project) + "," + std::to_string(s.status) + "," +
                                  (s.unitSystem == 0 ? "" : s.unitSystem == kSI ? "SI" : "English") + ",";
        if (s.rows.empty()) {
            out += start + ",,,,,,,\r\n";
            continue;
        }
        for (const SummaryRow& row : s.rows) {
            out += start + results::csvText(results::methodName(row.methodCode)) + "," + results::csvNumber(row.penetration) + "," +
                   lengthUnit(s.unitSystem) + "," + results::csvNumber(row.ultimate) + "," + forceUnit(s.unitSystem) + ",";
            if (row.settlement)
                out += results::csvNumber(row.largestLoad) + "," + results::csvNumber(row.settlementAtLargest) + "," + movementUnit(s.unitSystem);
            else
                out += ",,";
            out += "\r\n";
        }
    }
    return out;
}

}  // namespace vantu::app
