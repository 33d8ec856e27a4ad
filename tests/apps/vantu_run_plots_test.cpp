// vantu-run --plots: every result graph of a run as SVG and PNG and all of them in one
// PDF, drawn offscreen; one project into the folder itself, several into a folder each.
#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>
#include <filesystem>
#include <set>

#include "apps/vantu_run_command.h"
#include "support/pdf_pages.h"
#include "support/temp_dir.h"

namespace {

using namespace vantu::test;
namespace fs = std::filesystem;

// The pixel size stored in a PNG file's header (IHDR, big-endian).
std::pair<int, int> pngSize(const std::string& path) {
    const std::string bytes = readFile(path);
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {-1, -1};
    auto number = [&](size_t at) {
        return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
    };
    return {number(16), number(20)};
}

// True when the file is well-formed XML whose root element is an SVG drawing.
bool svgParses(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return false;
    QXmlStreamReader xml(&file);
    QString root;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && root.isEmpty()) root = xml.name().toString();
    }
    return !xml.hasError() && root == "svg";
}

// The pictures of one project in `folder`: their names (without extension), each SVG
// parsed, each PNG of the asked size, and the PDF with one page per picture.
std::set<std::string> checkPictures(const std::string& folder, const std::string& pdf, int width, int height) {
    std::set<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
        const std::string extension = e.path().extension().string();
        if (extension == ".svg") {
            EXPECT_TRUE(svgParses(e.path().string())) << e.path();
            EXPECT_TRUE(fs::exists(fs::path(e.path()).replace_extension(".png"))) << e.path();
            names.insert(e.path().stem().string());
        } else if (extension == ".png") {
            EXPECT_EQ(pngSize(e.path().string()), std::make_pair(width, height)) << e.path();
        } else {
            EXPECT_EQ(e.path().filename().string(), pdf);
        }
    }
    EXPECT_EQ(pdfPageCount(folder + "/" + pdf), static_cast<int>(names.size()));
    return names;
}

TEST(VantuRunPlots, EveryGraphOfOneRun) {
    TempDir dir;
    for (const char* ext : {".vt6d", ".cpt"}) fs::copy_file(example(std::string("pipe_pile_english") + ext), dir.file(std::string("pile") + ext));
    const Result r = vantuRun("--plots '" + dir.file("graphs") + "' --plot-size 800x600 '" + dir.file("pile.vt6d") + "'");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("Written:   " + dir.file("graphs")), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("QStandardPaths"), std::string::npos) << "no notes of Qt's own";
    const std::set<std::string> expected = {"01_unit_skin_friction", "02_skin_friction", "03_tip_resistance",
                                            "04_total_capacity",     "05_load_distribution", "06_combined",
                                            "07_load_settlement",    "08_tz_curves",     "10_qw_curve",
                                            "11_soil_pile_profile"};
    EXPECT_EQ(checkPictures(dir.file("graphs"), "pile.pdf", 800, 600), expected);
}

// A batch: each project's pictures in a folder of its own name. Both projects ask for
// t-z curves at their own depths; the tension project has neither tip resistance nor a
// Q-w curve, as the Graphics menu offers neither.
TEST(VantuRunPlots, ABatchDrawsEachProjectIntoAFolderOfItsOwn) {
    TempDir dir;
    for (const char* ext : {".vt6d", ".cpt"}) {
        fs::copy_file(example(std::string("square_concrete_si") + ext), dir.file(std::string("si") + ext));
        fs::copy_file(std::string(VANTU_FIXTURES) + "/engine/echo_english" + ext, dir.file(std::string("uplift") + ext));
    }
    const Result r = vantuRun("-j 2 --plots '" + dir.file("graphs") + "' '" + dir.file("si.vt6d") + "' '" +
                              dir.file("uplift.vt6d") + "'");
    ASSERT_EQ(r.status, 0) << r.out;
    const std::set<std::string> si = checkPictures(dir.file("graphs/si"), "si.pdf", 1000, 750);
    EXPECT_EQ(si.size(), 11u);
    EXPECT_TRUE(si.count("09_extra_tz_curves"));
    const std::set<std::string> uplift = checkPictures(dir.file("graphs/uplift"), "uplift.pdf", 1000, 750);
    EXPECT_EQ(uplift.size(), 9u);
    EXPECT_TRUE(uplift.count("09_extra_tz_curves"));
    EXPECT_FALSE(uplift.count("03_tip_resistance") || uplift.count("10_qw_curve"));
}

