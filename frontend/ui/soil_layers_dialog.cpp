#include "ui/soil_layers_dialog.h"

#include <QEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <optional>

#include "components/general_format.h"
#include "components/unit_codes.h"
#include "project/entry_rules.h"
#include "project/layer_edit.h"
#include "project/program_data.h"
#include "ui/layer_data_dialog.h"
#include "widgets/message_boxes.h"

namespace vantu {
namespace {

enum GridColumn { kButton = 0, kType, kFirstNumber };
// The project columns of the five numbers, in grid order.
constexpr std::array<int, TSoilLayersDialog::kNumberColumns> kNumberCells{
    layer::kBottomDepth, layer::kMaxSideFriction, layer::kMaxEndBearing, layer::kSideFactor, layer::kEndFactor};
// How messages name the five numbers of a layer, and their unit codes.
constexpr std::array<const char*, TSoilLayersDialog::kNumberColumns> kNumberNames{
    "Depth at Bottom", "Max. Side Friction", "Max. End Bearing", "Reduction Factor on Side Friction",
    "Reduction Factor on End Bearing"};
constexpr std::array<const char*, TSoilLayersDialog::kNumberColumns> kNumberCodes{"L2", "F/L2^2", "F/L2^2", "", ""};
// Column widths of the design, in proportion to the grid's width.
constexpr std::array<int, 7> kDesignWidths{131, 72, 94, 106, 106, 135, 135};
constexpr int kDesignWidth = 817;

QStringList headers(int unitSystem) {
    const bool si = unitSystem == 2;
    const QString stress = si ? "       (kN/m^2)    " : "       (lb/ft^2)    ";
    return {
        QString("  Layer \n        "),
        QString(" Soil Type \n           "),
        QString(" Depth at Bottom * \n") + (si ? " of each layer (m) " : " of each layer (ft) "),
        QString(" Max. Side Friction ** \n") + stress,
        QString(" Max. End Bearing ** \n") + stress,
        QString(" Reduction/Resistance *** \n Factors on Side Friction "),
        QString(" Reduction/Resistance *** \n  Factors on End Bearing "),
    };
}

}  // namespace

TSoilLayersDialog::TSoilLayersDialog(const DialogContext& context, QWidget* parent) : TChildDialog(context, parent) {
    auto* layout = new QVBoxLayout(this);
    grid_ = new QTableWidget(0, 7, this);
    grid_->verticalHeader()->setVisible(false);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(grid_, 1);

    // The water table: the unit weights of the layers are effective unit weights.
    auto* water = new QHBoxLayout;
    waterTable_ = new QCheckBox(tr("Water Table"), this);
    auto* waterLabel = new QLabel(this);
    waterDepth_ = new TDataEdit(this);
    waterDepth_->setCaption(tr("Depth below Ground Surface"));
    waterDepth_->setUnitsString("L2");
    waterDepth_->setEditLabel(waterLabel);
    applyEntryRule(waterDepth_, WaterTableRule());
    waterLabel->setBuddy(waterDepth_);
    water->addWidget(waterTable_);
    water->addSpacing(fontMetrics().averageCharWidth() * 2);
    water->addWidget(waterLabel);
    water->addWidget(waterDepth_);
    water->addStretch(1);
    layout->addLayout(water);
    auto* waterNote = new QLabel(
        tr("Unit weights are effective: the total unit weight above the water table, the buoyant unit weight "
           "(total less that of water) below it. \"Data for Layer n\" computes them from total unit weights."),
        this);
    waterNote->setWordWrap(true);
    layout->addWidget(waterNote);
    connect(waterTable_, &QCheckBox::toggled, this, [this](bool on) {
        waterDepth_->setEnabled(on);
        waterTableEdited();
    });
    connect(waterDepth_, &TDataEdit::numberEntered, this, &TSoilLayersDialog::waterTableEdited);

    auto* notes = new QLabel(this);
    notes->setWordWrap(true);
    notes->setText(tr("Notes:") + "\n" + tr("* Bottom of last layer must be deeper than the pile tip plus two pile diameters.") +
                   "\n" + tr("** If entries are left as zero, the program assumes no limits in Side/End Transfers.") + "\n" +
                   tr("** Use a very small number (e.g. 0.001) for layers where load transfer should be ignored.") + "\n" +
                   tr("*** Reduction factors can be specified for LRFD requirement or for other design considerations "
                      "such as driving strength loss."));
    layout->addWidget(notes);

    auto* buttons = new QHBoxLayout;
    insert_ = new QPushButton(tr("Insert Layer"), this);
    add_ = new QPushButton(tr("Add Layer"), this);
    delete_ = new QPushButton(tr("Delete Layer"), this);
    for (QPushButton* b : {insert_, add_, delete_}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    confirm_ = new QCheckBox(tr("Confirm Deletion"), this);
    confirm_->setChecked(true);
    buttons->addWidget(confirm_);
    addCloseButton(buttons);
    layout->addLayout(buttons);
    connect(insert_, &QPushButton::clicked, this, &TSoilLayersDialog::insertLayer);
    connect(add_, &QPushButton::clicked, this, &TSoilLayersDialog::addLayer);
    connect(delete_, &QPushButton::clicked, this, &TSoilLayersDialog::deleteLayer);

    openLayer = [this](int row) {
        TLayerDataDialog dialog(project(), row, context_.offshoreEdition, this);
        dialog.exec();
    };
}

QPushButton* TSoilLayersDialog::editButton(int row) const {
    return qobject_cast<QPushButton*>(grid_->cellWidget(row, kButton));
}

QComboBox* TSoilLayersDialog::soilType(int row) const { return qobject_cast<QComboBox*>(grid_->cellWidget(row, kType)); }

TDataEdit* TSoilLayersDialog::numberField(int row, int index) const {
    return qobject_cast<TDataEdit*>(grid_->cellWidget(row, kFirstNumber + index));
}

// The grid's controls outlive this part of the dialog (QWidget deletes them later): they must
// no longer call back into it, which a focus change while they are deleted would do.
TSoilLayersDialog::~TSoilLayersDialog() {
    for (int row = 0; row < grid_->rowCount(); ++row) {
        for (int c = 0; c < grid_->columnCount(); ++c) {
            QWidget* w = grid_->cellWidget(row, c);
            if (!w) continue;
            w->removeEventFilter(this);
            w->disconnect(this);
            if (auto* field = qobject_cast<TDataEdit*>(w)) field->setRule({});
        }
    }
    waterTable_->disconnect(this);
    waterDepth_->disconnect(this);
}

void TSoilLayersDialog::activate() { reload(); }

void TSoilLayersDialog::reload() {
    const QStringList titles = headers(units());
    grid_->setHorizontalHeaderLabels(titles);
    // A column is never narrower than its header.
    const QFontMetrics fm = grid_->horizontalHeader()->fontMetrics();
    for (int c = 0; c < titles.size(); ++c) {
        int widest = c == kButton ? QPushButton(tr("Edit Layer 40")).sizeHint().width() : 0;
        for (const QString& line : titles[c].split('\n')) widest = std::max(widest, fm.horizontalAdvance(line));
        minimumWidths_[static_cast<size_t>(c)] = widest + fm.averageCharWidth() * 2;
    }
    // Rows tall enough for the controls over their cells.
    QComboBox sample;
    QPushButton sampleButton(tr("Edit Layer 40"));
    grid_->verticalHeader()->setDefaultSectionSize(
        std::max({sample.sizeHint().height(), sampleButton.sizeHint().height(), TDataEdit().sizeHint().height()}));
    const int rows = project().D.rowCount();
    grid_->setRowCount(0);
    grid_->setRowCount(rows);
    for (int r = 0; r < rows; ++r) fillRow(r);
    if (currentRow_ >= rows) currentRow_ = std::max(0, rows - 1);
    updateButtons();
    fitColumns();
    const std::optional<long double> water = project().WaterTableDepth;
    const QSignalBlocker quiet(waterTable_);
    waterTable_->setChecked(water.has_value());
    waterDepth_->setUnits(units());
    waterDepth_->setNumber(water.value_or(0));
    waterDepth_->setEnabled(water.has_value());
}

bool TSoilLayersDialog::storeWaterTable() {
    std::optional<long double> water;
    if (waterTable_->isChecked()) water = waterDepth_->value();
    if (project().WaterTableDepth == water) return false;
    project().WaterTableDepth = water;
    return true;
}

void TSoilLayersDialog::waterTableEdited() {
    if (!storeWaterTable()) return;
    project().setModified();
    emit projectChanged();
}

void TSoilLayersDialog::fillRow(int row) {
    TGridTable& d = project().D;
    auto* button = new QPushButton(tr("Edit Layer ") + QString::number(row + 1), grid_);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, row] {
        currentRow_ = row;
        if (!commitActiveField()) return;
        if (openLayer) openLayer(row);
        // Computing effective unit weights may have split the layer in two.
        if (project().D.rowCount() != grid_->rowCount()) {
            reload();
            emit projectChanged();
        }
        grid_->viewport()->update();
        emit projectChanged();
    });
    grid_->setCellWidget(row, kButton, button);

