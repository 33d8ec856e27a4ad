// The results data of a run as files: PROJECT.json (one JSON document) and the folder
// PROJECT.csv/ (one CSV file per table). Both are written whole or not at all: each
// file goes to a temporary name first and then replaces the old one.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "results/results_document.h"

namespace vantu::results {

// The JSON text of the results, numbers in shortest round-trip form.
void writeJson(const ResultsDocument& document, std::ostream& out);

// The CSV files of the results, in a fixed order: each a table, or (without one) the
// project's single values as field,value lines.
struct CsvFile {
    std::string name;
    const Table* table = nullptr;
    const std::vector<Field>* fields = nullptr;  // a section's single values (no table)
};
std::vector<CsvFile> csvFiles(const ResultsDocument& document);
void writeCsv(const ResultsDocument& document, const CsvFile& file, std::ostream& out);

// Write them; throw std::runtime_error naming the file that could not be written.
// writeCsvFolder makes the folder when needed and removes the table files of an earlier
// run that this run does not write (other files in the folder are left alone).
void writeJsonFile(const ResultsDocument& document, const std::string& path);
void writeCsvFolder(const ResultsDocument& document, const std::string& folder);

// The results data of a run: JSON to `jsonPath` and CSV tables into `csvFolder`, each
// skipped when its path is empty. A run whose input was unusable has no results data:
// the files of an earlier run are removed instead, so that none passes for this run's.
// `sections` are added to the document as they are (their tables' rows may read what the
// caller keeps, which must live until this returns).
void writeResults(const RunResults& results, const std::string& jsonPath, const std::string& csvFolder,
                  const std::vector<ResultsSection>& sections = {});

}  // namespace vantu::results
