/*
 * Builds the plot data file's header record and its capacity blocks. plotMethodOrder fixes which
 * selected methods get a block and in what order. writePlotHeader writes four I6 integers on one
 * line, and writePlotBlock writes one reused row for each printed step.
 */
#include "report/plot_file.h"

#include <string>

#include "report/capacity_table.h"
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

void writePlotHeader(Lines& plot, int methods, int rows, int unitSystem, int loadTransferMethod) {
    std::string row;
    for (int value : {methods, rows, unitSystem, loadTransferMethod}) appendI(row, value, 6);
    plot.line(row);
}

void writePlotBlock(Lines& plot, const CapacityResult& r, const std::vector<int>& printedSteps) {
    std::string row;
    for (int step : printedSteps) {
        // Steps are 1-based, so step 1 reads index 0 of the result arrays.
        const size_t i = static_cast<size_t>(step - 1);
        row.clear();
        appendCapacityColumns(row, r, i, {2, 2, 2, 2});
        appendX(row, 2);
        appendF(row, r.unitFriction[i], 9, 3);
        plot.line(row);
    }
}

}  // namespace vantu
