#include "run_in_folder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "project/file_names.h"
#include "project/run_folder.h"

extern "C" std::int32_t IVANTU(std::int32_t code);

namespace vantu::app {
namespace fs = std::filesystem;

EngineFiles filesFor(const std::string& projectPath) {
    const std::string project = fs::absolute(projectPath).lexically_normal().string();
    return {project, changeExtension(project, ".vt6o"), changeExtension(project, ".vt6p"),
            changeExtension(project, ".cpt")};
}

int runEngine(const EngineFiles& files) {
    // Always a private temporary folder: the program's folder may be shared or read-only.
    const RunFolder folder("", false);
    if (folder.path().empty()) throw std::runtime_error("cannot make a temporary folder for the run");
    {
        std::ofstream names("names.dat", std::ios::binary);
        names << namesFileText(files.project);
        if (!names.flush()) throw std::runtime_error("cannot write the names file for the run");
    }
    return IVANTU(4);
}

}  // namespace vantu::app
