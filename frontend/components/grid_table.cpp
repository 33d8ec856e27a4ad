/*
 * Implements the table model: a registry that finds live tables by identifier and checks template
 * chains for loops, a cell handle that reads and writes by role, and the table's column and row
 * management. Rows are added and removed across every column together, so each column holds
 * rowCount_ rows; an insertion that one column refuses is undone in the columns before it. Cell
 * writes go first to the column, then to cellWritten, which keeps depth pairs linked and gives
 * flex columns a new nested table when the first list column changes. Flex rows without a nested
 * table are handed to the program through the on* hooks by way of forOtherObjects.
 */
#include "components/grid_table.h"

#include <algorithm>
#include <stdexcept>

#include "components/evaluator.h"
#include "components/typed_stream.h"

namespace vantu {

// ---- TableRegistry ----

void TableRegistry::remove(TGridTable* table) { tables_.erase(std::remove(tables_.begin(), tables_.end(), table), tables_.end()); }

// A linear search in creation order that returns the first table with the identifier, or nullptr
// when none has it.
TGridTable* TableRegistry::find(int identifier) const {
    for (TGridTable* t : tables_)
        if (t->identifier() == identifier) return t;
    return nullptr;
}

namespace {

// Depth-first through the template chain; `path` holds the tables from the start to here.
bool chainLeadsBack(const TableRegistry& registry, int identifier, std::vector<const TGridTable*>& path,
                    std::vector<const TGridTable*>& cleared) {
    // An identifier with no table (such as -1 for no template) ends that branch, and a table
    // already searched without finding a loop is skipped, so a template shared by several columns
    // is searched only once.
    const TGridTable* t = registry.find(identifier);
    if (!t || std::find(cleared.begin(), cleared.end(), t) != cleared.end()) return false;
    // The path starts with the asked-about table, so reaching it, or any table already on the
    // path, is a loop.
    if (std::find(path.begin(), path.end(), t) != path.end()) return true;
    path.push_back(t);
    for (int c = 0; c < t->columnCount(); ++c) {
        const auto* flex = dynamic_cast<const TTableColumn*>(&t->column(c));
        if (!flex) continue;
        for (std::int32_t next : flex->templates)
            if (chainLeadsBack(registry, next, path, cleared)) return true;
    }
    // Every template of t was searched without finding a loop, so t leaves the path and is
    // remembered as cleared.
    path.pop_back();
    cleared.push_back(t);
    return false;
}

}  // namespace

// Example: if table 5 has a flex column whose template is `table` itself, table 5 is pushed, its
// template is found on the path, and the answer is true.
bool TableRegistry::templateChainLeadsBack(int identifier, const TGridTable& table) const {
    std::vector<const TGridTable*> path{&table};
    std::vector<const TGridTable*> cleared;
    return chainLeadsBack(*this, identifier, path, cleared);
}

// A function-local static, built on first use and shared by every table made with the default
// registry.
TableRegistry& programTables() {
    static TableRegistry registry;
    return registry;
}

// ---- TData ----

TGridTable* TData::asTable() const { return table_.column(column_).valueAsTable(row_); }
long double TData::asReal() const { return table_.column(column_).valueAsReal(row_); }
int TData::asInteger() const { return table_.column(column_).valueAsInteger(row_); }
std::string TData::asText() const { return table_.column(column_).displayText(row_); }
// The value is stored before cellWritten because cellWritten reads the new value back to copy it
// into the linked depth column.
void TData::setReal(long double value) const {
    table_.column(column_).setReal(row_, value);
    table_.cellWritten(column_, row_);
}
void TData::setInteger(int value) const {
    table_.column(column_).setInteger(row_, value);
    table_.cellWritten(column_, row_);
}

// ---- TGridTable ----

TGridTable::TGridTable(TableRegistry& registry, TGridTable* owner)
    : registry_(registry), owner_(owner), identifier_(registry.nextIdentifier()), units_(owner ? owner->units() : 1) {
    // Tables register when built and leave the registry in the destructor, so the registry holds
    // only live tables; a new table takes its owner's units, or 1 without an owner.
    registry_.add(this);
}

TGridTable::TGridTable(TableRegistry& registry, TGridTable* owner, int rowNumber, const TGridTable& source)
    : TGridTable(registry, owner) {
    caption = source.caption;
    comments = source.comments;
    topLeft = source.topLeft;
    minRows_ = source.minRows_;
    maxRows = source.maxRows;
    rowGroup_ = source.rowGroup_;
    rowNumber_ = rowNumber;
    // Remembers which template this copy came from; the columns are copied as definitions only,
    // and the table then gets its minimum row count.
    templateIdentifier_ = source.identifier_;
    for (const auto& c : source.columns_) attach(c->copyDefinition());
    setRowCount(minRows_);
}

TGridTable::~TGridTable() { registry_.remove(this); }

void TGridTable::setIdentifier(int value) {
    if (value < 0) return;
    // Identifiers stay unique by swapping: if table 7 exists and table 3 takes 7, the other table
    // becomes 3; negative values are ignored.
    if (TGridTable* other = registry_.find(value); other && other != this) other->identifier_ = identifier_;
    identifier_ = value;
}

void TGridTable::setMinRows(int value) {
    // A count below 1 is refused in normal use but set to 1 while a definition is loading.
    if (value <= 0) {
        if (!loading) throw std::invalid_argument("Value must be greater than 0");
        value = 1;
    }
    minRows_ = value;
}

TColumn& TGridTable::column(int index) const {
    if (index < 0 || index >= columnCount()) throw std::out_of_range("Index out of bounds");
    return *columns_[static_cast<size_t>(index)];
}

int TGridTable::indexOf(const TColumn* column) const {
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].get() == column) return static_cast<int>(i);
    return -1;
}

