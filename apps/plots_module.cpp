#include <dlfcn.h>

#include <array>
#include <filesystem>

#include "plots_entry.h"
#include "plots_module.h"

namespace vantu::app {

bool writePlots(const ProjectFiles& files, const RunResults& results, std::ostream& messages) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path module = fs::read_symlink("/proc/self/exe", ec).parent_path() / "vantu_run_plots.so";
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto draw = handle ? reinterpret_cast<decltype(&vantu_write_plots)>(dlsym(handle, "vantu_write_plots")) : nullptr;
    if (!draw) {
        messages << "vantu-run: --plots needs the module " << module.string() << " (" << (handle ? "no entry" : dlerror())
                 << ")\n";
        if (handle) dlclose(handle);
        return false;
    }
    std::array<char, 1024> error{};
    const bool drawn = draw(files.project.c_str(), files.plot.c_str(), files.plots.c_str(), files.plotWidth,
                            files.plotHeight, results.project.offshore == 1 ? 1 : 0, error.data(), error.size()) == 1;
    if (!drawn) messages << "vantu-run: the graphs could not be written: " << error.data() << "\n";
    // The module stays loaded: Qt's application object lives until the process ends.
    return drawn;
}

}  // namespace vantu::app
