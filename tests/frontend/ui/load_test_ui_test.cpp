// The load test in the main window: typed into Data > Load Test... with the keys, its
// interpretation following each point, OK one step of the history; a CSV file with a
// header imported in other units; after a run, the load-settlement graph with the
// measured points and Davisson's line, and the comparison of the methods' capacities.
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <cmath>
#include <fstream>

#include "loadtests/load_test_results.h"
#include "project/load_test_graph.h"
#include "ui/load_test_comparison_window.h"
#include "ui/load_test_dialog.h"
#include "ui_fixture.h"

namespace vantu::test {
namespace {

// Pictures for a look at them, when VANTU_SCREENSHOTS names a folder.
void grabTo(QWidget* widget, const char* name) {
    const QByteArray folder = qgetenv("VANTU_SCREENSHOTS");
    if (!folder.isEmpty()) widget->grab().save(QString::fromUtf8(folder) + '/' + name);
}

// Keys go where the user's typing goes: the widget with the focus (the cell's editor
// once typing has opened it).
void type(QWidget* fallback, const QString& text) {
    for (const QChar c : text) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : fallback;
        QTest::keyClick(target, c.toLatin1());
    }
}
void key(QWidget* fallback, Qt::Key k) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : fallback, k);
    QCoreApplication::processEvents();  // Enter commits the cell's editor once the key has been handled
}

