// The results data of a run as named tables: what the JSON file and the CSV folder
// hold, described once from what the run kept (RunResults). Every column and field name
// carries its unit (ft or m, kips or kN, ksf or kPa, ...); the unit system is stated
// once. Values are the engine's own doubles, in the units of the report and the plot
// file; NaN stands for "no value" (a JSON null, an empty CSV field).
//
// A table's values are made when a writer asks for them, one table at a time into a
// buffer that the writer reuses, so that the values of a large run (a megabyte and
// more) never stand whole in memory beside the run's own: the document refers to the
// RunResults it was made from and is used while they live.
#pragma once

#include <functional>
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
    // Appends the rows to `values`, one after the other, a value per column each.
    std::function<void(std::vector<double>& values)> rows;

    // The rows into `values` (emptied first); returns their number.
    size_t fill(std::vector<double>& values) const {
        values.clear();
        if (rows) rows(values);
        return columns.empty() ? 0 : values.size() / columns.size();
    }
    // The columns' integer flags side by side, for the writers' loops over the values.
    std::vector<char> integerColumns() const {
        std::vector<char> flags;
        for (const Column& c : columns) flags.push_back(c.integer ? 1 : 0);
        return flags;
    }
};

// Appends a row's values.
inline void addRow(std::vector<double>& values, std::initializer_list<double> row) {
    for (double v : row) values.push_back(v);
}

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

// Needs a run whose project was read (status 0 or 1); the tables' rows read `results`,
// which must outlive the document.
ResultsDocument resultsDocument(const RunResults& results);

// The method's name as the summaries show it, and as a file-name word ("api_rp2a").
const char* methodName(int methodCode);
const char* methodSlug(int methodCode);

}  // namespace vantu::results
