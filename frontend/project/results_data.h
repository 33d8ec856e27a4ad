// The results data of the last run as the engine library wrote it for the desktop
// program (JSON, and the CSV tables), kept in memory for File > Export Results...: the
// export writes the numbers of the run just made, without a second computation.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vantu {

struct ResultsData {
    std::string json;
    std::vector<std::pair<std::string, std::string>> csvFiles;  // file name, text (by name)
    bool empty() const { return json.empty(); }
};

// What the engine wrote: the JSON file and every ".csv" file of the folder. Empty when
// the JSON file is not there (the engine could not use its input, or is an older one).
ResultsData readResultsData(const std::string& jsonPath, const std::string& csvFolder);

enum class ResultsFormat { Json, Csv };

// The format a chosen export name asks for: a name ending in ".csv" (any case) the CSV
// tables, anything else the JSON file.
ResultsFormat exportFormatOf(const std::string& path);

// Writes the data as `format`: the JSON file at `path`, or the CSV tables into the
// folder `path` (made when missing; the CSV files of an earlier export there that this
// one does not write are removed, other files are left alone). Every file is written
// whole or not at all. Throws std::runtime_error naming the file on failure.
void exportResultsData(const ResultsData& data, ResultsFormat format, const std::string& path);

}  // namespace vantu
