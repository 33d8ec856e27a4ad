// A parameter study (`.vt6s`): the project it varies and, per parameter, the value, how a
// sample changes it and where the samples come from. Read from its JSON text; every item
// is checked, and a damaged study is refused with a StudyError naming the item.
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "project/program_data.h"

namespace vantu {

class StudyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Distribution {
    enum Type { kNormal, kLognormal, kUniform, kTriangular, kValues };
    Type type = kNormal;
    // normal: mean, sd; lognormal: mu, sigma of the log; uniform: min, max;
    // triangular: min, mode, max.
    double a = 0, b = 0, c = 0;
    std::vector<double> values;  // kValues: equally likely
    // Truncation bounds: samples are drawn from the distribution restricted to [lower, upper].
    double lower = -std::numeric_limits<double>::infinity();
    double upper = std::numeric_limits<double>::infinity();
};

enum class Change { kShift, kScale, kSet };

// The most realizations a study may have (a grid: combinations). Every realization's
// capacities at every step are kept for the statistics.
inline constexpr long long kMostRealizations = 1000000;

struct StudyParameter {
    int layer = 0;            // numbered from 1 as on screen; 0 for a pile value
    std::string value;        // a pile value, a layer value or a layer's top-and-bottom value
    Change change = Change::kSet;
    // Monte Carlo: a distribution, or `values` drawn with equal likelihood (independent of
    // the others). Grid: `values` only.
    std::optional<Distribution> distribution;
    std::vector<double> values;
    std::string label() const;  // "layer 2 friction_angle", "total_length"
};

struct Study {
    enum Kind { kGrid, kMonteCarlo };
    std::filesystem::path project;  // resolved against the study file's folder
    Kind kind = kMonteCarlo;
    long long realizations = 0;     // a grid: the number of combinations
    std::uint64_t seed = 0;
    std::vector<StudyParameter> parameters;
    // Among the parameters with a distribution, in their order; empty for none.
    std::vector<std::vector<double>> correlation;
};

// The study from its JSON text; `folder` is where the project's relative name starts.
Study ParseStudy(const std::string& text, const std::filesystem::path& folder);
// The study from its file.
Study ReadStudy(const std::filesystem::path& path);

// Refuses a study whose parameters name a layer the project lacks or a value the layer's
// soil type does not have.
void CheckStudyAgainst(const Study& study, TProgramData& project);

}  // namespace vantu
