#include "project/cpt_file.h"

#include "project/file_names.h"

#include <cmath>
#include <stdexcept>

#include "input/capacity_limits.h"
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

long double CptFileStressFactor(int unitSystem) { return unitSystem == 2 ? 1.0L : 1000.0L; }

std::string CptFileText(const TProgramData& project) {
    const long double stress = CptFileStressFactor(project.UnitSystem);
    std::string text = " " + std::to_string(project.UnitSystem) + " " + std::to_string(project.CptCount()) + kEnd;
    for (const CptSample& point : project.cpt)
        text += "  " + exponent(point.depth) + "  " + exponent(point.qc * stress) + kEnd;
    return text;
}

std::vector<CptSample> ReadCptFile(TWordReader& in, int unitSystem) {
    const long double stress = CptFileStressFactor(unitSystem);
    in.ReadInteger();  // unit system
    const int count = in.ReadCount("CPT points", 0, kMaxCptPoints);
    std::vector<CptSample> points;
    // Grown point by point: a count beyond what the file holds ends as an input error,
    // never as a huge allocation.
    for (int k = 0; k < count; ++k) {
        CptSample point;
        point.depth = in.ReadFloat();
        point.qc = in.ReadFloat() / stress;
        points.push_back(point);
    }
    return points;
}

}  // namespace vantu
