#include "loadtransfer/verification_curves.h"

namespace vantu {

std::vector<VerificationCurve> verificationCurves(const ProjectInput& p, const LoadTransferCurves& curves) {
    const std::vector<SoilPoint>& soil = p.soil;
    std::vector<VerificationCurve> out;
    for (double depth : p.verificationDepths) {
        VerificationCurve v;
        v.depth = depth;
        if (depth >= 0 && depth <= soil.back().depth) {
            // The first interval of at least 0.11 whose bottom is not above the depth.
            size_t k = 0;
            while (k + 1 < soil.size() && !(soil[k + 1].depth - soil[k].depth >= 0.11f && soil[k + 1].depth >= depth))
                ++k;
            if (k + 1 < soil.size()) {
                const SoilPoint& a = soil[k];
                const SoilPoint& b = soil[k + 1];
                TzNode node;
                node.depth = p.english() ? depth * 12 : depth;
                node.soilType = (isSand(a.soilType) && isSand(b.soilType)) ? 1 : 2;
                node.frictionAngle =
                    a.frictionAngle + (b.frictionAngle - a.frictionAngle) * (depth - a.depth) / (b.depth - a.depth);
                node.tmax = curves.peakUnitTransfer(depth);
                node.curve = curves.curveFor(node.soilType, node.tmax, node.frictionAngle);
                v.node = node;
            }
        }
        out.push_back(v);
    }
    return out;
}

}  // namespace vantu
