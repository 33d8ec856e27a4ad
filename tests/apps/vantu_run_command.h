// vantu-run started as a user starts it, its output and exit status collected.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace vantu::test {

struct Result {
    int status = -1;
    std::string out;
};

// Runs a shell command line; standard output and standard error together.
inline Result runCommand(const std::string& command) {
    Result r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) r.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Runs vantu-run with `args` (a shell word list) and the environment prefix `env`.
inline Result vantuRun(const std::string& args, const std::string& env = "") {
    return runCommand(env + " '" VANTU_RUN "' " + args + " 2>&1");
}

inline std::string example(const std::string& name) { return std::string(VANTU_EXAMPLES) + "/" + name; }

}  // namespace vantu::test
