// Fields of the CSV files that the system writes: numbers in the shortest form that
// reads back as the same double, texts quoted only when they must be.
#pragma once

#include <string>

#include "output/csv_text.h"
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

// Texts are quoted by the one CSV rule of the system.
using vantu::appendCsvText;
using vantu::csvText;

}  // namespace vantu::results
