// How the front end words the input errors of the files it reads, in its information
// box: "Error on Line L Item I", a line break and the reason; "This file is either invalid or
// incomplete." when a file ends early. An item holding bytes that do not show (a NUL, a
// byte-order mark, a control character) is shown once more, escaped, so that the reason
// can be seen.
#pragma once

#include <string>
#include <string_view>

#include "input/input_error.h"
#include "project/word_reader.h"

namespace vantu {

inline constexpr const char* kIncompleteFile = "This file is either invalid or incomplete.";
inline constexpr const char* kFloatExpected = "A floating point number was expected but not found.";
inline constexpr const char* kIntegerExpected = "An integer was expected but not found.";

EInputError itemInputError(const std::string& file, int line, int position, const std::string& reason,
                           std::string_view word);

// The front end's message for an error of the shared list reader (project and CPT files).
EInputError inputErrorOf(const std::string& file, const ItemError& error);

}  // namespace vantu
