// The soil column: effective stress, friction angles from blow counts, the critical
// depth of each option and the stress limited there.
#include "methods/soil_profile.h"

#include <gtest/gtest.h>

#include "methods/blow_count_chart.h"

namespace vantu {
namespace {

// n segments of 1 ft of sand with effective unit weight 125 pcf (0.125 ksf per ft,
// exact in binary), pile of 12 in diameter.
struct Column {
    ProjectInput project;
    std::vector<Segment> segments;
    Column(int n, double frictionAngle) {
        project.pile.outsideDiameter = 12;
        project.pile.increment = 1;
        for (int k = 0; k < n; ++k) {
            Segment s;
            s.top = k;
            s.bottom = k + 1;
            s.soilType = 1;
            s.unitWeight = 125;
            s.frictionAngle = frictionAngle;
            s.su = 1;
            segments.push_back(s);
        }
    }
    SoilColumn build() { return buildSoilColumn(project, segments); }
};

TEST(SoilColumn, EffectiveStressPairs) {
    Column c(3, 30);
    const SoilColumn soil = c.build();
    EXPECT_EQ(soil.stress[0].top, 0);
    EXPECT_EQ(soil.stress[0].bottom, 0.125);
    EXPECT_EQ(soil.stress[2].top, 0.25);
    EXPECT_EQ(soil.stress[2].bottom, 0.375);

    c.project.unitSystem = kSI;
    c.segments[1].unitWeight = 10;
    const SoilColumn si = c.build();
    EXPECT_EQ(si.stress[1].bottom, 125 + 10);  // kN/m3 x m gives kPa directly
}

TEST(SoilColumn, OptionOneThresholdReachedExactlyAtASegmentBottom) {
    Column c(40, 30);
    c.project.criticalDepthOption = 1;
    const SoilColumn soil = c.build();
    EXPECT_EQ(soil.criticalDepth, 28);  // 28 x 0.125 = 3.5 ksf
    EXPECT_EQ(soil.limitedBottom[26], 27 * 0.125);
    EXPECT_EQ(soil.limitedBottom[27], 3.5);
    EXPECT_EQ(soil.limitedBottom[39], 3.5);
}

TEST(SoilColumn, OptionOneNeverReachedLimitsNothing) {
    Column c(20, 30);
    c.project.criticalDepthOption = 1;
    const SoilColumn soil = c.build();
    EXPECT_EQ(soil.criticalDepth, 0);
    for (size_t k = 0; k < 20; ++k) EXPECT_EQ(soil.limitedBottom[k], soil.stress[k].bottom);
}

TEST(SoilColumn, OptionTwoUsesTheUsersDepthInsideItsSegment) {
    Column c(20, 30);
    c.project.criticalDepthOption = 2;
    c.project.criticalDepth = 10.5;
    const SoilColumn soil = c.build();
    EXPECT_EQ(soil.limitedBottom[9], 1.25);     // bottom at 10, above the critical depth
    EXPECT_EQ(soil.limitedBottom[10], 1.3125);  // 1.25 + 0.5 x 0.125
    EXPECT_EQ(soil.limitedBottom[19], 1.3125);
}

TEST(SoilColumn, DensityCandidateByFrictionAngle) {
    // 10, 15 or 20 diameters (1 ft) below 33, from 33 and from 36 degrees
    struct Case {
        double phi;
        int depth;
    };
    for (const Case c : {Case{32.9, 10}, Case{33, 15}, Case{35.9, 15}, Case{36, 20}}) {
        Column column(30, c.phi);
        const SoilColumn soil = column.build();
        EXPECT_EQ(soil.limitedBottom[static_cast<size_t>(c.depth) - 2], (c.depth - 1) * 0.125) << c.phi;
        EXPECT_EQ(soil.limitedBottom[29], c.depth * 0.125) << c.phi;
    }
}

TEST(SoilColumn, NoDensityLimitAboveTheFirstSand) {
    Column c(30, 30);
    for (size_t k = 0; k < 12; ++k) c.segments[k].soilType = 2;  // clay to 12 ft, then sand (10 diameters)
    const SoilColumn soil = c.build();
    EXPECT_EQ(soil.limitedBottom[11], soil.stress[11].bottom);
    EXPECT_EQ(soil.limitedBottom[12], 10 * 0.125);
}

TEST(SoilColumn, CriticalDepthBelowThePileLimitsNothing) {
    Column c(20, 30);
    c.project.criticalDepthOption = 2;
    c.project.criticalDepth = 25;
    const SoilColumn soil = c.build();
    for (size_t k = 0; k < 20; ++k) EXPECT_EQ(soil.limitedBottom[k], soil.stress[k].bottom);
}

TEST(SoilColumn, FrictionAngleFromBlowCountOnlyForSandGivenByBlowCount) {
    Column c(4, 0);
    c.segments[0].blowCountOrYsr = 10;
    c.segments[1].blowCountOrYsr = 0;  // no blow count: stays 0
    c.segments[2].blowCountOrYsr = 10;
    c.segments[2].frictionAngle = 31;  // given: stands
    c.segments[3].blowCountOrYsr = 1.5;
    c.segments[3].soilType = 2;        // a yield stress ratio in clay
    c.build();
    // bottom stress 0.125 ksf = 125/144 psi
    EXPECT_DOUBLE_EQ(c.segments[0].frictionAngle, frictionAngleFromBlowCount(10, 0.125 * 1000 / 144));
    EXPECT_NEAR(c.segments[0].frictionAngle, 38 + (32 - 38) * (125.0 / 144) / 20, 1e-12);
    EXPECT_EQ(c.segments[1].frictionAngle, 0);
    EXPECT_EQ(c.segments[2].frictionAngle, 31);
    EXPECT_EQ(c.segments[3].frictionAngle, 0);
}

TEST(SoilColumn, FirstSegmentStrengthFromConeResistance) {
    Column c(2, 30);
    c.segments[0].su = 0;
    c.segments[0].coneResistanceAsRead = 1500;  // psf
    c.segments[1].su = 0;
    c.build();
    EXPECT_DOUBLE_EQ(c.segments[0].su, 0.1);  // 1.5 ksf / 15
    EXPECT_EQ(c.segments[1].su, 0);            // only the first segment

    Column si(2, 30);
    si.project.unitSystem = kSI;
    si.segments[0].su = 0;
    si.segments[0].coneResistanceAsRead = 1500;  // kPa
    si.build();
    EXPECT_DOUBLE_EQ(si.segments[0].su, 100);
}

}  // namespace
}  // namespace vantu
