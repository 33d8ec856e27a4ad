// The analysis in memory: a project in, its results out, no file read or written.
//
// How it is meant to be used, and the choices behind it:
// - A value in, a value out. `analyse` takes the project as the engine's input model
//   (`ProjectInput`: what reading a project file and its CPT file gives; `readProject`
//   makes one from the two files' text) and returns an `Analysis` holding everything
//   the run computed: every method's capacities at every penetration step, the
//   per-segment values, the load transfer (`RunResults`, from which the JSON and CSV
//   results are written). The project is taken by value: a caller that keeps it pays
//   one copy, a caller that is done with it moves it in.
// - A refused project is an answer, not a failure: a project the engine cannot use gives
//   status kStatusInputError and the message naming the item, a run stopped at a check
//   kStatusStopped and its message, exactly as the file-based run reports them. Only
//   `readProject` throws (InputError, naming the file, line and item), as a reader does.
// - Re-entrant. All the state of a run lives in the run's own object; the engine keeps
//   no global state, reads and writes numbers with its own locale-independent routines
//   (std::from_chars and its digit writers), and never touches the current folder, the
//   environment or the locale. Two threads analysing two projects at once share nothing
//   and get what two separate runs give.
// - The report text and the plot data are made only when asked (`AnalysisOptions`); a
//   plain analysis formats none of their lines. The console messages of the run (the
//   warnings it would print) are kept in `messages`.
// - The file-based runs (the entry point, the runner) and this one share one path through
//   the engine: the same run driver, which writes the report and the plot data from a run
//   of files and writes them into strings, or not at all, from a run in memory.
#pragma once

#include <ctime>
#include <string>

#include "input/input_model.h"
#include "input/names_file.h"
#include "run/run_results.h"

namespace vantu {

struct AnalysisOptions {
    bool report = false;    // make the report text
    bool plotData = false;  // make the plot data file's text
    // Walk the pile between the nine levels of the load-settlement analysis for the dense
    // curve (the results' load_settlement_curve); a caller that reads only the levels
    // saves that work.
    bool loadSettlementCurve = true;
    // How the report's header names the files and the time of the run (the file names
    // also name the project in messages).
    RunFiles files{"project.vt6d", "project.vt6o", "project.vt6p", "project.cpt"};
    std::tm clock{};
};

struct Analysis {
    RunResults results;    // the status, the project as analysed, every method's results
    std::string messages;  // what the run said on its console: warnings, the stop or input error
    std::string report;    // the report text, when asked
    std::string plotData;  // the plot data file's text, when asked
    int status() const { return results.status; }
};

Analysis analyse(ProjectInput project, const AnalysisOptions& options = {});

// The project from the text of its project file and of its CPT file (empty when the
// project reads no cone resistance from one), with the checks of an analysis; `files`
// name the two in messages.
ProjectInput readProject(std::string projectText, std::string cptText, const RunFiles& files = AnalysisOptions{}.files);

}  // namespace vantu