    auto* type = new QComboBox(grid_);
    type->addItems({tr("Sand"), tr("Clay")});
    // A type that is not clay (a cell text "0" too) selects sand.
    type->setCurrentIndex(d.cell(layer::kSoilType, row).asInteger() == soil::kClay ? 1 : 0);
    connect(type, &QComboBox::activated, this, [this, row](int index) {
        currentRow_ = row;
        changeSoilType(row, index + 1);
    });
    grid_->setCellWidget(row, kType, type);

    for (int i = 0; i < kNumberColumns; ++i) {
        auto* field = new TDataEdit(grid_);
        field->setUnits(units());
        field->setCaption(tr("Layer %1: %2").arg(row + 1).arg(kNumberNames[static_cast<size_t>(i)]));
        field->setUnitsString(kNumberCodes[static_cast<size_t>(i)]);
        field->setSelectOnEntry(true);
        // The bounds of the number; the bottoms increase down the grid too.
        applyEntryRule(field, LayerRule(kNumberCells[static_cast<size_t>(i)]));
        if (i == 0) field->setRule([this, row](long double depth) { return depthRule(row, depth); });
        // As the table shows its cells.
        field->setNumber(d.cell(kNumberCells[static_cast<size_t>(i)], row).asReal(), 8);
        connect(field, &TDataEdit::numberEntered, this, [this, row, i] { writeNumber(row, i); });
        grid_->setCellWidget(row, kFirstNumber + i, field);
    }
    for (int c = 0; c < grid_->columnCount(); ++c)
        if (QWidget* w = grid_->cellWidget(row, c)) w->installEventFilter(this);
}

