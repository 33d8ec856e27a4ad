#include "results/csv_fields.h"

#include <cmath>

namespace vantu::results {

void appendCsvNumber(std::string& out, double value, bool integer) {
    if (std::isnan(value)) return;
    char buffer[kShortestRoom];
    char* end = integer ? writeInteger(buffer, static_cast<long long>(value)) : writeShortest(buffer, value);
    out.append(buffer, end);
}

std::string csvNumber(double value, bool integer) {
    std::string out;
    appendCsvNumber(out, value, integer);
    return out;
}

}  // namespace vantu::results
