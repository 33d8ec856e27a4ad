// Fields of the CSV files that the system writes: numbers in the shortest form that
// reads back as the same double, texts quoted only when they must be.
#pragma once

#include <string>

#include "results/shortest_double.h"

namespace vantu::results {

// A real in shortest round-trip form; an integer plainly; NaN as nothing.
void appendCsvNumber(std::string& out, double value, bool integer = false);
std::string csvNumber(double value, bool integer = false);

// A table's finite value at `out` (kShortestRoom characters of room) as appendCsvNumber
// writes it, for the many values of a table; returns the end.
inline char* writeTableNumber(char* out, double value, bool integer, ShortestDoubles& doubles) {
    return integer ? writeInteger(out, static_cast<long long>(value)) : doubles.write(out, value);
}

// A text, within double quotes (doubled inside) when it holds a comma, a quote or a
// line break.
void appendCsvText(std::string& out, const std::string& text);
std::string csvText(const std::string& text);

}  // namespace vantu::results
