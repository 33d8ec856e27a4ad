// Replacing files so that a reader sees the old file or the new one, never a part: each
// new text goes to a temporary file of its own beside its target (made exclusively, so
// that two writers of one file never share one), and only when every file of the set is
// written are they renamed over their targets, in order. A failure on the way (a full
// disk, an unwritable folder, the writing itself throwing) leaves every old file as it
// was and no temporary file behind. A new file keeps the permissions of the file it
// replaces (else the usual ones under the umask). The one routine for the engine's
// results and every file the desktop program writes; plain C++, no Qt.
#pragma once

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantu {

// A file that could not be written: its path and the system's reason.
class FileReplacementError : public std::runtime_error {
public:
    FileReplacementError(std::string path, std::string reason)
        : std::runtime_error("Cannot write the file " + path + ": " + reason),
          path_(std::move(path)), reason_(std::move(reason)) {}
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }

private:
    std::string path_, reason_;
};

struct FileWriting {
    std::string path;
    std::function<void(std::ostream&)> write;
};

// Durable: the new texts are on the disk (fsync) before they replace the old files,
// for what a user saves; the results of a run, which a run can make again, skip it.
enum class Durability { kFlushed, kSynced };

// Replaces the files in one step as above. FileReplacementError when a file cannot be
// written; an exception thrown by a `write` goes on as it is.
void replaceFiles(const std::vector<FileWriting>& files, Durability durability);
void replaceFile(const std::string& path, const std::function<void(std::ostream&)>& write, Durability durability);

// The same for texts at hand.
void replaceFileText(const std::string& path, const std::string& text, Durability durability);
void replaceFileTexts(const std::vector<std::pair<std::string, std::string>>& files, Durability durability);

}  // namespace vantu
