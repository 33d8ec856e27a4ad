// The command line of vantu-run for analyses (the --resave form is read on its own).
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "project_list.h"

namespace vantu::app {

struct RunOptions {
    bool help = false;
    bool version = false;
    std::vector<std::string> projects;  // files and folders, as given
    OutputChoice outputs;
    int jobs = 0;                       // 0: one per processor
    std::string summaryCsv;
};

// An unusable command line; the message names the argument.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

RunOptions parseRunOptions(const std::vector<std::string>& arguments);

}  // namespace vantu::app
