#include "project/analysis_runner.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "input/text_layout.h"
#include "project/driveability_export.h"
#include "project/file_names.h"
#include "project/run_folder.h"
#include "project/run_refusals.h"
#include "project/result_loader.h"
#include "project/results_curves.h"

namespace vantu {
namespace fs = std::filesystem;

namespace {

// The process's numeric locale set to "C" for the length of a run, whatever happens.
class NumericLocaleC {
public:
    NumericLocaleC() {
        const char* current = std::setlocale(LC_NUMERIC, nullptr);
        previous_ = current ? current : "C";
        std::setlocale(LC_NUMERIC, "C");
    }
    ~NumericLocaleC() { std::setlocale(LC_NUMERIC, previous_.c_str()); }
    NumericLocaleC(const NumericLocaleC&) = delete;
    NumericLocaleC& operator=(const NumericLocaleC&) = delete;

private:
    std::string previous_;
};

// The engine's reason for refusing its input: the line after "INPUT ERROR - THE RUN ENDS
// HERE:" in the report (the file, line and item it could not use); empty when the report
// holds none.
std::string inputErrorOfReport(const std::string& reportPath) {
    std::ifstream report(reportPath, std::ios::binary);
    std::string line;
    while (std::getline(report, line)) {
        if (line.find("INPUT ERROR - THE RUN ENDS HERE:") == std::string::npos) continue;
        if (!std::getline(report, line)) break;
        return std::string(trimmedText(line));
    }
    return {};
}

using Entry = std::int32_t (*)(std::int32_t);
using ResultsEntry = std::int32_t (*)(std::int32_t, const char*, const char*);

// The run through the library's second entry point, which also writes the results
// data: into a private temporary folder, read back into memory and removed. Without a
// temporary folder the run goes through the plain entry point, without results data.
std::int32_t runWithResultsData(ResultsEntry withResults, Entry plain, ResultsData& data) {
    std::error_code ec;
    std::string folder = (fs::temp_directory_path(ec) / "vantu-results-XXXXXX").string();
    if (ec || !mkdtemp(folder.data())) return plain(4);
    const std::string json = (fs::path(folder) / "results.json").string();
    const std::string csv = (fs::path(folder) / "results.csv").string();
    const std::int32_t status = withResults(4, json.c_str(), csv.c_str());
    data = readResultsData(json, csv);
    fs::remove_all(folder, ec);
    return status;
}

}  // namespace

AnalysisRunner::AnalysisRunner(TProgramData& project, ResultGraphs& graphs, Messages& messages, std::string programFolder)
    : project_(project), graphs_(graphs), messages_(messages), programFolder_(std::move(programFolder)) {}

bool AnalysisRunner::taperTooLarge() {
    const TProgramData& p = project_;
    const bool tapered = p.PileType == 2 || p.PileType == 4 || p.PileType == 5 || p.PileType == 7;
    if (p.CapacityMethods[1] != 1 || !tapered || !(p.TaperAngle > 0)) return false;
    const long double length = p.TotalLength * (p.UnitSystem == 1 ? 12 : 1000);
    const long double tip = p.OuterDiameter - 2 * length * std::tan(p.TaperAngle * 0.01745L);
    if (tip >= 0) return false;
    const long double limit = std::atan((p.OuterDiameter / 2) / length) / 0.01745L;
    char angle[64];
    std::snprintf(angle, sizeof angle, "%.3Lf", limit);  // the numeric locale is "C" here
    messages_.warning("Taper angle is large since it generates a negative diameter at tip of pile.\r"
                      "Taper angle should be smaller than " + std::string(angle) + " degrees.\r" +
                      "Please check input data ");
    return true;
}

bool AnalysisRunner::writeNamesFile(const std::string& folder) {
    std::ofstream names(fs::path(folder) / "names.dat", std::ios::binary | std::ios::trunc);
    names << namesFileText(project_.FileName);
    names.close();
    return !names.fail();
}

bool AnalysisRunner::Run() {
    // 1, 2: save; no run without a saved, named project
    bool saved = true;
    try {
        if (save) saved = save();
    } catch (const std::exception&) {
        messages_.information("An error occurred during saving");
    }
    if (!saved || fs::path(project_.FileName).filename() == kNewProjectName) return false;
    // 3: a taper that would give a negative tip diameter
    {
        NumericLocaleC c;
        if (taperTooLarge()) return false;
        // an entry that the engine would refuse: one message naming the field, no run
        if (const std::string refusal = RunRefusal(project_); !refusal.empty()) {
            messages_.information(refusal);
            return false;
        }
    }
    NumericLocaleC numericLocale;
    // The engine gets full paths for every file.
    project_.FileName = fs::absolute(project_.FileName).lexically_normal().string();
    const bool writable = folderWritable ? folderWritable(programFolder_) : access(programFolder_.c_str(), W_OK) == 0;
    RunFolder folder(programFolder_, writable);
    if (!writeNamesFile(folder.path().empty() ? "." : folder.path()))
        messages_.information("An error occurred while writing file names");
    if (library_) {
        messages_.information("Attempt to reinitialize DLL");
        return false;
    }
    Entry entry = nullptr;
    ResultsEntry withResults = nullptr;
    library_ = std::make_unique<TDynamicLibrary>();
    try {
        library_->SetPath((fs::path(programFolder_) / kLibraryName).string());
        library_->Load();
        entry = reinterpret_cast<Entry>(library_->GetEntry("_IVANTU"));
        withResults = reinterpret_cast<ResultsEntry>(library_->GetEntry("IVANTU_RESULTS"));
    } catch (const EDLLError&) {
        entry = nullptr;
    }
    if (!entry) {
        library_.reset();
        messages_.information("Attempt to initialize DLL failed");
        std::error_code ignored;
        fs::remove(fs::path(folder.path()) / "names.dat", ignored);
        return false;
    }
    if (busy) busy(true);
    resultsData_ = {};
    engineStatus_ = withResults ? runWithResultsData(withResults, entry, resultsData_) : entry(4);
    if (busy) busy(false);
    if (engineStatus_ == 2) {
        // Input the engine refused: one message with its reason, and no results of this run.
        const std::string reason = inputErrorOfReport(changeExtension(project_.FileName, ".vt6o"));
        messages_.information("The analysis did not run: the engine could not use the project input." +
                              (reason.empty() ? std::string(" The output file says why.") : "\r\r" + reason));
        resultsLoaded_ = false;
        if (resultsChanged) resultsChanged(false);
        library_.reset();
        std::error_code ignored;
        fs::remove(fs::path(folder.path()) / "names.dat", ignored);
        return true;
    }
    // One message after the run: the completion, and what the results lack and why.
    std::string message = "Computations are completed. Please, check output file for results or error messages.";
    const auto add = [&message](const std::string& text) {
        if (!text.empty()) message += "\r\r" + text;
    };
    const std::string plot = changeExtension(project_.FileName, ".vt6p");
    resultsLoaded_ = false;
    std::error_code ec;
    if (fs::exists(plot, ec)) {
        const ResultsLoad load = ReadResults(plot, project_, graphs_);
        resultsLoaded_ = load.accepted;
        if (load.accepted) {
            add(resultsNote(load, project_, runStopReason(resultsData_)));
            applyEveryCapacityStep(resultsData_, project_, graphs_);
            applyLoadSettlementCurve(resultsData_, project_, graphs_);
        } else {
            add(std::string(kRunErrorMessage) + "\r" + load.error);
        }
        if (load.holds(ResultPart::CapacityCurves)) {
            try {
                WriteDriveabilityFile(project_);
            } catch (const std::exception& e) {
                add(e.what());
            }
        }
    }
    messages_.information(message);
    if (resultsChanged) resultsChanged(resultsLoaded_);
    library_.reset();  // unloads the engine
    std::error_code ignored;
    fs::remove(fs::path(folder.path()) / "names.dat", ignored);
    return true;
}

}  // namespace vantu
