/*
 * Implements the column kinds of a grid table. Value columns keep one value per row in values_
 * through TValueColumn, while TTableColumn keeps one nested table per row, built from a template
 * chosen by the row's value in an enum first column. Each kind turns entry text into its value
 * through the evaluator, and writes, reads and copies its own part of the definition after the
 * common part that TColumn handles. Grouped columns spread every assignment over the whole group
 * of rows. makeColumn maps a class code to an empty column of that kind.
 */
#include "components/grid_columns.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "components/evaluator.h"
#include "components/general_format.h"
#include "components/grid_table.h"
#include "components/typed_stream.h"
#include "components/unit_codes.h"

namespace vantu {
namespace {

// Every typed accessor that a column kind does not override lands here, so asking a column for the
// wrong type is a logic_error rather than an EAssignError shown to the user.
[[noreturn]] void wrongType() { throw std::logic_error("Data of wrong type"); }

// Rows are zero-based, so row == rows is out of range as well.
void checkRow(int row, int rows) {
    if (row < 0 || row >= rows) throw std::out_of_range("Grid.Row not in valid range");
}

// A typed number: the evaluator's value, with the table's own words for an entry that
// is empty or no number at all.
long double evaluateEntry(const std::string& text) {
    // Text of only spaces and tabs is refused before the evaluator runs, with the table's own
    // message in place of the evaluator's blank message.
    if (text.find_first_not_of(" \t") == std::string::npos) throw EAssignError("Entry cannot be blank.");
    try {
        return evaluator::evaluate(text);
    } catch (const EAssignError& e) {
        // This must equal messages::kInvalidCharacters exactly. Only that message is replaced (an
        // entry of abc becomes "abc is not a valid number."), and every other evaluator error
        // passes on unchanged.
        if (std::string(e.what()) == "Entry could not be evaluated:\rinvalid character(s) in expression")
            throw EAssignError(text + " is not a valid number.");
        throw;
    }
}

}  // namespace

template <typename T>
const T& TValueColumn<T>::value(int row) const {
    checkRow(row, rowCount());
    return values_[static_cast<size_t>(row)];
}

template <typename T>
void TValueColumn<T>::assign(int row, const T& v) {
    checkRow(row, rowCount());
    // In a grouped column writtenRows widens the row to its whole group, so one assignment fills
    // every row of that group.
    const auto [from, to] = writtenRows(row);
    for (int r = from; r < to; ++r) values_[static_cast<size_t>(r)] = v;
}

// The member templates are defined only in this file, so these three element types are the ones
// other files can use.
template class TValueColumn<int>;
template class TValueColumn<long double>;
template class TValueColumn<std::string>;

// ---- TColumn ----

std::string TColumn::headerLine(int index, int) const { return headerLines.at(static_cast<size_t>(index)); }
TGridTable* TColumn::valueAsTable(int) const { wrongType(); }
long double TColumn::valueAsReal(int) const { wrongType(); }
void TColumn::setReal(int, long double) { wrongType(); }
int TColumn::valueAsInteger(int) const { wrongType(); }
void TColumn::setInteger(int, int) { wrongType(); }

// Writes the class code, header lines, visible, group and then the kind's own part, in that order;
// each readOwnPart reads back only the own part.
void TColumn::writeDefinition(TypedStreamWriter& out) const {
    out.writeInteger(classCode());
    out.writeTextList(headerLines);
    out.writeBoolean(visible);
    out.writeBoolean(group);
    writeOwnPart(out);
}

void TColumn::copyCommon(TColumn& to) const {
    to.headerLines = headerLines;
    to.visible = visible;
    to.group = group;
}

// Returns the half-open range [from, to). For example, with rowsPerGroup 3, row 7 and 8 rows,
// start = 3*(7/3) = 6, so the range is 6..8 and the last group is cut short by rowCount.
std::pair<int, int> TColumn::writtenRows(int row) const {
    if (!group) return {row, row + 1};
    const int start = rowsPerGroup * (row / rowsPerGroup);
    return {start, std::min(start + rowsPerGroup, rowCount())};
}

// ---- TEnumColumn ----

void TEnumColumn::insertRows(TGridTable&, int first, int count) {
    // Each call inserts at the same index, which is the same as inserting count rows. New rows
    // hold 1, which makeTable reads as the first template because it subtracts 1.
    for (int i = 0; i < count; ++i) insertValue(first, 1);
}
int TEnumColumn::valueAsInteger(int row) const { return value(row); }
void TEnumColumn::setInteger(int row, int v) { assign(row, v); }
std::string TEnumColumn::displayText(int row) const { return std::to_string(valueAsInteger(row)); }
void TEnumColumn::setFromText(const TGridTable&, int row, const std::string& text) {
    const long double v = evaluateEntry(text);
    // The value must be whole and within int32, with no tolerance: 2.0000000001 is refused.
    if (v != std::trunc(v) || v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        throw EAssignError("Value must be an integer.");
    setInteger(row, static_cast<int>(std::llround(v)));
}
void TEnumColumn::writeOwnPart(TypedStreamWriter& out) const { out.writeTextList(items); }
void TEnumColumn::readOwnPart(TypedStreamReader& in, const TGridTable&, int) { items = in.readTextList(); }
std::unique_ptr<TColumn> TEnumColumn::copyDefinition() const {
    auto c = std::make_unique<TEnumColumn>();
    copyCommon(*c);
    c->items = items;
    return c;
}

// ---- TIntColumn ----

void TIntColumn::insertRows(TGridTable&, int first, int count) {
    for (int i = 0; i < count; ++i) insertValue(first, defaultValue);
}
int TIntColumn::valueAsInteger(int row) const { return value(row); }
void TIntColumn::setInteger(int row, int v) { assign(row, v); }
std::string TIntColumn::displayText(int row) const { return std::to_string(valueAsInteger(row)); }
void TIntColumn::setFromText(const TGridTable& table, int row, const std::string& text) {
    const long double v = evaluateEntry(text);
    // The integer and minimum..maximum checks apply only while table.windowOpen is set. Otherwise
    // 2.6 is stored as 3, and a value out of range is accepted. The 1e-10 tolerance lets
    // near-whole results such as 3*(1/3) pass.
    if (table.windowOpen) {
        if (std::fabs(v - std::trunc(v)) > 1e-10L) throw EAssignError("Entry must be an integer.");
        if (v < minimum || v > maximum)
            throw EAssignError("Entry must be between " + std::to_string(minimum) + " and " + std::to_string(maximum) + ".");
    }
    // The negated form also fails for NaN, so llround only ever sees a value within int32.
    if (!(v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()))
        throw EAssignError("Entry must be an integer.");
    setInteger(row, static_cast<int>(std::llround(v)));
}
// Writes three integers, which readOwnPart reads back in this same order.
void TIntColumn::writeOwnPart(TypedStreamWriter& out) const {
    out.writeInteger(defaultValue);
    out.writeInteger(minimum);
    out.writeInteger(maximum);
}
void TIntColumn::readOwnPart(TypedStreamReader& in, const TGridTable&, int) {
    defaultValue = in.readInteger();
    minimum = in.readInteger();
    maximum = in.readInteger();
}
std::unique_ptr<TColumn> TIntColumn::copyDefinition() const {
    auto c = std::make_unique<TIntColumn>();
    copyCommon(*c);
    c->defaultValue = defaultValue;
    c->minimum = minimum;
    c->maximum = maximum;
    return c;
}

// ---- TFloatColumn ----

void TFloatColumn::insertRows(TGridTable& table, int first, int count) {
    // A topDepth column is paired with the float column right after it, and a float column right
    // after a topDepth column is that column's partner.
    const int self = table.indexOf(this);
    TFloatColumn* next = nullptr;
    TFloatColumn* previous = nullptr;
    if (topDepth) {
        // A topDepth column without a float column next to it throws before any row is inserted.
        next = self + 1 < table.columnCount() ? dynamic_cast<TFloatColumn*>(&table.column(self + 1)) : nullptr;
        if (!next) throw std::logic_error("If column if a topdepth then the next column must be a float column");
    } else if (self > 0) {
        auto* before = dynamic_cast<TFloatColumn*>(&table.column(self - 1));
        if (before && before->topDepth) previous = before;
    }
    // A new top at row i takes next's row i-1 when 1 <= i <= next->rowCount()-1 (inserting at 2
    // into a 5-row partner copies its row 1). A new bottom takes previous's row i+1. Every other
    // row gets defaultValue.
    for (int i = first; i < first + count; ++i) {
        long double value = defaultValue;
        if (next) {
            // a layer top continues from the bottom of the layer above
            if (i >= 1 && i <= next->rowCount() - 1) value = next->valueAsReal(i - 1);
        } else if (previous) {
            // a layer bottom meets the top of the layer below
            if (i + 1 < previous->rowCount()) value = previous->valueAsReal(i + 1);
        }
        insertValue(i, value);
    }
}

std::string TFloatColumn::headerLine(int index, int units) const {
    const std::string& line = headerLines.at(static_cast<size_t>(index));
    // Only the last header line gets the unit caption and the two trailing spaces.
    if (index + 1 != headerLineCount()) return line;
    // A column without a unit (a factor, a ratio) shows no empty "()".
    const std::string caption = units::caption(unitCode, units, units::CaptionStyle::TableHeader);
    if (caption.empty()) return line + "  ";
    return line + " (" + caption + ")  ";
}

long double TFloatColumn::valueAsReal(int row) const { return value(row); }

void TFloatColumn::setReal(int row, long double v) { assign(row, v); }

// Writes one row directly, without the group spreading of assign. A row out of range is ignored
// rather than thrown.
void TFloatColumn::store(int row, long double value) {
    if (row >= 0 && row < rowCount()) values_[static_cast<size_t>(row)] = value;
}

// Shows 8 significant digits, so 1/3 appears as 0.33333333.
std::string TFloatColumn::displayText(int row) const { return formatGeneral(valueAsReal(row), 8); }

void TFloatColumn::setFromText(const TGridTable&, int row, const std::string& text) { setReal(row, evaluateEntry(text)); }

// Converts every stored value in place between the two unit settings; defaultValue is left as it
// is.
void TFloatColumn::setUnits(int from, int to) {
    for (long double& v : values_) v = units::convert(v, from, to, unitCode);
}

void TFloatColumn::writeOwnPart(TypedStreamWriter& out) const {
    out.writeBoolean(topDepth);
    // The marker lets readOwnPart tell this layout from the older one, which had the unit code
    // directly after topDepth.
    out.writeText("FLOATCOLUMN2");
    out.writeText(unitCode);
    out.writeReal(defaultValue);
}

void TFloatColumn::readOwnPart(TypedStreamReader& in, const TGridTable&, int) {
    topDepth = in.readBoolean();
    const std::string marker = in.readText();
    if (marker == "FLOATCOLUMN2") {
        unitCode = in.readText();
        defaultValue = in.readReal();
    } else {
        unitCode = marker;  // an older definition: the unit code, no default
        defaultValue = 0;
    }
}

std::unique_ptr<TColumn> TFloatColumn::copyDefinition() const {
    auto c = std::make_unique<TFloatColumn>();
    copyCommon(*c);
    c->unitCode = unitCode;
    c->defaultValue = defaultValue;
    c->topDepth = topDepth;
    return c;
}

// ---- TTableColumn ----

std::unique_ptr<TGridTable> TTableColumn::makeTable(TGridTable& table, int row) const {
    // When column 0 is an enum column holding this row, its 1-based value minus one picks the
    // template; otherwise the first template is used. A value of 0 or less wraps to a huge index
    // and then fails the size test, leaving no table.
    size_t entry = 0;
    if (table.columnCount() > 0 && table.column(0).classCode() == kEnumColumn && table.column(0).rowCount() > row)
        entry = static_cast<size_t>(table.column(0).valueAsInteger(row) - 1);
    if (entry >= templates.size()) return nullptr;
    const TGridTable* source = table.registry().find(templates[entry]);
    if (!source) return nullptr;
    // A template chain that comes back to a table it passed would copy without end: the
    // row then holds no nested table. (The column reader refuses such chains.)
    for (const TGridTable* t = &table; t; t = t->owner())
        if (t == source || t->templateIdentifier() == source->identifier()) return nullptr;
    // The copy gets this table as its owner and row+1 as its 1-based row number, and it is owned
    // by this column's slot.
    return std::make_unique<TGridTable>(table.registry(), &table, row + 1, *source);
}

void TTableColumn::initRow(TGridTable& table, int row) {
    // Any table already in the slot is released when it is replaced.
    tables_[static_cast<size_t>(row)] = makeTable(table, row);
    if (tables_[static_cast<size_t>(row)] || !table.onInitRow) return;
    // no template: the program may put an object of its own there
    const int self = table.indexOf(this);
    // The third argument is the row's enum value when column 0 is an enum column and this column
    // is not column 0; otherwise it is 0.
    const bool listFirst = table.columnCount() > 0 && table.column(0).classCode() == kEnumColumn && self > 0;
    table.onInitRow(self, row, listFirst ? table.column(0).valueAsInteger(row) : 0);
    if (table.onSetRow) table.onSetRow(row);
}

void TTableColumn::insertRows(TGridTable& table, int first, int count) {
    for (int i = first; i < first + count; ++i) {
        // A null slot goes in first so that initRow can index the new row.
        tables_.insert(tables_.begin() + i, nullptr);
        try {
            initRow(table, i);
        } catch (...) {
            // A template whose copy cannot take its rows: none of these rows stays.
            tables_.erase(tables_.begin() + first, tables_.begin() + i + 1);
            renumber();
            throw;
        }
    }
    // Tables below the inserted rows have moved down, so each table is given its index + 1 again.
    renumber();
}

void TTableColumn::deleteRow(int row) {
    tables_.erase(tables_.begin() + row);
    renumber();
}

void TTableColumn::renumber() {
    for (size_t i = 0; i < tables_.size(); ++i)
        if (tables_[i]) tables_[i]->setRowNumber(static_cast<int>(i) + 1);
}

void TTableColumn::replaceTable(TGridTable& table, int row) {
    // Rebuilds the row's table from the templates as they now stand, dropping the old one.
    checkRow(row, rowCount());
    initRow(table, row);
    renumber();
}

TGridTable* TTableColumn::valueAsTable(int row) const {
    checkRow(row, rowCount());
    return tables_[static_cast<size_t>(row)].get();
}

std::string TTableColumn::displayText(int row) const {
    const TGridTable* t = valueAsTable(row);
    // Shows for example "3: caption", or just "3: " when the row holds no table.
    return std::to_string(row + 1) + ": " + (t ? t->caption : std::string());
}

std::string TTableColumn::buttonCaption(const TGridTable& table, int row) const {
    // The callback is asked only for a row with no nested table, and it fills caption by
    // reference.
    if (valueAsTable(row) || !table.onGetButtonCaption) return displayText(row);
    std::string caption;
    table.onGetButtonCaption(table.indexOf(this), row, caption);
    return caption;
}

void TTableColumn::setFromText(const TGridTable&, int, const std::string&) { wrongType(); }

bool TTableColumn::modified() const {
    for (const auto& t : tables_)
        if (t && t->modified()) return true;
    return false;
}

void TTableColumn::resetModified() {
    for (const auto& t : tables_)
        if (t) t->resetModified();
}

// The starting unit is not needed here, because each nested table converts itself to the new
// units.
void TTableColumn::setUnits(int, int to) {
    for (const auto& t : tables_)
        if (t) t->setUnits(to);
}

void TTableColumn::writeOwnPart(TypedStreamWriter& out) const {
    out.writeText("FLEXCOLUMN2");
    out.writeIntegerList(templates);
}

void TTableColumn::readOwnPart(TypedStreamReader& in, const TGridTable& table, int columnIndex) {
    const std::string marker = in.readText();
    if (marker == "FLEXCOLUMN2") {
        templates = in.readIntegerList();
    } else {
        // An older definition names one template.
        const std::int32_t single = in.readInteger();
        // In the older layout, with an enum first column and this column not column 0, there is
        // one template per item. Every item uses the single identifier when hardwiredButton is
        // set; otherwise items get 1..n, so 3 items give {1,2,3}.
        const bool listFirst = columnIndex > 0 && table.column(0).classCode() == kEnumColumn;
        templates.clear();
        if (!listFirst) {
            templates.push_back(single);
        } else {
            const auto& items = static_cast<const TEnumColumn&>(table.column(0)).items;
            for (size_t i = 0; i < items.size(); ++i)
                templates.push_back(table.hardwiredButton ? single : static_cast<std::int32_t>(i + 1));
        }
    }
    // Every template listed is checked, and one chain that leads back to this table rejects the
    // whole definition with a StreamError.
    for (std::int32_t identifier : templates) {
        if (table.registry().templateChainLeadsBack(identifier, table))
            throw StreamError("the template chain of table " + std::to_string(identifier) +
                              " leads back to this table");
    }
}

std::unique_ptr<TColumn> TTableColumn::copyDefinition() const {
    auto c = std::make_unique<TTableColumn>();
    copyCommon(*c);
    c->templates = templates;
    return c;
}

// ---- TStringColumn ----

void TStringColumn::insertRows(TGridTable&, int first, int count) {
    for (int i = 0; i < count; ++i) insertValue(first, defaultText);
}
std::string TStringColumn::displayText(int row) const { return value(row); }
void TStringColumn::setFromText(const TGridTable&, int row, const std::string& text) { assign(row, text); }
void TStringColumn::writeOwnPart(TypedStreamWriter& out) const {
    out.writeText(defaultText);
    out.writeReal(widthInches);
}
void TStringColumn::readOwnPart(TypedStreamReader& in, const TGridTable&, int) {
    defaultText = in.readText();
    widthInches = in.readReal();
}
std::unique_ptr<TColumn> TStringColumn::copyDefinition() const {
    auto c = std::make_unique<TStringColumn>();
    copyCommon(*c);
    c->defaultText = defaultText;
    c->widthInches = widthInches;
    return c;
}

// Returns an empty column of the coded kind, or null for an unknown code so that the caller can
// refuse it.
std::unique_ptr<TColumn> makeColumn(int code) {
    switch (code) {
        case kEnumColumn: return std::make_unique<TEnumColumn>();
        case kIntColumn: return std::make_unique<TIntColumn>();
        case kFloatColumn: return std::make_unique<TFloatColumn>();
        case kTableColumn: return std::make_unique<TTableColumn>();
        case kStringColumn: return std::make_unique<TStringColumn>();
        default: return nullptr;
    }
}

}  // namespace vantu
