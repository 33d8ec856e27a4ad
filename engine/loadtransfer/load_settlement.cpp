#include "loadtransfer/load_settlement.h"

#include <cmath>
#include <iterator>

#include "input/depth_reach.h"

namespace vantu {
namespace {

// Assumed tip movements, inches.
constexpr float kTipMovements[9] = {0.0001f, 0.001f, 0.005f, 0.01f, 0.05f, 0.1f, 0.5f, 1.0f, 2.0f};
constexpr double kTolerance = 0.0001f;

DepthReach nodeDepths(const std::vector<TzNode>& nodes) {
    DepthReach reach;
    for (const TzNode& n : nodes) reach.add(n.depth);
    return reach;
}

}  // namespace

double unitTransferBetween(const std::vector<TzNode>& nodes, size_t below, double y, double z) {
    if (nodes.empty()) return 0;
    if (below == nodes.size()) return loadAt(nodes.back().curve, z);
    const double tBelow = loadAt(nodes[below].curve, z);
    if (below == 0 || nodes[below].depth == y) return tBelow;
    const TzNode& above = nodes[below - 1];
    const double tAbove = loadAt(above.curve, z);
    const double span = nodes[below].depth - above.depth;
    if (span <= 0) return tBelow;
    return tAbove + (tBelow - tAbove) * (y - above.depth) / span;
}

double unitTransferAt(const std::vector<TzNode>& nodes, double y, double z) {
    return unitTransferBetween(nodes, nodeDepths(nodes).firstReaching(y), y, z);
}

LoadSettlement computeLoadSettlement(const ProjectInput& p, const LoadTransferCurves& curves,
                                     const std::vector<TzNode>& nodes, const Curve10& qw, int segments,
                                     bool withCurve) {
    LoadSettlement result;
    const std::vector<RigidityPoint> table = rigidityTable(p);
    for (const RigidityPoint& r : table) {
        if (!(r.rigidity > 0) || !std::isfinite(r.rigidity)) result.rigidityMissing = true;
    }
    if (result.rigidityMissing || segments < 1) {
        result.rigidityMissing = true;
        return result;
    }
    const bool english = p.english();
    const double length = (p.pile.stickup + p.pile.embeddedLength) * (english ? 12 : 1);
    const double h = length / segments;
    const double perimeterFactor = 3.1416f * curves.diameter() * h;
    const DepthReach rows = rigidityRows(table);
    const DepthReach nodeReach = nodeDepths(nodes);

    // The pile walked from the tip up for one tip movement; the distribution rows are
    // kept when `distribution` is given.
    auto walk = [&](double tipMovement, SettlementPoint& out, std::vector<DistributionRow>* distribution) {
        out.tipMovement = tipMovement;
        out.tipLoad = loadAt(qw, out.tipMovement);
        double loadBottom = out.tipLoad;
        double moveBottom = out.tipMovement;
        double y = length - h / 2;
        double loadTop = loadBottom, moveTop = moveBottom;
        for (int s = 0; s < segments; ++s) {
            const double ae = rigidityAtDepth(table, rows, y);
            const size_t below = nodeReach.firstReaching(y);
            double zMid = moveBottom;
            double zNew = zMid;
            double loadMid = loadBottom;
            for (int iteration = 0;; ++iteration) {
                const double transfer = unitTransferBetween(nodes, below, y, zMid) * perimeterFactor;
                loadTop = loadBottom + transfer;
                loadMid = loadBottom + transfer / 2;
                moveTop = moveBottom + loadMid * h / ae;
                zNew = moveBottom + ((loadBottom + (loadBottom + loadTop) / 2) / 2) * (h / 2) / ae;
                if (std::fabs(zNew - zMid) <= kTolerance) break;
                if (iteration + 1 >= kMaxMidPointIterations) {
                    out.iterationBounded = true;
                    break;
                }
                zMid = zNew;
            }
            if (distribution) distribution->push_back({y, loadMid, zNew});
            loadBottom = loadTop;
            moveBottom = moveTop;
            y -= h;
        }
        out.topLoad = loadTop;
        out.topMovement = moveTop;
    };
    // in double precision, like every other inch-to-metre conversion of the curves
    auto working = [english](double inches) { return english ? inches : inches / double(39.37f); };

    for (float level : kTipMovements) {
        SettlementLevel out;
        walk(working(level), out, &out.rows);
        result.levels.push_back(std::move(out));
    }
    if (!withCurve) return result;
    for (size_t l = 0; l < std::size(kTipMovements); ++l) {
        result.curve.push_back(result.levels[l]);
        if (l + 1 == std::size(kTipMovements)) break;
        const double from = std::log(double(kTipMovements[l])), to = std::log(double(kTipMovements[l + 1]));
        for (int k = 1; k < kCurvePointsPerLevel; ++k) {
            SettlementPoint point;
            walk(working(std::exp(from + (to - from) * k / kCurvePointsPerLevel)), point, nullptr);
            result.curve.push_back(point);
        }
    }
    return result;
}

}  // namespace vantu
