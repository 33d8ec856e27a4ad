#include "ui/load_test_comparison_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

#include "project/load_test_entry.h"

namespace vantu {
namespace {

QString number(long double v, int decimals) {
    return std::isfinite(v) ? QString::number(static_cast<double>(v), 'f', decimals) : QStringLiteral("none");
}

QStandardItem* cell(const QString& text, bool right = true) {
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    if (right) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

}  // namespace

TLoadTestComparisonWindow::TLoadTestComparisonWindow(const LoadTestReport& report, QWidget* parent) : QWidget(parent) {
    const bool si = report.test.unitSystem == 2;
    const QString force = si ? "kN" : "kips";
    const LoadTestSummary summary = SummariseLoadTest(report.test, report.davisson, report.chin, report.plunging);
    heading_ = new QLabel(tr("Tested penetration: %1 %2\n%3")
                              .arg(number(report.testedPenetration, 2), si ? "m" : "ft",
                                   QString::fromStdString(summary.davisson)),
                          this);
    model_ = new QStandardItemModel(0, 4, this);
    model_->setHorizontalHeaderLabels({tr("Method"), tr("Predicted Ultimate (%1)").arg(force),
                                       tr("Davisson Load (%1)").arg(force), tr("Predicted / Measured")});
    for (const CapacityComparison& c : report.comparison)
        model_->appendRow({cell(QString::fromStdString(c.method), false), cell(number(c.predicted, 1)),
                           cell(number(c.measured, 1)), cell(number(c.ratio, 2))});
    table_ = new QTableView(this);
    table_->setModel(model_);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(table_);
    if (report.comparison.empty())
        layout->addWidget(new QLabel(tr("The last run has no capacities to compare."), this));
    setWindowTitle(tr("Load Test Comparison"));
    resize(640, 260);
}

}  // namespace vantu
