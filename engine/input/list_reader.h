// List-directed reading of the project, CPT and names files, the one reader of them for
// the engine and the front end. A record starts on a new line; its numbers are
// separated by blanks or tabs; a record with fewer numbers than asked continues on the
// following lines (empty lines are passed over), and whatever is left on the record's
// last line is skipped. Lines end as text_layout.h says (LF, CR LF or a lone CR); numbers
// are written as number_token.h says. Text records take a whole line. Every failure is an
// ItemError naming the file, the line and the item that was being read.
#pragma once

#include <cstddef>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

#include "input/input_error.h"

namespace vantu {

// The name of an item in messages: a text, or a numbered item with its field ("soil
// point 3, friction angle"), put together only when a message needs it.
class ItemName {
public:
    ItemName(const char* text) : text_(text) {}
    ItemName(std::string_view text) : text_(text) {}
    ItemName(const std::string& text) : text_(text) {}
    ItemName(std::string_view group, int number, std::string_view field = {})
        : text_(group), field_(field), number_(number), numbered_(true) {}
    std::string str() const;

private:
    std::string_view text_;
    std::string_view field_;
    int number_ = 0;
    bool numbered_ = false;
};

class ListReader {
public:
    // Reads the file as far as the items asked for, in pieces; a file that cannot be
    // opened or read is an InputError naming it with `role` ("project input file",
    // "CPT file").
    static ListReader fromFile(const std::string& path, std::string_view role);
    ListReader(std::string fileName, std::string content);

    // A text record: the next whole line, cut to `keep` characters.
    std::string text(const ItemName& item, std::size_t keep = 72);
    // A text record kept whole.
    std::string wholeLine(const ItemName& item) { return text(item, std::string::npos); }

    // Starts a new record: the next number is read from the line after the last one
    // that the previous record used.
    void beginRecord();

    double real(const ItemName& item);
    // The same item at extended precision (the front end's reals), by the same rule.
    long double extended(const ItemName& item);
    // An integer item; a number written with a decimal point is accepted when its
    // value is whole ("2." or "2.0"), any other fraction is an error.
    int integer(const ItemName& item);

    // Refuses the item read last: an ItemError naming the file and its line.
    [[noreturn]] void refuse(const ItemName& item, std::string_view what) const;

    // True when the line of the item read last holds another item after it.
    bool moreOnLine() const;
    // The item read last as it is written in the file (valid until the next item is read).
    std::string_view lastItemText() const { return token_; }

    const std::string& fileName() const { return fileName_; }

private:
    ListReader(std::string fileName, std::string_view role, std::unique_ptr<std::istream> source);
    std::string_view nextToken(const ItemName& item);
    template <typename Real>
    Real number(const ItemName& item);
    // Moves to the start of the next line.
    void nextLine();
    // Makes the line at position_ whole in content_, reading on when needed.
    void takeLine();
    // Reads the next piece of the file; false at its end.
    bool readPiece();
    [[noreturn]] void fail(std::size_t line, std::size_t position, const ItemName& item, std::string_view what,
                           ItemError::Kind kind) const;

    std::string fileName_;
    std::string role_;
    std::unique_ptr<std::istream> source_;  // the rest of the file; null once read through
    std::string content_;        // text read and not yet passed, from the current line on
    std::size_t lineCount_ = 0;  // lines seen so far: all of them once the file is read through
    std::size_t line_ = 0;       // current line (0-based)
    std::size_t lineStart_ = 0;  // where it starts in content_
    std::size_t lineEnd_ = 0;    // where it ends (its CR or LF, or the end of the text)
    std::size_t position_ = 0;   // next character to read on it
    bool recordUsedLine_ = false;
    std::size_t itemsOnLine_ = 0;   // items read so far from the current line
    std::size_t tokenLine_ = 0;     // line of the item read last
    std::size_t tokenPosition_ = 0; // its place on that line (1-based; 0 for a text line)
    std::string_view token_;        // the item read last, as written
    std::string keptToken_;         // its copy once the text it stood in is passed
};

}  // namespace vantu