std::string TSoilLayersDialog::depthRule(int row, long double depth) const {
    TGridTable& d = project().D;
    const TDataEdit* field = numberField(row, 0);
    if (row >= d.rowCount() || (field && !field->edited()) || d.cell(layer::kBottomDepth, row).asReal() == depth)
        return {};  // the depth as it stands
    return LayerDepthRefusal(project(), row, depth);
}

std::pair<int, int> TSoilLayersDialog::cellOf(const QObject* control) const {
    for (int r = 0; r < grid_->rowCount(); ++r)
        for (int c = 0; c < grid_->columnCount(); ++c)
            if (grid_->cellWidget(r, c) == control) return {r, c};
    return {-1, -1};
}

void TSoilLayersDialog::enterCell(int row, int column) {
    // The view's current cell follows, so that it scrolls there and its own keys (Tab)
    // go on from there; it gives the control over the cell the focus.
    grid_->setCurrentCell(row, column);
    if (QWidget* w = grid_->cellWidget(row, column)) w->setFocus(Qt::OtherFocusReason);
}

bool TSoilLayersDialog::eventFilter(QObject* watched, QEvent* event) {
    // The current row is that of the control last entered or clicked.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) {
        const auto [r, c] = cellOf(watched);
        if (r >= 0) {
            currentRow_ = r;
            if (grid_->currentRow() != r || grid_->currentColumn() != c) {
                QSignalBlocker quiet(grid_);
                grid_->setCurrentCell(r, c);
            }
        }
    }
    // In a number field, Enter takes the entry and moves down the column (past the last
    // layer to the top of the next number column), and the up and down arrows move to
    // the layer above or below, as in the table windows.
    if (event->type() == QEvent::KeyPress) {
        auto* field = qobject_cast<TDataEdit*>(watched);
        const auto key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (field && (enter || key == Qt::Key_Up || key == Qt::Key_Down) &&
            static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
            const auto [r, c] = cellOf(field);
            if (!field->commitEntry()) return true;
            int row = r + (key == Qt::Key_Up ? -1 : 1);
            int column = c;
            if (enter && row >= grid_->rowCount()) {
                row = 0;
                column = c + 1 < kFirstNumber + kNumberColumns ? c + 1 : kFirstNumber;
            }
            if (row >= 0 && row < grid_->rowCount()) enterCell(row, column);
            return true;
        }
    }
    return TChildDialog::eventFilter(watched, event);
}

