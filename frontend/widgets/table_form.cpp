/*
 * Edits a TGridTable in a QTableWidget dialog. reload rebuilds the whole grid from the table:
 * headers, column widths, row labels, combo boxes for enum columns, buttons for nested-table
 * columns and text items for the rest. It runs after every change. Typed text reaches the table
 * only through enterCurrentCell, which runs when the current cell changes, on Enter, and before
 * the row buttons, a nested form or closing act. A refused entry shows its EAssignError message
 * and keeps the cell. loading_ silences the cell-change and combo handlers while code rebuilds the
 * grid or moves the selection. The table's windowOpen is set for the form's lifetime, and edited
 * is emitted after each accepted change.
 */
#include "widgets/table_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "components/evaluator.h"
#include "widgets/message_boxes.h"

namespace vantu {
namespace {

constexpr int kVisibleRows = 10;

// Empty lines are added at the top so that every header has the same number of lines and the last
// lines line up; one line padded to three becomes "\n\n" plus that line.
QString headerText(const TColumn& column, int units, int lines) {
    QStringList parts;
    for (int i = 0; i < column.headerLineCount(); ++i) parts << QString::fromStdString(column.headerLine(i, units));
    while (parts.size() < lines) parts.prepend(QString());
    return parts.join('\n');
}

}  // namespace

TTableForm::TTableForm(TGridTable& table, QWidget* parent, QWidget* formParent)
    : QDialog(formParent ? formParent : parent), table_(table) {
    // Closing only hides the form; its owner destroys it, and the destructor clears windowOpen.
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (formParent) {
        setWindowFlags(Qt::Widget);
        move(0, 0);
    }
    setWindowTitle(QString::fromStdString(table_.windowTitle()));
    // A table shorter than its minimum is padded before it is shown.
    if (table_.rowCount() < table_.minRows()) table_.setRowCount(table_.minRows());
    table_.windowOpen = true;

    auto* layout = new QVBoxLayout(this);
    // The margin is a twentieth of an inch, 4 pixels at 96 dpi.
    const int margin = logicalDpiX() / 20;
    layout->setContentsMargins(margin, margin, margin, margin);
    grid_ = new QTableWidget(this);
    grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    layout->addWidget(grid_);

    auto* buttons = new QHBoxLayout;
    add_ = new QPushButton(tr("&Add Row"), this);
    insert_ = new QPushButton(tr("&Insert Row"), this);
    delete_ = new QPushButton(tr("&Delete Row"), this);
    for (QPushButton* b : {add_, insert_, delete_}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(add_, &QPushButton::clicked, this, &TTableForm::addRow);
    connect(insert_, &QPushButton::clicked, this, &TTableForm::insertRow);
    connect(delete_, &QPushButton::clicked, this, &TTableForm::deleteRow);

    // "\r" in a table's notes is a line break.
    comments_ = new QLabel(QString::fromStdString(table_.comments).replace('\r', '\n'), this);
    comments_->setWordWrap(true);
    comments_->setVisible(!table_.comments.empty());
    layout->addWidget(comments_);
    if (!table_.helpPicture.empty()) {
        auto* picture = new QLabel(this);
        picture->setPixmap(QPixmap(QString::fromStdString(table_.helpPicture)));
        layout->addWidget(picture);
    }

    // When this runs, the current cell has already moved, so editRow_ and editColumn_ point
    // enterCurrentCell at the cell being left. A refused entry moves the selection back with
    // loading_ set, so this handler does not run again.
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int, int, int previousRow, int previousColumn) {
        if (loading_ || previousRow < 0 || previousColumn < 0) return;
        editRow_ = previousRow;
        editColumn_ = previousColumn;
        if (!enterCurrentCell()) {
            loading_ = true;
            grid_->setCurrentCell(previousRow, previousColumn);  // the cell stays selected
            loading_ = false;
        }
        editRow_ = editColumn_ = -1;
    });
    reload();
}

TTableForm::~TTableForm() { table_.windowOpen = false; }

std::vector<int> TTableForm::visibleColumns() const {
    std::vector<int> shown;
    for (int c = 0; c < table_.columnCount(); ++c)
        if (table_.column(c).visible) shown.push_back(c);
    return shown;
}

