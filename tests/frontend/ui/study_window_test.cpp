// The study window driven as a user drives it: a parameter added and filled in by keys,
// the kind, realizations and seed typed, Run to the end and the fan chart opened as a
// graph window; Cancel stopping a long run; studies saved and opened, and a study of
// another project or with a missing layer refused with the reader's words.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "components/messages.h"
#include "project/project_file_reader.h"
#include "studies/study_file.h"
#include "support/temp_dir.h"
#include "ui/graph_windows.h"
#include "ui/plot_form.h"
#include "ui/study_window.h"
#include "widgets/message_boxes.h"

namespace vantu {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::writeFile;

class StudyWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* ext : {".vt6d", ".cpt"})
            fs::copy_file(std::string(VANTU_EXAMPLES) + "/pipe_pile_english" + ext, dir.file(std::string("pile") + ext));
        RecordedMessages reading;
        project = CreateFromFile(dir.file("pile.vt6d"), true, reading, tables);
        ASSERT_TRUE(project);
        setWidgetMessages(&said);
        StudyWindowContext context;
        context.project = project.get();
        context.saveProject = [this] {
            ++saves;
            return true;
        };
        context.showGraph = [this](std::shared_ptr<TGraphPlot> graph) {
            graphs.push_back(graph);
            windows.emplace_back(createGraphWindow(*graph));
            windows.back()->show();
        };
        window = std::make_unique<TStudyWindow>(std::move(context));
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->resize(window->sizeHint());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        windows.clear();
        window.reset();
        setWidgetMessages(nullptr);
    }

    // Edits the table's current cell: F2, then `keys` typed into its editor, then Enter.
    void editCell(const QString& keys, bool replace = false) {
        QTableView* table = window->table();
        QTest::keyClick(table, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, table) << "no editor opened";
        if (replace) QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, keys);
        QTest::keyClick(editor, Qt::Key_Return);
    }
    void typeNumber(QSpinBox* box, const QString& text) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }

    TempDir dir;
    TableRegistry tables;
    std::unique_ptr<TProgramData> project;
    RecordedMessages said;
    int saves = 0;
    std::vector<std::shared_ptr<TGraphPlot>> graphs;
    std::vector<std::unique_ptr<QWidget>> windows;
    std::unique_ptr<TStudyWindow> window;
};

TEST_F(StudyWindowTest, AParameterByKeysRunToTheEndAndTheFanChartOpened) {
    QTableView* table = window->table();
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Insert);  // Add Parameter
    ASSERT_EQ(window->model()->rowCount(), 1);
    // The layers of the project, numbered from 1 with their soil, then the pile.
    EXPECT_EQ(window->model()->index(0, TStudyParameterModel::Layer).data(TStudyParameterModel::ChoicesRole).toStringList(),
              (QStringList{"1 (sand)", "2 (clay)", "3 (sand)", "4 (clay)", "Pile"}));
    editCell("3 (sand)");
    QTest::keyClick(table, Qt::Key_Right);
    editCell("friction_angle");
    QTest::keyClick(table, Qt::Key_Right);
    editCell("shift");
    QTest::keyClick(table, Qt::Key_Right);
    editCell("normal");
    QTest::keyClick(table, Qt::Key_Right);
    editCell("0, 2", true);
    QTest::keyClick(table, Qt::Key_Right);
    editCell("-4");
    typeNumber(window->realizationsBox(), "40");
    typeNumber(window->seedBox(), "7");

    ASSERT_EQ(window->document().rows.size(), 1u);
    const StudyRow& row = window->document().rows[0];
    EXPECT_EQ(row.layer, 3);
    EXPECT_EQ(row.value, "friction_angle");
    EXPECT_EQ(row.change, "shift");
    EXPECT_EQ(row.distribution, "normal");
    EXPECT_EQ(row.numbers, (std::vector<double>{0, 2}));
    EXPECT_EQ(row.lower, -4.0);
    EXPECT_FALSE(row.upper);
    EXPECT_EQ(window->document().realizations, 40);
    EXPECT_EQ(window->document().seed, 7u);
    EXPECT_EQ(window->model()->index(0, TStudyParameterModel::Numbers).data().toString(), "mean 0, sd 2");

    QSignalSpy finished(window.get(), &TStudyWindow::runFinished);
    QTest::mouseClick(window->runButton(), Qt::LeftButton);
    EXPECT_EQ(saves, 1) << "the project is saved before the run";
    ASSERT_TRUE(finished.wait(120000));
    ASSERT_TRUE(finished.first().first().toBool()) << (said.shown.empty() ? "" : said.shown.back());
    ASSERT_TRUE(window->results());
    EXPECT_EQ(window->results()->table("realizations").rows.size(), 40u);
    EXPECT_EQ(window->progressBar()->value(), 40);
    ASSERT_GT(window->methodBox()->count(), 0);
    EXPECT_EQ(window->methodBox()->itemText(0), "FHWA");

    QTest::mouseClick(window->graphButton(TStudyWindow::Graph::FanChart), Qt::LeftButton);
    ASSERT_EQ(graphs.size(), 1u);
    auto* form = qobject_cast<TPlotForm*>(windows.back().get());
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isOpen());
    EXPECT_EQ(form->plotMenu()->title(), "&Plot");
    for (const char* item : {"&Print...", "&Save To Disk...", "&Export Data..."}) EXPECT_TRUE(form->action(item)) << item;
    EXPECT_EQ(graphs[0]->curveDisplayName(0), "5 %");
    EXPECT_EQ(graphs[0]->curveDisplayName(3), "Project");

    // Pictures for a person to look at.
    if (const QByteArray shots = qgetenv("VANTU_STUDY_SHOTS"); !shots.isEmpty()) {
        window->grab().save(shots + "/study_window.png");
        form->resize(900, 650);
        form->grab().save(shots + "/study_fan_chart.png");
        for (auto [graph, name] : {std::pair{TStudyWindow::Graph::Histogram, "study_histogram.png"},
                                   std::pair{TStudyWindow::Graph::Tornado, "study_tornado.png"}}) {
            window->showGraph(graph);
            windows.back()->resize(900, 650);
            windows.back()->grab().save(shots + "/" + name);
        }
    }
}

