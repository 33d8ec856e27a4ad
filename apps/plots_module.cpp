#include "plots_module.h"

#include <array>
#include <filesystem>

#include "plots_entry.h"
#include "project/dynamic_library.h"

namespace vantu::app {

bool writePlots(const ProjectFiles& files, const RunResults& results, std::ostream& messages) {
    namespace fs = std::filesystem;
    // The module stays loaded until the process ends (Qt's application object lives in
    // it until then), so its loader is never destroyed.
    static TDynamicLibrary* const module = [] {
        std::error_code ec;
        auto* library = new TDynamicLibrary;
        library->SetPath((fs::read_symlink("/proc/self/exe", ec).parent_path() / "vantu_run_plots.so").string());
        return library;
    }();
    decltype(&vantu_write_plots) draw = nullptr;
    try {
        module->Load();
        draw = reinterpret_cast<decltype(&vantu_write_plots)>(module->GetEntry("vantu_write_plots"));
        if (!draw) throw EDLLError("no entry vantu_write_plots");
    } catch (const EDLLError& e) {
        messages << "vantu-run: --plots needs the module " << module->Path() << " ("
                 << (module->lastError().empty() ? e.what() : module->lastError()) << ")\n";
        return false;
    }
    std::array<char, 1024> error{};
    const bool drawn = draw(files.project.c_str(), files.plot.c_str(), files.plots.c_str(), files.plotWidth,
                            files.plotHeight, results.project.offshore == 1 ? 1 : 0, error.data(), error.size()) == 1;
    if (!drawn) messages << "vantu-run: the graphs could not be written: " << error.data() << "\n";
    return drawn;
}

}  // namespace vantu::app
