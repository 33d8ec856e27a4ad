#include "results/results_files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace vantu::results {
namespace {

namespace fs = std::filesystem;

// A temporary file beside `path` that is this writer's alone: the process and a random
// number in its name, the file made only if no such file exists. Two runs that write the
// same results file at the same time (two vantu-run processes into one folder, or a run
// and an export from the desktop program) would otherwise write into one temporary file
// and one of them rename the mixture of both into place.
std::string freshTemporary(const std::string& path) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = path + "." + std::to_string(getpid()) + "-" + std::to_string(random()) + ".part";
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return name;
        }
        if (errno != EEXIST) break;
    }
    throw std::runtime_error("cannot write the results file \"" + path + "\"");
}

// Writes a file through `write` under a temporary name beside `path`, then renames it
// over `path`. Whatever stops the writing (a full disk, or `write` throwing), the old
// file stays as it was and no part of the new one is left.
template <typename Write>
void replaceFile(const std::string& path, Write write) {
    const std::string temporary = freshTemporary(path);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        auto discard = [&] {
            out.close();
            std::remove(temporary.c_str());
        };
        try {
            if (out) write(out);
        } catch (...) {
            discard();
            throw;
        }
        if (!out.flush()) {
            discard();
            throw std::runtime_error("cannot write the results file \"" + path + "\"");
        }
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) {
        std::remove(temporary.c_str());
        throw std::runtime_error("cannot write the results file \"" + path + "\": " + ec.message());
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
    return names;
}

}  // namespace

void writeJsonFile(const ResultsDocument& document, const std::string& path) {
    replaceFile(path, [&](std::ostream& out) { writeJson(document, out); });
}

void writeCsvFolder(const ResultsDocument& document, const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) throw std::runtime_error("cannot make the results folder \"" + folder + "\"");
    std::set<std::string> stale = possibleCsvNames();
    for (const CsvFile& file : csvFiles(document)) {
        replaceFile((fs::path(folder) / file.name).string(), [&](std::ostream& out) { writeCsv(document, file, out); });
        stale.erase(file.name);
    }
    for (const std::string& name : stale) fs::remove(fs::path(folder) / name, ec);
}

void writeResults(const RunResults& results, const std::string& jsonPath, const std::string& csvFolder) {
    if (jsonPath.empty() && csvFolder.empty()) return;
    std::error_code ec;
    if (!results.projectRead) {
        if (!jsonPath.empty()) fs::remove(jsonPath, ec);
        if (!csvFolder.empty() && fs::is_directory(csvFolder, ec))
            for (const std::string& name : possibleCsvNames()) fs::remove(fs::path(csvFolder) / name, ec);
        return;
    }
    const ResultsDocument document = resultsDocument(results);
    if (!jsonPath.empty()) writeJsonFile(document, jsonPath);
    if (!csvFolder.empty()) writeCsvFolder(document, csvFolder);
}

}  // namespace vantu::results
