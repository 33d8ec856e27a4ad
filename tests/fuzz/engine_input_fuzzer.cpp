// libFuzzer target: the engine's whole run from its input files. One input is a project
// file and a CPT file, split at the first "\n#CPT#\n" (without one, or with nothing after
// it, the CPT file holds no points). The run must end in one of its statuses (ran, stopped
// by a check, input error) with no other exception, and the plot file of a run that went
// through must keep within the counts that the front end's result loader accepts; the
// results data (JSON and CSV) and vantu-run's summary are made from what the run kept.
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "input/capacity_limits.h"
#include "results/results_files.h"
#include "run_summary.h"
#include "run/run_driver.h"

namespace {

using namespace vantu;

// The whitespace-separated items of a plot file (numbers, or asterisks where a value did
// not fit its field).
std::vector<std::string> items(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string item; in >> item;) out.push_back(item);
    return out;
}

long long integerItem(const std::vector<std::string>& all, std::size_t at, const char* what) {
    if (at >= all.size()) fuzz::finding(std::string("plot file ends before the ") + what);
    std::size_t used = 0;
    long long value = 0;
    try {
        value = std::stoll(all[at], &used);
    } catch (const std::exception&) {
        fuzz::finding(std::string("plot file: the ") + what + " \"" + all[at] + "\" is no integer");
    }
    if (used != all[at].size()) fuzz::finding(std::string("plot file: the ") + what + " \"" + all[at] + "\" is no integer");
    return value;
}

void checkPlotCounts(const std::string& plot) {
    const std::vector<std::string> all = items(plot);
    const long long methods = integerItem(all, 0, "number of method blocks");
    const long long rows = integerItem(all, 1, "number of rows");
    if (methods < 0 || methods > kMaxCapacityMethods) fuzz::finding("plot file: method blocks " + all[0]);
    if (rows < 0 || rows > kMaxPenetrationSteps) fuzz::finding("plot file: rows " + all[1]);
    // The t-z curves follow the method blocks, when the load transfer wrote them.
    const std::size_t tz = 4 + static_cast<std::size_t>(methods * rows * 5);
    if (tz < all.size()) {
        const long long curves = integerItem(all, tz, "number of t-z curves");
        if (curves < 0 || curves > kMaxTzNodes) fuzz::finding("plot file: t-z curves " + all[tz]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [project, cpt] = fuzz::splitAt(fuzz::asText(data, size), fuzz::kCptMarker);
    const test::TempDir& dir = fuzz::scratch();
    const RunFiles files{dir.file("p.vt6d"), "/dev/null", dir.file("p.vt6p"), dir.file("p.cpt")};
    test::writeFile(files.input, project);
    test::writeFile(files.cpt, cpt.empty() ? " 1 0\r\n" : cpt);  // no CPT part: no CPT points

    std::istringstream answers;
    std::ostringstream console;
    RunDriver run(files, Console{answers, console}, std::tm{});
    RunResults kept;
    const int status = run.execute(kept);  // any exception it lets out is a finding
    if (status != kStatusRan && status != kStatusStopped && status != kStatusInputError)
        fuzz::finding("run status " + std::to_string(status));
    if (status == kStatusRan) checkPlotCounts(test::readFile(files.plot));
    app::capacitySummary(app::summarise("p.vt6d", kept));
    if (kept.projectRead) {
        const results::ResultsDocument document = results::resultsDocument(kept);
        std::ostringstream data;
        results::writeJson(document, data);
        for (const results::CsvFile& file : results::csvFiles(document)) results::writeCsv(document, file, data);
    }
    return 0;
}
