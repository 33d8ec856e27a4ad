// Sampling: the normal quantile against published values, the marginal distributions and
// the correlation of many samples, realizations independent of the order they are asked
// for, and the order of a grid's combinations.
//
// Tolerances: with N = 20000 samples, the standard error of a sample mean is
// sd / sqrt(N) = 0.0071 sd, of a sample standard deviation about sd / sqrt(2N) = 0.005 sd
// (0.0067 sd for the lognormal below, whose excess kurtosis is 1.6), of a correlation
// (1 - rho^2) / sqrt(N) <= 0.0071 and of a proportion sqrt(p(1-p)/N) = 0.0033 at p = 1/3.
// Every check allows four standard errors: means within 0.03 sd, standard deviations
// within 0.03 sd, correlations within 0.03, proportions within 0.014.
#include <cmath>
#include <numeric>

#include <gtest/gtest.h>

#include "studies/sampling.h"

namespace vantu {
namespace {

constexpr long long kN = 20000;

std::string header(const char* kind, long long realizations) {
    return std::string(R"({"format": "vantu-study", "format_version": 1, "project": "p.vt6d", "kind": ")") + kind +
           R"(", "seed": 2026, "realizations": )" + std::to_string(realizations) + ", ";
}

// One column of samples per parameter.
std::vector<std::vector<double>> columns(const Study& study) {
    Sampler sampler(study);
    std::vector<std::vector<double>> out(study.parameters.size());
    for (long long i = 0; i < sampler.count(); ++i) {
        const std::vector<double> s = sampler.sample(i);
        for (size_t k = 0; k < s.size(); ++k) out[k].push_back(s[k]);
    }
    return out;
}

double mean(const std::vector<double>& x) { return std::accumulate(x.begin(), x.end(), 0.0) / double(x.size()); }
double sd(const std::vector<double>& x) {
    const double m = mean(x);
    double s = 0;
    for (double v : x) s += (v - m) * (v - m);
    return std::sqrt(s / double(x.size() - 1));
}
double correlation(const std::vector<double>& x, const std::vector<double>& y) {
    const double mx = mean(x), my = mean(y);
    double sxy = 0, sxx = 0, syy = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
        syy += (y[i] - my) * (y[i] - my);
    }
    return sxy / std::sqrt(sxx * syy);
}

TEST(NormalQuantile, MatchesPublishedValues) {
    struct Case {
        double p, z;
    };
    // The standard normal table's quantiles to 15 digits.
    for (const Case c : {Case{0.5, 0.0}, Case{0.975, 1.959963984540054}, Case{0.025, -1.959963984540054},
                         Case{0.999, 3.090232306167814}, Case{0.01, -2.326347874040841},
                         Case{0.8413447460685429, 1.0}, Case{1e-10, -6.361340902404056}})
        EXPECT_NEAR(NormalQuantile(c.p), c.z, 1e-12 * std::max(1.0, std::abs(c.z))) << c.p;
    for (double p = 0.001; p < 1; p += 0.0137) EXPECT_NEAR(NormalCdf(NormalQuantile(p)), p, 1e-15) << p;
}

TEST(Sampling, MarginalsHaveTheirMeansAndStandardDeviations) {
    const Study study = ParseStudy(header("monte_carlo", kN) + R"("parameters": [
        {"pile": "total_length", "change": "shift", "distribution": {"type": "normal", "mean": 10, "sd": 2}},
        {"pile": "total_length", "change": "scale", "distribution": {"type": "lognormal", "mean": 1, "cov": 0.3}},
        {"pile": "total_length", "change": "set", "distribution": {"type": "uniform", "min": 2, "max": 5}},
        {"pile": "total_length", "change": "set", "distribution": {"type": "triangular", "min": 0, "mode": 1, "max": 4}},
        {"pile": "total_length", "change": "shift",
         "distribution": {"type": "normal", "mean": 0, "sd": 1, "truncation": {"min": -1, "max": 1}}},
        {"pile": "total_length", "change": "scale", "distribution": {"type": "lognormal", "mu": 0.5, "sigma": 0.2}},
        {"pile": "total_length", "change": "set", "values": [50, 60, 70]}]})",
                                   ".");
    const auto c = columns(study);
    struct Expected {
        double mean, sd;
    };
    const Expected expected[] = {
        {10, 2},
        {1, 0.3},
        {3.5, 3 / std::sqrt(12.0)},  // (max - min) / sqrt(12)
        // (min + mode + max) / 3; variance (a^2 + b^2 + c^2 - ab - ac - bc) / 18 = 13/18
        {5.0 / 3, std::sqrt(13.0 / 18)},
        // Truncated to one sd either side: variance 1 - 2 phi(1) / (2 Phi(1) - 1)
        {0, std::sqrt(1 - 2 * 0.24197072451914337 / (2 * 0.8413447460685429 - 1))},
        // exp(mu + sigma^2/2), mean * sqrt(exp(sigma^2) - 1)
        {std::exp(0.52), std::exp(0.52) * std::sqrt(std::exp(0.04) - 1)},
        {60, 10 * std::sqrt(2.0 / 3)},  // three equally likely values 10 apart
    };
    for (size_t k = 0; k < c.size(); ++k) {
        EXPECT_NEAR(mean(c[k]), expected[k].mean, 0.03 * expected[k].sd) << "parameter " << k;
        EXPECT_NEAR(sd(c[k]), expected[k].sd, 0.03 * expected[k].sd)
            << "parameter " << k;
    }
    EXPECT_GE(*std::min_element(c[4].begin(), c[4].end()), -1);
    EXPECT_LE(*std::max_element(c[4].begin(), c[4].end()), 1);
    EXPECT_GT(*std::min_element(c[1].begin(), c[1].end()), 0);
    EXPECT_GE(*std::min_element(c[3].begin(), c[3].end()), 0);
    EXPECT_LE(*std::max_element(c[3].begin(), c[3].end()), 4);
    for (double v : {50.0, 60.0, 70.0})
        EXPECT_NEAR(double(std::count(c[6].begin(), c[6].end(), v)) / kN, 1.0 / 3, 0.014) << v;
}

