// The command line of vantu-run, read as every GNU tool reads one (getopt_long): options
// and arguments in any order, "--name=value" or "--name value", "-j2" or "-j 2", "--"
// ending the options.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "project_list.h"

namespace vantu::app {

struct RunOptions {
    bool help = false;
    bool version = false;
    bool resave = false;                // --resave IN OUT: the two files are `projects`
    bool offshore = false;              // with --resave or a study: read as the offshore edition
    std::vector<std::string> projects;  // files and folders, as given
    OutputChoice outputs;
    int jobs = 0;                       // 0: one per processor
    std::string summaryCsv;
    std::string study;                  // --study STUDY.vt6s
    long long part = 0, parts = 0;      // --part K/N: 0 for the whole study
    bool merge = false;                 // --merge PART...: the part files are `projects`
};

// An unusable command line; the message names the argument.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

RunOptions parseRunOptions(const std::vector<std::string>& arguments);

}  // namespace vantu::app
