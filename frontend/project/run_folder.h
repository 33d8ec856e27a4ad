// Where the engine runs: its current directory for the call, holding "names.dat".
#pragma once

#include <filesystem>
#include <string>

namespace vantu {

// The program's folder when `writable`, else a private temporary folder made for the
// run and removed afterwards; the previous current directory comes back at the end.
class RunFolder {
public:
    RunFolder(const std::string& programFolder, bool writable);
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    // Empty when no folder could be had.
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::filesystem::path previous_;
    bool temporary_ = false;
};

// The names file that tells the engine its files, all beside the project file (a full
// path): project, report (.vt6o), plot data (.vt6p) and CPT file (.cpt).
std::string namesFileText(const std::string& projectPath);

}  // namespace vantu
