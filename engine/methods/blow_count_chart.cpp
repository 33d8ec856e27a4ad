#include "methods/blow_count_chart.h"

#include "methods/chart.h"

namespace vantu {
namespace {

// Friction angle against blow count at 0, 20 and 40 psi of effective overburden.
constexpr float kN0[] = {2, 4, 6, 10, 15, 20};
constexpr float kPhi0[] = {32, 34, 36, 38, 42, 45};
constexpr float kN20[] = {6, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55};
constexpr float kPhi20[] = {30, 32, 34, 36, 37, 39, 40, 41, 42, 44, 45};
constexpr float kN40[] = {10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90};
constexpr float kPhi40[] = {31, 32, 34, 35, 36, 36, 37, 38, 39, 39, 40, 41, 42, 42, 43, 44, 44};

constexpr chart::Curve kAt0{kN0, kPhi0};
constexpr chart::Curve kAt20{kN20, kPhi20};
constexpr chart::Curve kAt40{kN40, kPhi40};

}  // namespace

double frictionAngleFromBlowCount(double n, double s) {
    if (s < 20) {
        const double share = s / 20;  // 0 at the ground, 1 at 20 psi
        if (n < 6) return chart::at(kAt0, n) + (30 - chart::at(kAt0, n)) * share;
        if (n < 20) return chart::at(kAt0, n) + (chart::at(kAt20, n) - chart::at(kAt0, n)) * share;
        if (n < 55) return 45 + (chart::at(kAt20, n) - 45) * share;
        return 45;  // both curves stand at 45 there
    }
    if (s < 40) {
        const double share = (s - 20) / 20;
        if (n <= 6) return 30;
        if (n < 10) return 30 + 0.5f * (n - 6);
        if (n <= 55) return chart::at(kAt20, n) + (chart::at(kAt40, n) - chart::at(kAt20, n)) * share;
        if (n <= 90) return 45 + (chart::at(kAt40, n) - 45) * share;
        return 50;
    }
    return chart::at(kAt40, n);  // 31 at 10 or fewer blows, 44 beyond 90
}

}  // namespace vantu
