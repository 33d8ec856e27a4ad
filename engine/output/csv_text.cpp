#include "output/csv_text.h"

namespace vantu {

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

}  // namespace vantu
