// The complete analysis, in process, on the largest project the engine accepts.
// Reports the time per run and the peak resident memory of the process. Then the
// analysis in memory (a project already read in, its results out, no file) against the
// run from files of the same project (read, analysed, report and plot file written),
// on the largest project and on the bundled English example.
//
//   analysis_bench [--write-project=PATH] [benchmark options]
// With --write-project the project is written to PATH.vt6d/.cpt and the program ends.
#include <benchmark/benchmark.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include "api/analysis.h"
#include "input/list_reader.h"
#include "results/results_files.h"
#include "input/project_reader.h"
#include "run/run_driver.h"
#include "largest_project.h"

namespace {

namespace fs = std::filesystem;

// What a run asks for beyond its report and plot file.
enum Extra { kNothing, kKeptResults, kJson, kJsonAndCsv };

// The run of the largest project, with the results data kept and written as asked.
void runLargestProject(benchmark::State& state, Extra extra) {
    std::string dir = (fs::temp_directory_path() / "vantu-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    const std::string base = dir + "/largest";
    vantu::bench::writeLargestProject(base);
    const vantu::RunFiles files{base + ".vt6d", base + ".vt6o", base + ".vt6p", base + ".cpt"};
    std::istringstream in;
    std::ostringstream console;
    std::tm clock{};
    clock.tm_year = 114;
    clock.tm_mday = 1;
    for (auto _ : state) {
        vantu::RunDriver run(files, vantu::Console{in, console}, clock);
        vantu::RunResults results;
        const int status = extra == kNothing ? run.execute() : run.execute(results);
        if (status != 0) state.SkipWithError("the run did not go through");
        if (extra >= kJson) vantu::results::writeResults(results, base + ".json", extra == kJsonAndCsv ? base + ".csv" : "");
        benchmark::DoNotOptimize(status);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    fs::remove_all(dir);
}

void BM_LargestProject(benchmark::State& state) { runLargestProject(state, kNothing); }
void BM_LargestProjectKeepingResults(benchmark::State& state) { runLargestProject(state, kKeptResults); }
void BM_LargestProjectWithJson(benchmark::State& state) { runLargestProject(state, kJson); }
void BM_LargestProjectWithJsonAndCsv(benchmark::State& state) { runLargestProject(state, kJsonAndCsv); }
BENCHMARK(BM_LargestProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestProjectKeepingResults)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestProjectWithJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestProjectWithJsonAndCsv)->Unit(benchmark::kMillisecond);

// The project of `base`.vt6d/.cpt (the English example when `base` is empty, else the
// largest project written there), run from its files or in memory.
enum class Way { kFromFiles, kInMemory };

void runOneProject(benchmark::State& state, bool largest, Way way) {
    std::string dir = (fs::temp_directory_path() / "vantu-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    const std::string base = dir + "/project";
    if (largest) {
        vantu::bench::writeLargestProject(base);
    } else {
        fs::copy_file(VANTU_EXAMPLES "/pipe_pile_english.vt6d", base + ".vt6d");
        fs::copy_file(VANTU_EXAMPLES "/pipe_pile_english.cpt", base + ".cpt");
    }
    const vantu::RunFiles files{base + ".vt6d", base + ".vt6o", base + ".vt6p", base + ".cpt"};
    std::istringstream in;
    std::ostringstream console;
    vantu::ProjectInput project;
    {
        vantu::ListReader input = vantu::ListReader::fromFile(files.input, "project input file");
        vantu::ListReader cpt = vantu::ListReader::fromFile(files.cpt, "CPT file");
        project = vantu::readProjectInput(input);
        vantu::readCptFile(cpt, project);
    }
    for (auto _ : state) {
        int status = 0;
        if (way == Way::kFromFiles) {
            vantu::RunDriver run(files, vantu::Console{in, console}, std::tm{});
            vantu::RunResults results;
            status = run.execute(results);
        } else {
            status = vantu::analyse(project).status();
        }
        if (status != 0) state.SkipWithError("the run did not go through");
        console.str({});
    }
    fs::remove_all(dir);
}

void BM_ExampleFromFiles(benchmark::State& state) { runOneProject(state, false, Way::kFromFiles); }
void BM_ExampleInMemory(benchmark::State& state) { runOneProject(state, false, Way::kInMemory); }
void BM_LargestFromFiles(benchmark::State& state) { runOneProject(state, true, Way::kFromFiles); }
void BM_LargestInMemory(benchmark::State& state) { runOneProject(state, true, Way::kInMemory); }
BENCHMARK(BM_ExampleFromFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExampleInMemory)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LargestFromFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestInMemory)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--write-project=", 16) == 0) {
            vantu::bench::writeLargestProject(argv[i] + 16);
            return 0;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
