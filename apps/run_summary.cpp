#include "run_summary.h"

#include <sstream>

#include "report/fixed_fields.h"
#include "input/input_error.h"
#include "input/list_reader.h"
#include "report/plot_file.h"
#include "input/project_reader.h"

namespace vantu::app {
namespace {

constexpr const char* kNames[9] = {"FHWA", "USACE", "Revised Lambda", "API RP-2A", "User-specified",
                                   "NGI",  "ICP/MTD", "Fugro",        "UWA"};

std::string trimmed(const std::string& field) { return field.substr(field.find_first_not_of(' ')); }

}  // namespace

std::string capacitySummary(const std::string& projectPath, const std::string& plotPath) {
    ListReader projectFile = ListReader::fromFile(projectPath, "project input file");
    const ProjectInput project = readProjectInput(projectFile);
    const std::vector<int> order = plotMethodOrder(project);

    ListReader plot = ListReader::fromFile(plotPath, "plot data file");
    plot.beginRecord();
    const int methods = plot.integer("number of methods");
    const int rows = plot.integer("rows per method");
    plot.integer("unit system");
    plot.integer("load-transfer method");
    if (methods != static_cast<int>(order.size()) || rows < 1)
        plot.refuse("number of methods", "does not match the methods the project selects");

    const bool english = project.english();
    std::ostringstream out;
    double lastPenetration = 0;
    std::ostringstream lines;
    for (int code : order) {
        double row[5] = {};
        for (int r = 0; r < rows; ++r)
            for (double& v : row) v = plot.real("capacity row");
        lastPenetration = row[0];
        lines << "  " << fields::A(kNames[code - 1], 16) << fields::F(row[3], 10, 1) << (english ? " kips" : " kN")
              << "\n";
    }
    if (order.empty()) return "No capacity method ran.\n";
    out << (project.isTension() ? "Ultimate capacity with self weight" : "Ultimate capacity") << " at the last penetration, "
        << trimmed(fields::F(lastPenetration, 10, 2)) << (english ? " ft" : " m") << ":\n"
        << lines.str();
    return out.str();
}

}  // namespace vantu::app
