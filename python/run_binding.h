// One analysis of one project for the Python module: the project's input read from its
// text, analysed in memory with the interpreter's lock released, and the results handed
// over as the JSON text that `vantu-run --json` writes (the Python side parses it only
// when asked).
#pragma once

#include <pybind11/pybind11.h>

#include <memory>
#include <string>

#include "api/analysis.h"

namespace vantu::python {

class Run {
public:
    // Analyses `project`, read from the two texts (kept for the report, made on demand);
    // call without the interpreter's lock.
    Run(ProjectInput project, std::string projectText, std::string cptText, RunFiles files);

    int status() const { return analysis_.status(); }
    const std::string& messages() const { return analysis_.messages; }
    const RunResults& results() const { return analysis_.results; }
    std::string json() const;
    // The report and the plot data are made by running the project again with them asked
    // for: a plain analysis formats none of their lines.
    const Analysis& withTexts();

private:
    std::string projectText_, cptText_;
    RunFiles files_;
    AnalysisOptions options_;
    Analysis analysis_;
    std::unique_ptr<Analysis> texts_;
};

// The project file's and the CPT file's text read and analysed, the interpreter's lock
// released meanwhile; `path` names the project file in messages and in the report.
std::unique_ptr<Run> analyseText(std::string projectText, std::string cptText, const std::string& path);

}  // namespace vantu::python
