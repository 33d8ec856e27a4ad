// vantu-run: analyses project files with the engine and writes the report (.vt6o) and
// the plot data (.vt6p) of each beside it, with the results data (JSON, CSV tables) and
// the result graphs when asked; many projects run in parallel child processes. With
// --resave, reads a project file and saves it again as the desktop program does.
#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "batch_run.h"
#include "project_list.h"
#include "project_run.h"
#include "resave_project.h"
#include "run_options.h"
#include "run_summary.h"
#include "plots_module.h"
#include "run_usage.h"
#include "study_command.h"

namespace {

namespace fs = std::filesystem;
using namespace vantu::app;

constexpr int kUsage = 2;

// Each line of a run's console output, named by its project.
void printMessages(const std::string& project, const std::string& messages) {
    std::istringstream lines(messages);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t start = line.find_first_not_of(' ');
        if (start != std::string::npos) std::cerr << "vantu-run: " << project << ": " << line.substr(start) << "\n";
    }
}

bool writeSummary(const std::string& path, const std::vector<ProjectSummary>& summaries) {
    if (path.empty()) return true;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << summaryCsv(summaries);
    if (out.flush()) return true;
    std::cerr << "vantu-run: cannot write the summary file \"" << path << "\"\n";
    return false;
}

int runOne(const ProjectFiles& files, const RunOptions& options, PlotWriter plots) {
    const ProjectOutcome o = runProject(files, std::cerr, plots);
    std::cout << "Report:    " << files.report << "\n"
              << "Plot data: " << files.plot << "\n";
    for (size_t i = 2; i < o.written.size(); ++i) std::cout << "Written:   " << o.written[i] << "\n";
    const int status = o.summary.status;
    if (status == vantu::kStatusRan) std::cout << capacitySummary(o.summary);
    if (status == vantu::kStatusStopped) std::cout << "The engine stopped the analysis at a check: see the report.\n";
    if (status == vantu::kStatusInputError) {
        std::cout << (o.engineStatus == vantu::kStatusInputError
                          ? "The engine could not read its input: see the message above.\n"
                          : "The results could not all be written: see the message above.\n");
    }
    if (!writeSummary(options.summaryCsv, {o.summary})) return kUsage;
    return status;
}

int runMany(const std::vector<ProjectFiles>& projects, const RunOptions& options, PlotWriter plots) {
    const int jobs = options.jobs > 0 ? options.jobs : availableProcessors();
    const std::vector<BatchOutcome> outcomes = runBatch(projects, jobs, plots, isatty(STDOUT_FILENO) == 1);
    std::vector<ProjectSummary> summaries;
    int status = vantu::kStatusRan;
    int counts[3] = {0, 0, 0};
    for (size_t i = 0; i < outcomes.size(); ++i) {
        const ProjectSummary& s = outcomes[i].outcome.summary;
        summaries.push_back(s);
        status = std::max(status, s.status);
        ++counts[std::clamp(s.status, 0, 2)];
        if (s.status == vantu::kStatusStopped)
            printMessages(s.project, outcomes[i].messages + "stopped at a check: see the report " + projects[i].report);
        if (s.status == vantu::kStatusInputError) printMessages(s.project, outcomes[i].messages);
    }
    std::cout << summaryTable(summaries) << outcomes.size() << " projects: " << counts[0] << " ran, " << counts[1]
              << " stopped at a check, " << counts[2] << " could not be analysed\n";
    if (!writeSummary(options.summaryCsv, summaries)) return kUsage;
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        printHelp(std::cerr);
        return kUsage;
    }
    RunOptions options;
    try {
        options = parseRunOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        std::cerr << "vantu-run: " << e.what() << " (vantu-run --help tells the usage)\n";
        return kUsage;
    }
    if (options.help) {
        printHelp(std::cout);
        return 0;
    }
    if (options.version) {
        std::cout << "vantu-run " VANTU_VERSION "\n";
        return 0;
    }
    if (!options.study.empty() || options.merge) return runStudyCommand(options, std::cout, std::cerr);
    if (options.resave) return resaveProject(options.projects[0], options.projects[1], options.offshore, std::cerr);
    try {
        const ProjectList list = projectList(options.projects, options.outputs);
        if (list.batch && !options.outputs.loadTest.empty()) {
            std::cerr << "vantu-run: --load-test goes with the analysis of one project (vantu-run --help tells the "
                         "usage)\n";
            return kUsage;
        }
        if (!options.outputs.outputFolder.empty()) {
            std::error_code ec;
            fs::create_directories(options.outputs.outputFolder, ec);
            if (!fs::is_directory(options.outputs.outputFolder, ec))
                throw std::runtime_error("cannot make the output folder \"" + options.outputs.outputFolder + "\"");
        }
        const PlotWriter plots = options.outputs.plotsFolder.empty() ? nullptr : &writePlots;
        return list.batch ? runMany(list.projects, options, plots) : runOne(list.projects.front(), options, plots);
    } catch (const std::exception& e) {
        std::cerr << "vantu-run: " << e.what() << "\n";
        return kUsage;
    }
}
