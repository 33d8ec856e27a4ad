#include "project/cpt_file.h"

#include "project/file_names.h"

#include <cmath>
#include <stdexcept>

#include "input/project_file_rules.h"
#include "project/exponent_format.h"

namespace vantu {
namespace {

const char* const kEnd = "\r\n";

std::string exponent(long double value) {
    if (!std::isfinite(value)) throw std::domain_error("a CPT point holds a value that is not a number");
    return exponentForm2(value);
}

}  // namespace

std::string CptFilePath(const std::string& projectFileName) {
    return changeExtension(projectFileName, ".cpt");
}

std::string CptFileText(const TProgramData& project) {
    std::string text = " " + std::to_string(project.UnitSystem) + " " + std::to_string(project.CptCount()) + kEnd;
    for (const CptSample& point : project.cpt) text += "  " + exponent(point.depth) + "  " + exponent(point.qc) + kEnd;
    return text;
}

std::vector<CptSample> ReadCptFile(ListReader& in) {
    std::vector<CptSample> points;
    // Grown point by point: a count beyond what the file holds ends as an input error,
    // never as a huge allocation.
    readCptPoints<long double>(in, [&](long double depth, long double qc) { points.push_back(CptSample{depth, qc}); });
    return points;
}

}  // namespace vantu
