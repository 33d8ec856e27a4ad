#include "studies/sampling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace vantu {
namespace {

// A uniform number in the open interval (0, 1) from the top 53 bits of one output of the
// engine: written out rather than through std::uniform_real_distribution, whose algorithm
// the standard leaves to each library, so that the numbers are the same on every platform.
double openUniform(std::mt19937_64& engine) {
    return (static_cast<double>(engine() >> 11) + 0.5) * 0x1.0p-53;
}

}  // namespace

double NormalCdf(double x) { return 0.5 * std::erfc(-x / std::numbers::sqrt2); }

// P. J. Acklam's rational approximation of the normal quantile (relative error below
// 1.15e-9), refined by one step of Halley's method on erfc, which brings it to the
// precision of a double (the refinement Acklam gives with the algorithm).
double NormalQuantile(double p) {
    if (!(p > 0 && p < 1)) throw std::domain_error("the normal quantile needs 0 < p < 1");
    static constexpr double a[] = {-3.969683028665376e+01, 2.209460984245205e+02, -2.759285104469687e+02,
                                   1.383577518672690e+02,  -3.066479806614716e+01, 2.506628277459239e+00};
    static constexpr double b[] = {-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02,
                                   6.680131188771972e+01, -1.328068155288572e+01};
    static constexpr double c[] = {-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                                   -2.549732539343734e+00, 4.374664141464968e+00,  2.938163982698783e+00};
    static constexpr double d[] = {7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00,
                                   3.754408661907416e+00};
    constexpr double low = 0.02425, high = 1 - low;
    double x;
    if (p < low) {
        const double q = std::sqrt(-2 * std::log(p));
        x = (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
            ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1);
    } else if (p <= high) {
        const double q = p - 0.5, r = q * q;
        x = (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q /
            (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1);
    } else {
        const double q = std::sqrt(-2 * std::log1p(-p));
        x = -(((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5]) /
            ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1);
    }
    // Halley's step on the error of the distribution function (in the upper tail from the
    // complement, which keeps its digits there).
    const double e = x > 0 ? -(0.5 * std::erfc(x / std::numbers::sqrt2) - (1 - p)) : NormalCdf(x) - p;
    const double u = e * std::sqrt(2 * std::numbers::pi) * std::exp(x * x / 2);
    return x - u / (1 + x * u / 2);
}

double DistributionCdf(const Distribution& d, double x) {
    if (std::isinf(x)) return x > 0 ? 1 : 0;
    switch (d.type) {
    case Distribution::kNormal:
        return NormalCdf((x - d.a) / d.b);
    case Distribution::kLognormal:
        return x <= 0 ? 0 : NormalCdf((std::log(x) - d.a) / d.b);
    case Distribution::kUniform:
        return std::clamp((x - d.a) / (d.b - d.a), 0.0, 1.0);
    case Distribution::kTriangular:
        if (x <= d.a) return 0;
        if (x >= d.b) return 1;
        if (x <= d.c) return (x - d.a) * (x - d.a) / ((d.b - d.a) * (d.c - d.a));
        return 1 - (d.b - x) * (d.b - x) / ((d.b - d.a) * (d.b - d.c));
    case Distribution::kValues:
        return static_cast<double>(std::count_if(d.values.begin(), d.values.end(), [&](double v) { return v <= x; })) /
               static_cast<double>(d.values.size());
    }
    return 0;
}

double DistributionQuantile(const Distribution& d, double u) {
    if (std::isfinite(d.lower) || std::isfinite(d.upper)) {
        const double from = DistributionCdf(d, d.lower), to = DistributionCdf(d, d.upper);
        u = from + u * (to - from);
        u = std::clamp(u, std::nextafter(0.0, 1.0), std::nextafter(1.0, 0.0));
    }
    double x = 0;
    switch (d.type) {
    case Distribution::kNormal:
        x = d.a + d.b * NormalQuantile(u);
        break;
    case Distribution::kLognormal:
        x = std::exp(d.a + d.b * NormalQuantile(u));
        break;
    case Distribution::kUniform:
        x = d.a + u * (d.b - d.a);
        break;
    case Distribution::kTriangular: {
        const double atMode = (d.c - d.a) / (d.b - d.a);
        x = u < atMode ? d.a + std::sqrt(u * (d.b - d.a) * (d.c - d.a))
                       : d.b - std::sqrt((1 - u) * (d.b - d.a) * (d.b - d.c));
        break;
    }
    case Distribution::kValues: {
        const size_t n = d.values.size();
        return d.values[std::min(static_cast<size_t>(u * static_cast<double>(n)), n - 1)];
    }
    }
    return std::clamp(x, d.lower, d.upper);  // the rounding of the inverse at the bounds
}

bool CholeskyFactor(std::vector<std::vector<double>>& m) {
    const size_t n = m.size();
    for (size_t j = 0; j < n; ++j) {
        double diagonal = m[j][j];
        for (size_t k = 0; k < j; ++k) diagonal -= m[j][k] * m[j][k];
        if (!(diagonal > 1e-12)) return false;
        m[j][j] = std::sqrt(diagonal);
        for (size_t i = j + 1; i < n; ++i) {
            double s = m[i][j];
            for (size_t k = 0; k < j; ++k) s -= m[i][k] * m[j][k];
            m[i][j] = s / m[j][j];
        }
        for (size_t k = j + 1; k < n; ++k) m[j][k] = 0;
    }
    return true;
}

std::uint64_t RealizationSeed(std::uint64_t seed, std::uint64_t realization) {
    std::seed_seq seeds{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                        static_cast<std::uint32_t>(realization), static_cast<std::uint32_t>(realization >> 32)};
    std::array<std::uint32_t, 2> words{};
    seeds.generate(words.begin(), words.end());
    return (static_cast<std::uint64_t>(words[1]) << 32) | words[0];
}

Sampler::Sampler(const Study& study) : study_(study) {
    for (size_t k = 0; k < study_.parameters.size(); ++k)
        if (study_.parameters[k].distribution) correlated_.push_back(k);
    factor_ = study_.correlation;
    if (factor_.empty()) {
        factor_.assign(correlated_.size(), std::vector<double>(correlated_.size(), 0.0));
        for (size_t k = 0; k < correlated_.size(); ++k) factor_[k][k] = 1;
    }
    if (factor_.size() != correlated_.size() || !CholeskyFactor(factor_))
        throw StudyError("correlation: the matrix is not positive definite.");
}

std::vector<double> Sampler::sample(long long i) const {
    if (i < 0 || i >= count()) throw std::out_of_range("no realization " + std::to_string(i));
    const size_t n = study_.parameters.size();
    std::vector<double> out(n);
    if (study_.kind == Study::kGrid) {
        long long rest = i;  // the last parameter varies fastest
        for (size_t k = n; k-- > 0;) {
            const auto& values = study_.parameters[k].values;
            const auto size = static_cast<long long>(values.size());
            out[k] = values[static_cast<size_t>(rest % size)];
            rest /= size;
        }
        return out;
    }
    const auto index = static_cast<std::uint64_t>(i);
    std::mt19937_64 engine(RealizationSeed(study_.seed, index));
    std::vector<double> uniform(n);  // one draw per parameter, in the parameters' order
    for (double& u : uniform) u = openUniform(engine);

    std::vector<double> z(correlated_.size());
    for (size_t k = 0; k < z.size(); ++k) z[k] = NormalQuantile(uniform[correlated_[k]]);
    for (size_t r = 0; r < correlated_.size(); ++r) {
        double correlatedZ = 0;
        for (size_t k = 0; k <= r; ++k) correlatedZ += factor_[r][k] * z[k];
        double u = NormalCdf(correlatedZ);
        u = std::clamp(u, std::nextafter(0.0, 1.0), std::nextafter(1.0, 0.0));
        out[correlated_[r]] = DistributionQuantile(*study_.parameters[correlated_[r]].distribution, u);
    }
    for (size_t k = 0; k < n; ++k) {
        const StudyParameter& p = study_.parameters[k];
        if (p.distribution) continue;
        const size_t m = p.values.size();
        out[k] = p.values[std::min(static_cast<size_t>(uniform[k] * static_cast<double>(m)), m - 1)];
    }
    return out;
}

}  // namespace vantu
