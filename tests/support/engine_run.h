// Runs the engine's driver on files in a temporary folder, with a fixed clock and the
// console captured.
#pragma once

#include <array>
#include <ctime>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "run/run_driver.h"
#include "support/temp_dir.h"

namespace vantu::test {

// 5 March 2014, 09:07:03.
inline std::tm fixedClock() {
    std::tm t{};
    t.tm_year = 114;
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_hour = 9;
    t.tm_min = 7;
    t.tm_sec = 3;
    return t;
}

struct EngineRun {
    int status = -1;
    std::string report, plot, console;
    std::array<std::optional<CapacityResult>, 10> results;  // by method code 1 .. 9
    std::vector<Segment> segments;                           // the last pass's segment profile
    SoilColumn soil;                                         // and its soil column
    PenetrationList penetrations;
    LoadTransferResults loadTransfer;
};

// Runs `name`.vt6d (with `name`.cpt) found in `dir`.
inline EngineRun runProject(const TempDir& dir, const std::string& name, const std::string& consoleInput = "") {
    RunFiles files{dir.file(name + ".vt6d"), dir.file(name + ".vt6o"), dir.file(name + ".vt6p"), dir.file(name + ".cpt")};
    std::istringstream in(consoleInput);
    std::ostringstream out;
    RunDriver run(files, Console{in, out}, fixedClock());
    EngineRun result;
    result.status = run.execute();
    for (int code = 1; code <= 9; ++code) result.results[code] = run.result(code);
    result.segments = run.profile().segments;
    result.soil = run.soil();
    result.penetrations = run.penetrations();
    result.loadTransfer = run.loadTransfer();
    result.report = readFile(files.report);
    result.plot = readFile(files.plot);
    result.console = out.str();
    return result;
}

// Writes a project and an empty CPT file under `name` in `dir`.
inline void writeProject(const TempDir& dir, const std::string& name, const std::string& project,
                         const std::string& cpt = " 1 0\r\n") {
    writeFile(dir.file(name + ".vt6d"), project);
    writeFile(dir.file(name + ".cpt"), cpt);
}

// Copies the project `name` (with its CPT file) from the folder `from` into `dir`, each
// replacement of `edits` made once in the project file; fails the test when a text to
// replace is not there.
inline void writeEditedProject(const TempDir& dir, const std::string& from, const std::string& name,
                               const std::vector<std::pair<std::string, std::string>>& edits) {
    std::string project = readFile(from + "/" + name + ".vt6d");
    for (const auto& [text, replacement] : edits) {
        const size_t at = project.find(text);
        if (at == std::string::npos)
            ADD_FAILURE() << "no \"" << text << "\" in " << name;
        else
            project.replace(at, text.size(), replacement);
    }
    writeProject(dir, name, project, readFile(from + "/" + name + ".cpt"));
}

}  // namespace vantu::test