TEST(VantuRunPlots, ASizeOutOfRangeIsRefused) {
    for (const char* size : {"99x600", "800x", "800x10001", "big"}) {
        const Result r = vantuRun(std::string("--plots /tmp --plot-size ") + size + " '" + example("pipe_pile_english.vt6d") + "'");
        EXPECT_EQ(r.status, 2) << size;
        EXPECT_NE(r.out.find("--plot-size needs WIDTHxHEIGHT"), std::string::npos) << r.out;
    }
}

// A vantu-run without its pictures module beside it still analyses; --plots names the
// module it could not load.
TEST(VantuRunPlots, AMissingModuleIsNamed) {
    TempDir dir;
    std::filesystem::copy_file(VANTU_RUN, dir.file("vantu-run"));
    std::filesystem::permissions(dir.file("vantu-run"), std::filesystem::perms::owner_all);
    for (const char* ext : {".vt6d", ".cpt"})
        std::filesystem::copy_file(example(std::string("pipe_pile_english") + ext), dir.file(std::string("pile") + ext));
    const Result r = runCommand("'" + dir.file("vantu-run") + "' --plots '" + dir.file("graphs") + "' '" +
                                dir.file("pile.vt6d") + "' 2>&1");
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_NE(r.out.find("--plots needs the module " + dir.file("vantu_run_plots.so")), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::exists(dir.file("pile.vt6o"))) << "the analysis itself ran";
}

}  // namespace

// A study's graphs: per method a fan chart, a histogram and a tornado chart, numbered in
// the methods' order, and all of them in STUDY.pdf; from a run of the whole study and
// from a merge of its parts alike.
const char* const kStudy = R"({"format": "vantu-study", "format_version": 1, "project": "pile.vt6d",
  "kind": "monte_carlo", "realizations": 12, "seed": 7,
  "parameters": [{"layer": 3, "value": "friction_angle", "change": "shift", "distribution": {"type": "normal", "mean": 0, "sd": 2}},
                 {"layer": 2, "value": "undrained_shear_strength", "change": "scale",
                  "distribution": {"type": "lognormal", "mean": 1, "cov": 0.3}}]})";

std::set<std::string> studyPictureNames() {
    std::set<std::string> names;
    int n = 0;
    for (const char* method : {"fhwa", "usace", "revised_lambda", "api_rp_2a"})
        for (const char* kind : {"fan_chart", "histogram", "tornado"}) {
            ++n;
            names.insert((n < 10 ? "0" : "") + std::to_string(n) + "_" + method + "_" + kind);
        }
    return names;
}

TEST(VantuRunPlots, AStudysGraphsFromARunAndFromAMerge) {
    TempDir dir;
    for (const char* ext : {".vt6d", ".cpt"})
        fs::copy_file(example(std::string("pipe_pile_english") + ext), dir.file(std::string("pile") + ext));
    writeFile(dir.file("s.vt6s"), kStudy);
    const Result run = vantuRun("--study '" + dir.file("s.vt6s") + "' -j 2 -o '" + dir.file("out") + "' --plots '" +
                                dir.file("graphs") + "' --plot-size 640x480");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("Plots:     " + dir.file("graphs")), std::string::npos) << run.out;
    EXPECT_EQ(checkPictures(dir.file("graphs"), "s.pdf", 640, 480), studyPictureNames());

    for (const char* part : {"1/2", "2/2"})
        ASSERT_EQ(vantuRun("--study '" + dir.file("s.vt6s") + "' --part " + part + " -o '" + dir.file("parts") + "'").status, 0);
    const Result merge = vantuRun("--merge '" + dir.file("parts/s.part-1-of-2.json") + "' '" +
                                  dir.file("parts/s.part-2-of-2.json") + "' --plots '" + dir.file("merged") + "'");
    ASSERT_EQ(merge.status, 0) << merge.out;
    EXPECT_EQ(checkPictures(dir.file("merged"), "s.pdf", 1000, 750), studyPictureNames());
}
