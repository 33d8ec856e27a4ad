#include "input/text_layout.h"

#include <array>

namespace vantu {
namespace {

constexpr auto kSeparator = [] {
    std::array<bool, 256> separator{};
    for (unsigned char c : {' ', '\t', '\f', '\v'}) separator[c] = true;
    return separator;
}();

}  // namespace

bool isItemSeparator(char c) { return kSeparator[static_cast<unsigned char>(c)]; }

std::size_t lineBreakAt(std::string_view text, std::size_t from) {
    const std::size_t at = text.find_first_of("\r\n", from);
    return at == std::string_view::npos ? text.size() : at;
}

std::size_t afterLineBreak(std::string_view text, std::size_t at) {
    if (at >= text.size()) return text.size();
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') return at + 2;
    return at + 1;
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = lineBreakAt(text, start);
        lines.push_back(text.substr(start, end - start));
        start = afterLineBreak(text, end);
    }
    return lines;
}

std::string_view trimmedText(std::string_view text) {
    constexpr std::string_view kAround = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kAround);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kAround) - first + 1);
}

std::string escapedForMessage(std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\\') {
            out += "\\\\";
        } else if (c >= 0x20 && c < 0x7F) {
            out += ch;
        } else if (c == 0) {
            out += "\\0";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

}  // namespace vantu
