// A text file of the run (the report, the plot data file), written in pieces of 64 KB:
// few writes, and a buffer that stays small however long the file grows.
#pragma once

#include <fstream>
#include <memory>
#include <string>

namespace vantu {

class OutputFile {
public:
    // Creates or empties the file; false when it cannot be written.
    bool open(const std::string& path);
    bool isOpen() const { return file_.is_open(); }
    std::ostream& stream() { return file_; }
    // Writes what is left in the buffer and closes the file.
    void close();

private:
    static constexpr std::size_t kPiece = std::size_t{1} << 16;
    std::unique_ptr<char[]> buffer_;
    std::ofstream file_;
};

}  // namespace vantu
