// The results data of a run as named tables: what the JSON file and the CSV folder
// hold, built once from what the run kept (RunResults). Every column and field name
// carries its unit (ft or m, kips or kN, ksf or kPa, ...); the unit system is stated
// once. Values are the engine's own doubles, in the units of the report and the plot
// file; NaN stands for "no value" (a JSON null, an empty CSV field).
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "run/run_results.h"

namespace vantu::results {

struct Column {
    std::string name;
    bool integer = false;  // a count, code, number or 0/1 flag
};

struct Table {
    std::string name;  // the JSON key and the CSV file's name (without ".csv")
    std::vector<Column> columns;
    std::vector<double> values;  // the rows one after the other, a value per column each

    size_t rowCount() const { return columns.empty() ? 0 : values.size() / columns.size(); }
    const double* row(size_t r) const { return values.data() + r * columns.size(); }
    void add(std::initializer_list<double> row) { values.insert(values.end(), row); }
};

// A single value of the project: text, integer or real.
struct Field {
    std::string name;
    std::variant<std::string, long long, double> value;
};

struct MethodTables {
    int code = 0;
    std::string name;  // "FHWA", "API RP-2A", ...
    Table capacity;    // per penetration step
    Table segments;    // per segment
};

struct LoadTransferTables {
    int methodCode = 0;
    std::string method;
    bool rigidityMissing = false;  // no load-settlement: zero axial rigidity
    std::vector<Table> tables;
};

struct ResultsDocument {
    int status = 0;
    std::string stop;  // "", "profile_too_shallow" or "too_many_segments"
    std::string unitSystem;                                     // "English" or "SI"
    std::vector<std::pair<std::string, std::string>> units;     // quantity, unit
    std::vector<Field> project;
    std::vector<Table> projectTables;  // soil points, area table, verification depths, CPT
    std::vector<MethodTables> methods; // the selected methods, in the report's order
    std::optional<LoadTransferTables> loadTransfer;
};

// Needs a run whose project was read (status 0 or 1).
ResultsDocument resultsDocument(const RunResults& results);

// The method's name as the summaries show it, and as a file-name word ("api_rp2a").
const char* methodName(int methodCode);
const char* methodSlug(int methodCode);

}  // namespace vantu::results
