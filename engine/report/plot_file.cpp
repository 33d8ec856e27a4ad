#include "report/plot_file.h"

#include "report/fixed_fields.h"

namespace vantu {

using namespace fields;

std::vector<int> plotMethodOrder(const ProjectInput& p) {
    std::vector<int> order;
    for (int code : {kUserSpecified, kFhwa, kUsace, kLambda, kApi})
        if (p.selected(code)) order.push_back(code);
    if (p.offshore == 1) {
        for (int code : {kNgi, kIcp, kFugro, kUwa})
            if (p.selected(code)) order.push_back(code);
    }
    return order;
}

void writePlotHeader(std::ostream& plot, int methods, int rows, int unitSystem, int loadTransferMethod) {
    plot << I(methods, 6) << I(rows, 6) << I(unitSystem, 6) << I(loadTransferMethod, 6) << '\n';
}

void writePlotBlock(std::ostream& plot, const CapacityResult& r, const std::vector<int>& printedSteps) {
    for (int step : printedSteps) {
        const size_t i = static_cast<size_t>(step - 1);
        plot << X(2) << F(r.penetration[i], 7, 2) << X(2) << F(r.skin[i], 8, 1) << X(2) << F(r.endBearing[i], 8, 1)
             << X(2) << F(r.ultimate[i], 9, 1) << X(2) << F(r.unitFriction[i], 9, 3) << '\n';
    }
}

}  // namespace vantu
