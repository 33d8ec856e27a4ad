#include "study_command.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include <unistd.h>

#include "batch_run.h"
#include "plots_module.h"
#include "output/file_replacement.h"
#include "studies/study_execution.h"
#include "studies/study_parts.h"
#include "studies/study_results.h"

namespace vantu::app {
namespace {

namespace fs = std::filesystem;

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (!in || !(text << in.rdbuf())) throw StudyError(path + ": the file cannot be read.");
    return std::move(text).str();
}

// The output folder: -o, else `beside`'s folder.
fs::path outputFolder(const RunOptions& options, const fs::path& beside) {
    const fs::path folder = options.outputs.outputFolder.empty() ? beside.parent_path() : fs::path(options.outputs.outputFolder);
    if (folder.empty()) return ".";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) throw std::runtime_error("cannot make the output folder \"" + folder.string() + "\"");
    return folder;
}

// "Realizations: 120 of 2000" on one line of a terminal, renewed at most ten times a second.
class Progress {
public:
    explicit Progress(std::ostream& err) : err_(err), shown_(isatty(STDERR_FILENO) == 1) {}
    void operator()(long long finished, long long total) {
        if (!shown_) return;
        const auto now = std::chrono::steady_clock::now();
        if (finished < total && now - last_ < std::chrono::milliseconds(100)) return;
        last_ = now;
        err_ << "\rRealizations: " << finished << " of " << total << (finished == total ? "\n" : "") << std::flush;
    }

private:
    std::ostream& err_;
    bool shown_;
    std::chrono::steady_clock::time_point last_{};
};

int finish(const StudySetup& setup, const std::vector<Realization>& realizations, const RunOptions& options,
           const fs::path& folder, std::ostream& out, std::ostream& err) {
    StudyRunner runner(setup);
    const StudyResults results =
        SummarizeStudy(setup, runner, realizations, options.jobs > 0 ? options.jobs : availableProcessors());
    for (const std::string& path : WriteStudyResults(results, folder))
        if (path.ends_with(".json")) out << "Results:   " << path << "\n";
    out << "CSV:       " << (folder / (setup.name + ".csv")).string() << "\n";
    const StudyTable& notRun = results.table("not_run");
    out << realizations.size() << " realizations: " << realizations.size() - notRun.rows.size() << " ran, "
        << notRun.rows.size() << " not run\n";
    for (size_t k = 0; k < notRun.rows.size() && k < 10; ++k)
        err << "vantu-run: realization " << std::get<long long>(notRun.rows[k][0]) << " not run: "
            << std::get<std::string>(notRun.rows[k][1]) << "\n";
    if (notRun.rows.size() > 10) err << "vantu-run: ... and " << notRun.rows.size() - 10 << " more (see not_run)\n";
    if (!options.outputs.plotsFolder.empty()) {
        const std::string json = (folder / (setup.name + ".results.json")).string();
        if (!writeStudyPlots(json, options.outputs.plotsFolder, options.outputs.plotWidth, options.outputs.plotHeight, err))
            return 2;
        out << "Plots:     " << options.outputs.plotsFolder << "\n";
    }
    return 0;
}

int runStudy(const RunOptions& options, std::ostream& out, std::ostream& err) {
    const StudySetup setup = LoadStudySetup(options.study, options.offshore);
    const long long total = ParseStudy(setup.studyText, {}).realizations;
    const long long part = options.parts > 0 ? options.part : 1, parts = options.parts > 0 ? options.parts : 1;
    Progress progress(err);
    RunControl control;
    control.threads = options.jobs > 0 ? options.jobs : availableProcessors();
    control.progress = [&](long long finished, long long all) { progress(finished, all); };
    std::vector<Realization> realizations = RunRealizations(setup, PartRealizations(total, part, parts), control);
    const fs::path folder = outputFolder(options, options.study);
    if (options.parts > 0) {
        const fs::path file = folder / PartFileName(setup.name, part, parts);
        replaceFileText(file.string(), PartJson({setup, part, parts, std::move(realizations)}), Durability::kFlushed);
        out << "Part:      " << file.string() << "\n";
        return 0;
    }
    return finish(setup, realizations, options, folder, out, err);
}

int mergeParts(const RunOptions& options, std::ostream& out, std::ostream& err) {
    std::vector<StudyPart> parts;
    for (const std::string& file : options.projects) parts.push_back(ReadPart(fileText(file), file));
    std::vector<Realization> realizations = MergeParts(parts, options.projects);
    return finish(parts.front().setup, realizations, options, outputFolder(options, options.projects.front()), out, err);
}

}  // namespace

int runStudyCommand(const RunOptions& options, std::ostream& out, std::ostream& err) {
    try {
        return options.merge ? mergeParts(options, out, err) : runStudy(options, out, err);
    } catch (const std::exception& e) {
        err << "vantu-run: " << e.what() << "\n";
        return 2;
    }
}

}  // namespace vantu::app
