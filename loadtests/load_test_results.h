// A static load test set against one run of the engine: its interpretations with the
// pile as the engine read it (its rigidity as the load-settlement analysis takes it),
// and each method's ultimate capacity at the tested penetration (the pile's embedded
// length) against the Davisson load; and the results section "load_test" of it for the
// JSON and CSV results (docs/results-format.md).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "graphs/graph_plot.h"
#include "input/pile_rigidity.h"
#include "project/load_test.h"
#include "project/program_data.h"
#include "results/results_document.h"
#include "run/run_results.h"

namespace vantu {

struct LoadTestReport {
    std::string source;  // the file it came from
    LoadTest test;       // in the project's unit system
    PileElasticity pile;
    DavissonResult davisson;
    ChinResult chin;
    PlungingResult plunging;
    double testedPenetration = 0;  // ft or m: the embedded length
    std::vector<CapacityComparison> comparison;  // the methods of the results, in their order
};

// The pile of a project as the engine reads it (the project's text through the engine's
// reader, as a run takes it); the engine's InputError when it cannot read the project.
PileElasticity projectPileElasticity(TProgramData& project);

// The load-settlement graph `axial` of a run with the project's load test beside its
// predicted curve (project/load_test_graph.h), the pile as the engine reads the project;
// none when the project has no load test or the graph no data.
std::optional<TGraphPlot> loadTestAxialGraph(TProgramData& project, const TGraphPlot& axial);

// Needs a run whose project was read; the test is converted into its unit system.
LoadTestReport interpretLoadTest(LoadTest test, const RunResults& results, std::string source = {});

// The section's tables read `report`, which must outlive the document that holds them.
results::ResultsSection loadTestSection(const LoadTestReport& report);

}  // namespace vantu
