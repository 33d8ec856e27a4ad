// Cone resistance from a CPT source file reaches the engine as the same stress as a Qc
// entered on the layers: an English project's CPT curve (ksf, as the CPT dialog reads it)
// and the layers' Qc (lb/ft^2) give the same capacities, run through the real engine.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "components/messages.h"
#include "project/analysis_runner.h"
#include "project/cpt_source.h"
#include "project/project_file_writer.h"
#include "project/result_graphs.h"
#include "support/temp_dir.h"

namespace vantu {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

constexpr int kIcp = 7, kFugro = 8;

// A closed 12 in steel pipe, 30 ft into one sand layer (62.5 lb/ft^3, 30 degrees), in the
// offshore edition with ICP/MTD (also for load transfer) and Fugro ticked.
void buildProject(TProgramData& p, const std::string& fileName) {
    p.FileName = fileName;
    p.OffshoreEdition = 1;
    p.OuterDiameter = 12;
    p.InnerDiameter = 11;
    p.EndSectionLength = 1;
    p.EndSectionInnerDiameter = 0;  // closed at the tip
    p.ElasticModulus = 29000000;
    p.TotalLength = 30;
    p.SettlementMethod = kIcp;
    p.CapacityMethods.fill(0);
    p.CapacityMethods[kIcp] = p.CapacityMethods[kFugro] = 1;
    p.D.cell(layer::kBottomDepth, 0).setReal(50);
    TGridTable* sand = p.layerData(0);
    for (int row = 0; row < 2; ++row) {
        sand->cell(sand::kUnitWeight, row).setReal(62.5L);
        sand->cell(sand::kFrictionAngle, row).setReal(30);
        sand->cell(sand::kKo, row).setReal(1);
        sand->cell(sand::kNq, row).setReal(20);
    }
}

// Saves and runs the project with the engine library; the capacity graphs hold the results.
struct ProjectRun {
    TempDir dir;
    TableRegistry registry;
    TProgramData project{registry};
    ResultGraphs graphs;
    RecordedMessages messages;
    explicit ProjectRun(const std::string& name) { buildProject(project, dir.file(name + ".vt6d")); }
    void run() {
        const fs::path folder = dir.path() / "program";
        fs::create_directories(folder);
        fs::copy_file(VANTU_ENGINE_LIBRARY, folder / AnalysisRunner::kLibraryName);
        AnalysisRunner runner(project, graphs, messages, folder.string());
        runner.save = [this] {
            SaveToFile(project);
            return true;
        };
        ASSERT_TRUE(runner.Run());
        ASSERT_EQ(runner.engineStatus(), 0);
    }
};

const TLine* curve(const TGraphPlot& graph, const std::string& name) {
    for (int i = 0; i < graph.curveCount(); ++i)
        if (graph.line(i).name == name) return &graph.line(i);
    return nullptr;
}

TEST(CptCapacity, EnglishCptFileInKsfGivesTheCapacitiesOfTheLayersQc) {
    // 200 ksf from the CPT source file, read as the CPT dialog reads it (Ua = 1).
    ProjectRun fromCpt("cpt");
    TWordReader source("site.txt", "depth qc\n0 200\n60 200\n");
    fromCpt.project.cpt = ReadCptSource(source, {"site.txt", 2, 1, 2}, 1);
    fromCpt.run();

    // The same 200 ksf entered on the layer as 200000 lb/ft^2, no CPT curve.
    ProjectRun fromLayers("layers");
    for (int row = 0; row < 2; ++row) fromLayers.project.layerData(0)->cell(sand::kQc, row).setReal(200000);
    fromLayers.run();

    for (const char* method : {"MTD", "FUGRO"}) {
        for (auto graph : {&ResultGraphs::pltSkin, &ResultGraphs::pltTip, &ResultGraphs::pltTotal}) {
            const TLine* a = curve(fromCpt.graphs.*graph, method);
            const TLine* b = curve(fromLayers.graphs.*graph, method);
            ASSERT_TRUE(a && b) << method;
            ASSERT_EQ(a->pointCount(), 31) << method;  // penetrations 0 to 30 ft
            ASSERT_EQ(a->pointCount(), b->pointCount()) << method;
            for (int j = 0; j < a->pointCount(); ++j) {
                EXPECT_DOUBLE_EQ(static_cast<double>(a->points[j].x), static_cast<double>(b->points[j].x))
                    << method << " at " << static_cast<double>(a->points[j].y) << " ft";
            }
        }
    }

    // By hand, ICP/MTD closed-pile tip at 30 ft: q = (1 - 0.5 log10(12 x 25.4 / 36)) x 200
    // = 107.23 ksf on pi / 4 x 1 ft^2 gives 84.2 kips.
    const TLine* tip = curve(fromCpt.graphs.pltTip, "MTD");
    ASSERT_NE(tip, nullptr);
    const double q = (1 - 0.5 * std::log10(12 * 25.4 / 36)) * 200;
    EXPECT_NEAR(static_cast<double>(tip->points.back().x), q * 3.14159265 / 4, 0.1);
    EXPECT_EQ(tip->points.back().y, 30);
}

}  // namespace
}  // namespace vantu
