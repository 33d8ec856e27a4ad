/*
 * Turns list-reader errors into EInputError with the front end's wording. inputErrorOf maps end of
 * file to the incomplete-file message. Every other kind goes through reasonOf to itemInputError,
 * which adds the line and item numbers and, when escaping changes the item, its escaped form.
 */
#include "project/input_messages.h"

#include <cctype>

#include "input/text_layout.h"

namespace vantu {
namespace {

std::string capitalised(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

// Three kinds have fixed texts. A refused item is reported with the reader's item name,
// capitalised, and its reason: item "depth" with reason "x" gives "Depth: x.".
std::string reasonOf(const ItemError& error) {
    switch (error.kind()) {
        case ItemError::Kind::kNotANumber:
            return kFloatExpected;
        case ItemError::Kind::kOutOfRange:
            return "A floating point number within the range of double precision (about 1.8E+308) was expected but "
                   "not found.";
        case ItemError::Kind::kNotAnInteger:
            return kIntegerExpected;
        case ItemError::Kind::kRefused:
        // End of file also falls through here, but inputErrorOf handles it before reasonOf is
        // called.
        case ItemError::Kind::kEndOfFile:
            break;
    }
    return capitalised(error.item()) + ": " + error.reason() + ".";
}

}  // namespace

EInputError itemInputError(const std::string& file, int line, int position, const std::string& reason,
                           std::string_view word) {
    // "\r" separates the heading from the reason in the information box.
    std::string message = "Error on Line " + std::to_string(line) + " Item " + std::to_string(position) + "\r" + reason;
    const std::string shown = escapedForMessage(word);
    // The escaped form is added only when escaping changed the item, so plain items are not shown
    // twice.
    if (shown != word) message += "\rThe item as written: \"" + shown + "\"";
    return EInputError(message, file, line);
}

EInputError inputErrorOf(const std::string& file, const ItemError& error) {
    const int line = static_cast<int>(error.line());
    if (error.kind() == ItemError::Kind::kEndOfFile) return EInputError(kIncompleteFile, file, line);
    return itemInputError(file, line, static_cast<int>(error.position()), reasonOf(error), error.token());
}

}  // namespace vantu
