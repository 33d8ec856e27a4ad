// The analysis runner: saves the project, tells the engine its files through
// "names.dat", loads the engine library for the run, calls it, and loads the results.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "components/messages.h"
#include "project/dynamic_library.h"
#include "project/program_data.h"
#include "project/results_data.h"

namespace vantu {

struct ResultGraphs;

class AnalysisRunner {
public:
    AnalysisRunner(TProgramData& project, ResultGraphs& graphs, Messages& messages, std::string programFolder);

    // What the window does around a run. `save` saves as the Save command does and
    // returns false when the user cancelled a Save As; `busy` shows and restores the wait
    // cursor; `resultsChanged` enables the result commands and closes child windows.
    std::function<bool()> save;
    std::function<void(bool)> busy;
    std::function<void(bool loaded)> resultsChanged;
    // Whether the engine may write "names.dat" in a folder (else a private temporary
    // folder serves the run).
    std::function<bool(const std::string& folder)> folderWritable;

    // Runs one analysis; returns true when the engine was called.
    bool Run();
    bool resultsLoaded() const { return resultsLoaded_; }
    // The engine's status of the last call (0 ran, 1 stopped by a check, 2 input error).
    int engineStatus() const { return engineStatus_; }
    // The results data of the last call, when the library offers its second entry point
    // IVANTU_RESULTS (empty otherwise, and after a run the engine could not make).
    const ResultsData& resultsData() const { return resultsData_; }

    // The engine library's file in the program's folder.
    static constexpr const char* kLibraryName = "VANTU2014_DLL.so";

private:
    bool taperTooLarge();
    bool writeNamesFile(const std::string& folder);

    TProgramData& project_;
    ResultGraphs& graphs_;
    Messages& messages_;
    std::string programFolder_;
    std::unique_ptr<TDynamicLibrary> library_;  // held only during a run
    bool resultsLoaded_ = false;
    int engineStatus_ = -1;
    ResultsData resultsData_;
};

}  // namespace vantu
