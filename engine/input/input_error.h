// The one error the engine raises for input it cannot use: a missing file, a number
// it cannot read, a file that ends early, a count beyond the engine's capacity. The
// message names the file, the line and the item.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

namespace vantu {

class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An item of a file that cannot be read or cannot stand, with where it stands and why,
// for a reader that words its own messages (the front end's information box). what()
// is the engine's message.
class ItemError : public InputError {
public:
    enum class Kind {
        kEndOfFile,     // the file ends before the item
        kNotANumber,    // a real item that is not written as a number
        kOutOfRange,    // a real item beyond the range of double precision
        kNotAnInteger,  // an integer item that is not a whole number within 32 bits
        kRefused,       // a value that reads well but cannot stand there
    };
    ItemError(const std::string& message, Kind kind, std::size_t line, std::size_t position, std::string item,
              std::string reason, std::string token)
        : InputError(message), kind_(kind), line_(line), position_(position), item_(std::move(item)),
          reason_(std::move(reason)), token_(std::move(token)) {}
    Kind kind() const { return kind_; }
    // 1-based line of the item; when the file ends before it, its last line (0 when empty).
    std::size_t line() const { return line_; }
    // 1-based place of the item among the items of its line; 0 for a whole-line item.
    std::size_t position() const { return position_; }
    const std::string& item() const { return item_; }
    // Why, after the item's name: "\"x\" is not a number", "must be 1 or 2".
    const std::string& reason() const { return reason_; }
    // The item as written (empty when the file ended before it).
    const std::string& token() const { return token_; }

private:
    Kind kind_;
    std::size_t line_;
    std::size_t position_;
    std::string item_;
    std::string reason_;
    std::string token_;
};

}  // namespace vantu
