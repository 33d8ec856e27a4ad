// Load-transfer curves: t-z curves along the shaft and the Q-w curve at the tip, built
// from the capacity results of the method chosen for load transfer. Working units:
// English in, lb and lb/in2; S.I. m, kN and kPa.
#pragma once

#include <array>
#include <vector>

#include "input/input_model.h"

namespace vantu {

struct CurvePoint {
    double movement = 0;  // z or w
    double load = 0;      // t or Q
};
using Curve10 = std::array<CurvePoint, 10>;

struct TzNode {
    double depth = 0;     // from the pile top
    double belowGround = 0;  // depth below the ground line (negative in the stick-up)
    int soilType = 2;     // 1 sand, 2 clay
    double frictionAngle = 0;
    double tmax = 0;
    Curve10 curve{};
};

// The load-transfer method's capacities per penetration step (ft or m; kips or kN).
struct LoadTransferInput {
    std::vector<double> penetration;
    std::vector<double> skin;   // total skin friction
    std::vector<double> tip;    // unfactored end bearing
};

class LoadTransferCurves {
public:
    LoadTransferCurves(const ProjectInput& project, const LoadTransferInput& input);

    bool english() const { return english_; }
    // Outside diameter in working units (in or m).
    double diameter() const { return diameter_; }

    // The nodes along the pile, stick-up nodes first, with their curves.
    std::vector<TzNode> buildNodes() const;

    // Peak unit load transfer at depth d below the ground line (ft or m).
    double peakUnitTransfer(double depth) const;

    Curve10 clayCurve(double tmax) const;
    Curve10 sandCurve(double tmax, double frictionAngle) const;
    Curve10 curveFor(int soilType, double tmax, double frictionAngle) const {
        return soilType == 1 ? sandCurve(tmax, frictionAngle) : clayCurve(tmax);
    }

    // The tip's Q-w curve; `deepestNodeAngle` is the friction angle of the deepest node.
    Curve10 qwCurve(double deepestNodeAngle) const;

private:
    const ProjectInput& project_;
    const LoadTransferInput& input_;
    bool english_;
    bool usace_;
    double diameter_;
};

// A curve read at a movement: linear between its points, its last load beyond them.
double loadAt(const Curve10& curve, double movement);

// The initial stiffness of the Army Corps hyperbolic sand curve.
double usaceSandStiffness(double frictionAngle);

}  // namespace vantu
