// When the main window's commands are enabled: the rules read the project's state and
// which of its files exist, and need no window.
#pragma once

#include <array>
#include <string>

namespace vantu {

// The items of the Graphics menu, in menu order.
enum class GraphItem {
    UnitSkinFriction,
    SkinFriction,
    TipResistance,
    TotalCapacity,
    LoadDistribution,
    CombinedPlot,
    AxialLoadSettlement,
    TzCurves,
    ExtraTzCurves,
    QwCurve,
};
inline constexpr int kGraphItemCount = 10;

// The files beside a project file that commands open.
struct ProjectFiles {
    bool project = false;       // the project file itself
    bool runNotes = false;      // .vt6r
    bool report = false;        // .vt6o
    bool plot = false;          // .vt6p
    bool driveability = false;  // .gwi
};
ProjectFiles projectFilesPresent(const std::string& projectFileName);

struct ResultState {
    bool resultsLoaded = false;
    bool plotExists = false;
    int printExtraTz = 0;  // the project asks for t-z curves at its own depths
    int loadType = 0;      // 0 compression, 1 tension
    // Which graphs hold something to draw: a run may compute only some of them (a pile
    // without a modulus of elasticity has capacities but no load-settlement curve).
    std::array<bool, kGraphItemCount> hasData = filledWith(true);

private:
    static constexpr std::array<bool, kGraphItemCount> filledWith(bool value) {
        std::array<bool, kGraphItemCount> a{};
        a.fill(value);
        return a;
    }
};

// The toolbar's result buttons ("Combined Plot", "t-z Curves", "Load vs. Settlement"):
// results loaded and the plot data file still there.
bool resultButtonsEnabled(const ResultState& state);

// A Graphics item: as the result buttons, and only when its graph has data; the extra t-z curves only when the project asks
// for them; no tip resistance and no Q-w curve under tension.
bool graphItemEnabled(GraphItem item, const ResultState& state);

}  // namespace vantu
