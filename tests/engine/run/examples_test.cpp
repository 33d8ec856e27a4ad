// The bundled S.I. example, run as shipped, with a few of its figures worked by hand:
// the Army Corps capacity at a shallow penetration in the clay and at the tip.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/engine_run.h"

namespace vantu {
namespace {

using namespace vantu::test;

EngineRun runExample(const std::string& name) {
    TempDir dir;
    const std::string from = std::string(VANTU_EXAMPLES) + "/" + name;
    writeProject(dir, name, readFile(from + ".vt6d"), readFile(from + ".cpt"));
    return runProject(dir, name);
}

// square_concrete_si: a 400 mm square precast pile (perimeter 1600 mm, so D = 1600 /
// 3.1416 = 509.29 mm and the perimeter in the accumulation 3.14159 x 0.50929 =
// 1.5999950 m; tip area 0.16 m2), 18 m with 0.5 m stick-up: 17.5 m embedded, increment
// 0.5 m. Clay 0-5 m (8 kN/m3, Su 30 to 45 kPa), sand 5-14 m (9.5 kN/m3, phi 32 to 34),
// sand 14-25 m (10 kN/m3, phi 36), K 1, critical depth by density (option 0).
//
// 2.0 m: the clay friction of each segment is the adhesion factor 1 - (Su - 24) / 48 x
// 0.5 times Su at its mid-depth (Su 30.75, 32.25, 33.75, 35.25 kPa: 28.587891,
// 29.829102, 31.060547, 32.282227 kPa); the trapezoids between the points 0, 0.5, ...
// 2 m (each point taking the segment above) times 1.5999950 x 0.5 give 94.593456 kN.
// The tip is the mean of 9 Su over 2 +- 1.5 D, Su linear: 9 x 36 x 0.16 = 51.84 kN.
//
// 17.5 m: the sand friction is K x the stress limited at the density's critical depth
// x tan(0.95 phi): 10 D = 5.0929 m while phi < 33 (stress 40.882991 kPa), 15 D =
// 7.6394 m from phi 33 at 9.75 m (65.074487 kPa), 20 D = 10.1859 m from phi 36 at 14 m
// (89.265982 kPa). Summed: 253.73359 kN to 5 m, 433.75791 to 9.5 m, 718.07393 to
// 14 m and 1049.9531 kN at the tip. The tip: the dense limit (the limited bottom
// stress of the segment 14-14.5 m, whose top reaches 20 D + 1 = 11.19 m) times Nq(36) =
// 56 over the whole zone: 0.16 x 56 x 89.265982 = 799.82320 kN. In all 1849.8 kN.
TEST(Examples, SquareConcreteSiArmyCorpsCapacityByHand) {
    const EngineRun r = runExample("square_concrete_si");
    ASSERT_EQ(r.status, kStatusRan) << r.console;
    ASSERT_TRUE(r.results[kUsace].has_value());
    const CapacityResult& m = *r.results[kUsace];
    ASSERT_EQ(m.penetration.size(), 36u);
    EXPECT_DOUBLE_EQ(m.penetration[35], 17.5);

    const double d = 1600 / double(3.1416f) / 1000;
    const double sigmaDense = 40 + 9.5 * (20 * d - 5);  // the stress at 20 D
    const struct {
        size_t point;
        double skin, tip;
    } expected[] = {
        {4, 94.59345566932852, 9 * 36 * 0.16},
        {35, 1049.9530772400099, 0.16 * 56 * sigmaDense},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE("penetration " + std::to_string(m.penetration[e.point]) + " m");
        EXPECT_NEAR(m.skin[e.point], e.skin, 1e-9 * e.skin);
        EXPECT_NEAR(m.endBearing[e.point], e.tip, 1e-9 * e.tip);
        EXPECT_NEAR(m.ultimate[e.point], e.skin + e.tip, 1e-9 * (e.skin + e.tip));
    }
    // the last row of the Army Corps table: 11X F7.2 6X F8.1 6X F8.1 4X F9.1
    EXPECT_NE(r.report.find("\n             17.50        1050.0         799.8       1849.8\n"), std::string::npos);
}

}  // namespace
}  // namespace vantu
