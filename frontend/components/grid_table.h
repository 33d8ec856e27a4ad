// TGridTable: a table of typed columns (list, integer, real with a unit code, nested
// table, text) with row groups, linked depth pairs and per-row nested tables chosen by
// the first column. The model only: the window that edits it is TTableForm.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "components/grid_columns.h"

namespace vantu {

class TypedStreamReader;
class TypedStreamWriter;

// The tables of a run in creation order; templates are found here by identifier.
class TableRegistry {
public:
    int nextIdentifier() { return counter_++; }
    void add(TGridTable* table) { tables_.push_back(table); }
    void remove(TGridTable* table);
    TGridTable* find(int identifier) const;
    // Whether the template chain that starts at table `identifier` (its flex columns'
    // templates, their templates, ...) comes back to `table` or runs in a circle: a row
    // of such a template would be copied into itself without end.
    bool templateChainLeadsBack(int identifier, const TGridTable& table) const;

private:
    int counter_ = 0;
    std::vector<TGridTable*> tables_;
};

// The registry of the desktop program's run.
TableRegistry& programTables();

// One cell, by role.
class TData {
public:
    TData(TGridTable& table, int column, int row) : table_(table), column_(column), row_(row) {}
    TGridTable* asTable() const;
    long double asReal() const;
    int asInteger() const;
    std::string asText() const;
    void setReal(long double value) const;
    void setInteger(int value) const;

private:
    TGridTable& table_;
    int column_, row_;
};

class TGridTable {
public:
    explicit TGridTable(TableRegistry& registry = programTables(), TGridTable* owner = nullptr);
    // A copy of a template's definition (caption, comments, row label header, row limits
    // and columns without their values) as the nested table of row `rowNumber`.
    TGridTable(TableRegistry& registry, TGridTable* owner, int rowNumber, const TGridTable& templateTable);
    ~TGridTable();
    TGridTable(const TGridTable&) = delete;
    TGridTable& operator=(const TGridTable&) = delete;

    // Published properties.
    int identifier() const { return identifier_; }
    void setIdentifier(int value);
    std::string caption, comments, topLeft;
    int maxRows = 0;  // 0: no limit
    int minRows() const { return minRows_; }
    void setMinRows(int value);
    int rowGroup() const { return rowGroup_; }
    void setRowGroup(int value) { rowGroup_ = value < 1 ? 1 : value; }
    bool hardwiredButton = false;
    std::string helpPicture;  // image file shown under the comments
    bool loading = false;     // set while a form's definition is read

    // Hooks for flex-column rows that hold no nested table (a row without a template):
    // the program's own objects may stand there.
    std::function<void(int column, int row)> onButtonClick;
    std::function<void(int column, int row, std::string& caption)> onGetButtonCaption;
    std::function<void(int column, int row, bool& changed)> onGetChanged;
    std::function<void(int column, int row)> onHide;
    std::function<void(int column, int row, int enumType)> onInitRow;
    std::function<void(int column, int row)> onResetChanged;
    std::function<void(int row)> onSetRow;
    std::function<void(int column, int row, int units)> onSetUnits;
    // Raised after the table window has laid itself out.
    std::function<void()> onResize;

    // Columns.
    int columnCount() const { return static_cast<int>(columns_.size()); }
    TColumn& column(int index) const;
    void addColumn(std::unique_ptr<TColumn> column);
    int indexOf(const TColumn* column) const;

    // Rows.
    int rowCount() const { return rowCount_; }
    void setRowCount(int rows);
    void addRows();                 // one group at the end
    void insertRows(int row);       // one group before the group of `row`
    void deleteRows(int row);       // the group that holds `row`
    int groupStart(int row) const { return rowGroup_ * (row / rowGroup_); }
    std::string rowLabel(int row) const { return std::to_string(row / rowGroup_ + 1); }

    TData cell(int column, int row) { return TData(*this, column, row); }
    // A value typed into a cell, entered by the table's rules (EAssignError when refused).
    void enterText(int column, int row, const std::string& text);

    // Unit system of every numeric column.
    int units() const { return units_; }
    void setUnits(int units);

    bool modified() const;
    void setModified() { modified_ = true; }
    void resetModified();
    // Tells the program's own flex-column objects that their windows should close.
    void closeNestedWindows();

    int rowNumber() const { return rowNumber_; }
    // The identifier of the template this table was copied from (-1 for none).
    int templateIdentifier() const { return templateIdentifier_; }
    void setRowNumber(int row) { rowNumber_ = row; }
    TGridTable* owner() const { return owner_; }
    TableRegistry& registry() const { return registry_; }
    // Whether the table's window is open (integer entries are checked only then).
    bool windowOpen = false;

    // The window title: caption, then the row numbers of the parents.
    std::string windowTitle() const;

    // Column definitions ("Col").
    void readColumns(TypedStreamReader& in);
    void writeColumns(TypedStreamWriter& out) const;

    // Called by the columns.
    void cellWritten(int column, int row);

private:
    void forOtherObjects(const std::function<void(int column, int row)>& hook) const;
    void insertAt(int first, int count);
    void attach(std::unique_ptr<TColumn> column);
    void updateTemplateLists();

    TableRegistry& registry_;
    TGridTable* owner_;
    int identifier_;
    int minRows_ = 1;
    int rowGroup_ = 1;
    int units_ = 1;
    int rowCount_ = 0;
    int rowNumber_ = 0;
    int templateIdentifier_ = -1;
    bool modified_ = false;
    std::vector<std::unique_ptr<TColumn>> columns_;
};

}  // namespace vantu
