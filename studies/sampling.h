// The samples of a study. Realization i depends only on the study's seed and on i: its
// engine (std::mt19937_64) is seeded with the 64-bit value that std::seed_seq makes from
// (seed, i), so a study gives the same numbers however its realizations are split over
// threads, parts or machines. (Seeding the engine's whole state through std::seed_seq
// costs about a tenth of a small project's analysis.)
// Correlated parameters share a Gaussian copula (the Cholesky factor of the correlation
// matrix applied to independent standard normals); each marginal is drawn by its inverse
// distribution function. A grid study expands every combination of the values, the first
// parameter varying slowest.
#pragma once

#include <cstdint>
#include <vector>

#include "studies/study_file.h"

namespace vantu {

// The standard normal distribution function and its inverse (0 < p < 1).
double NormalCdf(double x);
double NormalQuantile(double p);

// The distribution function of `d` without its truncation, and its inverse at u in (0, 1)
// with the truncation applied.
double DistributionCdf(const Distribution& d, double x);
double DistributionQuantile(const Distribution& d, double u);

// Replaces the symmetric matrix `m` by its lower Cholesky factor; false (and `m` left
// partly changed) when it is not positive definite.
bool CholeskyFactor(std::vector<std::vector<double>>& m);

// The engine's seed for realization `realization` of a study seeded with `seed`.
std::uint64_t RealizationSeed(std::uint64_t seed, std::uint64_t realization);

class Sampler {
public:
    explicit Sampler(const Study& study);
    long long count() const { return study_.realizations; }
    // The sampled number of each parameter in realization i (0 <= i < count()).
    std::vector<double> sample(long long i) const;

private:
    Study study_;
    std::vector<std::vector<double>> factor_;  // lower Cholesky factor of the correlation
    std::vector<size_t> correlated_;           // the parameters with a distribution
};

}  // namespace vantu
