// The choice behind the "Active Curves" dialog: which curves of the first list are
// listed (drawn when active, shown in the legend and the curve menu).
#pragma once

#include <string>
#include <vector>

#include "graphs/graph_plot.h"

namespace vantu {

class ActiveCurvesChoice {
public:
    explicit ActiveCurvesChoice(const TGraphPlot& graph);

    int count() const { return static_cast<int>(listed_.size()); }
    bool listed(int entry) const { return listed_.at(static_cast<size_t>(entry)); }
    // The entry as the list shows it: " yes : " or " no  : ", three blanks, the name.
    std::string entryText(int entry) const;

    void activateAll();
    void deactivateAll();
    // Toggles the given entries (entries outside the list are ignored).
    void toggle(const std::vector<int>& entries);

    // Sets every curve's listed flag from its entry.
    void apply(TGraphPlot& graph) const;

private:
    std::vector<bool> listed_;
    std::vector<std::string> names_;
};

}  // namespace vantu
