#include "graphs/graph_plot.h"

#include <stdexcept>

#include "components/general_format.h"
#include "components/unit_codes.h"

namespace vantu {
namespace {

// Digits of a curve number in its default name.
constexpr int kNumberDigits = 15;

template <typename List>
auto& at(List& list, int index, const char* what) {
    if (index < 0 || index >= static_cast<int>(list.size()))
        throw std::out_of_range(std::string(what) + " index " + std::to_string(index) + " out of range");
    return list[static_cast<size_t>(index)];
}

}  // namespace

void TGraphPlot::setUnits(int system) { units_ = units::clampSystem(system); }

std::vector<TLine>& TGraphPlot::lines(LineList list) {
    switch (list) {
        case LineList::Curves: return curves_;
        case LineList::Marks: return marks_;
        case LineList::Second: return second_;
        case LineList::Third: return third_;
    }
    return curves_;
}

const std::vector<TLine>& TGraphPlot::lines(LineList list) const {
    return const_cast<TGraphPlot*>(this)->lines(list);
}

void TGraphPlot::setLineCount(LineList list, int count) {
    std::vector<TLine>& target = lines(list);
    const size_t wanted = count < 0 ? 0 : static_cast<size_t>(count);
    if (wanted <= target.size()) {
        target.resize(wanted);
        return;
    }
    target.reserve(wanted);
    while (target.size() < wanted) {
        TLine line;
        line.points.resize(static_cast<size_t>(pointCount()));
        line.number = static_cast<long double>(curves_.size()) + 1;
        target.push_back(std::move(line));
    }
}

void TGraphPlot::setPointCount(LineList list, int count) {
    const size_t wanted = count < 0 ? 0 : static_cast<size_t>(count);
    for (TLine& line : lines(list)) line.points.resize(wanted);
}

int TGraphPlot::pointCount() const { return curves_.empty() ? 0 : curves_.front().pointCount(); }

TLine& TGraphPlot::line(int index) { return at(curves_, index, "Curve"); }
const TLine& TGraphPlot::line(int index) const { return at(curves_, index, "Curve"); }
TLine& TGraphPlot::mark(int index) { return at(marks_, index, "Layer mark"); }
const TLine& TGraphPlot::mark(int index) const { return at(marks_, index, "Layer mark"); }

TFloatPoint& TGraphPlot::point(int lineIndex, int pointIndex) {
    return at(line(lineIndex).points, pointIndex, "Point");
}
const TFloatPoint& TGraphPlot::point(int lineIndex, int pointIndex) const {
    return at(line(lineIndex).points, pointIndex, "Point");
}

std::string TGraphPlot::displayName(const TLine& line) const {
    if (!line.name.empty()) return line.name;
    return CurveName + formatGeneral(line.number, kNumberDigits);
}

std::string TGraphPlot::xAxisCaption() const { return axisCaption(XCaption, XUnits, units_); }
std::string TGraphPlot::yAxisCaption() const { return axisCaption(YCaption, YUnits, units_); }

std::string axisCaption(const std::string& caption, const std::string& unitCode, int system) {
    if (unitCode.empty()) return caption;
    return caption + " (" + units::caption(unitCode, system, units::CaptionStyle::GraphAxis) + ")";
}

}  // namespace vantu