void TTableForm::reload() {
    loading_ = true;
    const std::vector<int> shown = visibleColumns();
    int headerLines = 1;
    // The tallest header sets the line count that every header is padded to.
    for (int c : shown) headerLines = std::max(headerLines, table_.column(c).headerLineCount());
    grid_->clear();
    grid_->setColumnCount(static_cast<int>(shown.size()));
    grid_->setRowCount(table_.rowCount());
    const double inch = logicalDpiX();
    for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
        const TColumn& column = table_.column(shown[static_cast<size_t>(i)]);
        grid_->setHorizontalHeaderItem(i, new QTableWidgetItem(headerText(column, table_.units(), headerLines)));
        // The minimum width is in inches: 0.5 by default, 1.5 for enum columns, 2 for nested
        // tables, and the string column's own width. The widest header line wins if it is wider;
        // at 96 dpi a plain column is at least 48 pixels.
        double minimum = 0.5;
        if (column.classCode() == kEnumColumn) minimum = 1.5;
        if (column.classCode() == kTableColumn) minimum = 2;
        if (column.classCode() == kStringColumn) minimum = static_cast<double>(static_cast<const TStringColumn&>(column).widthInches);
        int widest = 0;
        for (int l = 0; l < column.headerLineCount(); ++l)
            widest = std::max(widest, fontMetrics().horizontalAdvance(QString::fromStdString(column.headerLine(l, table_.units()) + "  ")));
        grid_->setColumnWidth(i, std::max(static_cast<int>(minimum * inch), widest));
    }
    QStringList labels;
    for (int r = 0; r < table_.rowCount(); ++r) labels << QString::fromStdString(table_.rowLabel(r));
    grid_->setVerticalHeaderLabels(labels);
    // The row labels get at least a third of an inch, or the width of the topLeft text.
    grid_->verticalHeader()->setMinimumWidth(std::max(static_cast<int>(inch / 3),
        fontMetrics().horizontalAdvance(QString::fromStdString(table_.topLeft + "  "))));
    if (!table_.topLeft.empty()) grid_->setCornerButtonEnabled(false);

    for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
        const int c = shown[static_cast<size_t>(i)];
        TColumn& column = table_.column(c);
        for (int r = 0; r < table_.rowCount(); ++r) {
            if (column.classCode() == kEnumColumn) {
                auto* list = new QComboBox(grid_);
                list->setMaxVisibleItems(11);
                for (const std::string& item : static_cast<TEnumColumn&>(column).items) list->addItem(QString::fromStdString(item));
                // Enum values are 1-based: a cell value of 3 selects list item 2; the handler
                // below writes index + 1 back.
                list->setCurrentIndex(column.valueAsInteger(r) - 1);
                connect(list, &QComboBox::currentIndexChanged, this, [this, c, r](int index) {
                    if (loading_ || index < 0) return;
                    table_.cell(c, r).setInteger(index + 1);
                    table_.setModified();
                    // reload replaces every cell widget, this combo box included, so the grid
                    // shows the table's new state.
                    reload();
                    emit edited();
                });
                grid_->setCellWidget(r, i, list);
            } else if (column.classCode() == kTableColumn) {
                const auto& flex = static_cast<const TTableColumn&>(column);
                auto* button = new QPushButton(QString::fromStdString(flex.buttonCaption(table_, r)), grid_);
                connect(button, &QPushButton::clicked, this, [this, c, r] { openNested(c, r); });
                grid_->setCellWidget(r, i, button);
            } else {
                grid_->setItem(r, i, new QTableWidgetItem(QString::fromStdString(column.displayText(r))));
            }
        }
    }
    // At most ten rows show at a time; more scroll.
    const int rowHeight = grid_->verticalHeader()->defaultSectionSize();
    // With 25 rows, the height is set for 10 and the rest scroll.
    const int rows = std::min(table_.rowCount(), kVisibleRows);
    grid_->setMinimumHeight(grid_->horizontalHeader()->sizeHint().height() * headerLines / std::max(1, headerLines) +
                            rows * rowHeight + 2 * grid_->frameWidth() + 4);
    updateButtons();
    loading_ = false;
}

