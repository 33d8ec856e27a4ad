// vantu-run --load-test: the load test's interpretation and the comparison with each
// method's capacity in the JSON and CSV results, its graph among the --plots, and the
// messages for a load test that cannot be read or used.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "apps/vantu_run_command.h"
#include "support/temp_dir.h"

namespace {

using namespace vantu::test;
namespace fs = std::filesystem;
using Json = nlohmann::json;

// The English example: a 24 in pipe pile, so Davisson's offset is 0.15 + 24 / 120 = 0.35 in.
class VantuRunLoadTest : public ::testing::Test {
protected:
    VantuRunLoadTest() {
        for (const char* ext : {".vt6d", ".cpt"})
            fs::copy_file(example(std::string("pipe_pile_english") + ext), dir.file(std::string("pile") + ext));
        writeFile(dir.file("test.csv"), "Load (kips),Settlement (in)\n0,0\n100,0.11\n200,0.30\n300,0.80\n320,1.40\n");
    }
    TempDir dir;
};

TEST_F(VantuRunLoadTest, InterpretationAndComparisonInTheResults) {
    const Result r = vantuRun("--json --csv --load-test '" + dir.file("test.csv") + "' '" + dir.file("pile.vt6d") + "'");
    ASSERT_EQ(r.status, 0) << r.out;
    const Json d = Json::parse(readFile(dir.file("pile.json")));
    const Json& t = d.at("load_test");
    EXPECT_EQ(t.at("point_count"), 5);
    EXPECT_DOUBLE_EQ(t.at("davisson_offset_in").get<double>(), 0.35);
    // The crossing by hand from the elastic compression c (in/kip) the run reports:
    // beyond the line by s - 0.35 - c P, between 200 and 300 kips.
    const double c = t.at("elastic_compression_in_per_kip");
    const double f0 = 0.30 - 0.35 - 200 * c, f1 = 0.80 - 0.35 - 300 * c;
    ASSERT_LT(f0, 0);
    ASSERT_GE(f1, 0);
    EXPECT_NEAR(t.at("davisson_load_kips").get<double>(), 200 + 100 * f0 / (f0 - f1), 1e-9);
    // c is the pile's L / (A E): 82 ft of modulus E and its steel area, as the project has them.
    const Json& p = d.at("project");
    const double od = p.at("outside_diameter_in"), id = p.at("inside_diameter_in");
    const double area = p.at("constant_area_in2").get<double>() > 0 ? p.at("constant_area_in2").get<double>()
                                                                      : double(3.1416f) * double(0.25f) * (od * od - id * id);
    EXPECT_NEAR(c, p.at("total_length_ft").get<double>() * 12 / (p.at("modulus_of_elasticity_psi").get<double>() * area) * 1000,
                1e-12);
    // Chin over the last half, (200, 0.30), (300, 0.80), (320, 1.40); plunged at the last point,
    // where 20 kips over 0.6 in is below a tenth of the first increment's 100 / 0.11.
    EXPECT_EQ(t.at("chin_points_used"), 3);
    EXPECT_EQ(t.at("plunged"), 1);
    EXPECT_EQ(t.at("plunging_point"), 5);
    EXPECT_EQ(t.at("plunging_load_kips"), 320);
    // Each method's capacity at the embedded length (80 ft, its last step) over the Davisson load.
    const Json& rows = t.at("load_test_comparison").at("rows");
    ASSERT_EQ(rows.size(), d.at("methods").size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const Json& m = d.at("methods")[i];
        EXPECT_EQ(rows[i][0], m.at("code"));
        const double last = m.at("capacity").at("rows").back()[4];
        EXPECT_EQ(rows[i][2].get<double>(), last);
        EXPECT_NEAR(rows[i][4].get<double>(), last / t.at("davisson_load_kips").get<double>(), 1e-12);
    }
    // The CSV folder holds the same.
    EXPECT_EQ(readFile(dir.file("pile.csv/load_test_points.csv"))
                  .rfind("point,load_kips,settlement_in,chin_fit,davisson_line_settlement_in,chin_load_kips\r\n1,0,0,0,0.35,", 0),
              0u);
    EXPECT_NE(readFile(dir.file("pile.csv/load_test.csv")).find("\r\ndavisson_reached,1\r\n"), std::string::npos);
    EXPECT_TRUE(fs::exists(dir.file("pile.csv/load_test_comparison.csv")));

    // Run again without the load test: its files go.
    ASSERT_EQ(vantuRun("--json --csv '" + dir.file("pile.vt6d") + "'").status, 0);
    EXPECT_FALSE(fs::exists(dir.file("pile.csv/load_test.csv")));
    EXPECT_FALSE(Json::parse(readFile(dir.file("pile.json"))).contains("load_test"));
}

TEST_F(VantuRunLoadTest, GraphAmongThePlots) {
    const Result r = vantuRun("--plots '" + dir.file("graphs") + "' --load-test '" + dir.file("test.csv") + "' '" +
                              dir.file("pile.vt6d") + "'");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(fs::exists(dir.file("graphs/12_load_test.png")));
    const std::string svg = readFile(dir.file("graphs/12_load_test.svg"));
    for (const char* name : {"Load Test", "Davisson Offset Line", "Chin-Kondner"})
        EXPECT_NE(svg.find(name), std::string::npos) << name;
}

TEST_F(VantuRunLoadTest, BadLoadTestIsNamed) {
    writeFile(dir.file("bad.csv"), "0,0\n100,abc\n");
    const Result r = vantuRun("--json --load-test '" + dir.file("bad.csv") + "' '" + dir.file("pile.vt6d") + "'");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("The settlement \"abc\" (column 2) is not a number. (" + dir.file("bad.csv") + ", line 2)"),
              std::string::npos)
        << r.out;
    const Result two = vantuRun("--load-test x.csv a.vt6d b.vt6d");
    EXPECT_EQ(two.status, 2);
    EXPECT_NE(two.out.find("--load-test goes with the analysis of one project"), std::string::npos) << two.out;
}

}  // namespace
