#include "study_binding.h"

#include <pybind11/stl.h>

#include <thread>

#include "studies/study_execution.h"
#include "studies/study_parts.h"
#include "studies/study_results.h"

namespace py = pybind11;

namespace vantu::python {
namespace {

// A study's results as the module hands them over: their JSON text (what vantu-run
// writes as STUDY.results.json) and the writing of that file and of the CSV folder.
class StudyOutcome {
public:
    explicit StudyOutcome(StudyResults results) : results_(std::move(results)), json_(StudyResultsJson(results_)) {}
    const std::string& json() const { return json_; }
    std::vector<std::string> write(const std::string& folder) const { return WriteStudyResults(results_, folder); }

private:
    StudyResults results_;
    std::string json_;
};

long long realizationCount(const std::string& setup) {
    return ParseStudy(SetupFromJson(setup).studyText, {}).realizations;
}

// Realizations start .. stop - 1 on `threads` threads, as text.
std::string runRealizations(const std::string& setupText, long long start, long long stop, int threads) {
    py::gil_scoped_release unlocked;
    const StudySetup setup = SetupFromJson(setupText);
    const long long total = ParseStudy(setup.studyText, {}).realizations;
    if (start < 0 || stop > total || start > stop)
        throw StudyError("realizations " + std::to_string(start) + " to " + std::to_string(stop) + " are not the study's 0 to " +
                         std::to_string(total) + ".");
    std::vector<long long> indices;
    for (long long i = start; i < stop; ++i) indices.push_back(i);
    RunControl control;
    control.threads = threads > 0 ? threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return RealizationsJson(RunRealizations(setup, indices, control));
}

std::unique_ptr<StudyOutcome> summarize(const std::string& setupText, const std::vector<std::string>& chunks) {
    py::gil_scoped_release unlocked;
    const StudySetup setup = SetupFromJson(setupText);
    const long long total = ParseStudy(setup.studyText, {}).realizations;
    std::vector<std::vector<Realization>> parts;
    for (size_t k = 0; k < chunks.size(); ++k) parts.push_back(RealizationsFromJson(chunks[k], "chunk " + std::to_string(k + 1)));
    const std::vector<Realization> all = CollectRealizations(std::move(parts), total);
    StudyRunner runner(setup);
    return std::make_unique<StudyOutcome>(
        SummarizeStudy(setup, runner, all, static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))));
}

}  // namespace

void bindStudies(py::module_& m) {
    py::register_exception<StudyError>(m, "StudyError", PyExc_ValueError);
    py::class_<StudyOutcome>(m, "StudyOutcome", "The results of a study.")
        .def("json", &StudyOutcome::json, "The results as the JSON text that vantu-run --study writes.")
        .def("write", &StudyOutcome::write, py::arg("folder"),
             "Writes NAME.results.json and the folder NAME.csv/ into `folder`; returns the paths.");
    m.def(
        "study_setup_from_file",
        [](const std::string& path, bool offshore) { return SetupJson(LoadStudySetup(path, offshore)); },
        py::arg("path"), py::arg("offshore") = false, "The setup of a study file and its project, as text.");
    m.def(
        "study_setup_from_text",
        [](const std::string& text, const std::string& folder, const std::string& name, bool offshore) {
            return SetupJson(StudySetupFromText(text, folder, name, offshore));
        },
        py::arg("text"), py::arg("folder"), py::arg("name"), py::arg("offshore") = false,
        "The setup of a study given as JSON text, its project named relative to `folder`.");
    m.def("study_realization_count", &realizationCount, py::arg("setup"));
    m.def(
        "check_study",
        [](const std::string& setupText) {
            py::gil_scoped_release unlocked;
            const StudySetup setup = SetupFromJson(setupText);
            StudyRunner runner(setup);
            CheckStudyMemory(runner, runner.study().realizations);
        },
        py::arg("setup"), "Refuses a study that does not fit its project, or whose realizations would not fit in memory.");
    m.def("run_study_realizations", &runRealizations, py::arg("setup"), py::arg("start"), py::arg("stop"),
          py::arg("threads") = 1, "Runs realizations start .. stop - 1; returns them as text.");
    m.def("summarize_study", &summarize, py::arg("setup"), py::arg("chunks"),
          "The results of a study from the texts of chunks holding all its realizations.");
}

}  // namespace vantu::python
