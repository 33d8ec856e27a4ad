#include "graphs/legend_names.h"

namespace vantu {

LegendNames::LegendNames(const TGraphPlot& graph) {
    for (int i = 0; i < graph.curveCount(); ++i) names_.push_back(graph.curveDisplayName(i));
    selected_ = names_.empty() ? -1 : 0;
}

void LegendNames::select(int entry) {
    if (entry >= 0 && entry < count()) selected_ = entry;
}

bool LegendNames::store(const std::string& text) {
    if (selected_ < 0) return true;
    if (text.empty()) return false;
    names_[static_cast<size_t>(selected_)] = text;
    return true;
}

void LegendNames::apply(TGraphPlot& graph) const {
    for (int i = 0; i < count() && i < graph.curveCount(); ++i) graph.line(i).name = names_[static_cast<size_t>(i)];
}

}  // namespace vantu
