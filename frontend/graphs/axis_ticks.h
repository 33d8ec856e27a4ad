// Tick marks of one axis, recomputed at every paint: a major step of 1, 2, 5 or 10 times
// a power of ten that gives about one label per six text heights, and minor ticks at a
// fifth of it.
#pragma once

#include <vector>

namespace vantu {

struct AxisTick {
    long double value = 0;
    bool major = false;
};

// The number of label places along an axis of `lengthPx` pixels with text `textHeightPx`
// high: lengthPx / (6 * textHeightPx), whole; 0 when either is not positive.
int tickSlots(int lengthPx, int textHeightPx);

// The major step for a leading digit m of the raw step g * m.x: g for m below 2, 2g for m
// of 2 to 4, 5g for m of 5 to 8 and 10g for m of 9 or 10 (10 comes from rounding).
long double majorStepForDigit(long double g, int m);

// The major step for a range divided into `slots` places: with raw = range / slots,
// g = 10^floor(log10(raw)) and m the whole part of raw / g, the step is g for m below 2,
// 2g for m of 2 to 4, 5g for m of 5 to 8 and 10g for m of 9 or 10. 0 when there is no
// usable step (no slots, an empty or infinite range).
long double majorTickStep(long double min, long double max, int slots);

// Every multiple of major / 5 (counted from zero) within min .. max, in increasing order;
// the multiples of the major step are major. Empty when there is no step.
std::vector<AxisTick> axisTicks(long double min, long double max, int slots);

}  // namespace vantu
