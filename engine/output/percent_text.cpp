#include "output/percent_text.h"

#include <stdexcept>

namespace vantu {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string percentEncoded(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 || c == '%') {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

std::string percentDecoded(const std::string& ascii) {
    std::string out;
    out.reserve(ascii.size());
    for (size_t i = 0; i < ascii.size(); ++i) {
        if (ascii[i] != '%') {
            out += ascii[i];
            continue;
        }
        if (i + 2 >= ascii.size() || hexDigit(ascii[i + 1]) < 0 || hexDigit(ascii[i + 2]) < 0)
            throw std::invalid_argument("a damaged %XX");
        out += static_cast<char>(hexDigit(ascii[i + 1]) * 16 + hexDigit(ascii[i + 2]));
        i += 2;
    }
    return out;
}

}  // namespace vantu
