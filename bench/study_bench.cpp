// A parameter study against the analyses it stands for: 2000 realizations of the bundled
// English example with all five onshore methods selected (two soil values sampled,
// correlated), run and summarized in process, against 2000 in-memory analyses of the
// project itself (read once, analysed 2000 times); the study on one thread and on two.
// CPU time per whole batch; the figures to compare are the ratios
// BM_Study/1 : BM_Analyses and BM_Study/1 : BM_Study/2 (real time, two threads).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "api/analysis.h"
#include "studies/study_execution.h"
#include "studies/study_results.h"

namespace {

namespace fs = std::filesystem;
constexpr long long kRealizations = 2000;

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The example with the user-specified method selected too (line 8: the nine method
// flags), in a fresh folder with the study file; the folder's path.
std::string exampleStudy() {
    std::string dir = (fs::temp_directory_path() / "vantu-study-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) throw std::runtime_error("cannot make a temporary folder");
    std::istringstream project(fileText(VANTU_EXAMPLES "/pipe_pile_english.vt6d"));
    std::ofstream out(dir + "/pile.vt6d", std::ios::binary);
    std::string line;
    for (int n = 1; std::getline(project, line); ++n) out << (n == 8 ? "1 1 1 1 1 0 0 0 0 \r" : line) << "\n";
    out.close();
    fs::copy_file(VANTU_EXAMPLES "/pipe_pile_english.cpt", dir + "/pile.cpt");
    std::ofstream(dir + "/pile.vt6s") << R"({"format": "vantu-study", "format_version": 1, "project": "pile.vt6d",
        "kind": "monte_carlo", "realizations": )" << kRealizations << R"(, "seed": 1, "parameters": [
        {"layer": 3, "value": "friction_angle", "change": "shift", "distribution": {"type": "normal", "mean": 0, "sd": 2}},
        {"layer": 2, "value": "undrained_shear_strength", "change": "scale",
         "distribution": {"type": "lognormal", "mean": 1, "cov": 0.3}}],
        "correlation": [[1, -0.3], [-0.3, 1]]})";
    return dir;
}

void BM_Study(benchmark::State& state) {
    const std::string dir = exampleStudy();
    const vantu::StudySetup setup = vantu::LoadStudySetup(dir + "/pile.vt6s", false);
    vantu::RunControl control;
    control.threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const std::vector<vantu::Realization> realizations =
            vantu::RunRealizations(setup, vantu::PartRealizations(kRealizations, 1, 1), control);
        vantu::StudyRunner runner(setup);
        const std::string json = vantu::StudyResultsJson(vantu::SummarizeStudy(setup, runner, realizations, control.threads));
        benchmark::DoNotOptimize(json.data());
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_Study)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The summary alone: the statistics, rank correlations and results text of the study's
// 2000 realizations (run once, before the timing).
void BM_Summary(benchmark::State& state) {
    const std::string dir = exampleStudy();
    const vantu::StudySetup setup = vantu::LoadStudySetup(dir + "/pile.vt6s", false);
    vantu::RunControl control;
    control.threads = 2;
    const std::vector<vantu::Realization> realizations =
        vantu::RunRealizations(setup, vantu::PartRealizations(kRealizations, 1, 1), control);
    for (auto _ : state) {
        vantu::StudyRunner runner(setup);
        const std::string json = vantu::StudyResultsJson(
            vantu::SummarizeStudy(setup, runner, realizations, static_cast<int>(state.range(0))));
        benchmark::DoNotOptimize(json.data());
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_Summary)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Analyses(benchmark::State& state) {
    const std::string dir = exampleStudy();
    const vantu::ProjectInput project = vantu::readProject(fileText(dir + "/pile.vt6d"), fileText(dir + "/pile.cpt"));
    for (auto _ : state) {
        for (long long i = 0; i < kRealizations; ++i) {
            const vantu::Analysis analysis = vantu::analyse(project);
            if (analysis.status() != 0) state.SkipWithError("the analysis did not run");
            benchmark::DoNotOptimize(analysis.results.status);
        }
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_Analyses)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