void TGridTable::attach(std::unique_ptr<TColumn> column) {
    column->rowsPerGroup = rowGroup_;
    columns_.push_back(std::move(column));
    // A table without rows needs nothing more; otherwise the new column takes all existing rows or
    // is removed again.
    if (rowCount_ == 0) return;
    try {
        columns_.back()->insertRows(*this, 0, rowCount_);
    } catch (...) {
        columns_.pop_back();  // a column that cannot take the table's rows is not added
        throw;
    }
}

void TGridTable::addColumn(std::unique_ptr<TColumn> column) {
    attach(std::move(column));
    // The template list of each flex column is resized to match the first column's items,
    // including for a newly added flex column.
    updateTemplateLists();
}

void TGridTable::insertAt(int first, int count) {
    size_t done = 0;
    try {
        for (; done < columns_.size(); ++done) {
            columns_[done]->rowsPerGroup = rowGroup_;
            columns_[done]->insertRows(*this, first, count);
        }
    } catch (...) {
        // A column refused the rows (a top-depth column without its bottom column, here
        // or in a nested template): the columns before it give theirs back.
        for (size_t c = 0; c < done; ++c)
            for (int n = 0; n < count; ++n) columns_[c]->deleteRow(first);
        throw;
    }
    // The row count grows only after every column has taken the rows, so a failure leaves the
    // count and all columns as they were.
    rowCount_ += count;
}

// Negative counts become 0. Growth goes in whole groups, the last one cut to fit: with groups of
// 3, going from 0 to 7 rows inserts 3, 3, then 1. Shrinking removes single rows from the end,
// without regard to groups.
void TGridTable::setRowCount(int rows) {
    if (rows < 0) rows = 0;
    while (rowCount_ < rows) insertAt(rowCount_, std::min(rowGroup_, rows - rowCount_));
    while (rowCount_ > rows) {
        for (auto& c : columns_) c->deleteRow(rowCount_ - 1);
        --rowCount_;
    }
}

void TGridTable::addRows() {
    insertAt(rowCount_, rowGroup_);
    modified_ = true;
}

void TGridTable::insertRows(int row) {
    if (row < 0 || row > rowCount_) throw std::out_of_range("Grid.Row not in valid range");
    // Rows go in before the start of the group holding `row`; with groups of 2, row 5 inserts 2
    // rows at row 4. A row equal to the row count adds a group at the end.
    insertAt(std::min(groupStart(row), rowCount_), rowGroup_);
    modified_ = true;
}

void TGridTable::deleteRows(int row) {
    if (row < 0 || row >= rowCount_) throw std::out_of_range("Grid.Row not in valid range");
    const int start = groupStart(row);
    // A short last group deletes only what it has: with groups of 3 and 7 rows, row 6 gives start
    // 6 and count 1. Each pass deletes row `start`, so the rows below move up into it.
    const int count = std::min(rowGroup_, rowCount_ - start);
    for (int n = 0; n < count; ++n) {
        // Keep the layers continuous: the next layer starts where the one above ended.
        for (int c = 0; c + 1 < columnCount(); ++c) {
            auto* top = dynamic_cast<TFloatColumn*>(columns_[static_cast<size_t>(c)].get());
            if (!top || !top->topDepth) continue;
            auto* bottom = dynamic_cast<TFloatColumn*>(columns_[static_cast<size_t>(c) + 1].get());
            // Only when the row being deleted has a row above and one below: the row below, which
            // moves up to `start`, takes as its top the bottom of the row above.
            if (bottom && start > 0 && start < rowCount_ - 1) top->store(start + 1, bottom->valueAsReal(start - 1));
        }
        for (auto& col : columns_) col->deleteRow(start);
        --rowCount_;
    }
    modified_ = true;
}

