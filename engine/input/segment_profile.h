// The pile's division into segments of the increment length, the soil properties at
// each segment's mid-depth, and the penetration steps with the rows that are printed.
#pragma once

#include <vector>

#include "input/input_model.h"

namespace vantu {

struct Segment {
    double top = 0, bottom = 0;
    double soilType = 1;
    double k = 0, unitWeight = 0, frictionAngle = 0, nq = 0;
    double maxFriction = 0, maxBearing = 0;
    double su = 0, sr = 0, blowCountOrYsr = 0;
    double plasticityIndex = 0, coneResistance = 0;
    double coneResistanceAsRead = 0;   // psf or kPa, whatever the slot above holds
    double lrfdSide = 0, lrfdTip = 0;
    double userSide = 0, userEnd = 0;  // ksf or kPa
};

struct SegmentProfile {
    std::vector<Segment> segments;  // segment k (1-based) is segments[k - 1]
};

struct PenetrationList {
    std::vector<double> depth;      // penetration k (1-based) is depth[k - 1]
    std::vector<int> printedSteps;  // 1-based steps that the tables and the plot file show
};

// Index of the first segment whose bottom is at or below depth z (segments.size() when
// z lies below the last one), found by index: segments are one increment long.
size_t firstSegmentReaching(const std::vector<Segment>& segments, double z);

// Makes layer boundaries that are closer than an increment fall on the increment grid.
void tidyDepths(std::vector<SoilPoint>& soil, double increment);

// Number of segments down to the profile bottom (may exceed the limit; huge values
// are clamped so that they stay representable).
long long segmentCount(double profileBottom, double increment);

SegmentProfile buildSegmentProfile(const ProjectInput& project, int segmentCount);

// Number of penetration steps (0, increment, 2 x increment, ... down to the embedded
// length), clamped like segmentCount.
long long penetrationCount(double embeddedLength, double increment);

PenetrationList buildPenetrationList(int steps, double increment, int printInterval);

// The printed steps for `steps` penetration steps: 1, 1 + n, 1 + 2n, ... and the
// last step always.
std::vector<int> printedSteps(int steps, int printInterval);

}  // namespace vantu
