#include "ui/load_test_dialog.h"

#include <algorithm>


#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "components/evaluator.h"
#include "components/general_format.h"
#include "input/input_error.h"
#include "loadtests/load_test_results.h"
#include "project/load_test_csv.h"
#include "project/load_test_entry.h"
#include "project/program_data.h"
#include "project/word_reader.h"
#include "widgets/message_boxes.h"

namespace vantu {
namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

// A column given by the user: a position when it is a whole number, else a header name.
CsvColumnChoice columnChoice(const QString& entry, int fallback) {
    const QString t = entry.trimmed();
    bool number = false;
    const int position = t.toInt(&number);
    if (t.isEmpty()) return {"", fallback};
    if (number) return {"", position};
    return {t.toStdString(), fallback};
}

}  // namespace

namespace {

// The table of points: Tab and Shift+Tab go from a settlement to the next row's load and
// back, over the column of ticks for the fit, which a click or Space sets.
class PointTable : public QTableView {
public:
    using QTableView::QTableView;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
        const QModelIndex at = currentIndex();
        if (at.isValid() && model()) {
            if (action == MoveNext && at.column() == 1 && at.row() + 1 < model()->rowCount())
                return model()->index(at.row() + 1, 0);
            if (action == MovePrevious && at.column() == 0 && at.row() > 0) return model()->index(at.row() - 1, 1);
        }
        return QTableView::moveCursor(action, modifiers);
    }
};

}  // namespace

TLoadTestDialog::TLoadTestDialog(TProgramData& project, QWidget* parent) : QWidget(parent), project_(project), units_(project.UnitSystem) {
    const int units = units_;
    readPile();

    model_ = new QStandardItemModel(0, 3, this);
    model_->setHorizontalHeaderLabels(
        {text(LoadTestLoadCaption(units)), text(LoadTestSettlementCaption(units)), tr("Chin-Kondner")});
    table_ = new PointTable(this);
    table_->setObjectName("LoadTestTable");
    table_->setModel(model_);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setMinimumSectionSize(90);
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    model_->setHeaderData(kChinColumn, Qt::Horizontal,
                          tr("Ticked: a point of the Chin-Kondner fit (none ticked: the last half of the points)"),
                          Qt::ToolTipRole);
    table_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                            QAbstractItemView::EditKeyPressed);
    table_->setTabKeyNavigation(true);

    davisson_ = new QLabel(this);
    chin_ = new QLabel(this);
    plunging_ = new QLabel(this);
    problem_ = new QLabel(this);
    problem_->setWordWrap(true);
    problem_->setStyleSheet("color: darkred");
    auto* results = new QGroupBox(tr("Interpretation"), this);
    auto* resultsLayout = new QVBoxLayout(results);
    for (QLabel* l : {davisson_, chin_, plunging_, problem_}) resultsLayout->addWidget(l);

    auto* import = new QGroupBox(tr("CSV Import"), this);
    auto* form = new QFormLayout(import);
    loadColumn_ = new QLineEdit(QStringLiteral("1"), import);
    settlementColumn_ = new QLineEdit(QStringLiteral("2"), import);
    loadColumn_->setToolTip(tr("The column's position (1 is the first) or its header name"));
    settlementColumn_->setToolTip(loadColumn_->toolTip());
    loadUnit_ = new QComboBox(import);
    settlementUnit_ = new QComboBox(import);
    loadUnit_->addItem(tr("project's (%1)").arg(units == 2 ? "kN" : "kips"), QString());
    for (const std::string& u : LoadTestLoadUnits()) loadUnit_->addItem(text(u), text(u));
    settlementUnit_->addItem(tr("project's (%1)").arg(units == 2 ? "mm" : "in"), QString());
    for (const std::string& u : LoadTestSettlementUnits()) settlementUnit_->addItem(text(u), text(u));
    form->addRow(tr("Load column"), loadColumn_);
    form->addRow(tr("Settlement column"), settlementColumn_);
    form->addRow(tr("Load unit"), loadUnit_);
    form->addRow(tr("Settlement unit"), settlementUnit_);
    form->addRow(new QLabel(tr("A first line whose columns are not numbers is taken as the header."), import));
    auto* importButton = new QPushButton(tr("Import CSV..."), import);
    form->addRow(importButton);

    auto* side = new QVBoxLayout;
    side->addWidget(results);
    side->addWidget(import);
    side->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(table_, 1);
    body->addLayout(side);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(buttons);

    connect(importButton, &QPushButton::clicked, this, [this] {
        const QString path = chooseCsvFile ? chooseCsvFile()
                                           : QFileDialog::getOpenFileName(this, tr("Import Load Test"), QString(),
                                                                          tr("CSV files (*.csv *.txt);;All files (*)"));
        if (!path.isEmpty()) importCsv(path);
    });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (apply()) emit accepted();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &TLoadTestDialog::rejected);
    connect(model_, &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
        if (filling_) return;
        if (item->column() == kChinColumn) {  // a point ticked for the fit, or no longer
            updateInterpretation();
            return;
        }
        // A cell shows the value of what was typed ("0.5+0.5" becomes "1"); what cannot be
        // evaluated stays as typed and is named below the interpretation.
        try {
            const QString shown = text(shortestText(evaluator::evaluate(item->text().toStdString())));
            filling_ = true;
            if (shown != item->text()) item->setText(shown);
            filling_ = false;
        } catch (const EAssignError&) {
        }
        keepBlankRow();
        updateInterpretation();
    });

    LoadTest test;
    test.unitSystem = units;
    if (project_.StaticLoadTest) test = *project_.StaticLoadTest;
    showTest(test);
    resize(720, 420);
}

