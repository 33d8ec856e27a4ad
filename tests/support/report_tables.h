// Reading the report as a user reads it: the blank-separated words of its lines, the
// capacity table of a method, and a printed number with the half unit of its last digit;
// and CSV files by a plain split.
#pragma once

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace vantu::test {

inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

inline std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// A number as the report prints it: Fw.d keeps d decimals, Ew.d a mantissa of d digits.
struct Printed {
    double value = 0;
    double halfUnit = 0;
};

inline Printed printed(const std::string& field) {
    Printed p;
    p.value = std::strtod(field.c_str(), nullptr);
    const size_t e = field.find_first_of("Ee");
    const size_t point = field.find('.');
    if (e == std::string::npos) {
        p.halfUnit = 0.5 * std::pow(10.0, -double(field.size() - point - 1));
    } else {
        const int digits = int(e - point - 1);
        const int exponent = std::atoi(field.c_str() + e + 1);
        p.halfUnit = 0.5 * std::pow(10.0, exponent - digits);
    }
    return p;
}

// True when `value` prints as `field`, within the half unit of its last digit.
inline bool asPrinted(double value, const std::string& field) {
    const Printed p = printed(field);
    return std::abs(value - p.value) <= p.halfUnit * (1 + 1e-9);
}

// A CSV text as rows of fields, split at every comma (the fields read this way hold
// none), line ends CR LF or LF.
inline std::vector<std::vector<std::string>> csvRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    for (std::string line : lines(text)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> fields;
        size_t start = 0;
        for (size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
            fields.push_back(line.substr(start, comma - start));
        fields.push_back(line.substr(start));
        rows.push_back(fields);
    }
    return rows;
}

// The framed title of each method's capacity table, by method code.
inline const char* capacityTableTitle(int code) {
    static const char* const titles[10] = {"",
                                           "*  FED. HWY. METHOD  *",
                                           "* ARMY CORPS METHOD  *",
                                           "*  LAMBDA 2 METHOD   *",
                                           "*  API RP-2A (1994)  *",
                                           "* GENERAL METHOD *",
                                           "*  NORWEIGIAN GEOTECHNICAL INSTITUTE (NGI) METHOD  *",
                                           "*  IMPERIAL COLLEGE (MTD) METHOD  *",
                                           "*    FUGRO 2004 (FUGRO) METHOD    *",
                                           "*  UNIV. OF WESTERN AUSTRALIA (UWA) METHOD  *"};
    return titles[code];
}

// The rows of a method's capacity table in the report, each as its words (the plug
// mark "*" stays glued to the end bearing); empty when the report has no such table.
inline std::vector<std::vector<std::string>> reportTable(const std::vector<std::string>& report, int code) {
    std::vector<std::vector<std::string>> rows;
    size_t i = 0;
    while (i < report.size() && report[i].find(capacityTableTitle(code)) == std::string::npos) ++i;
    i += 6;  // frame, blank line, two heading lines and the units line
    for (; i < report.size() && !report[i].empty(); ++i) rows.push_back(words(report[i]));
    return rows;
}

}  // namespace vantu::test
