// Any bytes as ASCII text and back: every byte from 0x80 on, and "%", as %XX (upper-case
// hex digits). Paths, messages and file texts travel this way inside JSON, which holds
// only valid UTF-8, so that they come back byte for byte.
#pragma once

#include <string>

namespace vantu {

std::string percentEncoded(const std::string& bytes);
// The bytes again; a damaged %XX throws std::invalid_argument.
std::string percentDecoded(const std::string& ascii);

}  // namespace vantu