TEST_F(StudyWindowTest, CancelStopsALongRun) {
    window->addParameter();
    window->document().realizations = 100000;
    QSignalSpy started(window->progressBar(), &QProgressBar::valueChanged);
    QSignalSpy finished(window.get(), &TStudyWindow::runFinished);
    QTest::mouseClick(window->runButton(), Qt::LeftButton);
    ASSERT_TRUE(window->running());
    EXPECT_FALSE(window->runButton()->isEnabled());
    ASSERT_TRUE(started.wait(60000)) << "no realization finished";
    QTest::mouseClick(window->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_FALSE(finished.first().first().toBool());
    EXPECT_FALSE(window->results());
    EXPECT_LT(window->progressBar()->value(), 100000);
    EXPECT_TRUE(window->runButton()->isEnabled());
    EXPECT_TRUE(said.shown.empty());
}

TEST_F(StudyWindowTest, SavedStudyReadsBackAndNamesTheProjectBesideIt) {
    window->addParameter();
    fs::create_directories(dir.path() / "studies");
    ASSERT_TRUE(window->saveStudyFile(QString::fromStdString(dir.file("studies/one.vt6s"))));
    std::ifstream in(dir.file("studies/one.vt6s"));
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const Study study = ParseStudy(text, dir.path() / "studies");
    EXPECT_EQ(study.project, dir.path() / "studies" / "../pile.vt6d");
    EXPECT_EQ(study.parameters.at(0).value, "friction_angle");
    EXPECT_EQ(study.parameters.at(0).layer, 1);

    window->model()->removeParameter(0);
    ASSERT_TRUE(window->openStudyFile(QString::fromStdString(dir.file("studies/one.vt6s"))));
    EXPECT_EQ(window->model()->rowCount(), 1);
    EXPECT_TRUE(said.shown.empty());
}

TEST_F(StudyWindowTest, StudiesThatCannotBeOpenedAreRefusedWithTheReason) {
    const struct {
        const char* text;
        const char* said;
        bool opened;
    } cases[] = {
        {"{\"project\": \"pile.vt6d\", \"kind\": ", "the study is not JSON", false},
        {R"({"format": "vantu-study", "format_version": 1, "project": "other.vt6d", "kind": "grid",
             "parameters": [{"pile": "total_length", "change": "set", "values": [60]}]})",
         "not the open project", false},
        {R"({"format": "vantu-study", "format_version": 1, "project": "pile.vt6d", "kind": "grid",
             "parameters": [{"layer": 9, "value": "friction_angle", "change": "set", "values": [30]}]})",
         "parameters[0].layer: the project has no layer 9 (it has 4).", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        said.shown.clear();
        writeFile(dir.file("s.vt6s"), c.text);
        EXPECT_EQ(window->openStudyFile(QString::fromStdString(dir.file("s.vt6s"))), c.opened);
        ASSERT_EQ(said.shown.size(), 1u);
        EXPECT_NE(said.shown[0].find(c.said), std::string::npos) << said.shown[0];
    }
    // The missing layer stays refused at Run, with the same words.
    said.shown.clear();
    window->run();
    ASSERT_EQ(said.shown.size(), 1u);
    EXPECT_NE(said.shown[0].find("the project has no layer 9"), std::string::npos) << said.shown[0];
    EXPECT_FALSE(window->running());
}

}  // namespace
}  // namespace vantu
