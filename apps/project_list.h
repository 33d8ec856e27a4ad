// The projects of one vantu-run call and the files each run writes: project files and
// folders (every project in them) from the command line, each project once, with the
// names of its outputs beside it or in the output folder.
#pragma once

#include <string>
#include <vector>

namespace vantu::app {

// What a run reads and writes (absolute paths; an empty path: not written).
struct ProjectFiles {
    std::string given;    // the argument (or folder entry) that named the project
    std::string project, cpt;
    std::string report, plot;
    std::string json, csv, plots;
    int plotWidth = 0, plotHeight = 0;  // pixels of each picture
    std::string loadTest;  // --load-test: the static load test to interpret with the run
};

struct OutputChoice {
    bool json = false;
    bool csv = false;
    std::string plotsFolder;  // --plots DIR: pictures into DIR/<project name>/ in a batch, DIR alone for one project
    int plotWidth = 1000, plotHeight = 750;  // --plot-size WIDTHxHEIGHT
    std::string outputFolder; // -o DIR: every output there instead of beside its project
    std::string loadTest;     // --load-test FILE: one project's static load test
};

struct ProjectList {
    std::vector<ProjectFiles> projects;
    bool batch = false;  // more than one project named, or a folder
};

// The projects named by `arguments`: a project file (its ".vt6d" may be left out) or a
// folder, meaning every ".vt6d" file in it (any case, not in subfolders), in name
// order. A project named twice runs once. Throws std::runtime_error naming the
// argument that is no project, a folder without projects, or two projects whose
// outputs would be the same files.
ProjectList projectList(const std::vector<std::string>& arguments, const OutputChoice& outputs);

}  // namespace vantu::app
