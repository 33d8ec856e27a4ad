// The one chart interpolator of the engine. A chart curve is a polyline of points
// (x, y), read linearly between its points and held constant beyond its ends. A chart
// family is a set of curves, each for one value of a parameter; it is read on every
// curve at x and then linearly in the parameter between the two curves around it,
// holding the first or last curve outside their range.
//
// Chart data are single-precision tables (the published charts' decimals as float),
// widened to double when read.
#pragma once

#include <span>

namespace vantu::chart {

struct Curve {
    std::span<const float> x;
    std::span<const float> y;
};

// y on the curve at x.
double at(const Curve& curve, double x);

// The family's value at parameter p and abscissa x; params[i] belongs to curves[i].
double at(std::span<const float> params, std::span<const Curve> curves, double p, double x);

// Linear blend between v0 at p0 and v1 at p1, held at the ends.
double blend(double p, double p0, double p1, double v0, double v1);

}  // namespace vantu::chart