class LoadTestUi : public MainFormTest {
protected:
    TLoadTestDialog* openDialog(TMainForm& w) {
        w.actions().loadTest->trigger();
        QMdiSubWindow* window = w.children().find(QStringLiteral("load test"));
        return window ? qobject_cast<TLoadTestDialog*>(window->widget()) : nullptr;
    }
    static void clickOk(TLoadTestDialog* d) {
        QTest::mouseClick(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
};

TEST_F(LoadTestUi, TypedPointsAreInterpretedAndOkIsOneStep) {
    auto w = makeWindow();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    ASSERT_TRUE(w->openCommandLineProject(QString::fromStdString(copyExample("pipe_pile_english", "pile"))));
    ASSERT_FALSE(w->project().StaticLoadTest);
    TLoadTestDialog* d = openDialog(*w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->model()->headerData(0, Qt::Horizontal).toString(), "Load (kips)");
    EXPECT_EQ(d->model()->headerData(1, Qt::Horizontal).toString(), "Settlement (in)");

    QTableView* table = d->table();
    table->setFocus();
    table->setCurrentIndex(d->model()->index(0, 0));
    // Four points, Tab from cell to cell (the end of a row goes on to the next row).
    for (const char* cell : {"0", "0", "100", "0.1", "200", "0.3", "250"}) {
        type(table, cell);
        key(table, Qt::Key_Tab);
    }
    // Half a point: the interpretation is of the points before it, by hand over
    // (100, 0.1) and (200, 0.3): a = (0.3 / 200 - 0.1 / 100) / (0.3 - 0.1), 1 / a = 400.
    EXPECT_EQ(d->problemLabel()->text(), "Row 4: the settlement is missing.");
    EXPECT_EQ(d->chinLabel()->text().toStdString(), "Chin-Kondner ultimate load: 400 kips (R\xC2\xB2 = 1.0000)");
    type(table, "0.5+0.5");  // an expression, as in every numeric entry
    key(table, Qt::Key_Return);
    ASSERT_EQ(d->model()->rowCount(), 5);  // a blank row waits for the next point
    EXPECT_EQ(d->model()->item(3, 1)->text(), "1");
    // By hand: the last half, (200, 0.3) and (250, 1.0), on s / P = a s + b:
    // a = (1.0 / 250 - 0.3 / 200) / (1.0 - 0.3) = 1 / 280. The increment 200 -> 250 has
    // the stiffness 50 / 0.7 = 71.4, below a tenth of the first one's 100 / 0.1 = 1000.
    EXPECT_EQ(d->chinLabel()->text().toStdString(), "Chin-Kondner ultimate load: 280 kips (R\xC2\xB2 = 1.0000)");
    EXPECT_EQ(d->plungingLabel()->text(), "Plunging load: 250 kips");
    // The fit over the points ticked (Space on the tick column): (100, 0.1) and (200, 0.3),
    // 400 kips by hand as above.
    for (int row : {1, 2}) {
        table->setCurrentIndex(d->model()->index(row, 2));
        key(table, Qt::Key_Space);
    }
    EXPECT_EQ(d->model()->item(1, 2)->checkState(), Qt::Checked);
    EXPECT_EQ(d->chinLabel()->text().toStdString(), "Chin-Kondner ultimate load: 400 kips (R\xC2\xB2 = 1.0000)");
    EXPECT_TRUE(d->davissonLabel()->text().startsWith("Davisson load: ")) << d->davissonLabel()->text().toStdString();
    grabTo(d->window(), "load_test_dialog.png");

    clickOk(d);
    EXPECT_FALSE(w->children().find(QStringLiteral("load test")));
    ASSERT_TRUE(w->project().StaticLoadTest);
    const std::vector<LoadTestPoint> typed{{0, 0}, {100, 0.1L}, {200, 0.3L}, {250, 1}};
    EXPECT_EQ(w->project().StaticLoadTest->points, typed);
    EXPECT_EQ(w->project().StaticLoadTest->chinPoints, (std::vector<int>{1, 2}));
    EXPECT_TRUE(w->project().modified());
    EXPECT_EQ(w->actions().undo->text(), "&Undo Load Test");

    w->actions().undo->trigger();
    EXPECT_FALSE(w->project().StaticLoadTest);
    w->actions().redo->trigger();
    ASSERT_TRUE(w->project().StaticLoadTest);
    EXPECT_EQ(w->project().StaticLoadTest->points, typed);

    // Undo and Redo with the window open: it shows the load test as they leave it, so that
    // OK cannot put an undone table back unseen.
    d = openDialog(*w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->model()->rowCount(), 5);
    w->actions().undo->trigger();
    EXPECT_FALSE(w->project().StaticLoadTest);
    EXPECT_EQ(d->model()->rowCount(), 1);  // the blank row alone
    w->actions().redo->trigger();
    EXPECT_EQ(d->model()->rowCount(), 5);
    EXPECT_EQ(d->model()->item(2, 2)->checkState(), Qt::Checked);  // the ticks shown again

    // Cancel leaves the project alone; a row that is not a point keeps the dialog open.
    d = openDialog(*w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->model()->rowCount(), 5);
    d->model()->item(1, 1)->setText("abc");
    EXPECT_EQ(d->problemLabel()->text(), "Row 2: the settlement \"abc\" is not a number.");
    clickOk(d);
    EXPECT_EQ(messages.shown.back(), "Row 2: the settlement \"abc\" is not a number.");
    EXPECT_TRUE(w->children().find(QStringLiteral("load test")));
    QTest::mouseClick(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->children().find(QStringLiteral("load test")));
    EXPECT_EQ(w->project().StaticLoadTest->points, typed);
}

TEST_F(LoadTestUi, CsvWithHeaderInOtherUnits) {
    auto w = makeWindow();
    w->show();
    ASSERT_TRUE(w->openCommandLineProject(QString::fromStdString(copyExample("pipe_pile_english", "pile"))));
    const std::string csv = dir.file("test.csv");
    std::ofstream(csv) << "Time,Load,Settle\n1,0,0\n2,444.82216152605,2.54\n3,889.6443230521,12.7\n";
    TLoadTestDialog* d = openDialog(*w);
    ASSERT_NE(d, nullptr);
    d->chooseCsvFile = [&] { return QString::fromStdString(csv); };
    for (auto [field, text] : {std::pair{d->loadColumnField(), "Load"}, std::pair{d->settlementColumnField(), "settle"}}) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    d->loadUnitBox()->setCurrentIndex(d->loadUnitBox()->findData("kN"));
    d->settlementUnitBox()->setCurrentIndex(d->settlementUnitBox()->findData("mm"));
    QPushButton* import = nullptr;
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == "Import CSV...") import = b;
    ASSERT_NE(import, nullptr);
    QTest::mouseClick(import, Qt::LeftButton);
    ASSERT_EQ(d->model()->rowCount(), 4);
    clickOk(d);
    ASSERT_TRUE(w->project().StaticLoadTest);
    const auto& p = w->project().StaticLoadTest->points;
    ASSERT_EQ(p.size(), 3u);
    // 444.822 kN = 100 kips, 2.54 mm = 0.1 in.
    EXPECT_NEAR(static_cast<double>(p[1].load), 100, 1e-9);
    EXPECT_NEAR(static_cast<double>(p[1].settlement), 0.1, 1e-12);
    EXPECT_NEAR(static_cast<double>(p[2].load), 200, 1e-9);
    EXPECT_NEAR(static_cast<double>(p[2].settlement), 0.5, 1e-12);
}

TEST_F(LoadTestUi, UnitSwitchWhileOpenConvertsTheTable) {
    auto w = makeWindow();
    w->show();
    ASSERT_TRUE(w->openCommandLineProject(QString::fromStdString(copyExample("pipe_pile_english", "pile"))));
    TLoadTestDialog* d = openDialog(*w);
    ASSERT_NE(d, nullptr);
    d->model()->item(0, 0)->setText("100");
    d->model()->item(0, 1)->setText("0.1");
    w->setUnits(2);  // the table still shows kips and in
    clickOk(d);
    ASSERT_TRUE(w->project().StaticLoadTest);
    const LoadTest& t = *w->project().StaticLoadTest;
    EXPECT_EQ(t.unitSystem, 2);
    ASSERT_EQ(t.points.size(), 1u);
    EXPECT_NEAR(static_cast<double>(t.points[0].load), 444.82216152605, 1e-9);
    EXPECT_NEAR(static_cast<double>(t.points[0].settlement), 2.54, 1e-12);
    // Opened again, in the project's S.I. units.
    d = openDialog(*w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->model()->headerData(0, Qt::Horizontal).toString(), "Load (kN)");
    EXPECT_EQ(d->model()->headerData(1, Qt::Horizontal).toString(), "Settlement (mm)");
    grabTo(d->window(), "load_test_dialog_si.png");
}

TEST_F(LoadTestUi, GraphAndComparisonAfterARun) {
    auto w = makeWindow();
    w->show();
    ASSERT_TRUE(w->openCommandLineProject(QString::fromStdString(copyExample("pipe_pile_english", "pile"))));
    EXPECT_FALSE(w->actions().loadTestComparison->isEnabled());
    LoadTest test;
    test.points = {{0, 0}, {100, 0.2L}, {200, 0.5L}, {300, 1.2L}, {340, 2.5L}};
    w->project().StaticLoadTest = test;
    w->runAnalysis();
    ASSERT_EQ(w->lastRunStatus(), 0);
    w->updateCommands();
    EXPECT_TRUE(w->actions().loadTestComparison->isEnabled());

    // The graph's data: the predicted curve first, then the measured points and the line.
    const std::optional<TGraphPlot> g = loadTestAxialGraph(w->project(), w->graphs().pltAxial);
    ASSERT_TRUE(g);
    const std::vector<TLine>& curves = g->lines(LineList::Curves);
    const size_t own = w->graphs().pltAxial.lines(LineList::Curves).size();
    ASSERT_GE(curves.size(), own + 2);
    EXPECT_EQ(curves[0], w->graphs().pltAxial.line(0));
    EXPECT_EQ(curves[own].name, kMeasuredCurveName);
    ASSERT_EQ(curves[own].points.size(), 5u);
    EXPECT_EQ(curves[own].points[3].x, 300);
    EXPECT_EQ(curves[own].points[3].y, 1.2L);
    EXPECT_EQ(curves[own + 1].name, kDavissonCurveName);
    const PileElasticity pile = projectPileElasticity(w->project());
    // The line starts at 0.15 in + D / 120 under no load.
    EXPECT_NEAR(static_cast<double>(curves[own + 1].points[0].y), 0.15 + pile.diameter / 120, 1e-12);

    w->actions().graph(GraphItem::AxialLoadSettlement)->trigger();
    QMdiSubWindow* graphWindow = w->children().find(QStringLiteral("graph load test"));
    ASSERT_TRUE(graphWindow);
    graphWindow->resize(800, 600);
    grabTo(graphWindow, "load_test_graph.png");

    w->actions().loadTestComparison->trigger();
    QMdiSubWindow* window = w->children().find(QStringLiteral("load test comparison"));
    ASSERT_TRUE(window);
    auto* comparison = qobject_cast<TLoadTestComparisonWindow*>(window->widget());
    ASSERT_NE(comparison, nullptr);
    const DavissonResult davisson = Davisson(test, pile);
    ASSERT_TRUE(davisson.reached);
    QStandardItemModel* m = comparison->model();
    ASSERT_GT(m->rowCount(), 0);
    for (int r = 0; r < m->rowCount(); ++r) {
        const double predicted = m->item(r, 1)->text().toDouble();
        EXPECT_EQ(m->item(r, 2)->text(), QString::number(static_cast<double>(davisson.load), 'f', 1));
        EXPECT_NEAR(m->item(r, 3)->text().toDouble(), predicted / static_cast<double>(davisson.load), 0.006);
    }
    window->resize(700, 300);
    grabTo(window, "load_test_comparison.png");
}

}  // namespace
}  // namespace vantu::test
