// The results data of a run as named tables: what the JSON file and the CSV folder
// hold, described once from what the run kept (RunResults). Every column and field name
// carries its unit (ft or m, kips or kN, ksf or kPa, ...); the unit system is stated
// once. Values are the engine's own doubles, in the units of the report and the plot
// file; NaN stands for "no value" (a JSON null, an empty CSV field).
//
// A table's values are made row by row while a writer writes them, so that the values
// of a large run (a megabyte and more) never stand in memory beside the run's own: the
// document refers to the RunResults it was made from and is used while they live.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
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

// Takes the rows of a table one at a time: a writer's end of the table's rows.
class RowSink {
public:
    static constexpr size_t kMostColumns = 32;
    explicit RowSink(size_t columns) : columns_(columns) {
        if (columns == 0 || columns > kMostColumns)
            throw std::logic_error("a results table without columns or with too many");
    }
    virtual ~RowSink() = default;
    RowSink(const RowSink&) = delete;
    RowSink& operator=(const RowSink&) = delete;

    // The next value; a row is complete with as many values as the table has columns.
    void push_back(double value) {
        row_[used_++] = value;
        if (used_ == columns_) {
            used_ = 0;
            take(row_.data());
        }
    }

protected:
    virtual void take(const double* row) = 0;

private:
    size_t columns_;
    size_t used_ = 0;
    std::array<double, kMostColumns> row_{};
};

struct Table {
    std::string name;  // the JSON key and the CSV file's name (without ".csv")
    std::vector<Column> columns;
    // Hands the rows to `sink`, one after the other, a value per column each.
    std::function<void(RowSink& sink)> rows;

    // The columns' integer flags side by side, for the writers' loops over the values.
    std::vector<char> integerColumns() const {
        std::vector<char> flags;
        for (const Column& c : columns) flags.push_back(c.integer ? 1 : 0);
        return flags;
    }
};

// Hands on a row's values.
inline void addRow(RowSink& sink, std::initializer_list<double> row) {
    for (double v : row) sink.push_back(v);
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

// A part of the results that the run's caller adds (the interpretation of a static load
// test): single values and tables under one name, after the engine's own parts.
struct ResultsSection {
    std::string name;  // the JSON key; the CSV file of the single values is NAME.csv
    std::vector<Field> fields;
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
    std::vector<ResultsSection> sections;  // the caller's, in order
};

// Needs a run whose project was read (status 0 or 1); the tables' rows read `results`,
// which must outlive the document.
ResultsDocument resultsDocument(const RunResults& results);

// The unit words of the names in a unit system (1 English, 2 S.I.), by quantity:
// "length", "diameter", "force", "stress", "stress_as_read", "unit_weight", "modulus",
// "section_area", "tip_area", "unit_load_transfer", "movement".
std::vector<std::pair<std::string, std::string>> unitWords(int unitSystem);
std::string unitWord(int unitSystem, const std::string& quantity);

// The method's name as the summaries show it, and as a file-name word ("api_rp2a").
const char* methodName(int methodCode);
const char* methodSlug(int methodCode);

}  // namespace vantu::results
