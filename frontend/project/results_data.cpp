/*
 * Holds the engine's JSON and CSV output in memory and writes it back out on export. Reading fails
 * as a whole only when the JSON cannot be read. A missing CSV folder or an unreadable CSV file
 * just leaves that table out. The CSV pairs are sorted, so they are ordered by file name.
 */
#include "project/results_data.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>

#include "output/file_replacement.h"

namespace vantu {
namespace fs = std::filesystem;
namespace {

std::string lower(std::string text) {
    // Passing each character as unsigned char keeps negative char values out of std::tolower.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool readWhole(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reaching the end of the file is normal here; only a stream error counts as a failure.
    return !in.bad();
}

}  // namespace

ResultsData readResultsData(const std::string& jsonPath, const std::string& csvFolder) {
    ResultsData data;
    if (!readWhole(jsonPath, data.json)) return {};
    std::error_code ec;
    // With the error code overload, a missing folder yields an empty range instead of throwing.
    for (const fs::directory_entry& entry : fs::directory_iterator(csvFolder, ec)) {
        if (!entry.is_regular_file(ec) || lower(entry.path().extension().string()) != ".csv") continue;
        std::string text;
        if (readWhole(entry.path(), text)) data.csvFiles.emplace_back(entry.path().filename().string(), std::move(text));
    }
    std::sort(data.csvFiles.begin(), data.csvFiles.end());
    return data;
}

ResultsFormat exportFormatOf(const std::string& path) {
    return lower(fs::path(path).extension().string()) == ".csv" ? ResultsFormat::Csv : ResultsFormat::Json;
}

void exportResultsData(const ResultsData& data, ResultsFormat format, const std::string& path) {
    if (format == ResultsFormat::Json) {
        replaceFileText(path, data.json, Durability::kSynced);
        return;
    }
    std::error_code ec;
    // The result of creating the folder is ignored; the is_directory test decides whether the
    // export can go on.
    fs::create_directories(path, ec);
    if (!fs::is_directory(path, ec)) throw std::runtime_error("Cannot make the folder " + path);
    std::vector<std::pair<std::string, std::string>> files;
    std::set<std::string> written;
    for (const auto& [name, text] : data.csvFiles) {
        files.emplace_back((fs::path(path) / name).string(), text);
        written.insert(name);
    }
    replaceFileTexts(files, Durability::kSynced);
    // Old CSV files are removed only after the new set is written. The extension test ignores
    // case, but the name comparison does not, so an earlier "Piles.CSV" is removed unless that
    // exact name was just written.
    for (const fs::directory_entry& entry : fs::directory_iterator(path, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(ec) && lower(entry.path().extension().string()) == ".csv" && !written.count(name))
            fs::remove(entry.path(), ec);
    }
}

}  // namespace vantu
