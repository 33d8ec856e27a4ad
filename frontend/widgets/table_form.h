// TTableForm: the window in which the user edits one grid table, with "&Add Row",
// "&Insert Row" and "&Delete Row", list cells as drop-down lists and nested tables
// behind a button per row.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "components/grid_table.h"

namespace vantu {

class TTableForm : public QDialog {
    Q_OBJECT
public:
    // With `formParent` the window is embedded in that control, without border, at its
    // top-left corner.
    explicit TTableForm(TGridTable& table, QWidget* parent = nullptr, QWidget* formParent = nullptr);
    ~TTableForm() override;

    // Enters the text of the current cell; false (and the message shown) when refused.
    bool enterCurrentCell();
    QPushButton* addButton() const { return add_; }
    QPushButton* insertButton() const { return insert_; }
    QPushButton* deleteButton() const { return delete_; }
    QTableWidget* grid() const { return grid_; }
    // Rebuilds the grid from the table.
    void reload();

signals:
    // The table's data changed (a cell, a list value, rows added, inserted or deleted, a
    // nested table edited).
    void edited();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void addRow();
    void insertRow();
    void deleteRow();
    void updateButtons();
    void openNested(int column, int row);
    std::vector<int> visibleColumns() const;

    TGridTable& table_;
    QTableWidget* grid_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* insert_ = nullptr;
    QPushButton* delete_ = nullptr;
    QLabel* comments_ = nullptr;
    bool loading_ = false;
    int editColumn_ = -1, editRow_ = -1;
};

}  // namespace vantu
