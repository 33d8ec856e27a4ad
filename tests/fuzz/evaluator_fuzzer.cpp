// libFuzzer target: any text gives a finite value or an EAssignError, and nothing else.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "components/evaluator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        if (!std::isfinite(vantu::evaluator::evaluate(text))) std::abort();
    } catch (const vantu::EAssignError&) {
    }
    return 0;  // any other exception escapes and ends the run as a finding
}
