// What vantu-run tells about a run: per method the ultimate capacity at the last
// penetration, and the settlement at the largest load for the method of the
// load-transfer analysis. One project gets the short text it always had; a batch gets
// a table, on the terminal and as CSV.
#pragma once

#include <string>
#include <vector>

#include "run/run_results.h"

namespace vantu::app {

struct SummaryRow {
    int methodCode = 0;
    double penetration = 0;        // last penetration, ft or m
    double ultimate = 0;           // ultimate capacity there, kips or kN
    bool settlement = false;       // the load-transfer method with load-settlement computed
    double largestLoad = 0;        // the largest top load of the load-settlement curve
    double settlementAtLargest = 0;// the top movement at that load, in or m
};

struct ProjectSummary {
    std::string project;
    int status = kStatusInputError;
    int unitSystem = 0;            // 0: the project could not be read
    bool tension = false;
    std::vector<SummaryRow> rows;  // the selected methods, in the report's order
};

ProjectSummary summarise(const std::string& project, const RunResults& results);

// The lines printed after a single run (the capacities only, as the report rounds them).
std::string capacitySummary(const ProjectSummary& summary);

// One row per project and method, aligned for reading.
std::string summaryTable(const std::vector<ProjectSummary>& projects);

// The same as CSV, numbers in shortest round-trip form, units in columns of their own
// (a batch may mix unit systems).
std::string summaryCsv(const std::vector<ProjectSummary>& projects);

}  // namespace vantu::app
