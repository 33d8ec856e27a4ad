/*
 * Replaces files by writing each text to a temporary file beside its target, then renaming the
 * temporaries over the targets. Every file is written and synced before any rename. Any failure
 * removes the temporaries still pending and throws.
 */
#include "project/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantu {
namespace {

[[noreturn]] void fail(const std::string& path, int error) {
    throw std::runtime_error("Cannot write the file " + path + ": " + std::strerror(error));
}

// Permissions of the old file, or those of a new file under the process's umask.
mode_t permissionsFor(const std::string& path) {
    struct stat old {};
    // The mask 07777 keeps the permission and special mode bits and drops the file-type bits.
    if (::stat(path.c_str(), &old) == 0) return old.st_mode & 07777;
    // Reading the umask requires setting it, so the old mask is put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // For example, a umask of 022 gives 0644.
    return 0666 & ~mask;
}

bool writeAll(int fd, const std::string& content) {
    size_t done = 0;
    while (done < content.size()) {
        // The write call may write only part of the text, so the loop resumes from `done`; an
        // interrupted call is retried.
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

void writeFileAtomically(const std::string& path, const std::string& content) {
    writeFilesAtomically({{path, content}});
}

void writeFilesAtomically(const std::vector<std::pair<std::string, std::string>>& files) {
    std::vector<std::string> temporaries;
    auto removeTemporaries = [&temporaries] {
        for (const std::string& t : temporaries) std::remove(t.c_str());
    };
    for (const auto& [path, content] : files) {
        std::string pattern = path + ".XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        // mkstemp fills in the XXXXXX in place, so it needs this writable, null-terminated copy of
        // the pattern.
        const int fd = ::mkstemp(name.data());
        if (fd < 0) {
            const int error = errno;
            removeTemporaries();
            fail(path, error);
        }
        temporaries.emplace_back(name.data());
        int error = 0;
        // mkstemp creates the file with owner-only access, hence the fchmod; fsync puts the text
        // on disk before any rename.
        if (::fchmod(fd, permissionsFor(path)) != 0 || !writeAll(fd, content) || ::fsync(fd) != 0) error = errno;
        // The file is always closed; a close error counts only if no earlier step failed.
        if (::close(fd) != 0 && error == 0) error = errno;
        if (error != 0) {
            removeTemporaries();
            fail(path, error);
        }
    }
    for (size_t i = 0; i < files.size(); ++i) {
        if (std::rename(temporaries[i].c_str(), files[i].first.c_str()) != 0) {
            const int error = errno;
            // Targets before i are already replaced; only the temporaries from i on are removed.
            for (size_t j = i; j < temporaries.size(); ++j) std::remove(temporaries[j].c_str());
            fail(files[i].first, error);
        }
    }
}

}  // namespace vantu
