#include "api/analysis.h"

#include <sstream>
#include <utility>

#include "input/list_reader.h"
#include "input/project_reader.h"
#include "run/run_driver.h"

namespace vantu {

Analysis analyse(ProjectInput project, const AnalysisOptions& options) {
    Analysis analysis;
    std::ostringstream console, report, plot;
    RunOutputs outputs;
    if (options.report) outputs.report = &report;
    if (options.plotData) outputs.plot = &plot;
    outputs.loadSettlementCurve = options.loadSettlementCurve;
    RunDriver run(std::move(project), outputs, options.files, console, options.clock);
    run.execute(analysis.results);
    analysis.messages = std::move(console).str();
    analysis.report = std::move(report).str();
    analysis.plotData = std::move(plot).str();
    return analysis;
}

ProjectInput readProject(std::string projectText, std::string cptText, const RunFiles& files) {
    ListReader input(files.input, std::move(projectText));
    ProjectInput project = readProjectInput(input);
    ListReader cpt(files.cpt, std::move(cptText));
    readCptFile(cpt, project);
    return project;
}

}  // namespace vantu
