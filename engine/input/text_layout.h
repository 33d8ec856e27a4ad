// How the text files of a project are laid out in lines and items, for every reader of
// them (the engine's and the front end's): a line ends at a line feed, a carriage return
// and line feed, or a carriage return alone; items on a line are separated by runs of
// blanks, tabs, form feeds or vertical tabs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantu {

bool isItemSeparator(char c);

// Where the line that starts at `from` ends: the position of its CR or LF, or the end of
// the text when it has none.
std::size_t lineBreakAt(std::string_view text, std::size_t from);

// Where the next line starts after the line end at `at` (CR LF counts as one end).
// A CR as the last character of `text` may be the first half of a CR LF whose LF is not
// read yet; the caller that reads in pieces reads on before it asks.
std::size_t afterLineBreak(std::string_view text, std::size_t at);

// The lines of a whole text, without their line ends; a last line without one counts.
std::vector<std::string_view> splitLines(std::string_view text);

// The text without the blanks, tabs and line ends around it.
std::string_view trimmedText(std::string_view text);

// A piece of a file as it can stand in a message: printable ASCII as it is, a backslash
// doubled, and every other byte as an escape ("\0", "\t", "\r", "\n", "\xEF"), so that a
// NUL cuts no message short and a byte-order mark or other invisible character shows.
std::string escapedForMessage(std::string_view text);

}  // namespace vantu
