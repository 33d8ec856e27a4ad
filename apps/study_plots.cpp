// vantu-run --study/--merge with --plots: the study's graphs from its results file.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "plots_entry.h"
#include "plots_support.h"
#include "studies/study_graphs.h"
#include "studies/study_results_read.h"

namespace vantu {
namespace {

namespace fs = std::filesystem;

// A file name's part for a method: its name in lower case, letters and digits only.
std::string fileWord(const std::string& name) {
    std::string word;
    for (char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c))) word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (!word.empty() && word.back() != '_') word += '_';
    }
    while (!word.empty() && word.back() == '_') word.pop_back();
    return word;
}

std::string twoDigits(size_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string drawStudyPlots(const std::string& resultsPath, const std::string& folder, QSize pixels) {
    std::ifstream in(resultsPath, std::ios::binary);
    std::ostringstream text;
    if (!in || !(text << in.rdbuf())) return resultsPath + ": the file cannot be read.";
    StudyResults results;
    try {
        results = ReadStudyResults(text.str());
    } catch (const std::exception& e) {
        return resultsPath + ": " + e.what();
    }

    const OffscreenPainting painting;
    // Each method's three graphs, kept for the PDF's pages.
    std::vector<StudyGraphs> graphs;
    const std::vector<StudyMethod> methods = StudyGraphMethods(results);
    graphs.reserve(methods.size());
    std::vector<Picture> pictures;
    for (const StudyMethod& m : methods) {
        const StudyGraphs& g = graphs.emplace_back(MakeStudyGraphs(results, m.code));
        const std::string word = fileWord(m.name);
        for (const auto& [kind, graph] : {std::pair{"fan_chart", &g.fan}, std::pair{"histogram", &g.histogram},
                                          std::pair{"tornado", &g.tornado}})
            if (graph->curveCount() > 0 && graph->pointCount() >= 2)
                pictures.push_back(graphPicture(twoDigits(pictures.size() + 1) + "_" + word + "_" + kind, *graph));
    }

    return writePictures(folder, pixels, pictures, (fs::path(folder) / (results.name + ".pdf")).string(),
                         QString::fromStdString(results.name), [](const PicturePainter& paint) { return paint; });
}

}  // namespace
}  // namespace vantu

extern "C" __attribute__((visibility("default"))) int vantu_write_study_plots(const char* resultsJson, const char* folder,
                                                                            int width, int height, char* error,
                                                                            std::size_t errorSize) {
    std::string why;
    try {
        why = vantu::drawStudyPlots(resultsJson, folder, QSize(width, height));
    } catch (const std::exception& e) {
        why = e.what();
    } catch (...) {
        why = "unexpected failure";
    }
    return vantu::reportOutcome(why, error, errorSize);
}
