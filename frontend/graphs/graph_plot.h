// TGraphPlot: the data of one graph: curves of x-y points, soil-layer marks, axis
// captions with their unit codes, the unit system of the captions and the graph title.
// The window that draws it is a class of its own; nothing here draws.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vantu {

struct TFloatPoint {
    long double x = 0, y = 0;
    bool operator==(const TFloatPoint&) const = default;
};

// One curve (or one soil-layer mark).
struct TLine {
    std::vector<TFloatPoint> points;
    std::string name;         // may be empty: the display name then comes from the number
    long double number = 0;   // number of curves in the first list + 1 when created
    bool active = true;       // drawn
    bool listed = true;       // shown in the legend and the menu
    // Bars instead of a polyline: points 2k and 2k + 1 are opposite corners of bar k,
    // filled in the curve's colour (a bar of no width or no height is not drawn, its
    // corners still count for the bounds); no markers.
    bool bars = false;
    // Bars: the text written level with bar k's middle, beside its first corner, away from
    // the bar where the plot has room for it, else across the bar.
    std::vector<std::string> barLabels;
    int pointCount() const { return static_cast<int>(points.size()); }
    bool operator==(const TLine&) const = default;
};

// The four line lists of a graph.
enum class LineList { Curves, Marks, Second, Third };

class TGraphPlot {
public:
    // Published properties, with their defaults.
    std::string CurveName = "Curve #";
    std::string Caption;
    bool ShowLegend = true;
    bool ShowLayers = false;
    bool ShowWall = false;
    bool ShowThree = false;
    bool ShowFontWidth = true;
    int WallLineCount = 0;
    int Markers = 1;
    int SizeFont = 10;
    int LegendFont = 11;
    int WidthLine = 1;
    std::string XCaption, XUnits, YCaption, YUnits;
    std::string XCaption2, XUnits2, YCaption2, YUnits2;
    std::string XCaption3, XUnits3, YCaption3, YUnits3;
    bool XOnTop = true;
    // The y axis holds categories (the bars' labels name them), not values: it has no
    // ticks, labels or grid lines.
    bool YCategories = false;
    // Depth of the water table (in the y unit), drawn in the soil-layer strip; none when
    // not given.
    std::optional<long double> WaterTableDepth;

    // Unit system of the unit captions, clamped to 1..3. Point values are never converted.
    int Units() const { return units_; }
    void setUnits(int system);

    // Graph title and its place (set from the "Graph Title" dialog).
    std::string Title;
    bool TitleOnTop = true;

    // The line lists.
    std::vector<TLine>& lines(LineList list);
    const std::vector<TLine>& lines(LineList list) const;

    // Line count of a list (negative means 0): lines are dropped from the end or appended.
    // A new line gets as many points as the first curve has, and the number
    // curve count + 1.
    void setLineCount(LineList list, int count);
    // Point count of every line of a list (negative means 0): points are dropped from the
    // end or (0, 0) points appended.
    void setPointCount(LineList list, int count);

    // The curves of the first plot area.
    void setCurveCount(int count) { setLineCount(LineList::Curves, count); }
    void setPointCount(int count) { setPointCount(LineList::Curves, count); }
    int curveCount() const { return static_cast<int>(curves_.size()); }
    // Points of the first curve (0 without curves).
    int pointCount() const;
    // Bounds-checked access; std::out_of_range outside the lists.
    TLine& line(int index);
    const TLine& line(int index) const;
    TFloatPoint& point(int lineIndex, int pointIndex);
    const TFloatPoint& point(int lineIndex, int pointIndex) const;

    // The soil-layer marks.
    void setMarkCount(int count) { setLineCount(LineList::Marks, count); }
    int markCount() const { return static_cast<int>(marks_.size()); }
    TLine& mark(int index);
    const TLine& mark(int index) const;

    // The name shown for a line: its own name, else CurveName followed by its number.
    std::string displayName(const TLine& line) const;
    std::string curveDisplayName(int index) const { return displayName(line(index)); }

    // The axis captions as shown: caption, then " (" unit caption ")" when a unit code is
    // given, for example "Depth (ft)".
    std::string xAxisCaption() const;
    std::string yAxisCaption() const;

    bool operator==(const TGraphPlot&) const = default;

private:
    int units_ = 1;
    std::vector<TLine> curves_, marks_, second_, third_;
};

// An axis caption as shown in a unit system: caption alone when the unit code is empty,
// else caption + " (" + the graph-axis caption of the code + ")".
std::string axisCaption(const std::string& caption, const std::string& unitCode, int system);

}  // namespace vantu