void TSoilLayersDialog::writeNumber(int row, int index) {
    TDataEdit* field = numberField(row, index);
    if (!field || row >= project().D.rowCount()) return;
    const TData cell = project().D.cell(kNumberCells[static_cast<size_t>(index)], row);
    const long double value = field->value();
    if (cell.asReal() == value) return;
    cell.setReal(value);
    project().D.setModified();
    emit projectChanged();
}

void TSoilLayersDialog::changeSoilType(int row, int type) {
    if (project().D.cell(layer::kSoilType, row).asInteger() == type) return;
    ChangeLayerSoilType(project(), row, type);
    project().updateColumnVisibility();
    emit projectChanged();
}

void TSoilLayersDialog::layersChanged() {
    project().D.setModified();
    reload();
    emit projectChanged();
}

void TSoilLayersDialog::addLayer() {
    if (!commitActiveField() || !InsertLayer(project(), project().D.rowCount()).empty()) return;
    currentRow_ = project().D.rowCount() - 1;
    layersChanged();
    grid_->scrollToBottom();
}

void TSoilLayersDialog::insertLayer() {
    const int rows = project().D.rowCount();
    if (!commitActiveField() || rows == 0 || !InsertLayer(project(), std::clamp(currentRow_, 0, rows - 1)).empty())
        return;
    layersChanged();
}

void TSoilLayersDialog::deleteLayer() {
    const int rows = project().D.rowCount();
    if (!commitActiveField() || rows == 0) return;
    const int row = std::clamp(currentRow_, 0, rows - 1);
    if (confirm_->isChecked() &&
        !widgetMessages().confirm("Do you want to delete soil layer in row " + std::to_string(row + 1)))
        return;
    DeleteLayer(project(), row);
    layersChanged();
}

void TSoilLayersDialog::updateButtons() {
    const int rows = project().D.rowCount();
    add_->setEnabled(rows < kMaxLayers);
    // A 41st layer is beyond what the analysis takes, inserted or added.
    insert_->setEnabled(rows >= 1 && rows < kMaxLayers);
    delete_->setEnabled(rows >= 1);
}

void TSoilLayersDialog::fitColumns() {
    // The design's proportions over the width there is, never below a header's width.
    const int available = grid_->viewport()->width();
    int minimum = 0;
    for (int c = 0; c < grid_->columnCount(); ++c) {
        const int width = std::max(available * kDesignWidths[static_cast<size_t>(c)] / kDesignWidth,
                                   minimumWidths_[static_cast<size_t>(c)]);
        grid_->setColumnWidth(c, width);
        minimum += minimumWidths_[static_cast<size_t>(c)];
    }
    grid_->setMinimumWidth(minimum + grid_->verticalScrollBar()->sizeHint().width() + 2 * grid_->frameWidth());
    const int rowHeight = grid_->verticalHeader()->defaultSectionSize();
    grid_->setMinimumHeight(grid_->horizontalHeader()->sizeHint().height() + rowHeight * 5 + 2 * grid_->frameWidth());
}

void TSoilLayersDialog::resizeEvent(QResizeEvent* event) {
    TChildDialog::resizeEvent(event);
    fitColumns();
}

bool TSoilLayersDialog::store() {
    if (!commitActiveField()) return false;
    TGridTable& d = project().D;
    bool changed = false;
    for (int r = 0; r < d.rowCount() && r < grid_->rowCount(); ++r) {
        if (QComboBox* type = soilType(r); type && d.cell(layer::kSoilType, r).asInteger() != type->currentIndex() + 1) {
            ChangeLayerSoilType(project(), r, type->currentIndex() + 1);
            changed = true;
        }
        for (int i = 0; i < kNumberColumns; ++i) {
            TDataEdit* field = numberField(r, i);
            const TData cell = d.cell(kNumberCells[static_cast<size_t>(i)], r);
            if (field && cell.asReal() != field->value()) {
                cell.setReal(field->value());
                changed = true;
            }
        }
    }
    if (storeWaterTable()) changed = true;
    if (changed) noteChange();
    finishStore();
    return true;
}

}  // namespace vantu
