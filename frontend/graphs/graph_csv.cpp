#include "graphs/graph_csv.h"

#include <algorithm>
#include <vector>

#include "components/general_format.h"
#include "output/csv_text.h"
#include "graphs/curve_styles.h"

namespace vantu {
namespace {

constexpr int kDigits = 10;

void appendRow(std::string& out, const std::vector<std::string>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) out += ',';
        appendCsvText(out, cells[i]);
    }
    out += '\n';
}

}  // namespace

std::string graphCsv(const TGraphPlot& graph) {
    std::vector<const TLine*> shown;
    for (const ListedCurve& c : listedCurves(graph))
        if (graph.line(c.curve).active) shown.push_back(&graph.line(c.curve));

    std::string out;
    std::vector<std::string> cells;
    size_t rows = 0;
    for (const TLine* line : shown) {
        const std::string name = graph.displayName(*line);
        cells.push_back(name + ": " + graph.xAxisCaption());
        cells.push_back(name + ": " + graph.yAxisCaption());
        rows = std::max(rows, line->points.size());
    }
    appendRow(out, cells);
    for (size_t row = 0; row < rows; ++row) {
        cells.clear();
        for (const TLine* line : shown) {
            if (row < line->points.size()) {
                cells.push_back(formatGeneral(line->points[row].x, kDigits));
                cells.push_back(formatGeneral(line->points[row].y, kDigits));
            } else {
                cells.insert(cells.end(), 2, std::string());
            }
        }
        appendRow(out, cells);
    }
    return out;
}

}  // namespace vantu
