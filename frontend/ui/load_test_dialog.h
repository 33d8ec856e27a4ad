// "Load Test": the static load test of the pile, a table of load and settlement in the
// project's units, typed or imported from a CSV file, with its interpretations shown as
// the points change. OK puts the points into the project (no points: no load test);
// Cancel leaves the project as it was.
#pragma once

#include <QWidget>
#include <functional>

#include "input/pile_rigidity.h"
#include "project/load_test.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;

namespace vantu {

class TProgramData;

class TLoadTestDialog : public QWidget {
    Q_OBJECT
public:
    explicit TLoadTestDialog(TProgramData& project, QWidget* parent = nullptr);

    QTableView* table() const { return table_; }
    QStandardItemModel* model() const { return model_; }
    QLabel* davissonLabel() const { return davisson_; }
    QLabel* chinLabel() const { return chin_; }
    QLabel* plungingLabel() const { return plunging_; }
    QLabel* problemLabel() const { return problem_; }
    QLineEdit* loadColumnField() const { return loadColumn_; }
    QLineEdit* settlementColumnField() const { return settlementColumn_; }
    QComboBox* loadUnitBox() const { return loadUnit_; }
    QComboBox* settlementUnitBox() const { return settlementUnit_; }

    // How Import CSV... asks for the file (tests answer for it); empty: cancelled.
    std::function<QString()> chooseCsvFile;

    // Imports the CSV file at `path` with the options of the form; false, after saying
    // why, when it cannot be read.
    bool importCsv(const QString& path);
    // Puts the table into the project; false, after saying why, when a row is not a point.
    bool apply();
    // Shows the project's load test again, in the project's units, as Undo or Redo left
    // it; what was typed and not applied is given up.
    void reload();

signals:
    void accepted();  // OK: the project holds the table
    void rejected();  // Cancel

private:
    static constexpr int kChinColumn = 2;  // the tick of a point for the Chin-Kondner fit
    // The points (0-based) ticked for the Chin-Kondner fit.
    std::vector<int> markedPoints() const;
    void readPile();
    void showTest(const LoadTest& test);
    void updateInterpretation();
    void keepBlankRow();

    TProgramData& project_;
    int units_;  // of the table: the project's when the dialog opened
    PileElasticity pile_;
    QStandardItemModel* model_;
    QTableView* table_;
    QLabel* davisson_;
    QLabel* chin_;
    QLabel* plunging_;
    QLabel* problem_;
    QLineEdit* loadColumn_;
    QLineEdit* settlementColumn_;
    QComboBox* loadUnit_;
    QComboBox* settlementUnit_;
    bool filling_ = false;
};

}  // namespace vantu
