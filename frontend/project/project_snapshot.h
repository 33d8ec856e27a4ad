// ProjectSnapshot: the whole of a project's data as one value: every field the user
// edits, the soil layers with each layer's top and bottom data, the verification depths,
// the cross-section table, the CPT curve and the load test, in the unit system they were entered in.
// Taking one and restoring it later gives back exactly the same numbers (no conversion,
// no text in between). Undo and redo keep the project before and after each edit this way.
// The file name and what a run leaves behind (result counts, the driveability points)
// are not project edits and are left out.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "project/program_data.h"

namespace vantu {

// The values of one grid table, nested tables included.
struct TableSnapshot {
    struct Cell {
        int integer = 0;                 // list and integer columns
        long double real = 0;            // real columns
        std::string text;                // text columns
        std::vector<TableSnapshot> nested;  // a nested table's values (none or one)
        bool operator==(const Cell&) const = default;
    };
    int units = 1;
    int rows = 0;
    std::vector<std::vector<Cell>> columns;  // [column][row]
    bool operator==(const TableSnapshot&) const = default;

    static TableSnapshot take(const TGridTable& table);
    // Gives `table` these rows and values; a nested table is made anew from the template
    // its row's list value chooses.
    void restore(TGridTable& table) const;
};

class ProjectSnapshot {
public:
    static ProjectSnapshot take(const TProgramData& project);
    // Puts the snapshot's data into `project` (its unit system included); the modified
    // mark is left to the caller.
    void restore(TProgramData& project) const;

    int unitSystem() const;
    bool operator==(const ProjectSnapshot&) const = default;

private:
    using Value = std::variant<int, bool, long double, std::string, std::optional<long double>>;
    std::vector<Value> fields_;
    std::vector<TableSnapshot> tables_;
    std::vector<long double> cpt_;  // depth, qc, depth, qc, ...
    std::optional<LoadTest> loadTest_;
};

}  // namespace vantu
