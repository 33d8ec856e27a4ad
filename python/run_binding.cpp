#include "run_binding.h"

#include <sstream>
#include <utility>

#include "results/results_document.h"
#include "results/results_files.h"

namespace py = pybind11;

namespace vantu::python {

Run::Run(ProjectInput project, std::string projectText, std::string cptText, RunFiles files)
    : projectText_(std::move(projectText)), cptText_(std::move(cptText)), files_(std::move(files)) {
    options_.files = files_;
    analysis_ = analyse(std::move(project), options_);
}

std::string Run::json() const {
    std::ostringstream out;
    results::writeJson(results::resultsDocument(analysis_.results), out);
    return std::move(out).str();
}

const Analysis& Run::withTexts() {
    if (!texts_) {
        AnalysisOptions options = options_;
        options.report = options.plotData = true;
        py::gil_scoped_release unlocked;
        texts_ = std::make_unique<Analysis>(analyse(readProject(projectText_, cptText_, files_), options));
    }
    return *texts_;
}

std::unique_ptr<Run> analyseText(std::string projectText, std::string cptText, const std::string& path) {
    RunFiles files{path, withExtension(path, ".vt6o"), withExtension(path, ".vt6p"), withExtension(path, ".cpt")};
    py::gil_scoped_release unlocked;
    ProjectInput project = readProject(projectText, cptText, files);
    return std::make_unique<Run>(std::move(project), std::move(projectText), std::move(cptText), std::move(files));
}

}  // namespace vantu::python
