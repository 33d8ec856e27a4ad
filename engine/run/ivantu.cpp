// The engine library's entry point: IVANTU(4) runs an analysis from "names.dat" in the
// current directory and returns the run status; any other request returns 1 at once.
#include <cstdint>
#include <iostream>

#include "run/run_driver.h"

namespace {

std::int32_t request(std::int32_t code) {
    if (code != 4) return 1;
    try {
        return vantu::runFromNamesFile({std::cin, std::cerr});
    } catch (...) {
        // Nothing may cross the C boundary.
        return vantu::kStatusInputError;
    }
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) std::int32_t IVANTU(std::int32_t code) { return request(code); }
__attribute__((visibility("default"))) std::int32_t _IVANTU(std::int32_t code) { return request(code); }

}
