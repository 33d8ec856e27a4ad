#include "run_in_folder.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

extern "C" std::int32_t IVANTU(std::int32_t code);

namespace vantu::app {
namespace fs = std::filesystem;

namespace {

std::string replaceExtension(const fs::path& path, const char* extension) {
    fs::path p = path;
    p.replace_extension(extension);
    return p.string();
}

// Restores the current directory and removes the temporary folder on every way out.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string base = (fs::temp_directory_path() / "vantu-run-XXXXXX").string();
        if (!mkdtemp(base.data())) throw std::runtime_error("cannot make a temporary folder for the run");
        path_ = base;
        previous_ = fs::current_path();
        fs::current_path(path_);
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        fs::current_path(previous_, ignored);
        fs::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

private:
    fs::path path_, previous_;
};

}  // namespace

EngineFiles filesFor(const std::string& projectPath) {
    const fs::path project = fs::absolute(projectPath).lexically_normal();
    return {project.string(), replaceExtension(project, ".vt6o"), replaceExtension(project, ".vt6p"),
            replaceExtension(project, ".cpt")};
}

int runEngine(const EngineFiles& files) {
    TemporaryFolder folder;
    {
        std::ofstream names("names.dat", std::ios::binary);
        names << "2014.6.4\r\n"
              << "vantu-run\r\n"
              << "\r\n"
              << "0\r\n"
              << files.project << "\r\n"
              << files.report << "\r\n"
              << files.plot << "\r\n"
              << files.cpt << "\r\n";
        if (!names.flush()) throw std::runtime_error("cannot write the names file for the run");
    }
    return IVANTU(4);
}

}  // namespace vantu::app
