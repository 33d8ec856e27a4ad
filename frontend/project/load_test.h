// A static load test of the pile: the applied load against the settlement of the pile
// head, and its interpretations: the Davisson offset limit load, the Chin-Kondner
// extrapolation of the ultimate load and the plunging load. Plain C++; the values are in
// the project's unit system (loads in kips or kN, settlements in in or mm).
#pragma once

#include <limits>
#include <string>
#include <vector>


namespace vantu {

struct PileElasticity;  // input/pile_rigidity.h: the pile as the elastic line sees it

struct LoadTestPoint {
    long double load = 0;        // kips or kN
    long double settlement = 0;  // in or mm
    bool operator==(const LoadTestPoint&) const = default;
};

struct LoadTest {
    int unitSystem = 1;  // 1 English (kips, in), 2 S.I. (kN, mm)
    std::vector<LoadTestPoint> points;  // in the order they were measured
    // The points (0-based) that the Chin-Kondner line is fitted to; none marked: the last
    // half (ChinFitPoints).
    std::vector<int> chinPoints;
    bool operator==(const LoadTest&) const = default;
};

inline constexpr long double kNoValue = std::numeric_limits<long double>::quiet_NaN();

// The load test in unit system `to` (1 or 2): loads as "F1" (kips, kN), settlements as
// "L1" (in, mm).
void ConvertLoadTest(LoadTest& test, int to);

// The points the Chin-Kondner line is fitted to: the marked ones that exist, in order;
// without marks the last half of the points (the later half when their number is odd:
// n - n / 2 of them).
std::vector<int> ChinFitPoints(const LoadTest& test);

// Davisson's offset limit: the load where the measured curve, straight between its
// points, first reaches the line s = P L / (A E) + 0.15 in + D / 120 (S.I. 4 mm + D / 120),
// L the pile's total length, A E its axial rigidity and D its diameter.
struct DavissonResult {
    bool rigidityMissing = false;  // no elastic line: the pile has no axial rigidity
    bool reached = false;          // the curve reaches the line
    long double load = kNoValue;        // kips or kN, when reached
    long double settlement = kNoValue;  // in or mm, when reached
    long double compression = 0;        // elastic compression per unit load: in/kip or mm/kN
    long double offset = 0;             // the line's settlement at no load: in or mm
    // The line's settlement under `load`.
    long double lineSettlement(long double load) const { return offset + compression * load; }
};
DavissonResult Davisson(const LoadTest& test, const PileElasticity& pile);

// Chin-Kondner: the straight line s / P = a s + b fitted by least squares over the fit
// points with load and settlement above zero; the ultimate load is 1 / a.
struct ChinResult {
    bool fitted = false;      // at least two usable points of different settlements
    int pointsUsed = 0;
    long double slope = kNoValue;      // a: 1/kips or 1/kN
    long double intercept = kNoValue;  // b: in/kip or mm/kN
    long double rSquared = kNoValue;   // of the fit of s / P against s
    long double ultimateLoad = kNoValue;  // 1 / a; none when a is not above zero
    // The hyperbola's load at settlement s: s / (a s + b).
    long double loadAt(long double settlement) const;
};
ChinResult ChinKondner(const LoadTest& test);

// Plunging: an increment whose settlement grows while the load does not, or whose
// stiffness (load increase / settlement increase) falls below kPlungingFraction of the
// first increment's. The plunging load is the largest load applied up to that point.
inline constexpr long double kPlungingFraction = 0.1L;
struct PlungingResult {
    bool plunged = false;
    int point = -1;              // the point (0-based) that ends the first plunging increment
    long double load = kNoValue; // kips or kN
};
PlungingResult Plunging(const LoadTest& test);

// One method's ultimate capacity at the tested penetration against the Davisson load.
struct CapacityComparison {
    int methodCode = 0;
    std::string method;
    long double penetration = kNoValue;  // ft or m
    long double predicted = kNoValue;    // kips or kN; none beyond the method's steps
    long double measured = kNoValue;     // the Davisson load; none when not reached
    long double ratio = kNoValue;        // predicted / measured
};
// The capacity of a method's table (penetration steps and ultimate capacities, ascending)
// at `penetration`, straight between the steps; none outside them.
long double CapacityAt(const std::vector<double>& penetration, const std::vector<double>& ultimate,
                       long double at);

// A text for an interpretation's load: the value, or why there is none.
std::string DavissonText(const DavissonResult& r);

}  // namespace vantu
