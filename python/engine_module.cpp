// The engine as the Python module sees it: a project read from its files, or held as the
// desktop program holds it, analysed in memory with the interpreter's lock released.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "input/input_error.h"
#include "input/names_file.h"
#include "project/project_file_writer.h"
#include "project_binding.h"
#include "run_binding.h"
#include "study_binding.h"
#include "load_test_binding.h"

namespace py = pybind11;
using vantu::python::Run;

namespace {

std::string fileText(const std::string& path, const char* role) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw vantu::InputError(std::string("cannot open the ") + role + " \"" + path + "\"");
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// The project file and the CPT file beside it (same name, ".cpt"), read and analysed.
std::unique_ptr<Run> analyseFiles(const std::string& path) {
    std::string projectText = fileText(path, "project input file");
    std::string cptText = fileText(vantu::withExtension(path, ".cpt"), "CPT file");
    return vantu::python::analyseText(std::move(projectText), std::move(cptText), path);
}

}  // namespace

PYBIND11_MODULE(_engine, m) {
    m.doc() = "The pile analysis engine, in memory.";
    m.attr("__version__") = VANTU_VERSION;
    py::register_exception<vantu::InputError>(m, "InputError", PyExc_ValueError);
    py::register_exception<vantu::ESaveError>(m, "SaveError", PyExc_OSError);

    py::class_<Run>(m, "Run", "One analysis of one project.")
        .def_property_readonly("status", &Run::status, "0: ran; 1: stopped at a check; 2: input the engine could not use")
        .def_property_readonly("messages", &Run::messages, "What the run said on its console.")
        .def("json", &Run::json, "The results as the JSON text that vantu-run --json writes.")
        .def("report", [](Run& run) { return run.withTexts().report; }, "The report text.")
        .def("plot_data", [](Run& run) { return run.withTexts().plotData; }, "The plot data file's text.");

    m.def("analyse_files", &analyseFiles, py::arg("path"),
          "Reads a project file (and the CPT file beside it) and analyses it in memory.");
    vantu::python::bindProject(m);
    vantu::python::bindStudies(m);
    vantu::python::bindLoadTests(m);
}
