// "Soil Layers": the soil profile as a grid of up to 40 layers, one row each with a
// button that opens the layer's data, its soil type and five numbers (depth at bottom,
// limits of side friction and end bearing, and their reduction factors).
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <array>
#include <functional>
#include <string>
#include <utility>

#include "ui/child_dialog.h"
#include "widgets/data_edit.h"

namespace vantu {

class TSoilLayersDialog : public TChildDialog {
    Q_OBJECT
public:
    static constexpr int kMaxLayers = 40;
    // Grid columns: the button, the soil type and the five numbers.
    static constexpr int kNumberColumns = 5;
    explicit TSoilLayersDialog(const DialogContext& context, QWidget* parent = nullptr);
    ~TSoilLayersDialog() override;
    void activate() override;
    bool store() override;

    QTableWidget* grid() const { return grid_; }
    QPushButton* insertButton() const { return insert_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* deleteButton() const { return delete_; }
    QCheckBox* confirmDeletion() const { return confirm_; }
    // The controls over the cells of a layer.
    QPushButton* editButton(int row) const;
    QComboBox* soilType(int row) const;
    TDataEdit* numberField(int row, int index) const;  // index 0 .. 4
    // The water table: ticked when there is one, and its depth below the ground surface.
    QCheckBox* waterTableChoice() const { return waterTable_; }
    TDataEdit* waterTableDepth() const { return waterDepth_; }
    int currentRow() const { return currentRow_; }
    void setCurrentRow(int row) { currentRow_ = row; }

    // Opens the layer data dialog of a row (modal); tests may replace it.
    std::function<void(int row)> openLayer;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Refuses a new depth at bottom of a layer that is not below the layers above it or
    // not above the layers below it (empty text when it is allowed).
    std::string depthRule(int row, long double depth) const;
    // The grid cell (row, column) of a control over it; (-1, -1) for none.
    std::pair<int, int> cellOf(const QObject* control) const;
    // Moves to a cell and gives its control the focus.
    void enterCell(int row, int column);
    void reload();
    void fillRow(int row);
    void writeNumber(int row, int index);
    void changeSoilType(int row, int type);
    void insertLayer();
    void addLayer();
    void deleteLayer();
    void updateButtons();
    void fitColumns();
    void layersChanged();
    // Puts the water-table controls into the project; true when that changed it.
    bool storeWaterTable();
    void waterTableEdited();

    QTableWidget* grid_;
    QPushButton* insert_;
    QPushButton* add_;
    QPushButton* delete_;
    QCheckBox* confirm_;
    QCheckBox* waterTable_;
    TDataEdit* waterDepth_;
    int currentRow_ = 0;
    std::array<int, 7> minimumWidths_{};
};

}  // namespace vantu
