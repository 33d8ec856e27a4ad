#include "results/results_files.h"

#include <filesystem>
#include <set>
#include <stdexcept>

#include "output/file_replacement.h"

namespace vantu::results {
namespace {

namespace fs = std::filesystem;

// Replaces the file at `path` by what `write` writes, by the one safe routine: the old
// file stays as it was, and no part of the new one is left, whatever stops the writing
// (a full disk, or `write` throwing); two writers of one file never share a temporary
// file. Not synced to the disk: a run can make its results again.
template <typename Write>
void replaceResultsFile(const std::string& path, Write write) {
    try {
        vantu::replaceFile(path, write, Durability::kFlushed);
    } catch (const FileReplacementError& e) {
        throw std::runtime_error("cannot write the results file \"" + path + "\": " + e.reason());
    }
}

// Every table file name that a run may write, for removing those of an earlier run.
std::set<std::string> possibleCsvNames() {
    std::set<std::string> names = {"project.csv"};
    for (const char* table : {"soil_points", "area_table", "verification_depths", "cpt"}) names.insert(std::string(table) + ".csv");
    for (int code = 1; code <= 9; ++code)
        for (const char* table : {"capacity", "segments"}) names.insert(std::string(methodSlug(code)) + "_" + table + ".csv");
    for (const char* table : {"load_transfer_input", "tz_curves", "qw_curve", "load_distribution", "load_settlement",
                              "verification_curves"})
        names.insert(std::string(table) + ".csv");
    // The sections that vantu-run adds: the load test's interpretation.
    for (const char* table : {"load_test", "load_test_points", "load_test_comparison"})
        names.insert(std::string(table) + ".csv");
    return names;
}

}  // namespace

void writeJsonFile(const ResultsDocument& document, const std::string& path) {
    replaceResultsFile(path, [&](std::ostream& out) { writeJson(document, out); });
}

void writeCsvFolder(const ResultsDocument& document, const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) throw std::runtime_error("cannot make the results folder \"" + folder + "\"");
    std::set<std::string> stale = possibleCsvNames();
    for (const CsvFile& file : csvFiles(document)) {
        replaceResultsFile((fs::path(folder) / file.name).string(), [&](std::ostream& out) { writeCsv(document, file, out); });
        stale.erase(file.name);
    }
    for (const std::string& name : stale) fs::remove(fs::path(folder) / name, ec);
}

void writeResults(const RunResults& results, const std::string& jsonPath, const std::string& csvFolder,
                  const std::vector<ResultsSection>& sections) {
    if (jsonPath.empty() && csvFolder.empty()) return;
    std::error_code ec;
    if (!results.projectRead) {
        if (!jsonPath.empty()) fs::remove(jsonPath, ec);
        if (!csvFolder.empty() && fs::is_directory(csvFolder, ec))
            for (const std::string& name : possibleCsvNames()) fs::remove(fs::path(csvFolder) / name, ec);
        return;
    }
    ResultsDocument document = resultsDocument(results);
    document.sections = sections;
    if (!jsonPath.empty()) writeJsonFile(document, jsonPath);
    if (!csvFolder.empty()) writeCsvFolder(document, csvFolder);
}

}  // namespace vantu::results
