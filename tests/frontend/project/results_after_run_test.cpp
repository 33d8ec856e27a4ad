// Every plot file the engine writes reads back: the example project, edited so that the
// engine computes only part of the results (or stops at a check), is run by the engine's
// driver, read with the front end's project reader and loaded with the front end's result
// loader, which takes what the file holds and says what was not computed and why.
#include <gtest/gtest.h>

#include <algorithm>

#include "project/input_messages.h"
#include "project/project_file_reader.h"
#include "project/result_loader.h"
#include "support/engine_run.h"

namespace vantu {
namespace {

using test::EngineRun;
using test::runProject;
using test::TempDir;
using test::writeEditedProject;

const std::string kExamples = VANTU_EXAMPLES;
const std::string kProject = "pipe_pile_english";
// The example's lines that the cases edit (its pile line, control line, method flags,
// the lines after the layers and its area table).
const std::string kPileLine = "0 0 24 23 29000000 82 2\r\n";
const std::string kControlLine = "0 1 1 0 4 0 0\r\n";
const std::string kMethodLine = "1 1 1 1 0 0 0 0 0 \r\n";
const std::string kAfterLayers = "\r\n0\r\n0 1\r\n";
const std::string kAreaTable = "2 0\r\n0 36.913717\r\n82 36.913717\r\n";

struct PartialCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> edits;
    int status;
    std::vector<ResultPart> missing;
    const char* reasonText;  // in the note; empty: no note
};

std::vector<PartialCase> partialCases() {
    using P = ResultPart;
    return {
        {"the example as it is", {}, 0, {}, ""},
        {"modulus of elasticity 0",
         {{kPileLine, "0 0 24 23 0 82 2\r\n"}},
         0,
         {P::LoadSettlement},
         "the pile's modulus of elasticity is 0"},
        {"an area row of 0",
         {{kAreaTable, "2 2\r\n0 36.913717\r\n82 0\r\n"}},
         0,
         {P::LoadSettlement},
         "row 2 of the cross-section area table has an area of 0"},
        {"modulus 0 with extra t-z curves asked for",
         {{kPileLine, "0 0 24 23 0 82 2\r\n"}, {kAfterLayers, "\r\n1\r\n2\r\n10 \r\n30 \r\n0 1\r\n"}},
         0,
         {P::LoadSettlement, P::ExtraTzCurves},
         "and the extra t-z curves: the pile's modulus of elasticity is 0"},
        {"an offshore load-transfer method, offshore methods off",
         {{kControlLine, "0 1 1 0 6 0 0\r\n"}},
         0,
         {P::TzCurves, P::LoadSettlement},
         "NGI, is an offshore method, and the offshore methods are switched off"},
        {"stopped: profile shallower than the pile tip plus two diameters",
         {{kPileLine, "0 0 24 23 29000000 99 2\r\n"}},
         1,
         {P::CapacityCurves, P::TzCurves, P::LoadSettlement},
         "Nothing was computed"},
        {"stopped: more than 500 segments",
         {{kControlLine, "0 0.1 1 0 4 0 0\r\n"}},
         1,
         {P::CapacityCurves, P::TzCurves, P::LoadSettlement},
         "Nothing was computed"},
    };
}

bool hasCurvePoints(const TGraphPlot& g) { return graphHasData(g); }

TEST(ResultsAfterARun, WhatTheEngineWroteIsLoadedAndWhatItDidNotIsNamed) {
    for (const PartialCase& c : partialCases()) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        writeEditedProject(dir, kExamples, kProject, c.edits);
        const EngineRun run = runProject(dir, kProject);
        ASSERT_EQ(run.status, c.status) << run.report.substr(run.report.size() > 600 ? run.report.size() - 600 : 0);

        RecordedMessages said;
        TableRegistry tables;
        const auto project = CreateFromFile(dir.file(kProject + ".vt6d"), true, said, tables);
        ASSERT_TRUE(project) << (said.shown.empty() ? "" : said.shown[0]);
        ResultGraphs graphs;
        const ResultsLoad load = ReadResults(dir.file(kProject + ".vt6p"), *project, graphs);
        ASSERT_TRUE(load.accepted) << load.error;
        EXPECT_EQ(load.missing, c.missing);
        EXPECT_TRUE(load.unreadable.empty());

        // The graphs that have data are exactly those of the parts the file holds.
        const bool capacities = load.holds(ResultPart::CapacityCurves);
        for (TGraphPlot* g : {&graphs.pltSkin, &graphs.pltUSkin, &graphs.pltTip, &graphs.pltTotal})
            EXPECT_EQ(hasCurvePoints(*g), capacities) << g->Caption;
        // the combined plot and the driveability data are those of the load-transfer method
        const bool settlementCurve = capacities && load.hasSettlementCurve;
        EXPECT_EQ(hasCurvePoints(graphs.pltCombine), settlementCurve);
        EXPECT_EQ(hasCurvePoints(graphs.pltTZcurves), load.holds(ResultPart::TzCurves));
        for (TGraphPlot* g : {&graphs.pltLoad, &graphs.pltAxial, &graphs.PltQw})
            EXPECT_EQ(hasCurvePoints(*g), load.holds(ResultPart::LoadSettlement)) << g->Caption;
        EXPECT_EQ(hasCurvePoints(graphs.PltExtraTZ), project->PrintExtraTz == 1 && load.holds(ResultPart::ExtraTzCurves));
        EXPECT_EQ(project->driveability.empty(), !settlementCurve);
        if (capacities) {
            // the printed steps of the 80 ft embedded (82 ft with 2 ft stick-up) at 1 ft, every
            // fifth: 0, 5, ..., 80 ft, for FHWA, USACE, Lambda and API
            EXPECT_EQ(project->ResultPointCount, 17);
            EXPECT_EQ(graphs.pltSkin.curveCount(), 4);
            EXPECT_EQ(graphs.pltSkin.point(3, 16).y, 80);
        }

        const std::string note = resultsNote(load, *project);
        if (std::string(c.reasonText).empty()) {
            EXPECT_EQ(note, "");
        } else {
            EXPECT_NE(note.find(c.reasonText), std::string::npos) << note;
            EXPECT_EQ(note.find(kIncompleteFile), std::string::npos) << note;
        }

        // After a run: one message, never the reader's error.
        ResultGraphs again;
        RecordedMessages afterRun;
        EXPECT_TRUE(LoadResults(dir.file(kProject + ".vt6p"), true, *project, again, afterRun));
        EXPECT_EQ(afterRun.shown.size(), note.empty() ? 0u : 1u);
        for (const std::string& m : afterRun.shown) EXPECT_EQ(m.find(kRunErrorMessage), std::string::npos) << m;
    }
}

