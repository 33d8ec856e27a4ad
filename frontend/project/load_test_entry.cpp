#include "project/load_test_entry.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>

#include "components/evaluator.h"
#include "components/general_format.h"

namespace vantu {
namespace {

bool blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string forceUnit(int unitSystem) { return unitSystem == 2 ? "kN" : "kips"; }

std::string loadText(long double load, int unitSystem) {
    return shortestText(std::round(load * 10) / 10) + " " + forceUnit(unitSystem);
}

}  // namespace

LoadTestEntry LoadTestFromRows(const std::vector<std::pair<std::string, std::string>>& rows, int unitSystem,
                               const std::vector<int>& chinPoints) {
    LoadTestEntry entry;
    entry.test.unitSystem = unitSystem;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& [load, settlement] = rows[i];
        if (blank(load) && blank(settlement)) continue;
        LoadTestPoint p;
        const auto cell = [&](const std::string& text, const char* what, long double& value) {
            if (blank(text)) {
                entry.error = "Row " + std::to_string(i + 1) + ": the " + what + " is missing.";
                return false;
            }
            try {
                value = evaluator::evaluate(text);
                return true;
            } catch (const EAssignError&) {
                entry.error = "Row " + std::to_string(i + 1) + ": the " + what + " \"" + text + "\" is not a number.";
                return false;
            }
        };
        if (!cell(load, "load", p.load) || !cell(settlement, "settlement", p.settlement)) return entry;
        entry.test.points.push_back(p);
    }
    for (int c : chinPoints)
        if (c >= 0 && c < static_cast<int>(entry.test.points.size())) entry.test.chinPoints.push_back(c);
    return entry;
}

std::string LoadTestLoadCaption(int unitSystem) { return "Load (" + forceUnit(unitSystem) + ")"; }
std::string LoadTestSettlementCaption(int unitSystem) { return unitSystem == 2 ? "Settlement (mm)" : "Settlement (in)"; }

LoadTestSummary SummariseLoadTest(const LoadTest& test, const DavissonResult& davisson, const ChinResult& chin,
                                  const PlungingResult& plunging) {
    const int u = test.unitSystem;
    LoadTestSummary s;
    s.davisson = "Davisson load: " + (davisson.reached ? loadText(davisson.load, u) : DavissonText(davisson));
    if (!chin.fitted)
        s.chin = "Chin-Kondner ultimate load: no fit (fewer than two usable points)";
    else {
        char r2[32];
        std::snprintf(r2, sizeof r2, "%.4f", static_cast<double>(chin.rSquared));
        s.chin = "Chin-Kondner ultimate load: " +
                 (std::isfinite(chin.ultimateLoad) ? loadText(chin.ultimateLoad, u) : std::string("none (slope not above zero)")) +
                 " (R\xC2\xB2 = " + r2 + ")";
    }
    s.plunging = "Plunging load: " + (plunging.plunged ? loadText(plunging.load, u) : std::string("none"));
    return s;
}

}  // namespace vantu
