// "Load Test Comparison": each method's ultimate capacity at the tested penetration
// against the Davisson load of the project's load test, as predicted / measured, for the
// results of the last run.
#pragma once

#include <QWidget>

#include "loadtests/load_test_results.h"

class QLabel;
class QStandardItemModel;
class QTableView;

namespace vantu {

class TLoadTestComparisonWindow : public QWidget {
    Q_OBJECT
public:
    explicit TLoadTestComparisonWindow(const LoadTestReport& report, QWidget* parent = nullptr);

    QStandardItemModel* model() const { return model_; }
    QLabel* heading() const { return heading_; }

private:
    QLabel* heading_;
    QStandardItemModel* model_;
    QTableView* table_;
};

}  // namespace vantu