// A value too wide for its field (the engine writes asterisks) is named with its line, its
// point is left out of the graphs, and the rest of the file loads: a user-specified unit
// side friction of 10^9 psf gives skin frictions beyond the F8.1 field.
TEST(ResultsAfterARun, AsterisksAreNamedByValueAndLine) {
    TempDir dir;
    writeEditedProject(dir, kExamples, kProject,
                       {{kControlLine, "0 1 1 0 5 0 0\r\n"},
                        {kMethodLine, "1 0 0 0 1 0 0 0 0 \r\n"},
                        {"1400 60000 0.0 8 0.0 0.0 0 0 0 1 1 \r\n", "1400 60000 0.0 8 0.0 0.0 0 1E9 0 1 1 \r\n"}});
    const EngineRun run = runProject(dir, kProject);
    ASSERT_EQ(run.status, 0);
    ASSERT_NE(run.plot.find("********"), std::string::npos) << "the case must give a field of asterisks";

    RecordedMessages said;
    TableRegistry tables;
    const auto project = CreateFromFile(dir.file(kProject + ".vt6d"), true, said, tables);
    ASSERT_TRUE(project);
    ResultGraphs graphs;
    const ResultsLoad load = ReadResults(dir.file(kProject + ".vt6p"), *project, graphs);
    ASSERT_TRUE(load.accepted) << load.error;
    ASSERT_FALSE(load.unreadable.empty());
    // The first one: its line is the line of the plot file that holds it.
    const std::string& first = load.unreadable.front();
    ASSERT_EQ(first.rfind("line ", 0), 0u) << first;
    const int line = std::stoi(first.substr(5));
    std::istringstream lines(run.plot);
    std::string text;
    for (int i = 0; i < line; ++i) std::getline(lines, text);
    EXPECT_NE(text.find("********"), std::string::npos) << first << "\n" << text;
    EXPECT_NE(first.find("of User Spec., row "), std::string::npos) << first;
    const std::string note = resultsNote(load, *project);
    EXPECT_NE(note.find("Values too large for their fields"), std::string::npos) << note;
    EXPECT_NE(note.find(first), std::string::npos) << note;
}

}  // namespace
}  // namespace vantu
