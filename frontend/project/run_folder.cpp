/*
 * Switches the process's current directory for the lifetime of a RunFolder and switches it back in
 * the destructor. Failures are reported through an empty path rather than thrown.
 */
#include "project/run_folder.h"

#include <cstdlib>

#include "project/file_names.h"

namespace vantu {
namespace fs = std::filesystem;

RunFolder::RunFolder(const std::string& programFolder, bool writable) {
    std::error_code ec;
    previous_ = fs::current_path(ec);
    if (writable) {
        path_ = programFolder;
    } else {
        // mkdtemp replaces the trailing XXXXXX in the buffer itself, so `base` ends up holding the
        // created folder's name.
        std::string base = (fs::temp_directory_path(ec) / "vantu-XXXXXX").string();
        if (mkdtemp(base.data())) {
            path_ = base;
            temporary_ = true;
        }
    }
    // When no folder could be had, the current directory is left unchanged.
    if (!path_.empty()) fs::current_path(path_, ec);
}

RunFolder::~RunFolder() {
    std::error_code ignored;
    // The previous directory is restored before the temporary folder is deleted, so the process is
    // never left sitting in a removed directory.
    if (!previous_.empty()) fs::current_path(previous_, ignored);
    if (temporary_) fs::remove_all(path_, ignored);
}

// The lines are separated by CRLF, and the three output names are derived from the project path by
// changing its extension.
std::string namesFileText(const std::string& projectPath) {
    return "2014.6.4\r\n"
           "VANTU project run\r\n"
           "\r\n"
           "0\r\n" +
           projectPath + "\r\n" + changeExtension(projectPath, ".vt6o") + "\r\n" +
           changeExtension(projectPath, ".vt6p") + "\r\n" + changeExtension(projectPath, ".cpt") + "\r\n";
}

}  // namespace vantu
