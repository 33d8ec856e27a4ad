// Runs the engine on a project the way the desktop program does: the names file is
// written in a private temporary folder that is the current directory for the call,
// and removed afterwards.
#pragma once

#include <string>

namespace vantu::app {

struct EngineFiles {
    std::string project, report, plot, cpt;  // absolute paths
};

EngineFiles filesFor(const std::string& projectPath);

// Returns the engine's status; throws std::runtime_error when the run cannot be set up.
int runEngine(const EngineFiles& files);

}  // namespace vantu::app
