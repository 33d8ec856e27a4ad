// "Data for Layer n": the modal dialog with the values of one soil layer at its top and
// bottom, on the page of its soil type (sand or clay).
#pragma once

#include <QDialog>
#include <QRadioButton>
#include <QTabWidget>
#include <vector>

#include "widgets/data_edit.h"

class QGridLayout;
class QLabel;
class QPushButton;

namespace vantu {

class TProgramData;
class TGridTable;

class TLayerDataDialog : public QDialog {
    Q_OBJECT
public:
    // `row` is the layer's row in the project's table D.
    TLayerDataDialog(TProgramData& project, int row, bool offshoreEdition, QWidget* parent = nullptr);

    // Fills the fields from the layer's data.
    void activate();
    // Stores every field into the layer's data; false when the active field is refused.
    bool store();

    // The top (0) or bottom (1) field of a column of the layer's data table.
    TDataEdit* field(int column, int position) const;
    QRadioButton* frictionAngleChoice() const { return angleChoice_; }
    QRadioButton* blowCountChoice() const { return blowChoice_; }
    QTabWidget* pages() const { return pages_; }
    // "Effective from Total..." of the shown page.
    QPushButton* effectiveWeightButton() const;
    // Takes the unit weights shown as total unit weights and puts effective ones in their
    // place for the project's water table, after asking; a layer across the water table is
    // split at it (stored at once).
    void computeEffectiveWeights();

    void accept() override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Entry {
        int column;
        TDataEdit* top;
        TDataEdit* bottom;
        bool integer;
    };
    QWidget* sandPage();
    QWidget* clayPage();
    // A quantity: its label (with unit caption) and two fields in row `row` of `grid`.
    void addQuantity(QGridLayout* grid, int row, const QString& caption, const QString& code, int column,
                     bool sand, QList<QWidget*>* group = nullptr);
    QLabel* heading(QGridLayout* grid, int row, const QString& text, QList<QWidget*>* group);
    QLabel* noteLines(QGridLayout* grid, int row, const QStringList& lines, QList<QWidget*>* group);
    // The unit weight row's button and the note on the unit weight of water.
    void addEffectiveWeightRow(QGridLayout* grid, int row, bool sand);
    void updateEnabling();
    TGridTable* data() const;
    bool isSand() const;

    TProgramData& project_;
    int row_;
    bool offshore_;
    QTabWidget* pages_;
    std::vector<Entry> sandEntries_, clayEntries_;
    QRadioButton* angleChoice_ = nullptr;
    QRadioButton* blowChoice_ = nullptr;
    QLabel* remoldedNote_ = nullptr;
    QPushButton* sandEffective_ = nullptr;
    QPushButton* clayEffective_ = nullptr;
    QList<QLabel*> waterNotes_;
    // Widgets enabled together: a heading with its notes, or a quantity with its own notes.
    QList<QWidget*> earthPressure_, ko_, nq_, user_, sandCpt_, remolded_, clayUser_, clayCpt_, offshoreClay_,
        plasticity_, yieldStress_;
};

}  // namespace vantu
