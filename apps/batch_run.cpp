#include "batch_run.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>


namespace vantu::app {
namespace {

bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The child: stdin and both outputs go to /dev/null, so that nothing it prints mixes
// with the parent's lines; its outcome goes to `fd`.
[[noreturn]] void runChild(const ProjectFiles& files, PlotWriter plots, int fd) {
    const int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        if (null > 2) close(null);
    }
    std::ostringstream console;
    BatchOutcome result;
    result.outcome = runProject(files, console, plots);
    result.messages = console.str();
    const bool sent = writeAll(fd, encodeOutcome(result));
    close(fd);
    _exit(sent ? 0 : 3);
}

struct Child {
    pid_t pid = -1;
    int fd = -1;
    size_t index = 0;
    std::string received;
};

std::string abnormalEnd(int waitStatus) {
    if (WIFSIGNALED(waitStatus)) {
        const int signal = WTERMSIG(waitStatus);
        return "the analysis ended abnormally (signal " + std::to_string(signal) + ": " + strsignal(signal) + ")";
    }
    if (WIFEXITED(waitStatus))
        return "the analysis ended abnormally (exit status " + std::to_string(WEXITSTATUS(waitStatus)) + ")";
    return "the analysis ended abnormally";
}

}  // namespace

int availableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<int>(online) : 1;
}

std::vector<BatchOutcome> runBatch(const std::vector<ProjectFiles>& projects, int jobs, PlotWriter plots,
                                   bool progress) {
    std::vector<BatchOutcome> outcomes(projects.size());
    std::vector<Child> running;
    size_t next = 0, finished = 0;
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);  // a child must not write the parent's buffered output again

    auto fail = [&](size_t index, const std::string& why) {
        BatchOutcome& b = outcomes[index];
        b.outcome.summary.status = kStatusInputError;
        b.messages += why + "\n";
    };
    while (next < projects.size() || !running.empty()) {
        while (next < projects.size() && running.size() < static_cast<size_t>(std::max(jobs, 1))) {
            const size_t index = next++;
            outcomes[index].outcome.summary.project = projects[index].given;
            int pipeFds[2];
            if (pipe2(pipeFds, O_CLOEXEC) != 0) {
                fail(index, std::string("cannot start the analysis: ") + std::strerror(errno));
                ++finished;
                continue;
            }
            const pid_t pid = fork();
            if (pid == 0) {
                close(pipeFds[0]);
                for (const Child& other : running) close(other.fd);
                runChild(projects[index], plots, pipeFds[1]);
            }
            close(pipeFds[1]);
            if (pid < 0) {
                close(pipeFds[0]);
                fail(index, std::string("cannot start the analysis: ") + std::strerror(errno));
                ++finished;
                continue;
            }
            running.push_back({pid, pipeFds[0], index, {}});
        }
        if (running.empty()) continue;

        std::vector<pollfd> fds;
        for (const Child& c : running) fds.push_back({c.fd, POLLIN, 0});
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            fds.assign(fds.size(), {-1, 0, POLLHUP});  // cannot wait: read each to its end
        }
        for (size_t i = running.size(); i-- > 0;) {
            Child& c = running[i];
            if (fds[i].revents == 0) continue;
            char buffer[65536];
            const ssize_t n = read(c.fd, buffer, sizeof buffer);
            if (n > 0) {
                c.received.append(buffer, static_cast<size_t>(n));
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            close(c.fd);
            int waitStatus = 0;
            while (waitpid(c.pid, &waitStatus, 0) < 0 && errno == EINTR) {
            }
            BatchOutcome& b = outcomes[c.index];
            BatchOutcome decoded;
            decoded.outcome.summary.project = b.outcome.summary.project;
            const bool complete = WIFEXITED(waitStatus) && WEXITSTATUS(waitStatus) == 0 && decodeOutcome(c.received, decoded);
            if (complete) {
                b = std::move(decoded);
            } else {
                decodeOutcome(c.received, decoded);  // keep what it had said
                b.messages = decoded.messages;
                fail(c.index, abnormalEnd(waitStatus));
            }
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
            ++finished;
            if (progress) {
                std::cout << "\rvantu-run: " << finished << " of " << projects.size() << " projects done" << std::flush;
            }
        }
    }
    if (progress) std::cout << "\r\x1b[K" << std::flush;
    return outcomes;
}

}  // namespace vantu::app
