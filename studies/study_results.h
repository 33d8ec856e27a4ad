// The results of a study: per method and penetration step the statistics of the
// capacities over the realizations that ran, per realization its sample and capacities,
// per parameter and method the rank correlation with the capacity at the pile's
// penetration, and the project's own run. What `vantu-run --study` writes as
// STUDY.results.json and the folder STUDY.csv/, and what the Python module shows as
// pandas tables. The numbers depend only on the realizations, taken in their order: the
// same results whichever threads, parts or machines ran them.
#pragma once

#include <array>
#include <filesystem>
#include <iterator>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "studies/study_runner.h"

namespace vantu {

// A value of a table: a real (NaN: no value), a count, code or flag, or a text.
using StudyCell = std::variant<double, long long, std::string>;

struct StudyTable {
    std::string name;  // the JSON key and the CSV file's name (without ".csv")
    std::vector<std::string> columns;
    std::vector<std::vector<StudyCell>> rows;
};

struct StudyResults {
    std::string name;       // the study's name
    std::string studyText;  // the study's JSON
    std::vector<std::pair<std::string, StudyCell>> fields;  // unit system, counts, why the project did not run (null: it ran)
    std::vector<std::pair<std::string, std::string>> units;
    std::vector<StudyTable> tables;  // realizations, statistics, sensitivity, project_run, not_run
    const StudyTable& table(const std::string& name) const;
};

// The percentiles of the statistics, in percent.
inline constexpr int kStudyPercentiles[] = {5, 10, 50, 90, 95};

// The value at fraction p (0..1) of the sorted values: linear between the order
// statistics at (n - 1) p (numpy's and pandas's default rule). NaN for none.
double Percentile(const std::vector<double>& sorted, double p);
// The values of Percentile at kStudyPercentiles, found without sorting all of `values`
// (which are reordered).
std::array<double, std::size(kStudyPercentiles)> StudyPercentiles(std::span<double> values);
// The rank correlation of two series (Spearman: the Pearson correlation of their ranks,
// ties given their mean rank); NaN for fewer than two pairs or a series without spread.
double RankCorrelation(const std::vector<double>& x, const std::vector<double>& y);

// The results from every realization of the study (by their index, from 0), with the
// project's own run made by `runner`; the statistics of the methods computed on up to
// `threads` threads (the same numbers on any number).
StudyResults SummarizeStudy(const StudySetup& setup, StudyRunner& runner, const std::vector<Realization>& realizations,
                            int threads = 1);

// The JSON text: {"format": "vantu-study-results", ..., "realizations": TABLE, ...}, every
// TABLE {"columns": [...], "rows": [[...], ...]}, numbers in shortest round-trip form.
std::string StudyResultsJson(const StudyResults& results);

// NAME.results.json and the folder NAME.csv/ (one file per table and results.csv with
// the single values) in `folder`, each replacing an older one whole. Returns the paths
// written; a file that cannot be written throws naming it.
std::vector<std::string> WriteStudyResults(const StudyResults& results, const std::filesystem::path& folder);

}  // namespace vantu
