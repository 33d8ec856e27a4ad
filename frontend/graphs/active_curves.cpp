/*
 * Copies each curve's listed flag and display name when constructed, lets the dialog change the
 * copies, and writes the flags back only in apply, so the graph is untouched until then.
 */
#include "graphs/active_curves.h"

namespace vantu {

ActiveCurvesChoice::ActiveCurvesChoice(const TGraphPlot& graph) {
    for (int i = 0; i < graph.curveCount(); ++i) {
        listed_.push_back(graph.line(i).listed);
        names_.push_back(graph.curveDisplayName(i));
    }
}

std::string ActiveCurvesChoice::entryText(int entry) const {
    return std::string(listed(entry) ? " yes : " : " no  : ") + "   " + names_.at(static_cast<size_t>(entry));
}

void ActiveCurvesChoice::activateAll() { listed_.assign(listed_.size(), true); }
void ActiveCurvesChoice::deactivateAll() { listed_.assign(listed_.size(), false); }

void ActiveCurvesChoice::toggle(const std::vector<int>& entries) {
    for (int e : entries)
        if (e >= 0 && e < count()) listed_[static_cast<size_t>(e)] = !listed_[static_cast<size_t>(e)];
}

void ActiveCurvesChoice::apply(TGraphPlot& graph) const {
    // Stops at the shorter count, so curves added to the graph after construction keep their own
    // flag.
    for (int i = 0; i < count() && i < graph.curveCount(); ++i) graph.line(i).listed = listed_[static_cast<size_t>(i)];
}

}  // namespace vantu
