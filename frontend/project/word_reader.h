// TWordReader: reads a whole text file and hands it out line by line or word by word,
// with the line ends, item separators and number rule of the project files
// (input/text_layout.h, input/number_token.h). Used to read plot data files and CPT source
// files; project and CPT files are read with the list reader that the engine uses. Every
// failure is an EInputError whose message is the one the user sees; the file and line
// travel with it.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace vantu {

class EInputError : public std::runtime_error {
public:
    EInputError(const std::string& message, std::string file, int line)
        : std::runtime_error(message), file_(std::move(file)), line_(line) {}
    const std::string& file() const { return file_; }
    int line() const { return line_; }  // 1-based; 0 when no line applies
    // The message with the file and line, for the information box.
    std::string fullMessage() const;

private:
    std::string file_;
    int line_;
};

class TWordReader {
public:
    // Reads the file; a file that cannot be read is an EInputError naming it.
    static TWordReader fromFile(const std::string& path);
    TWordReader(std::string fileName, const std::string& content);

    // The current line as it stands; moves to the next line.
    std::string ReadLine();
    long double ReadFloat();
    int ReadInteger();
    // An integer that counts the rows of a table: "Error on Line L Item I" and "The number
    // of `what` (n) is outside `first` to `last`." when it lies outside its range.
    int ReadCount(const std::string& what, int first, int last);
    // The next item as written, for readers with number forms of their own.
    std::string ReadWord();
    // "Error on Line L Item I", a line break and `reason`, for the item just read.
    [[noreturn]] void RaiseItemError(const std::string& reason) const;
    int WordsInLine() const;
    bool AtEnd() const;
    // Raises "This file is either invalid or incomplete." at the current line: for values
    // that read well but cannot stand where they are.
    [[noreturn]] void RaiseInvalid() const;
    int lineNumber() const { return static_cast<int>(line_) + 1; }

private:
    const std::string& NextWord(int& position);
    // "Error on Line L Item I", a line break and the reason.
    EInputError ItemError(int position, const std::string& reason) const;
    std::string fileName_;
    std::vector<std::string> lines_;
    std::vector<std::vector<std::string>> words_;
    size_t line_ = 0;
    size_t word_ = 0;
};

}  // namespace vantu
