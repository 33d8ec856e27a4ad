/*
 * Reads the chart tables. blend interpolates between two abscissae and holds the end values; the
 * curve reader walks a polyline; the family reader blends the two curves around p.
 */
#include "methods/chart.h"

#include <cassert>

namespace vantu::chart {

// When p0 equals p1, one of the end tests always returns first, so a zero-width interval never
// divides.
double blend(double p, double p0, double p1, double v0, double v1) {
    if (p <= p0) return v0;
    if (p >= p1) return v1;
    return v0 + (v1 - v0) * (p - p0) / (p1 - p0);
}

double at(const Curve& curve, double x) {
    assert(!curve.x.empty() && curve.x.size() == curve.y.size());
    const size_t n = curve.x.size();
    if (x <= curve.x[0]) return curve.y[0];
    // Returns at the first point at or beyond x, so x must ascend.
    for (size_t i = 1; i < n; ++i) {
        if (x <= curve.x[i]) return blend(x, curve.x[i - 1], curve.x[i], curve.y[i - 1], curve.y[i]);
    }
    return curve.y[n - 1];
}

double at(std::span<const float> params, std::span<const Curve> curves, double p, double x) {
    assert(!params.empty() && params.size() == curves.size());
    const size_t n = params.size();
    if (p <= params[0]) return at(curves[0], x);
    for (size_t i = 1; i < n; ++i) {
        // With a strict <, p equal to params[i] falls to the next step, whose blend returns curve
        // i unchanged.
        if (p < params[i]) return blend(p, params[i - 1], params[i], at(curves[i - 1], x), at(curves[i], x));
    }
    return at(curves[n - 1], x);
}

}  // namespace vantu::chart
