// The complete analysis, in process, on the largest project the engine accepts.
// Reports the time per run and the peak resident memory of the process.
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

#include "results/results_files.h"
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