void TLoadTestDialog::readPile() {
    try {
        pile_ = projectPileElasticity(project_);
    } catch (const std::exception&) {
        // A project the engine cannot read has no elastic line yet.
        pile_ = {};
        pile_.unitSystem = units_;
        pile_.rigidityMissing = true;
    }
}

void TLoadTestDialog::reload() {
    units_ = project_.UnitSystem;
    readPile();
    model_->setHorizontalHeaderLabels(
        {text(LoadTestLoadCaption(units_)), text(LoadTestSettlementCaption(units_)), tr("Chin-Kondner")});
    LoadTest test;
    test.unitSystem = units_;
    if (project_.StaticLoadTest) test = *project_.StaticLoadTest;
    showTest(test);
}

// The cell of a row that ticks its point for the Chin-Kondner fit.
static QStandardItem* fitMark(bool ticked) {
    auto* item = new QStandardItem;
    item->setCheckable(true);
    item->setEditable(false);
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    return item;
}

void TLoadTestDialog::showTest(const LoadTest& test) {
    filling_ = true;
    model_->setRowCount(0);
    for (size_t k = 0; k < test.points.size(); ++k) {
        const LoadTestPoint& p = test.points[k];
        const bool ticked = std::find(test.chinPoints.begin(), test.chinPoints.end(), static_cast<int>(k)) != test.chinPoints.end();
        model_->appendRow({new QStandardItem(text(shortestText(p.load))), new QStandardItem(text(shortestText(p.settlement))),
                           fitMark(ticked)});
    }
    filling_ = false;
    keepBlankRow();
    updateInterpretation();
}

void TLoadTestDialog::keepBlankRow() {
    // One blank row at the end takes the next point.
    const int rows = model_->rowCount();
    const auto filled = [this](int row) {
        for (int c = 0; c < 2; ++c)
            if (const QStandardItem* item = model_->item(row, c); item && !item->text().trimmed().isEmpty()) return true;
        return false;
    };
    if (rows == 0 || filled(rows - 1)) {
        const bool was = filling_;
        filling_ = true;
        model_->appendRow({new QStandardItem, new QStandardItem, fitMark(false)});
        filling_ = was;
    }
}

std::vector<int> TLoadTestDialog::markedPoints() const {
    // The rows with both cells blank are no points: the others are numbered in order.
    std::vector<int> marked;
    int point = 0;
    for (int r = 0; r < model_->rowCount(); ++r) {
        bool blank = true;
        for (int c = 0; c < 2; ++c)
            if (const QStandardItem* item = model_->item(r, c); item && !item->text().trimmed().isEmpty()) blank = false;
        if (blank) continue;
        if (const QStandardItem* mark = model_->item(r, kChinColumn); mark && mark->checkState() == Qt::Checked)
            marked.push_back(point);
        ++point;
    }
    return marked;
}

void TLoadTestDialog::updateInterpretation() {
    std::vector<std::pair<std::string, std::string>> rows;
    for (int r = 0; r < model_->rowCount(); ++r) {
        const auto cell = [&](int c) {
            const QStandardItem* item = model_->item(r, c);
            return item ? item->text().toStdString() : std::string();
        };
        rows.emplace_back(cell(0), cell(1));
    }
    const LoadTestEntry entry = LoadTestFromRows(rows, units_, markedPoints());
    problem_->setText(text(entry.error));
    problem_->setVisible(!entry.error.empty());
    const LoadTestSummary s = SummariseLoadTest(entry.test, Davisson(entry.test, pile_), ChinKondner(entry.test),
                                                Plunging(entry.test));
    davisson_->setText(text(s.davisson));
    chin_->setText(text(s.chin));
    plunging_->setText(text(s.plunging));
}

bool TLoadTestDialog::importCsv(const QString& path) {
    LoadTestCsvOptions options;
    options.load = columnChoice(loadColumn_->text(), 1);
    options.settlement = columnChoice(settlementColumn_->text(), 2);
    options.loadUnit = loadUnit_->currentData().toString().toStdString();
    options.settlementUnit = settlementUnit_->currentData().toString().toStdString();
    try {
        const LoadTest test = ReadLoadTestCsvFile(path.toStdString(), options, units_);
        showTest(test);  // unticked: marks of the points replaced mean nothing for the new ones
        return true;
    } catch (const EInputError& e) {
        widgetMessages().information(e.fullMessage());
    } catch (const std::exception& e) {
        widgetMessages().information(e.what());
    }
    return false;
}

bool TLoadTestDialog::apply() {
    // The cell being typed is taken: leaving the current cell commits its editor.
    table_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    std::vector<std::pair<std::string, std::string>> rows;
    for (int r = 0; r < model_->rowCount(); ++r)
        rows.emplace_back(model_->item(r, 0) ? model_->item(r, 0)->text().toStdString() : std::string(),
                          model_->item(r, 1) ? model_->item(r, 1)->text().toStdString() : std::string());
    LoadTestEntry entry = LoadTestFromRows(rows, units_, markedPoints());
    if (!entry.error.empty()) {
        widgetMessages().information(entry.error);
        return false;
    }
    // The table is in the units it opened with; the project may have switched since.
    ConvertLoadTest(entry.test, project_.UnitSystem);
    std::optional<LoadTest> test;
    if (!entry.test.points.empty()) test = entry.test;
    if (test != project_.StaticLoadTest) {
        project_.StaticLoadTest = test;
        project_.setModified();
    }
    return true;
}

}  // namespace vantu
