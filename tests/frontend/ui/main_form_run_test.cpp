// The whole road through the real main window: open an example, change a layer's bottom
// depth in its field of the soil layers dialog, run the analysis with the engine library, find the results loaded
// and the report, the plot data and the driveability file written.
#include <QTest>

#include <filesystem>

#include "project/file_names.h"
#include "ui/soil_layers_dialog.h"
#include "ui_fixture.h"

namespace vantu::test {
namespace {

TEST_F(MainFormTest, OpenEditRunAndFindTheResults) {
    auto w = makeWindow();
    w->show();
    const std::string project = copyExample("pipe_pile_english", "pile");
    ASSERT_TRUE(w->openCommandLineProject(QString::fromStdString(project)));
    EXPECT_FALSE(w->resultsLoaded());

    // The first layer's bottom goes from 15 ft to 18 ft, typed as an expression into its
    // field of the soil layers dialog; the next layer's top follows.
    w->actions().soilLayers->trigger();
    auto* layers = qobject_cast<TSoilLayersDialog*>(w->children().dialog(DataDialog::SoilLayers));
    ASSERT_NE(layers, nullptr);
    TDataEdit* bottom = layers->numberField(0, 0);
    EXPECT_EQ(bottom->text(), "15");
    bottom->setFocus();
    bottom->selectAll();
    QTest::keyClicks(bottom, "3*6");

    // Run: the pending entry is taken, the project saved and analysed.
    w->actions().runAnalysis->trigger();
    EXPECT_EQ(w->project().D.cell(layer::kBottomDepth, 0).asReal(), 18);
    EXPECT_FALSE(w->project().modified());
    const std::string saved = readFile(project);
    EXPECT_NE(saved.find("\r\n18 1 0.8 57.6 31 15 \r\n"), std::string::npos) << saved;  // bottom of layer 1
    EXPECT_NE(saved.find("\r\n18 2 0.0 "), std::string::npos) << saved;                   // top of layer 2
    EXPECT_EQ(messages.shown, std::vector<std::string>{
                                  "Computations are completed. Please, check output file for results or error messages."});

    // Results loaded into the graphs and every result command enabled.
    EXPECT_TRUE(w->resultsLoaded());
    EXPECT_GT(w->project().ResultPointCount, 0);
    EXPECT_EQ(w->graphs().pltSkin.curveCount(), 4);  // FHWA, USACE, Lambda and API are selected
    EXPECT_EQ(w->graphs().pltSkin.line(0).name, "FHWA");
    // the capacity graphs hold every computed step (0 to 80 ft), the plot file the printed ones
    EXPECT_EQ(w->graphs().pltCombine.pointCount(), 81);
    EXPECT_EQ(w->project().ResultPointCount, 17);
    EXPECT_TRUE(w->actions().graph(GraphItem::CombinedPlot)->isEnabled());
    EXPECT_TRUE(w->actions().graph(GraphItem::AxialLoadSettlement)->isEnabled());
    EXPECT_TRUE(w->children().windows().isEmpty());  // a run closes the child windows

    // The report echoes the new depth; the plot data and driveability files are there.
    const std::string report = readFile(changeExtension(project, ".vt6o"));
    EXPECT_NE(report.find("* COMPUTATION RESULT *"), std::string::npos);
    EXPECT_NE(report.find("18.00"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(changeExtension(project, ".vt6p")));
    EXPECT_TRUE(std::filesystem::exists(changeExtension(project, ".gwi")));
    EXPECT_FALSE(std::filesystem::exists(engineFolder().toStdString() + "/names.dat"));

    // A second run in a row works as well.
    messages.shown.clear();
    w->runAnalysis();
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(w->resultsLoaded());
}

// A pile without a modulus of elasticity: the engine computes the capacities and the t-z
// curves but no load-settlement. The run says so in its one message, and the Graphics
// items of the graphs with data are enabled, the others not.
TEST_F(MainFormTest, ARunWithoutLoadSettlementEnablesTheGraphsItComputed) {
    auto w = makeWindow();
    const std::string project = writeVariant("pipe_pile_english", "nomodulus", "0 0 24 23 29000000 82 2\r\n",
                                             "0 0 24 23 0 82 2\r\n");
    ASSERT_TRUE(w->openCommandLineProject(QString::fromStdString(project)));
    w->runAnalysis();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0],
              "Computations are completed. Please, check output file for results or error messages.\r\r"
              "Not computed: the load distribution, the load-settlement curve and the Q-w curve: the pile's "
              "modulus of elasticity is 0 (Pile Material).");
    EXPECT_TRUE(w->resultsLoaded());
    for (GraphItem item : {GraphItem::UnitSkinFriction, GraphItem::SkinFriction, GraphItem::TipResistance,
                           GraphItem::TotalCapacity, GraphItem::CombinedPlot, GraphItem::TzCurves})
        EXPECT_TRUE(w->actions().graph(item)->isEnabled()) << static_cast<int>(item);
    for (GraphItem item : {GraphItem::LoadDistribution, GraphItem::AxialLoadSettlement, GraphItem::QwCurve,
                           GraphItem::ExtraTzCurves})
        EXPECT_FALSE(w->actions().graph(item)->isEnabled()) << static_cast<int>(item);
    EXPECT_TRUE(std::filesystem::exists(changeExtension(project, ".gwi")));
}

TEST_F(MainFormTest, RunOfANewProjectAsksForANameFirst) {
    auto w = makeWindow();
    saveAnswer.clear();
    w->runAnalysis();
    EXPECT_EQ(saveTitles, QStringList{"Save NewVANTU.vt6d As"});
    EXPECT_TRUE(messages.shown.empty());  // cancelled: no run, no message
    EXPECT_FALSE(w->resultsLoaded());
}

// File > Export Results... writes the results data of the run just made: the JSON file,
// or the CSV tables into a folder for a name ending in ".csv". Before a run, and once
// another project replaces it, there is nothing to export.
TEST_F(MainFormTest, ExportResultsWritesTheDataOfTheLastRun) {
    auto w = makeWindow();
    const std::string project = copyExample("pipe_pile_english", "pile");
    ASSERT_TRUE(w->openCommandLineProject(QString::fromStdString(project)));
    w->updateCommands();
    EXPECT_FALSE(w->actions().exportResults->isEnabled());

    w->runAnalysis();
    ASSERT_TRUE(w->resultsLoaded());
    EXPECT_TRUE(w->actions().exportResults->isEnabled());
    QStringList suggested;
    QString answer = QString::fromStdString(dir.file("pile.json"));
    w->chooseExportFile = [&](const QString& path) {
        suggested << path;
        return answer;
    };
    w->actions().exportResults->trigger();
    EXPECT_EQ(suggested, QStringList{QString::fromStdString(dir.file("pile.json"))});
    const std::string json = readFile(dir.file("pile.json"));
    EXPECT_EQ(json, w->resultsData().json);
    EXPECT_NE(json.find("\"name\":\"API RP-2A\""), std::string::npos);

    answer = QString::fromStdString(dir.file("tables.csv"));
    w->actions().exportResults->trigger();
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("tables.csv")));
    EXPECT_NE(readFile(dir.file("tables.csv/fhwa_capacity.csv")).find("penetration_ft"), std::string::npos);
    EXPECT_TRUE(messages.shown.size() == 1u) << "only the run's message";

    messages.shown.clear();
    answer = QString::fromStdString(dir.file("no/such/folder/pile.json"));
    w->actions().exportResults->trigger();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].find("no/such/folder/pile.json"), std::string::npos) << messages.shown[0];

    w->newProject();
    EXPECT_FALSE(w->actions().exportResults->isEnabled());
    EXPECT_TRUE(w->resultsData().empty());
}

}  // namespace
}  // namespace vantu::test
