// The engine as the Python module sees it: a project read from its files, analysed in
// memory with the interpreter's lock released, and the results handed over as the JSON
// text that `vantu-run --json` writes (the Python side parses it only when asked).
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "api/analysis.h"
#include "input/input_error.h"
#include "results/results_document.h"
#include "results/results_files.h"

namespace py = pybind11;

namespace {

std::string fileText(const std::string& path, const char* role) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw vantu::InputError(std::string("cannot open the ") + role + " \"" + path + "\"");
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// One analysis of one project: the project as read, and what the run gave.
class Run {
public:
    Run(vantu::ProjectInput project, vantu::RunFiles files) : project_(std::move(project)), files_(std::move(files)) {
        options_.files = files_;
        analysis_ = vantu::analyse(project_, options_);
    }

    int status() const { return analysis_.status(); }
    const std::string& messages() const { return analysis_.messages; }

    std::string json() const {
        std::ostringstream out;
        vantu::results::writeJson(vantu::results::resultsDocument(analysis_.results), out);
        return std::move(out).str();
    }

    // The report and the plot data are made by running the project again with them asked
    // for: a plain analysis formats none of their lines.
    const vantu::Analysis& withTexts() {
        if (!texts_) {
            vantu::AnalysisOptions options = options_;
            options.report = options.plotData = true;
            py::gil_scoped_release unlocked;
            texts_ = std::make_unique<vantu::Analysis>(vantu::analyse(project_, options));
        }
        return *texts_;
    }

private:
    vantu::ProjectInput project_;
    vantu::RunFiles files_;
    vantu::AnalysisOptions options_;
    vantu::Analysis analysis_;
    std::unique_ptr<vantu::Analysis> texts_;
};

// The project file and the CPT file beside it (same name, ".cpt"), read and analysed.
std::unique_ptr<Run> analyseFiles(const std::string& path) {
    vantu::RunFiles files{path, vantu::withExtension(path, ".vt6o"), vantu::withExtension(path, ".vt6p"),
                          vantu::withExtension(path, ".cpt")};
    std::string projectText = fileText(files.input, "project input file");
    std::string cptText = fileText(files.cpt, "CPT file");
    py::gil_scoped_release unlocked;
    vantu::ProjectInput project = vantu::readProject(std::move(projectText), std::move(cptText), files);
    return std::make_unique<Run>(std::move(project), std::move(files));
}

}  // namespace

PYBIND11_MODULE(_engine, m) {
    m.doc() = "The pile analysis engine, in memory.";
    m.attr("__version__") = VANTU_VERSION;
    py::register_exception<vantu::InputError>(m, "InputError", PyExc_ValueError);

    py::class_<Run>(m, "Run", "One analysis of one project.")
        .def_property_readonly("status", &Run::status, "0: ran; 1: stopped at a check; 2: input the engine could not use")
        .def_property_readonly("messages", &Run::messages, "What the run said on its console.")
        .def("json", &Run::json, "The results as the JSON text that vantu-run --json writes.")
        .def("report", [](Run& run) { return run.withTexts().report; }, "The report text.")
        .def("plot_data", [](Run& run) { return run.withTexts().plotData; }, "The plot data file's text.");

    m.def("analyse_files", &analyseFiles, py::arg("path"),
          "Reads a project file (and the CPT file beside it) and analyses it in memory.");
}
