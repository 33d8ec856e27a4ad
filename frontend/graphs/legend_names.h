// The editing behind the "Legend" dialog: one entry per curve holding its display name;
// an entry may not be emptied; OK gives every curve its entry's name.
#pragma once

#include <string>
#include <vector>

#include "graphs/graph_plot.h"

namespace vantu {

inline constexpr const char* kEmptyLegendNameMessage = "The line must have a name!";

class LegendNames {
public:
    explicit LegendNames(const TGraphPlot& graph);

    int count() const { return static_cast<int>(names_.size()); }
    const std::string& name(int entry) const { return names_.at(static_cast<size_t>(entry)); }
    const std::vector<std::string>& names() const { return names_; }

    // The selected entry (-1 without curves; the first one at the start).
    int selected() const { return selected_; }
    void select(int entry);

    // Stores text into the selected entry. An empty text is refused: false, and the entry
    // keeps its name (the caller shows kEmptyLegendNameMessage and the old name).
    bool store(const std::string& text);

    // Every curve of the first list gets the name of its entry as its own name.
    void apply(TGraphPlot& graph) const;

private:
    std::vector<std::string> names_;
    int selected_ = -1;
};

}  // namespace vantu
