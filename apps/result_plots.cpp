#include "plots_entry.h"
#include "plots_support.h"

#include <cstdio>
#include <cstring>

#include <QDate>
#include <QGuiApplication>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <algorithm>
#include <optional>

#include "components/messages.h"
#include "graphs/graph_fonts.h"
#include "graphs/graph_picture.h"
#include "graphs/profile_painter.h"
#include "graphs/title_block_painter.h"
#include "loadtests/load_test_results.h"
#include "project/load_test_file.h"
#include "project/load_test_graph.h"
#include "project/word_reader.h"
#include "project/project_file_reader.h"
#include "project/project_title_block.h"
#include "project/result_graphs.h"
#include "project/result_loader.h"
#include "project/soil_layers.h"

namespace vantu {
namespace {

namespace fs = std::filesystem;

// The drawing itself; an empty text when every picture was written.
std::string drawPlots(const std::string& projectPath, const std::string& plotPath, const std::string& folder,
                      QSize pixels, int offshore, const std::string& loadTestPath) {
    const OffscreenPainting painting;
    RecordedMessages said;
    TableRegistry tables;
    const std::unique_ptr<TProgramData> project = CreateFromFile(projectPath, true, said, tables, offshore);
    if (!project) {
        std::string why;
        for (const std::string& m : said.shown) why += m + " ";
        return why + "(the project " + projectPath + " could not be read)";
    }
    ResultGraphs graphs;
    const ResultsLoad load = ReadResults(plotPath, *project, graphs);
    if (!load.accepted) {
        // The loader words its reasons for a message box, a line break a "\r".
        std::string why = load.error + " (the graphs of " + projectPath + " could not be read back)";
        std::replace(why.begin(), why.end(), '\r', ' ');
        return why;
    }

    // The Graphics menu's graphs, in its order, each when the run computed it, and the
    // profile view.
    const bool tension = project->LoadType == 1;
    std::vector<Picture> pictures;
    const auto add = [&pictures](const char* name, const TGraphPlot& graph) {
        if (graphHasData(graph)) pictures.push_back(graphPicture(name, graph));
    };
    add("01_unit_skin_friction", graphs.pltUSkin);
    add("02_skin_friction", graphs.pltSkin);
    if (!tension) add("03_tip_resistance", graphs.pltTip);
    add("04_total_capacity", graphs.pltTotal);
    add("05_load_distribution", graphs.pltLoad);
    add("06_combined", graphs.pltCombine);
    add("07_load_settlement", graphs.pltAxial);
    add("08_tz_curves", graphs.pltTZcurves);
    if (project->PrintExtraTz == 1) add("09_extra_tz_curves", graphs.PltExtraTZ);
    if (!tension) add("10_qw_curve", graphs.PltQw);
    // The load test against the predicted curve.
    if (!loadTestPath.empty()) {
        try {
            project->StaticLoadTest = ReadLoadTestFromFile(loadTestPath, project->UnitSystem);
        } catch (const EInputError& e) {
            std::string why = e.fullMessage();
            std::replace(why.begin(), why.end(), '\r', ' ');
            return "the load test was not read: " + why;
        }
    }
    const std::optional<TGraphPlot> loadTestGraph = loadTestAxialGraph(*project, graphs.pltAxial);
    const ProfileInput profile = profileInput(*project);
    pictures.push_back({"11_soil_pile_profile", QStringLiteral("Soil-Pile Profile"), [&profile](QPainter& painter, QSize size) {
                            ProfileLook look;
                            look.font = graphFontOfPoints(kGraphTextPoints, kDotsPerInch);
                            look.dpi = kDotsPerInch;
                            paintProfileView(painter, size, profile, buildSoilPileProfile(profile), look);
                        }});    if (loadTestGraph) pictures.push_back(graphPicture("12_load_test", *loadTestGraph));


    const TitleBlock block = projectTitleBlock(*project, QDate::currentDate().toString(Qt::ISODate).toStdString());
    // The PDF's pages are pages of the project: each carries its title block.
    return writePictures(folder, pixels, pictures, (fs::path(folder) / (fs::path(projectPath).stem().string() + ".pdf")).string(),
                         QString::fromStdString(project->Title), [&block](const PicturePainter& paint) -> PicturePainter {
                             return [&block, paint](QPainter& painter, QSize size) {
                                 paintPageWithTitleBlock(painter, size, block, kDotsPerInch, paint);
                             };
                         });
}

}  // namespace
}  // namespace vantu

extern "C" __attribute__((visibility("default"))) int vantu_write_plots(const char* project, const char* plot,
                                                                      const char* folder, int width, int height,
                                                                      int offshore, const char* loadTest, char* error,
                                                                      std::size_t errorSize) {
    std::string why;
    try {
        why = vantu::drawPlots(project, plot, folder, QSize(width, height), offshore, loadTest ? loadTest : "");
    } catch (const std::exception& e) {
        why = e.what();
    } catch (...) {
        why = "unexpected failure";
    }
    return vantu::reportOutcome(why, error, errorSize);
}
