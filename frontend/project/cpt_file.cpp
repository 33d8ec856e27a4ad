#include "project/cpt_file.h"

#include "project/file_names.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "input/number_token.h"
#include "input/project_file_rules.h"
#include "project/exponent_format.h"

namespace vantu {
namespace {

const char* const kEnd = "\r\n";

// The largest number of three significant digits within double precision.
constexpr long double kLargestThreeDigits = 1.79e308L;

// Three digits, kept within the range of double precision that the readers of the file
// keep to: rounded toward zero where rounding to nearest would step beyond the largest
// double, and 0 below the smallest.
std::string exponent(long double value) {
    if (!std::isfinite(value)) throw std::domain_error("a CPT point holds a value that is not a number");
    const std::string text = exponentForm2(value);
    double readBack = 0;
    if (readNumberToken(text, readBack) == NumberToken::kNumber) return text;
    const long double magnitude = std::fabs(value);
    if (magnitude < 1) return exponentForm2(0);
    if (magnitude > std::numeric_limits<double>::max())
        throw std::domain_error("a CPT point holds a value beyond the range of double precision numbers");
    return exponentForm2(std::copysign(kLargestThreeDigits, value));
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

std::vector<CptSample> ReadCptFile(ListReader& in, int unitSystem) {
    const long double stress = CptFileStressFactor(unitSystem);
    std::vector<CptSample> points;
    // Grown point by point: a count beyond what the file holds ends as an input error,
    // never as a huge allocation.
    readCptPoints<long double>(in, [&](long double depth, long double qc) { points.push_back(CptSample{depth, qc / stress}); });
    return points;
}

}  // namespace vantu
