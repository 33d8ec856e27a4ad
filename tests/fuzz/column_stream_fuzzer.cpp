// libFuzzer target: the column definition stream of the grid table. One input is two
// streams, split at the first "#TABLE#", read into two tables (identifiers 2 and 3) that
// stand beside two template tables (0 and 1, the sand and clay layouts of the program's
// soil layers) in one registry, so that nested-table columns can name the templates,
// each other or themselves. Each read must give the table's columns
// or a StreamError; a definition read back is written identically; and the tables then
// take rows, lose them, change their first column and switch units without recursing
// without end or letting their columns disagree on the number of rows.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "components/grid_table.h"
#include "components/typed_stream.h"
#include "fuzz_support.h"

namespace {

using namespace vantu;

std::unique_ptr<TFloatColumn> floatColumn(const char* code, long double value) {
    auto c = std::make_unique<TFloatColumn>();
    c->headerLines = {"Value"};
    c->unitCode = code;
    c->defaultValue = value;
    return c;
}

// Reads a stream into the table; false when it is refused.
bool read(TGridTable& table, const std::string& bytes) {
    TypedStreamReader in(bytes);
    try {
        table.readColumns(in);
        return true;
    } catch (const StreamError&) {
        return false;
    }
}

std::string written(const TGridTable& table) {
    TypedStreamWriter out;
    table.writeColumns(out);
    return out.bytes();
}

// An identifier that no nested-table column of the table names: a table that takes it
// cannot be one of its own templates.
int unnamedIdentifier(const TGridTable& table) {
    std::set<std::int32_t> named;
    for (int c = 0; c < table.columnCount(); ++c)
        if (const auto* flex = dynamic_cast<const TTableColumn*>(&table.column(c)))
            named.insert(flex->templates.begin(), flex->templates.end());
    int identifier = 0;
    while (named.count(identifier)) ++identifier;
    return identifier;
}

void checkRows(const TGridTable& table) {
    for (int c = 0; c < table.columnCount(); ++c)
        if (table.column(c).rowCount() != table.rowCount()) fuzz::finding("a column disagrees on the rows");
}

// Row work on a table read from the stream; a top-depth column without a float column
// after it refuses new rows, as it should, and must leave the table as it was.
void exercise(TGridTable& table, std::uint8_t rows) {
    const int target = rows % 4;
    try {
        table.setRowCount(target);
    } catch (const std::logic_error&) {
    }
    checkRows(table);
    if (table.rowCount() == 0 || table.columnCount() == 0) return;
    if (table.column(0).classCode() == kEnumColumn) {
        try {
            table.cell(0, 0).setInteger(rows % 3 + 1);  // brings that value's template
        } catch (const std::exception&) {
        }
    }
    for (int c = 0; c < table.columnCount(); ++c) {
        table.column(c).displayText(0);
        for (int h = 0; h < table.column(c).headerLineCount(); ++h) table.column(c).headerLine(h, 1 + rows % 3);
    }
    table.setUnits(2);
    table.setUnits(1);
    try {
        table.insertRows(0);
    } catch (const std::logic_error&) {
    }
    checkRows(table);
    table.deleteRows(0);
    checkRows(table);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [first, second] = fuzz::splitAt(fuzz::asText(data, size), fuzz::kTableMarker);
    TableRegistry registry;
    TGridTable sand(registry), clay(registry), a(registry), b(registry);
    sand.caption = "Sand";
    sand.setMinRows(2);
    sand.addColumn(floatColumn("F/L2^3", 110));
    clay.caption = "Clay";
    clay.setMinRows(2);
    clay.addColumn(floatColumn("F/L2^2", 500));

    const bool readA = read(a, first);
    const bool readB = read(b, second);
    for (const auto& [table, wasRead] : {std::pair<TGridTable*, bool>{&a, readA}, {&b, readB}}) {
        if (!wasRead) continue;
        // Written, read back into a new table (in a registry of its own, under an identifier
        // that the definition does not name) and written again: the same bytes.
        const std::string bytes = written(*table);
        TableRegistry elsewhere;
        TGridTable copy(elsewhere);
        copy.setIdentifier(unnamedIdentifier(*table));
        if (!read(copy, bytes)) fuzz::finding("a written definition is refused");
        if (written(copy) != bytes) fuzz::finding("a definition read back is written differently");
    }
    const std::uint8_t rows = size > 0 ? data[size - 1] : 0;
    exercise(a, rows);
    exercise(b, static_cast<std::uint8_t>(rows / 4));
    return 0;
}
