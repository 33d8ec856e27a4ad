#include "project_run.h"

#include <exception>
#include <filesystem>
#include <sstream>

#include "report/report.h"
#include "report/report_header.h"
#include "results/results_files.h"
#include "run/run_driver.h"

namespace vantu::app {

ProjectOutcome runProject(const ProjectFiles& files, std::ostream& console, PlotWriter plots) {
    RunResults results;
    std::istringstream noAnswers;
    try {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(files.report).parent_path(), ec);
        RunDriver run({files.project, files.report, files.plot, files.cpt}, Console{noAnswers, console}, reportClock());
        run.execute(results);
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
    try {
        results::writeResults(results, files.json, files.csv);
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
