#include "graphs/axis_ticks.h"

#include <cmath>

namespace vantu {
namespace {

// Minor ticks per major step.
constexpr int kMinorPerMajor = 5;
// A bound that lies within this fraction of a minor step of a tick still carries it.
constexpr long double kEdgeTolerance = 1e-9L;
// More ticks than this on one axis means a degenerate range: none are drawn.
constexpr long double kMaxTicks = 100000;

}  // namespace

int tickSlots(int lengthPx, int textHeightPx) {
    if (lengthPx <= 0 || textHeightPx <= 0) return 0;
    return lengthPx / (6 * textHeightPx);
}

long double majorTickStep(long double min, long double max, int slots) {
    if (slots <= 0 || !(max > min) || !std::isfinite(max - min)) return 0;
    const long double raw = (max - min) / slots;
    const long double g = std::pow(10.0L, std::floor(std::log10(raw)));
    if (!(g > 0) || !std::isfinite(g)) return 0;
    return majorStepForDigit(g, static_cast<int>(raw / g));
}

long double majorStepForDigit(long double g, int m) {
    if (m < 2) return g;
    if (m < 5) return 2 * g;
    if (m < 9) return 5 * g;
    return 10 * g;
}

std::vector<AxisTick> axisTicks(long double min, long double max, int slots) {
    std::vector<AxisTick> ticks;
    const long double major = majorTickStep(min, max, slots);
    if (major == 0) return ticks;
    const long double minor = major / kMinorPerMajor;
    const long double first = std::ceil(min / minor - kEdgeTolerance);
    const long double last = std::floor(max / minor + kEdgeTolerance);
    if (!(last >= first) || last - first > kMaxTicks) return ticks;
    for (long double i = first; i <= last; ++i) {
        const long double whole = std::fmod(i, static_cast<long double>(kMinorPerMajor));
        // i * minor would leave rounding noise on a zero tick; i / 5 * major keeps whole
        // multiples of the major step exact.
        ticks.push_back({i / kMinorPerMajor * major, whole == 0});
    }
    return ticks;
}

}  // namespace vantu
