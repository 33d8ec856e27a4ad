#include "project/load_test.h"

#include <algorithm>
#include <cmath>

#include "components/general_format.h"
#include "components/unit_codes.h"
#include "input/pile_rigidity.h"

namespace vantu {

void ConvertLoadTest(LoadTest& test, int to) {
    to = to == units::kSI ? units::kSI : units::kEnglish;
    const int from = test.unitSystem;
    if (from == to) return;
    for (LoadTestPoint& p : test.points) {
        p.load = units::convert(p.load, from, to, "F1");
        p.settlement = units::convert(p.settlement, from, to, "L1");
    }
    test.unitSystem = to;
}

std::vector<int> ChinFitPoints(const LoadTest& test) {
    const int n = static_cast<int>(test.points.size());
    std::vector<int> fit;
    for (int i : test.chinPoints)
        if (i >= 0 && i < n && std::find(fit.begin(), fit.end(), i) == fit.end()) fit.push_back(i);
    std::sort(fit.begin(), fit.end());
    if (!fit.empty()) return fit;
    for (int i = n / 2; i < n; ++i) fit.push_back(i);
    return fit;
}

DavissonResult Davisson(const LoadTest& test, const PileElasticity& pile) {
    DavissonResult r;
    const bool si = test.unitSystem == units::kSI;
    // The pile's values in the load test's units: in/kip and in, or mm/kN and mm.
    long double compression = pile.compression, diameter = pile.diameter;
    if ((pile.unitSystem == units::kSI) != si) {
        // in/kip from mm/kN and back: (mm/in) / (kN/kip)
        const long double perKip = units::convert(1, units::kSI, units::kEnglish, "L1") /
                                   units::convert(1, units::kSI, units::kEnglish, "F1");
        compression = si ? compression / perKip : compression * perKip;
        diameter = units::convert(diameter, pile.unitSystem, test.unitSystem, "L1");
    }
    r.rigidityMissing = pile.rigidityMissing || !(compression > 0);
    r.compression = compression;
    r.offset = (si ? 4.0L : 0.15L) + diameter / 120;
    if (r.rigidityMissing || test.points.empty()) return r;
    // How far the measured curve lies beyond the line at each point; the first change
    // from short of the line to on or beyond it is the crossing.
    auto beyond = [&](const LoadTestPoint& p) { return p.settlement - r.lineSettlement(p.load); };
    const std::vector<LoadTestPoint>& pts = test.points;
    if (beyond(pts.front()) >= 0) {
        r.reached = true;
        r.load = pts.front().load;
        r.settlement = pts.front().settlement;
        return r;
    }
    for (size_t i = 1; i < pts.size(); ++i) {
        const long double f0 = beyond(pts[i - 1]), f1 = beyond(pts[i]);
        if (f0 < 0 && f1 >= 0) {
            const long double t = f0 / (f0 - f1);
            r.reached = true;
            r.load = pts[i - 1].load + t * (pts[i].load - pts[i - 1].load);
            r.settlement = pts[i - 1].settlement + t * (pts[i].settlement - pts[i - 1].settlement);
            return r;
        }
    }
    return r;
}

long double ChinResult::loadAt(long double settlement) const {
    if (!fitted) return kNoValue;
    const long double d = slope * settlement + intercept;
    return d > 0 ? settlement / d : kNoValue;
}

ChinResult ChinKondner(const LoadTest& test) {
    ChinResult r;
    std::vector<long double> x, y;
    for (int i : ChinFitPoints(test)) {
        const LoadTestPoint& p = test.points[static_cast<size_t>(i)];
        if (p.load > 0 && p.settlement > 0) {
            x.push_back(p.settlement);
            y.push_back(p.settlement / p.load);
        }
    }
    const size_t n = x.size();
    r.pointsUsed = static_cast<int>(n);
    if (n < 2) return r;
    long double mx = 0, my = 0;
    for (size_t i = 0; i < n; ++i) mx += x[i], my += y[i];
    mx /= n;
    my /= n;
    long double sxx = 0, sxy = 0, syy = 0;
    for (size_t i = 0; i < n; ++i) {
        sxx += (x[i] - mx) * (x[i] - mx);
        sxy += (x[i] - mx) * (y[i] - my);
        syy += (y[i] - my) * (y[i] - my);
    }
    if (!(sxx > 0)) return r;
    r.fitted = true;
    r.slope = sxy / sxx;
    r.intercept = my - r.slope * mx;
    // R^2 of the least-squares line: the share of the spread of s / P that it explains.
    r.rSquared = syy > 0 ? sxy * sxy / (sxx * syy) : 1;
    if (r.slope > 0) r.ultimateLoad = 1 / r.slope;
    return r;
}

PlungingResult Plunging(const LoadTest& test) {
    PlungingResult r;
    const std::vector<LoadTestPoint>& pts = test.points;
    long double firstStiffness = kNoValue;
    long double largest = pts.empty() ? kNoValue : pts.front().load;
    for (size_t i = 1; i < pts.size(); ++i) {
        const long double dP = pts[i].load - pts[i - 1].load, ds = pts[i].settlement - pts[i - 1].settlement;
        largest = std::max(largest, pts[i].load);
        bool plunges = false;
        if (ds > 0 && dP <= 0) {
            plunges = true;  // the pile settles on without more load
        } else if (ds > 0 && dP > 0) {
            const long double stiffness = dP / ds;
            if (std::isnan(firstStiffness))
                firstStiffness = stiffness;
            else
                plunges = stiffness < kPlungingFraction * firstStiffness;
        }
        if (plunges) {
            r.plunged = true;
            r.point = static_cast<int>(i);
            r.load = largest;
            return r;
        }
    }
    return r;
}

long double CapacityAt(const std::vector<double>& penetration, const std::vector<double>& ultimate, long double at) {
    const size_t n = std::min(penetration.size(), ultimate.size());
    if (n == 0 || std::isnan(at)) return kNoValue;
    for (size_t i = 0; i < n; ++i) {
        if (std::fabs(penetration[i] - at) <= 1e-9L * std::max(1.0L, std::fabs(at))) return ultimate[i];
        if (i > 0 && penetration[i - 1] < at && at < penetration[i]) {
            const long double t = (at - penetration[i - 1]) / (penetration[i] - penetration[i - 1]);
            return ultimate[i - 1] + t * (ultimate[i] - ultimate[i - 1]);
        }
    }
    return kNoValue;
}

std::string DavissonText(const DavissonResult& r) {
    if (r.rigidityMissing) return "no elastic line (no axial rigidity)";
    if (!r.reached) return "not reached";
    return shortestText(r.load);
}

}  // namespace vantu