void TGridTable::cellWritten(int c, int row) {
    TColumn& written = column(c);
    // Writing a top moves it to the bottom of the row above; writing a bottom moves it to the top
    // of the row below. store skips this rule, so the copy does not start it again.
    if (auto* f = dynamic_cast<TFloatColumn*>(&written)) {
        if (f->topDepth && c + 1 < columnCount()) {
            if (auto* bottom = dynamic_cast<TFloatColumn*>(&column(c + 1))) bottom->store(row - 1, f->valueAsReal(row));
        } else if (c > 0) {
            auto* top = dynamic_cast<TFloatColumn*>(&column(c - 1));
            if (top && top->topDepth) top->store(row + 1, f->valueAsReal(row));
        }
    }
    // A new value in the first (list) column brings the template of that value.
    if (c == 0 && written.classCode() == kEnumColumn) {
        // Every flex column replaces the nested table of this row with a copy of the template for
        // the new list value.
        for (auto& col : columns_)
            if (auto* flex = dynamic_cast<TTableColumn*>(col.get())) flex->replaceTable(*this, row);
    }
}

void TGridTable::enterText(int c, int row, const std::string& text) {
    // If setFromText refuses the text by throwing, neither the linked cells nor the modified flag
    // change.
    column(c).setFromText(*this, row, text);
    cellWritten(c, row);
    modified_ = true;
}

void TGridTable::setUnits(int units) {
    if (units == units_) return;
    // Columns convert from the old units to the new before units_ changes; the hooks are given the
    // new units.
    for (auto& c : columns_) c->setUnits(units_, units);
    if (onSetUnits) forOtherObjects([&](int c, int r) { onSetUnits(c, r, units); });
    units_ = units;
}

// Calls `hook` for every flex-column row that holds no nested table.
void TGridTable::forOtherObjects(const std::function<void(int column, int row)>& hook) const {
    for (int c = 0; c < columnCount(); ++c) {
        // Only flex columns are searched, and a hook is called for each row whose valueAsTable is
        // null.
        if (columns_[static_cast<size_t>(c)]->classCode() != kTableColumn) continue;
        for (int r = 0; r < rowCount_; ++r)
            if (!columns_[static_cast<size_t>(c)]->valueAsTable(r)) hook(c, r);
    }
}

bool TGridTable::modified() const {
    if (modified_) return true;
    for (const auto& c : columns_)
        if (c->modified()) return true;
    // Without own or column changes, the hooks decide: each is handed the flag, which starts
    // false.
    bool changed = false;
    if (onGetChanged) forOtherObjects([&](int c, int r) { onGetChanged(c, r, changed); });
    return changed;
}

void TGridTable::resetModified() {
    modified_ = false;
    for (auto& c : columns_) c->resetModified();
    if (onResetChanged) forOtherObjects([&](int c, int r) { onResetChanged(c, r); });
}

void TGridTable::closeNestedWindows() {
    if (onHide) forOtherObjects([&](int c, int r) { onHide(c, r); });
}

std::string TGridTable::windowTitle() const {
    std::string chain;
    // Walks up the owners, putting each row number in front, so the outer row comes first:
    // "Layers" at row 2 of a table at row 5 of a root table gives "Layers  5 2"; a root table
    // gives the caption and a space.
    for (const TGridTable* t = this; t && t->owner_; t = t->owner_) chain = " " + std::to_string(t->rowNumber_) + chain;
    return caption + " " + chain;
}

void TGridTable::updateTemplateLists() {
    size_t entries = 1;
    // One template per item of a first list column, else one entry; resize keeps existing entries,
    // fills new ones with -1 and drops extras.
    if (!columns_.empty() && columns_[0]->classCode() == kEnumColumn)
        entries = static_cast<TEnumColumn&>(*columns_[0]).items.size();
    for (auto& c : columns_)
        if (auto* flex = dynamic_cast<TTableColumn*>(c.get())) flex->templates.resize(entries, -1);
}

void TGridTable::writeColumns(TypedStreamWriter& out) const {
    // The count comes first, then each column's definition in table order, which is the order
    // readColumns attaches them in.
    out.writeInteger(columnCount());
    for (const auto& c : columns_) c->writeDefinition(out);
}

void TGridTable::readColumns(TypedStreamReader& in) {
    std::int32_t count = 0;
    try {
        count = in.readInteger();
    } catch (const std::exception&) {
        throw StreamError("Error reading column count");
    }
    // Counts outside 0 to 1000 are taken as a damaged stream.
    if (count < 0 || count > 1000) throw StreamError("Error reading column count");
    std::vector<std::unique_ptr<TColumn>> read;
    for (std::int32_t k = 0; k < count; ++k) {
        try {
            const std::int32_t code = in.readInteger();
            std::unique_ptr<TColumn> column = makeColumn(code);
            if (!column) throw StreamError("Error Column Class not defined");
            column->headerLines = in.readTextList();
            column->visible = in.readBoolean();
            column->group = in.readBoolean();
            // Each column is read as class code, header lines, visible flag, group flag and its
            // own part; the own part is given the index the column will have once attached.
            column->readOwnPart(in, *this, static_cast<int>(columns_.size()));
            attach(std::move(column));
        } catch (const std::exception& e) {
            // A std::exception from reading or attaching column k comes back naming k and the
            // original message; columns already attached stay in the table.
            throw StreamError("Error occurred when creating column " + std::to_string(k) + ": " + e.what());
        }
    }
    updateTemplateLists();
}

}  // namespace vantu
