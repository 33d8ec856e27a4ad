// List-directed reading of the engine's input files. A record starts on a new line;
// its numbers are separated by blanks or tabs; a record with fewer numbers than asked
// continues on the following lines (empty lines are passed over), and whatever is left
// on the record's last line is skipped. Text records take a whole line and keep its
// first 72 characters. Every failure is an InputError naming the file, the line and
// the item that was being read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantu {

class ListReader {
public:
    // Reads the whole file; a file that cannot be opened is an InputError naming it
    // with `role` ("project input file", "CPT file").
    static ListReader fromFile(const std::string& path, std::string_view role);
    ListReader(std::string fileName, std::string_view content);

    // A text record: the next whole line, cut to `keep` characters.
    std::string text(std::string_view item, std::size_t keep = 72);

    // Starts a new record: the next number is read from the line after the last one
    // that the previous record used.
    void beginRecord();

    double real(std::string_view item);
    // An integer item; a number written with a decimal point is accepted when its
    // value is whole ("2." or "2.0"), any other fraction is an error.
    int integer(std::string_view item);

    // Refuses the item read last: an InputError naming the file and its line.
    [[noreturn]] void refuse(std::string_view item, std::string_view what) const;

    const std::string& fileName() const { return fileName_; }

private:
    std::string nextToken(std::string_view item);
    [[noreturn]] void fail(std::size_t line, std::string_view item, std::string_view what) const;

    std::string fileName_;
    std::vector<std::string> lines_;
    std::size_t line_ = 0;       // current line (0-based)
    std::size_t column_ = 0;     // next character to read on it
    bool recordUsedLine_ = false;
    std::size_t tokenLine_ = 0;  // line of the item read last
};

}  // namespace vantu
