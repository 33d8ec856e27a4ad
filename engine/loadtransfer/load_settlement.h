// Load distribution and load-settlement: for nine assumed tip movements, the tip load
// from the Q-w curve and a walk up the pile, segment by segment, adding the load the
// shaft transfers (t-z curves) and the pile's elastic shortening.
#pragma once

#include <string>
#include <vector>

#include "input/input_model.h"
#include "input/pile_rigidity.h"
#include "loadtransfer/tz_curves.h"

namespace vantu {

struct DistributionRow {
    double depth = 0;     // mid-point depth from the pile top, working units
    double load = 0;      // mid-point load
    double movement = 0;  // mid-point movement
};


// The pile head and tip for one assumed tip movement.
struct SettlementPoint {
    double tipMovement = 0, tipLoad = 0, topLoad = 0, topMovement = 0;
    bool iterationBounded = false;  // the mid-point iteration reached its bound
};

// One of the nine levels, with its load distribution.
struct SettlementLevel : SettlementPoint {
    std::vector<DistributionRow> rows;  // from the tip upwards
};

struct LoadSettlement {
    bool rigidityMissing = false;  // zero or invalid modulus x area: nothing computed
    std::vector<SettlementLevel> levels;
    // The curve at kCurvePointsPerLevel tip movements from each level to the next (the
    // levels themselves included), evenly spaced on a logarithmic scale of the tip
    // movement: enough points to read the settlement at a service load. Made only when
    // asked for; the report and the plot file keep the nine levels.
    std::vector<SettlementPoint> curve;
};

constexpr int kCurvePointsPerLevel = 8;

// Upper bound of the mid-point iteration of one segment.
constexpr int kMaxMidPointIterations = 500;


LoadSettlement computeLoadSettlement(const ProjectInput& project, const LoadTransferCurves& curves,
                                     const std::vector<TzNode>& nodes, const Curve10& qw, int segments,
                                     bool withCurve = false);

// Unit load transfer at depth y for a movement z, between the nodes around y.
double unitTransferAt(const std::vector<TzNode>& nodes, double y, double z);
// The same for the first node at or below y already found (the number of nodes when
// there is none).
double unitTransferBetween(const std::vector<TzNode>& nodes, size_t below, double y, double z);

}  // namespace vantu