bool TTableForm::enterCurrentCell() {
    // The remembered cell takes precedence because the grid's current cell may already be the new
    // one.
    const int row = editRow_ >= 0 ? editRow_ : grid_->currentRow();
    const int shownColumn = editColumn_ >= 0 ? editColumn_ : grid_->currentColumn();
    const std::vector<int> shown = visibleColumns();
    if (row < 0 || shownColumn < 0 || shownColumn >= static_cast<int>(shown.size())) return true;
    const int c = shown[static_cast<size_t>(shownColumn)];
    const int code = table_.column(c).classCode();
    if (code == kEnumColumn || code == kTableColumn) return true;  // not typed
    QTableWidgetItem* item = grid_->item(row, shownColumn);
    if (!item) return true;
    const std::string typed = item->text().toStdString();
    // An unchanged text is not entered again, so moving through cells leaves the table unmodified.
    if (typed == table_.column(c).displayText(row)) return true;
    try {
        // enterText may throw EAssignError; its message is shown and false keeps the entry in the
        // cell.
        table_.enterText(c, row, typed);
    } catch (const EAssignError& e) {
        widgetMessages().information(e.what());
        return false;
    }
    reload();
    emit edited();
    return true;
}

void TTableForm::updateButtons() {
    // The row buttons show only when the row count can vary; add and insert are disabled at
    // maxRows, and delete at the minimum.
    const bool variable = table_.minRows() != table_.maxRows;
    for (QPushButton* b : {add_, insert_, delete_}) b->setVisible(variable);
    add_->setEnabled(table_.rowCount() != table_.maxRows);
    insert_->setEnabled(table_.rowCount() != table_.maxRows);
    delete_->setEnabled(table_.rowCount() > table_.minRows());
}

void TTableForm::addRow() {
    if (!enterCurrentCell()) return;
    table_.addRows();
    reload();
    emit edited();
}

void TTableForm::insertRow() {
    if (!enterCurrentCell()) return;
    // With no current row, the row is inserted at 0.
    table_.insertRows(std::max(grid_->currentRow(), 0));
    reload();
    emit edited();
}

void TTableForm::deleteRow() {
    if (!enterCurrentCell()) return;
    const int row = grid_->currentRow();
    if (row < 0) return;
    table_.deleteRows(row);
    reload();
    emit edited();
}

void TTableForm::openNested(int column, int row) {
    if (!enterCurrentCell()) return;
    // A cell that holds no nested table hands the click to the table's onButtonClick callback, if
    // one is set.
    TGridTable* nested = table_.cell(column, row).asTable();
    if (!nested) {
        if (table_.onButtonClick) table_.onButtonClick(column, row);
        return;
    }
    // The nested form is modal and lives only until exec returns; reload then refreshes the button
    // captions.
    TTableForm form(*nested, this);
    form.exec();
    reload();
    emit edited();
}

void TTableForm::closeEvent(QCloseEvent* event) {
    // The window does not close on an entry it cannot take.
    if (!enterCurrentCell()) {
        event->ignore();
        return;
    }
    table_.closeNestedWindows();
    QDialog::closeEvent(event);
}

void TTableForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The table's onResize callback, if set, is told of each resize.
    if (table_.onResize) table_.onResize();
}

void TTableForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QDialog::keyPressEvent(event);
        return;
    }
    // Enter takes the entry and moves down; past the last row to the next column.
    if (!enterCurrentCell()) return;
    // With 5 rows and 3 columns, Enter at row 4, column 2 wraps to row 0, column 0.
    int row = grid_->currentRow() + 1;
    int column = grid_->currentColumn();
    if (row >= grid_->rowCount()) {
        row = 0;
        column = (column + 1) % std::max(1, grid_->columnCount());
    }
    // loading_ keeps the cell-change handler from entering the cell a second time, since it was
    // just entered above.
    loading_ = true;
    grid_->setCurrentCell(row, column);
    loading_ = false;
}

}  // namespace vantu
