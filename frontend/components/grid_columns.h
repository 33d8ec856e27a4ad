// The column classes of a grid table, each with its class code in the column stream:
// 0 list, 1 integer, 2 real with a unit code, 3 nested table (flex), 4 text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vantu {

class TGridTable;
class TableRegistry;
class TypedStreamReader;
class TypedStreamWriter;

enum ColumnClass { kEnumColumn = 0, kIntColumn = 1, kFloatColumn = 2, kTableColumn = 3, kStringColumn = 4 };

class TColumn {
public:
    virtual ~TColumn() = default;
    virtual int classCode() const = 0;

    std::vector<std::string> headerLines;
    bool visible = true;
    bool group = false;  // a value written goes to every row of the row's group

    virtual int rowCount() const = 0;
    virtual void insertRows(TGridTable& table, int first, int count) = 0;
    virtual void deleteRow(int row) = 0;

    int headerLineCount() const { return static_cast<int>(headerLines.size()); }
    // A header line as shown, decorated with the unit caption where the class has one.
    virtual std::string headerLine(int index, int units) const;

    // Values by role; "Data of wrong type" where the class holds no such value.
    virtual TGridTable* valueAsTable(int row) const;
    virtual long double valueAsReal(int row) const;
    virtual void setReal(int row, long double value);
    virtual int valueAsInteger(int row) const;
    virtual void setInteger(int row, int value);
    virtual std::string displayText(int row) const = 0;
    // A typed value by the class's entry rule (EAssignError when refused).
    virtual void setFromText(const TGridTable& table, int row, const std::string& text) = 0;

    virtual bool modified() const { return false; }
    virtual void resetModified() {}
    virtual void setUnits(int /*from*/, int /*to*/) {}
    virtual void renumber() {}

    // The definition: header lines, flags and the class's own part.
    void writeDefinition(TypedStreamWriter& out) const;
    virtual void writeOwnPart(TypedStreamWriter& out) const = 0;
    virtual void readOwnPart(TypedStreamReader& in, const TGridTable& table, int columnIndex) = 0;
    // The definition alone, for another table.
    virtual std::unique_ptr<TColumn> copyDefinition() const = 0;

protected:
    void copyCommon(TColumn& to) const;
    // Rows that a write to `row` reaches: the row, or its whole group.
    std::pair<int, int> writtenRows(int row) const;

public:
    int rowsPerGroup = 1;  // set by the table
};

// The storage shared by the columns that hold one plain value per row.
template <typename T>
class TValueColumn : public TColumn {
public:
    int rowCount() const override { return static_cast<int>(values_.size()); }
    void deleteRow(int row) override { values_.erase(values_.begin() + row); }

protected:
    const T& value(int row) const;
    // Writes the row, or its whole group for a grouped column.
    void assign(int row, const T& value);
    void insertValue(int at, const T& value) { values_.insert(values_.begin() + at, value); }
    std::vector<T> values_;
};

class TEnumColumn : public TValueColumn<int> {
public:
    std::vector<std::string> items;
    int classCode() const override { return kEnumColumn; }
    void insertRows(TGridTable& table, int first, int count) override;
    int valueAsInteger(int row) const override;
    void setInteger(int row, int value) override;
    long double valueAsReal(int row) const override { return valueAsInteger(row); }
    std::string displayText(int row) const override;
    void setFromText(const TGridTable& table, int row, const std::string& text) override;
    void writeOwnPart(TypedStreamWriter& out) const override;
    void readOwnPart(TypedStreamReader& in, const TGridTable& table, int columnIndex) override;
    std::unique_ptr<TColumn> copyDefinition() const override;
};

class TIntColumn : public TValueColumn<int> {
public:
    std::int32_t defaultValue = 0, minimum = 0, maximum = 0;
    int classCode() const override { return kIntColumn; }
    void insertRows(TGridTable& table, int first, int count) override;
    int valueAsInteger(int row) const override;
    void setInteger(int row, int value) override;
    long double valueAsReal(int row) const override { return valueAsInteger(row); }
    std::string displayText(int row) const override;
    void setFromText(const TGridTable& table, int row, const std::string& text) override;
    void writeOwnPart(TypedStreamWriter& out) const override;
    void readOwnPart(TypedStreamReader& in, const TGridTable& table, int columnIndex) override;
    std::unique_ptr<TColumn> copyDefinition() const override;
};

class TFloatColumn : public TValueColumn<long double> {
public:
    std::string unitCode;
    long double defaultValue = 0;
    bool topDepth = false;  // the layer tops of a depth pair with the next column
    int classCode() const override { return kFloatColumn; }
    void insertRows(TGridTable& table, int first, int count) override;
    std::string headerLine(int index, int units) const override;
    long double valueAsReal(int row) const override;
    void setReal(int row, long double value) override;
    std::string displayText(int row) const override;
    void setFromText(const TGridTable& table, int row, const std::string& text) override;
    void setUnits(int from, int to) override;
    void writeOwnPart(TypedStreamWriter& out) const override;
    void readOwnPart(TypedStreamReader& in, const TGridTable& table, int columnIndex) override;
    std::unique_ptr<TColumn> copyDefinition() const override;
    // The stored value without the depth-pair rule (used by that rule).
    void store(int row, long double value);
};

// A nested table per row, a copy of the template chosen by the first column's value.
class TTableColumn : public TColumn {
public:
    std::vector<std::int32_t> templates;  // table identifiers, -1 for none
    int classCode() const override { return kTableColumn; }
    int rowCount() const override { return static_cast<int>(tables_.size()); }
    void insertRows(TGridTable& table, int first, int count) override;
    void deleteRow(int row) override;
    TGridTable* valueAsTable(int row) const override;
    std::string displayText(int row) const override;
    void setFromText(const TGridTable& table, int row, const std::string& text) override;
    bool modified() const override;
    void resetModified() override;
    void setUnits(int from, int to) override;
    void renumber() override;
    void writeOwnPart(TypedStreamWriter& out) const override;
    void readOwnPart(TypedStreamReader& in, const TGridTable& table, int columnIndex) override;
    std::unique_ptr<TColumn> copyDefinition() const override;
    // The row button's caption: "row: caption", or the program's text for other objects.
    std::string buttonCaption(const TGridTable& table, int row) const;
    // A fresh copy of the template for `row` (after its first-column value changed).
    void replaceTable(TGridTable& table, int row);

private:
    std::unique_ptr<TGridTable> makeTable(TGridTable& table, int row) const;
    void initRow(TGridTable& table, int row);
    std::vector<std::unique_ptr<TGridTable>> tables_;
};

class TStringColumn : public TValueColumn<std::string> {
public:
    std::string defaultText;
    long double widthInches = 1;
    int classCode() const override { return kStringColumn; }
    void insertRows(TGridTable& table, int first, int count) override;
    std::string displayText(int row) const override;
    void setFromText(const TGridTable& table, int row, const std::string& text) override;
    void writeOwnPart(TypedStreamWriter& out) const override;
    void readOwnPart(TypedStreamReader& in, const TGridTable& table, int columnIndex) override;
    std::unique_ptr<TColumn> copyDefinition() const override;
};

// A column of class `code`, or nullptr when no class is registered under it.
std::unique_ptr<TColumn> makeColumn(int code);

}  // namespace vantu
