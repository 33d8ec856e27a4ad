#include "project/table_values.h"

#include <cmath>

#include "components/general_format.h"
#include "components/unit_codes.h"
#include "input/capacity_limits.h"

namespace vantu {
namespace {

std::string unitOf(const char* code, int unitSystem) {
    return " (" + units::caption(code, unitSystem, units::CaptionStyle::EntryField) + ")";
}

std::string rowCountRefusal(const std::string& what, std::size_t count, int fewest, int most) {
    if (count >= static_cast<std::size_t>(fewest) && count <= static_cast<std::size_t>(most)) return {};
    return "the table takes " + std::to_string(fewest) + " to " + std::to_string(most) + " " + what + ", not " +
           std::to_string(count) + ".";
}

// A value of row `row` (counted from 1) that must be a number of 0 or more.
std::string valueRefusal(const std::string& name, std::size_t row, long double value) {
    if (std::isfinite(value) && value >= 0) return {};
    return name + " of row " + std::to_string(row) + " is " + formatGeneral(value, 10) + ": it must be 0 or more.";
}

// Values of 0 or more in both columns, and depths that do not decrease down the rows.
std::string depthValueRefusal(const std::vector<DepthValue>& rows, const std::string& depthName,
                              const std::string& valueName) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (std::string why = valueRefusal(depthName, i + 1, rows[i].first); !why.empty()) return why;
        if (std::string why = valueRefusal(valueName, i + 1, rows[i].second); !why.empty()) return why;
        if (i > 0 && rows[i].first < rows[i - 1].first)
            return depthName + " of row " + std::to_string(i + 1) + " is " + formatGeneral(rows[i].first, 10) +
                   ", less than the " + formatGeneral(rows[i - 1].first, 10) + " of row " + std::to_string(i) +
                   ": the depths must not decrease down the table.";
    }
    return {};
}

}  // namespace

std::vector<long double> VerificationDepths(TProgramData& project) {
    std::vector<long double> depths;
    for (int r = 0; r < project.TblTZDepth.rowCount(); ++r) depths.push_back(project.TblTZDepth.cell(0, r).asReal());
    return depths;
}

std::vector<DepthValue> AreaTable(TProgramData& project) {
    TGridTable& t = project.Sectionaldata;
    std::vector<DepthValue> rows;
    for (int r = 0; r < t.rowCount(); ++r) rows.emplace_back(t.cell(0, r).asReal(), t.cell(1, r).asReal());
    return rows;
}

std::vector<DepthValue> CptCurve(const TProgramData& project) {
    std::vector<DepthValue> points;
    for (const CptSample& s : project.cpt) points.emplace_back(s.depth, s.qc);
    return points;
}

std::string SetVerificationDepths(TProgramData& project, const std::vector<long double>& depths) {
    TGridTable& t = project.TblTZDepth;
    if (std::string why = rowCountRefusal("depths", depths.size(), t.minRows(), kMaxVerificationDepths); !why.empty())
        return why;
    const std::string name = "Depth below ground surface" + unitOf("L2", project.UnitSystem);
    for (std::size_t i = 0; i < depths.size(); ++i)
        if (std::string why = valueRefusal(name, i + 1, depths[i]); !why.empty()) return why;
    t.setRowCount(static_cast<int>(depths.size()));
    for (std::size_t i = 0; i < depths.size(); ++i) t.cell(0, static_cast<int>(i)).setReal(depths[i]);
    t.setModified();
    return {};
}

std::string SetAreaTable(TProgramData& project, const std::vector<DepthValue>& rows) {
    TGridTable& t = project.Sectionaldata;
    if (std::string why = rowCountRefusal("rows", rows.size(), t.minRows(), kMaxAreaRows); !why.empty()) return why;
    const std::string distance = "Distance from pile head" + unitOf("L2", project.UnitSystem);
    const std::string area = "Cross section area" + unitOf("L^2", project.UnitSystem);
    if (std::string why = depthValueRefusal(rows, distance, area); !why.empty()) return why;
    t.setRowCount(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        t.cell(0, static_cast<int>(i)).setReal(rows[i].first);
        t.cell(1, static_cast<int>(i)).setReal(rows[i].second);
    }
    t.setModified();
    return {};
}

std::string SetCptCurve(TProgramData& project, const std::vector<DepthValue>& points) {
    if (std::string why = rowCountRefusal("points", points.size(), 0, kMaxCptPoints); !why.empty()) return why;
    const std::string depth = "Depth" + unitOf("L2", project.UnitSystem);
    const std::string qc = std::string("Qc") + (project.UnitSystem == 2 ? " (kPa)" : " (ksf)");
    if (std::string why = depthValueRefusal(points, depth, qc); !why.empty()) return why;
    project.cpt.clear();
    for (const auto& [d, q] : points) project.cpt.push_back(CptSample{d, q});
    project.setModified();
    return {};
}

}  // namespace vantu
