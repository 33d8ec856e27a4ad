// libFuzzer target: result loading, the plot data file read into the graphs of the main
// window. The first three bytes of an input set up the project the file is read for, the
// rest is the file:
//   byte 0: bit 0 S.I. units, bit 1 tension, bit 2 verification t-z curves, bit 3 the
//           offshore edition, bit 4 loaded after a run;
//   byte 1: capacity method flags 1 to 8 (bit k - 1 for method k);
//   byte 2: bit 0 the flag of method 9; the load-transfer method is (byte 2 / 2) % 9 + 1.
// Loading must either read the whole file into consistent graphs (which then give their
// axis bounds and the driveability export its text) or change nothing; nothing else.
#include <cstddef>
#include <cstdint>
#include <string>

#include "components/messages.h"
#include "fuzz_support.h"
#include "graphs/axis_bounds.h"
#include "input/capacity_limits.h"
#include "project/driveability_export.h"
#include "project/result_loader.h"

namespace {

using namespace vantu;

// Two layers, sand to 10 and clay to 30 (ft or m).
void setUpLayers(TProgramData& p) {
    p.D.setRowCount(2);
    p.D.cell(layer::kSoilType, 0).setInteger(1);
    p.D.cell(layer::kBottomDepth, 0).setReal(10);
    p.D.cell(layer::kSoilType, 1).setInteger(2);
    p.D.cell(layer::kBottomDepth, 1).setReal(30);
}

void checkLoaded(TProgramData& p, ResultGraphs& g) {
    const int rows = p.ResultPointCount;
    if (rows < 0 || rows > kMaxPenetrationSteps) fuzz::finding("result depths " + std::to_string(rows));
    for (TGraphPlot* graph : g.capacityGraphs()) {
        if (graph->curveCount() != g.pltSkin.curveCount()) fuzz::finding("capacity graphs with different curves");
        for (const TLine& line : graph->lines(LineList::Curves))
            if (line.pointCount() != rows) fuzz::finding("a capacity curve with another number of points");
    }
    if (p.driveability.size() > static_cast<std::size_t>(rows)) fuzz::finding("more driveability points than rows");
    if (g.pltTZcurves.curveCount() > kMaxTzNodes) fuzz::finding("t-z curves");
    if (g.PltExtraTZ.curveCount() > kMaxVerificationDepths) fuzz::finding("verification t-z curves");
    for (TGraphPlot* graph : g.all()) computeAxisBounds(graph->lines(LineList::Curves));
    DriveabilityFileText(p);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    TableRegistry registry;
    TProgramData project(registry);
    project.SetUnitSystem((data[0] & 1) ? 2 : 1);
    project.LoadType = (data[0] >> 1) & 1;
    project.PrintExtraTz = (data[0] >> 2) & 1;
    project.OffshoreEdition = (data[0] >> 3) & 1;
    const bool afterRun = (data[0] >> 4) & 1;
    for (int k = 1; k <= 8; ++k) project.CapacityMethods[static_cast<std::size_t>(k)] = (data[1] >> (k - 1)) & 1;
    project.CapacityMethods[9] = data[2] & 1;
    project.SettlementMethod = (data[2] / 2) % 9 + 1;
    project.OuterDiameter = 24;
    setUpLayers(project);

    const std::string path = fuzz::scratch().file("p.vt6p");
    test::writeFile(path, std::string(fuzz::asText(data + 3, size - 3)));
    ResultGraphs graphs;
    const ResultGraphs before = graphs;
    const int pointsBefore = project.ResultPointCount;
    RecordedMessages messages;
    if (LoadResults(path, afterRun, project, graphs, messages)) {
        checkLoaded(project, graphs);
    } else {
        if (!(graphs == before) || project.ResultPointCount != pointsBefore || !project.driveability.empty())
            fuzz::finding("a refused plot file changed the graphs or the project");
        if (afterRun != !messages.shown.empty()) fuzz::finding("a refused plot file and its message");
    }
    return 0;
}
