#include "output/file_replacement.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantu {
namespace {

constexpr char kSuffix[] = ".part";

// Permissions of the old file, or those of a new file under the process's umask.
mode_t permissionsFor(const std::string& path) {
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) return old.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The temporary files made so far; removed unless released.
class Temporaries {
public:
    ~Temporaries() {
        for (const std::string& t : names_) std::remove(t.c_str());
    }
    // A new empty file "PATH.XXXXXX.part" of this writer alone, with the permissions of PATH.
    const std::string& make(const std::string& path) {
        std::string pattern = path + ".XXXXXX" + kSuffix;
        const int fd = ::mkstemps(pattern.data(), static_cast<int>(sizeof kSuffix - 1));
        if (fd < 0) throw FileReplacementError(path, std::strerror(errno));
        names_.push_back(pattern);
        const bool permitted = ::fchmod(fd, permissionsFor(path)) == 0;
        const int error = errno;
        ::close(fd);
        if (!permitted) throw FileReplacementError(path, std::strerror(error));
        return names_.back();
    }
    const std::string& operator[](size_t i) const { return names_[i]; }
    // The i-th is in place now: not to be removed.
    void released(size_t i) { names_[i].clear(); }

private:
    std::vector<std::string> names_;
};

void syncToDisk(const std::string& temporary, const std::string& path) {
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    const int error = errno;
    if (fd >= 0) ::close(fd);
    if (!synced) throw FileReplacementError(path, std::strerror(error));
}

}  // namespace

void replaceFiles(const std::vector<FileWriting>& files, Durability durability) {
    Temporaries temporaries;
    for (const FileWriting& file : files) {
        const std::string& temporary = temporaries.make(file.path);
        {
            errno = 0;
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            if (out) file.write(out);
            if (out) out.flush();
            if (out) out.close();
            if (!out) throw FileReplacementError(file.path, errno != 0 ? std::strerror(errno) : "the text could not be written");
        }
        if (durability == Durability::kSynced) syncToDisk(temporary, file.path);
    }
    for (size_t i = 0; i < files.size(); ++i) {
        if (std::rename(temporaries[i].c_str(), files[i].path.c_str()) != 0)
            throw FileReplacementError(files[i].path, std::strerror(errno));
        temporaries.released(i);
    }
}

void replaceFile(const std::string& path, const std::function<void(std::ostream&)>& write, Durability durability) {
    replaceFiles({{path, write}}, durability);
}

void replaceFileTexts(const std::vector<std::pair<std::string, std::string>>& files, Durability durability) {
    std::vector<FileWriting> writings;
    for (const auto& [path, text] : files)
        writings.push_back({path, [&text = text](std::ostream& out) { out.write(text.data(), static_cast<std::streamsize>(text.size())); }});
    replaceFiles(writings, durability);
}

void replaceFileText(const std::string& path, const std::string& text, Durability durability) {
    replaceFileTexts({{path, text}}, durability);
}

}  // namespace vantu
