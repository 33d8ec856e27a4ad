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

void appendCsvText(std::string& out, const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

std::string csvText(const std::string& text) {
    std::string out;
    appendCsvText(out, text);
    return out;
}

}  // namespace vantu::results
