// libFuzzer target: every plot file the engine writes for a run that ends normally loads.
// One input is a project file and a CPT file, split at the first "\n#CPT#\n" as for
// engine_input. The engine's driver runs them; when the run ends with status 0 (ran) or 1
// (stopped by a check) and the front end's reader opens the project, the front end's
// result loader must take the plot file (all of it, or the parts the engine wrote), with
// graphs as consistent as the plot file's counts, and never call it invalid or incomplete.
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <sstream>
#include <string>

#include "components/messages.h"
#include "fuzz_support.h"
#include "graphs/axis_bounds.h"
#include "input/capacity_limits.h"
#include "project/driveability_export.h"
#include "project/input_messages.h"
#include "project/project_file_reader.h"
#include "project/result_loader.h"
#include "run/run_driver.h"

namespace {

using namespace vantu;

void checkLoaded(const ResultsLoad& load, TProgramData& p, ResultGraphs& g) {
    const int rows = p.ResultPointCount;
    if (rows < 0 || rows > kMaxPenetrationSteps) fuzz::finding("result depths " + std::to_string(rows));
    for (TGraphPlot* graph : g.capacityGraphs())
        for (const TLine& line : graph->lines(LineList::Curves))
            if (line.pointCount() != rows) fuzz::finding("a capacity curve with another number of points");
    if (!load.holds(ResultPart::CapacityCurves) && graphHasData(g.pltSkin)) fuzz::finding("capacities of no run");
    if (!load.holds(ResultPart::LoadSettlement) && graphHasData(g.pltAxial)) fuzz::finding("a settlement of no run");
    for (TGraphPlot* graph : g.all()) computeAxisBounds(graph->lines(LineList::Curves));
    if (resultsNote(load, p).find(kIncompleteFile) != std::string::npos) fuzz::finding("a note of an invalid file");
    if (load.holds(ResultPart::CapacityCurves)) DriveabilityFileText(p);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [projectText, cpt] = fuzz::splitAt(fuzz::asText(data, size), fuzz::kCptMarker);
    const test::TempDir& dir = fuzz::scratch();
    const RunFiles files{dir.file("p.vt6d"), dir.file("p.vt6o"), dir.file("p.vt6p"), dir.file("p.cpt")};
    test::writeFile(files.input, projectText);
    test::writeFile(files.cpt, cpt.empty() ? " 1 0\r\n" : cpt);  // no CPT part: no CPT points
    test::writeFile(files.plot, "");

    std::istringstream answers;
    std::ostringstream console;
    RunDriver run(files, Console{answers, console}, std::tm{});
    const int status = run.execute();
    if (status != kStatusRan && status != kStatusStopped) return 0;

    RecordedMessages said;
    TableRegistry tables;
    // The project as the desktop program of the file's own edition opens it (a run saves
    // the project first, so the engine reads the offshore switch of the program's edition).
    int fileEdition = -1;
    std::unique_ptr<TProgramData> project = CreateFromFile(files.input, true, said, tables, 0, &fileEdition);
    if (project && fileEdition == 1) project = CreateFromFile(files.input, true, said, tables, 1);
    if (!project || project->OffshoreEdition != (fileEdition == 1 ? 1 : 0)) return 0;
    ResultGraphs graphs;
    const ResultsLoad load = ReadResults(files.plot, *project, graphs);
    if (!load.accepted) fuzz::finding("the plot file of a run with status " + std::to_string(status) + " refused: " + load.error);
    checkLoaded(load, *project, graphs);
    return 0;
}
