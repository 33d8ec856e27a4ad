#include "plots_module.h"

#include <array>
#include <filesystem>

#include "plots_entry.h"
#include "project/dynamic_library.h"

namespace vantu::app {
namespace {

// The module's entry `name`, or nullptr after saying on `messages` why it is missing.
// The module stays loaded until the process ends (Qt's application object lives in it
// until then), so its loader is never destroyed.
void* moduleEntry(const char* name, const char* option, std::ostream& messages) {
    namespace fs = std::filesystem;
    static TDynamicLibrary* const module = [] {
        std::error_code ec;
        auto* library = new TDynamicLibrary;
        library->SetPath((fs::read_symlink("/proc/self/exe", ec).parent_path() / "vantu_run_plots.so").string());
        return library;
    }();
    try {
        module->Load();
        void* entry = module->GetEntry(name);
        if (!entry) throw EDLLError(std::string("no entry ") + name);
        return entry;
    } catch (const EDLLError& e) {
        messages << "vantu-run: " << option << " needs the module " << module->Path() << " ("
                 << (module->lastError().empty() ? e.what() : module->lastError()) << ")\n";
        return nullptr;
    }
}

}  // namespace

bool writePlots(const ProjectFiles& files, const RunResults& results, std::ostream& messages) {
    auto draw = reinterpret_cast<decltype(&vantu_write_plots)>(moduleEntry("vantu_write_plots", "--plots", messages));
    if (!draw) return false;
    std::array<char, 1024> error{};
    const bool drawn = draw(files.project.c_str(), files.plot.c_str(), files.plots.c_str(), files.plotWidth,
                            files.plotHeight, results.project.offshore == 1 ? 1 : 0, files.loadTest.c_str(), error.data(),
                            error.size()) == 1;
    if (!drawn) messages << "vantu-run: the graphs could not be written: " << error.data() << "\n";
    return drawn;
}

bool writeStudyPlots(const std::string& resultsJson, const std::string& folder, int width, int height,
                     std::ostream& messages) {
    auto draw = reinterpret_cast<decltype(&vantu_write_study_plots)>(
        moduleEntry("vantu_write_study_plots", "--plots", messages));
    if (!draw) return false;
    std::array<char, 1024> error{};
    const bool drawn = draw(resultsJson.c_str(), folder.c_str(), width, height, error.data(), error.size()) == 1;
    if (!drawn) messages << "vantu-run: the study's graphs could not be written: " << error.data() << "\n";
    return drawn;
}

}  // namespace vantu::app
