// The analysis in memory against the run from files: the same report, plot data and
// results for every example and fixture project, on one thread and on two at once.
#include "api/analysis.h"

#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "input/input_error.h"
#include "results/results_document.h"
#include "results/results_files.h"
#include "support/engine_run.h"
#include "support/temp_dir.h"

namespace vantu {
namespace {

// A project's location: its files are `name` plus an extension, inside `folder`.
struct Source {
    std::string folder, name;
};

// Built once, on first use. The tests also pick entries by position: [0] and [1] serve as the
// English and the S.I. example, and [5] as the profile that stops shallow. Reordering the list
// changes what those tests check.
const std::vector<Source>& sources() {
    static const std::vector<Source> list = {
        {VANTU_EXAMPLES, "pipe_pile_english"},          {VANTU_EXAMPLES, "square_concrete_si"},
        {VANTU_FIXTURES "/engine", "echo_english"},    {VANTU_FIXTURES "/engine", "echo_si"},
        {VANTU_FIXTURES "/engine", "general_full"},    {VANTU_FIXTURES "/engine", "stop_shallow"},
        {VANTU_FIXTURES "/engine", "stop_segments"},
    };
    return list;
}

// Results are compared as their JSON text, so any difference in the written results document
// counts as a mismatch.
std::string resultsJson(const RunResults& results) {
    std::ostringstream out;
    results::writeJson(results::resultsDocument(results), out);
    return out.str();
}

// The run from files, as the entry point makes it, with its results data.
struct FileRun {
    // Stays −1 only if execute never returns a status.
    int status = -1;
    std::string report, plot, console, json;
};

FileRun runFromFiles(const test::TempDir& dir, const Source& source) {
    // Copies the project into `dir` with no edits, so the file run and the in-memory run start
    // from the same text.
    test::writeEditedProject(dir, source.folder, source.name, {});
    // The four paths are in the order optionsFor uses: data, output, plot, CPT.
    const RunFiles files{dir.file(source.name + ".vt6d"), dir.file(source.name + ".vt6o"),
                         dir.file(source.name + ".vt6p"), dir.file(source.name + ".cpt")};
    std::istringstream in;
    std::ostringstream console;
    // The fixed clock is the one optionsFor also sets, so reports that carry the time match
    // between the two kinds of run.
    RunDriver driver(files, Console{in, console}, test::fixedClock());
    RunResults results;
    FileRun run;
    run.status = driver.execute(results);
    // Report and plot are read back only after execute has returned.
    run.report = test::readFile(files.report);
    run.plot = test::readFile(files.plot);
    run.console = console.str();
    run.json = resultsJson(results);
    return run;
}

// `outputs` switches the report and the plot data together. The paths point into `dir` under
// `name` even when no such files exist ("coarse", "bad"), because they only supply the names used
// in messages.
AnalysisOptions optionsFor(const test::TempDir& dir, const std::string& name, bool outputs) {
    AnalysisOptions options;
    options.report = options.plotData = outputs;
    options.files = {dir.file(name + ".vt6d"), dir.file(name + ".vt6o"), dir.file(name + ".vt6p"),
                     dir.file(name + ".cpt")};
    options.clock = test::fixedClock();
    return options;
}

// The text is read from the source folder, while options.files supplies the file names. A message
// therefore names the file in `dir`, as the "coarse.vt6d" case below relies on.
ProjectInput projectOf(const Source& source, const AnalysisOptions& options) {
    return readProject(test::readFile(source.folder + "/" + source.name + ".vt6d"),
                       test::readFile(source.folder + "/" + source.name + ".cpt"), options.files);
}

TEST(AnalysisInMemory, GivesWhatTheRunFromFilesGives) {
    for (const Source& source : sources()) {
        SCOPED_TRACE(source.name);
        test::TempDir dir;
        const FileRun expected = runFromFiles(dir, source);
        const AnalysisOptions options = optionsFor(dir, source.name, true);
        const Analysis analysis = analyse(projectOf(source, options), options);
        EXPECT_EQ(analysis.status(), expected.status);
        EXPECT_EQ(analysis.report, expected.report);
        EXPECT_EQ(analysis.plotData, expected.plot);
        EXPECT_EQ(analysis.messages, expected.console);
        EXPECT_EQ(resultsJson(analysis.results), expected.json);

        // Without the report and the plot data asked for, the results are the same and
        // neither text is made.
        const Analysis plain = analyse(projectOf(source, options), optionsFor(dir, source.name, false));
        EXPECT_TRUE(plain.report.empty());
        EXPECT_TRUE(plain.plotData.empty());
        EXPECT_EQ(resultsJson(plain.results), expected.json);
    }
}

TEST(AnalysisInMemory, TwoThreadsAtOnceGiveWhatSingleRunsGive) {
    test::TempDir dir;
    const Source& english = sources()[0];
    const Source& si = sources()[1];
    // Both file runs share one `dir`; their different names keep their files apart.
    const std::string expectedEnglish = runFromFiles(dir, english).json;
    const std::string expectedSi = runFromFiles(dir, si).json;
    const ProjectInput englishProject = projectOf(english, optionsFor(dir, english.name, false));
    const ProjectInput siProject = projectOf(si, optionsFor(dir, si.name, false));

    constexpr int kRuns = 20;
    std::vector<std::string> fromFirst, fromSecond;
    // Each thread writes only its own vector, and both vectors are read only after the joins, so
    // the threads share nothing but the read-only projects.
    std::thread first([&] {
        // analyse is called without options here, yet its results must equal those of the file
        // run.
        for (int i = 0; i < kRuns; ++i) fromFirst.push_back(resultsJson(analyse(englishProject).results));
    });
    std::thread second([&] {
        for (int i = 0; i < kRuns; ++i) fromSecond.push_back(resultsJson(analyse(siProject).results));
    });
    first.join();
    second.join();
    for (int i = 0; i < kRuns; ++i) {
        EXPECT_EQ(fromFirst[i], expectedEnglish) << "run " << i;
        EXPECT_EQ(fromSecond[i], expectedSi) << "run " << i;
    }
}

TEST(AnalysisInMemory, StoppedAndRefusedProjectsAreAnswersNotExceptions) {
    test::TempDir dir;
    const Source& shallow = sources()[5];
    const Analysis stopped = analyse(projectOf(shallow, optionsFor(dir, shallow.name, false)));
    // Stopping on a too-shallow profile comes back as a status and a stop reason, not as an
    // exception.
    EXPECT_EQ(stopped.status(), kStatusStopped);
    EXPECT_EQ(stopped.results.stop, StopReason::kProfileTooShallow);

    // An increment longer than the soil profile: refused by the analysis, with the reason.
    ProjectInput coarse = projectOf(sources()[0], optionsFor(dir, "coarse", false));
    // Twice the profile bottom is longer than the whole profile for any positive bottom.
    coarse.pile.increment = 2 * coarse.profileBottom;
    const Analysis refused = analyse(coarse, optionsFor(dir, "coarse", false));
    EXPECT_EQ(refused.status(), kStatusInputError);
    // The data file name in the message comes from options.files, which is why the name "coarse"
    // appears there.
    EXPECT_NE(refused.messages.find("coarse.vt6d: the soil profile is shorter than one increment"), std::string::npos)
        << refused.messages;

    // Text that is not a project: the reader names the file and the item.
    try {
        // A title line with nothing after it: readProject throws, unlike analyse, and the message
        // must name the data file from `files`.
        readProject("title\r\n", "", optionsFor(dir, "bad", false).files);
        FAIL() << "no error";
    } catch (const InputError& e) {
        EXPECT_NE(std::string(e.what()).find("bad.vt6d"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace vantu
