#include "input/pile_rigidity.h"

#include <algorithm>
#include <cmath>

namespace vantu {

std::vector<RigidityPoint> rigidityTable(const ProjectInput& p) {
    const PileData& pile = p.pile;
    const bool english = p.english();
    const double perFoot = english ? 12 : 1;
    std::vector<RigidityPoint> table;
    if (p.areaOption >= 2 && !p.areaTable.empty()) {
        for (const AreaRow& row : p.areaTable) table.push_back({row.depth * perFoot, pile.modulus * row.area});
        return table;
    }
    double area = 0;
    if (p.constantArea > 0.00001f) {
        area = p.constantArea;
    } else if (english && pile.tipArea > 0.00001f) {
        area = pile.tipArea * 144;  // in2
    } else {
        const double scale = english ? 1 : 1000;  // diameters in in, or mm to m
        const double od = pile.outsideDiameter / scale, id = pile.insideDiameter / scale;
        area = 3.1416f * 0.25f * (od * od - id * id);
    }
    const double length = (pile.stickup + pile.embeddedLength) * perFoot;
    table.push_back({0, pile.modulus * area});
    table.push_back({length, pile.modulus * area});
    return table;
}

double rigidityAtDepth(const std::vector<RigidityPoint>& table, const DepthReach& rows, double y) {
    if (y <= table.front().depth) return table.front().rigidity;
    const size_t i = rows.firstReaching(y) + 1;
    if (i < table.size()) {
        const RigidityPoint& a = table[i - 1];
        const RigidityPoint& b = table[i];
        if (b.depth == a.depth) return b.rigidity;
        return a.rigidity + (b.rigidity - a.rigidity) * (y - a.depth) / (b.depth - a.depth);
    }
    return table.back().rigidity;
}

DepthReach rigidityRows(const std::vector<RigidityPoint>& table) {
    DepthReach reach;
    for (size_t i = 1; i < table.size(); ++i) reach.add(table[i].depth);
    return reach;
}

PileElasticity pileElasticity(const ProjectInput& p) {
    PileElasticity e;
    e.unitSystem = p.english() ? kEnglish : kSI;
    e.totalLength = p.pile.stickup + p.pile.embeddedLength;
    e.diameter = p.pile.outsideDiameter;
    const std::vector<RigidityPoint> table = rigidityTable(p);
    for (const RigidityPoint& r : table)
        if (!(r.rigidity > 0) || !std::isfinite(r.rigidity)) e.rigidityMissing = true;
    const double length = e.totalLength * (p.english() ? 12 : 1);  // in or m
    if (e.rigidityMissing || !(length > 0)) return e;
    // AE is straight in z between the table's depths (and constant beyond them), so the
    // integral of dz / AE is exact piece by piece: h ln(b / a) / (b - a).
    std::vector<double> depths{0, length};
    for (const RigidityPoint& r : table)
        if (r.depth > 0 && r.depth < length) depths.push_back(r.depth);
    std::sort(depths.begin(), depths.end());
    const DepthReach rows = rigidityRows(table);
    double flexibility = 0;  // in/lb or m/kN
    for (size_t i = 1; i < depths.size(); ++i) {
        const double h = depths[i] - depths[i - 1];
        if (h <= 0) continue;
        const double a = rigidityAtDepth(table, rows, depths[i - 1]), b = rigidityAtDepth(table, rows, depths[i]);
        flexibility += std::fabs(b - a) <= 1e-12 * a ? h / a : h * std::log(b / a) / (b - a);
    }
    e.compression = flexibility * 1000;  // in/kip (lb to kips) or mm/kN (m to mm)
    return e;
}

}  // namespace vantu
