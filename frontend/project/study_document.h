// A parameter study as the study window edits it: the kind, the count of realizations,
// the seed and one row per parameter (its layer or the pile, the value's name, the
// change, the distribution and its numbers, the optional truncation), written as and
// read from the study file's JSON (`.vt6s`). The full check of a study is the study
// reader's; this only keeps what the window shows.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantu {

struct StudyRow {
    int layer = 0;                      // numbered from 1; 0 for a pile value
    std::string value;                  // the value's name ("friction_angle", "total_length")
    std::string change = "scale";       // "shift", "scale" or "set"
    std::string distribution = "normal";  // "normal", "lognormal", "uniform", "triangular" or "values"
    // In the order DistributionNumberNames gives: normal mean, sd; lognormal mean, cov;
    // uniform min, max; triangular min, mode, max; values: the values (a grid's too).
    std::vector<double> numbers{1, 0.1};
    std::optional<double> lower, upper;  // truncation
    bool operator==(const StudyRow&) const = default;
};

struct StudyDocument {
    std::string project;  // the project file, relative to the study file's folder
    bool grid = false;    // else Monte Carlo
    long long realizations = 1000;
    std::uint64_t seed = 1;
    std::vector<StudyRow> rows;
    // As read from a study file; the window does not edit it (dropped when a parameter is
    // added or removed).
    std::vector<std::vector<double>> correlation;
    bool operator==(const StudyDocument&) const = default;
};

// The study file's JSON text of the document (a grid's parameters give "values").
std::string StudyDocumentJson(const StudyDocument& document);

// The document from a study file's text; a text that is not JSON of a study's shape
// throws std::runtime_error naming the item ("parameters[1].distribution: ...").
StudyDocument StudyDocumentFromJson(const std::string& text);

inline const std::vector<std::string>& StudyChanges() {
    static const std::vector<std::string> changes{"shift", "scale", "set"};
    return changes;
}
inline const std::vector<std::string>& StudyDistributions() {
    static const std::vector<std::string> types{"normal", "lognormal", "uniform", "triangular", "values"};
    return types;
}
// The names of a distribution's numbers, in order ({} for "values": any count).
std::vector<std::string> DistributionNumberNames(const std::string& distribution);

// The value names a study may vary: those of a sand (or clay) layer, and the pile's.
std::vector<std::string> StudyLayerValueNames(bool sand);
std::vector<std::string> StudyPileValueNames();
// The unit code of a value's entry field ("" for a number without a unit).
std::string StudyValueUnitCode(const std::string& name);

}  // namespace vantu