TEST(Sampling, CorrelationThroughTheGaussianCopula) {
    const Study study = ParseStudy(header("monte_carlo", kN) + R"("parameters": [
        {"pile": "total_length", "change": "shift", "distribution": {"type": "normal", "mean": 0, "sd": 1}},
        {"pile": "total_length", "change": "set", "values": [1, 2]},
        {"pile": "total_length", "change": "shift", "distribution": {"type": "normal", "mean": 5, "sd": 3}},
        {"pile": "total_length", "change": "scale", "distribution": {"type": "lognormal", "mu": 0, "sigma": 0.5}}],
        "correlation": [[1, -0.3, 0.6], [-0.3, 1, 0.2], [0.6, 0.2, 1]]})",
                                   ".");
    const auto c = columns(study);
    // Normal marginals keep the copula's correlation; a normal and a lognormal of log sd s
    // have rho s / sqrt(exp(s^2) - 1).
    EXPECT_NEAR(correlation(c[0], c[2]), -0.3, 0.03);
    EXPECT_NEAR(correlation(c[0], c[3]), 0.6 * 0.5 / std::sqrt(std::exp(0.25) - 1), 0.03);
    // The list of values is drawn on its own.
    EXPECT_NEAR(correlation(c[0], c[1]), 0, 0.03);
    EXPECT_NEAR(correlation(c[2], c[1]), 0, 0.03);
}

TEST(Sampling, ARealizationDependsOnlyOnTheSeedAndItsNumber) {
    const std::string parameters = R"("parameters": [
        {"pile": "total_length", "change": "shift", "distribution": {"type": "normal", "mean": 0, "sd": 1}},
        {"pile": "total_length", "change": "set", "values": [1, 2, 3]},
        {"pile": "total_length", "change": "set", "distribution": {"type": "triangular", "min": 0, "mode": 1, "max": 4}}],
        "correlation": [[1, 0.5], [0.5, 1]]})";
    const Study study = ParseStudy(header("monte_carlo", 1000) + parameters, ".");
    const Sampler forward(study), backward(study);
    std::vector<std::vector<double>> first(1000), second(1000);
    for (long long i = 0; i < 1000; ++i) first[size_t(i)] = forward.sample(i);
    for (long long i = 999; i >= 0; i -= 3) second[size_t(i)] = backward.sample(i);
    for (long long i = 0; i < 1000; i += 3) second[size_t(i)] = backward.sample(i);  // again, in another order
    for (long long i = 0; i < 1000; ++i)
        if (!second[size_t(i)].empty()) {
            EXPECT_EQ(first[size_t(i)], second[size_t(i)]) << i;
        }
    // Realization 5 of a longer study with the same seed is the same realization.
    const Study longer = ParseStudy(header("monte_carlo", 5000) + parameters, ".");
    EXPECT_EQ(Sampler(longer).sample(5), first[5]);
    // Another seed, other numbers.
    Study reseeded = study;
    reseeded.seed = 2027;
    EXPECT_NE(Sampler(reseeded).sample(5), first[5]);
    EXPECT_NE(first[5], first[6]);
}

TEST(Sampling, GridExpandsEveryCombinationFirstParameterSlowest) {
    const Study study = ParseStudy(R"({"format": "vantu-study", "format_version": 1, "project": "p.vt6d",
        "kind": "grid", "parameters": [
          {"pile": "total_length", "change": "set", "values": [50, 60]},
          {"layer": 1, "value": "friction_angle", "change": "shift", "values": [-2, 0, 2]},
          {"pile": "stickup_length", "change": "set", "values": [1, 3]}]})",
                                   ".");
    const Sampler sampler(study);
    ASSERT_EQ(sampler.count(), 12);
    const std::vector<std::vector<double>> expected = {
        {50, -2, 1}, {50, -2, 3}, {50, 0, 1}, {50, 0, 3}, {50, 2, 1}, {50, 2, 3},
        {60, -2, 1}, {60, -2, 3}, {60, 0, 1}, {60, 0, 3}, {60, 2, 1}, {60, 2, 3},
    };
    for (long long i = 0; i < 12; ++i) EXPECT_EQ(sampler.sample(i), expected[size_t(i)]) << i;
    EXPECT_THROW(sampler.sample(12), std::out_of_range);
}

}  // namespace
}  // namespace vantu
