// A load test as the user types it into a table of load and settlement, and the lines
// that tell its interpretations. Plain C++ behind the load test dialog.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "project/load_test.h"

namespace vantu {

struct LoadTestEntry {
    LoadTest test;
    std::string error;  // the first row that is not a point, with the reason; empty: none
};

// The points of the rows (load text, settlement text), each cell a number or an
// expression; rows with both cells blank are skipped. `chinPoints` are kept where the
// points they mark still exist.
LoadTestEntry LoadTestFromRows(const std::vector<std::pair<std::string, std::string>>& rows, int unitSystem,
                               const std::vector<int>& chinPoints = {});

// The column captions of the table in the unit system: "Load (kips)", "Settlement (in)".
std::string LoadTestLoadCaption(int unitSystem);
std::string LoadTestSettlementCaption(int unitSystem);

struct LoadTestSummary {
    std::string davisson;  // "Davisson load: 230 kips", "... not reached"
    std::string chin;      // "Chin-Kondner ultimate load: 300 kips (R² = 0.9991)"
    std::string plunging;  // "Plunging load: 260 kips", "Plunging load: none"
};
LoadTestSummary SummariseLoadTest(const LoadTest& test, const DavissonResult& davisson, const ChinResult& chin,
                                  const PlungingResult& plunging);

}  // namespace vantu
