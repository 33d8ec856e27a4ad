// What the fuzz targets share: splitting one input into the files of a reader, a scratch
// folder for the readers that take a path, and the way a broken promise is reported.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "support/temp_dir.h"

namespace vantu::fuzz {

// Markers between the parts of one input (they are in the dictionary too).
inline constexpr std::string_view kCptMarker = "\n#CPT#\n";
inline constexpr std::string_view kAnswersMarker = "\n#ANSWERS#\n";
inline constexpr std::string_view kTableMarker = "#TABLE#";

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The text before the first marker and the text after it (empty when there is none).
inline std::pair<std::string, std::string> splitAt(std::string_view text, std::string_view marker) {
    const std::size_t at = text.find(marker);
    if (at == std::string_view::npos) return {std::string(text), std::string()};
    return {std::string(text.substr(0, at)), std::string(text.substr(at + marker.size()))};
}

// One folder for the whole fuzzing run, removed at its end.
inline const test::TempDir& scratch() {
    static const test::TempDir dir;
    return dir;
}

// A reader broke its promise: say which and stop, so that libFuzzer keeps the input.
[[noreturn]] inline void finding(const std::string& what) {
    std::fprintf(stderr, "FINDING: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace vantu::fuzz
