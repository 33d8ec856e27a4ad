#include "project_run.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <sstream>

#include "report/report.h"
#include "report/report_header.h"
#include "results/results_files.h"
#include "run/run_driver.h"
#include "loadtests/load_test_results.h"
#include "project/load_test_file.h"
#include "project/word_reader.h"

namespace vantu::app {
namespace {

// What the summary needs of a run that keeps no results data: the project and the
// capacities and load-settlement curve that the driver holds anyway.
void takeCapacities(const RunDriver& run, int status, RunResults& results) {
    results.status = status;
    results.projectRead = status != kStatusInputError;
    results.project = run.project();
    for (int code = 1; code <= 9; ++code)
        if (run.result(code)) results.methods[static_cast<size_t>(code)] = MethodRun{*run.result(code), {}, {}, {}, {}, {}};
    results.loadTransfer = run.loadTransfer();
}

}  // namespace

ProjectOutcome runProject(const ProjectFiles& files, std::ostream& console, PlotWriter plots) {
    RunResults results;
    std::istringstream noAnswers;
    try {
        RunDriver run({files.project, files.report, files.plot, files.cpt}, Console{noAnswers, console}, reportClock());
        // The per-segment values are kept only for the results data.
        if (!files.json.empty() || !files.csv.empty())
            run.execute(results);
        else
            takeCapacities(run, run.execute(), results);
    } catch (const std::exception& e) {
        // the engine reports its own faults; anything else still ends only this run
        Lines lines(console);
        writeInputError(lines, std::string("unexpected failure: ") + e.what());
        results.status = kStatusInputError;
        results.projectRead = false;
    }

    ProjectOutcome outcome;
    outcome.engineStatus = results.status;
    outcome.written = {files.report, files.plot};
    // The load test, read in the project's units and interpreted with the run.
    std::optional<LoadTestReport> loadTest;
    std::vector<results::ResultsSection> sections;
    if (!files.loadTest.empty() && results.projectRead) {
        try {
            loadTest = interpretLoadTest(ReadLoadTestFromFile(files.loadTest, results.project.english() ? 1 : 2),
                                         results, files.loadTest);
            sections.push_back(loadTestSection(*loadTest));
        } catch (const EInputError& e) {
            std::string why = e.fullMessage();
            std::replace(why.begin(), why.end(), '\r', ' ');
            console << "vantu-run: the load test was not read: " << why << "\n";
            results.status = kStatusInputError;
        }
    }
    try {
        results::writeResults(results, files.json, files.csv, sections);
        if (results.projectRead) {
            if (!files.json.empty()) outcome.written.push_back(files.json);
            if (!files.csv.empty()) outcome.written.push_back(files.csv);
        }
    } catch (const std::exception& e) {
        console << "vantu-run: " << e.what() << "\n";
        results.status = kStatusInputError;
    }
    if (plots && !files.plots.empty() && results.status == kStatusRan) {
        if (plots(files, results, console))
            outcome.written.push_back(files.plots);
        else
            results.status = kStatusInputError;
    }
    outcome.summary = summarise(files.given, results);
    return outcome;
}

}  // namespace vantu::app
