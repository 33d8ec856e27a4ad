// The data that the soil profile, the design methods and the capacity accumulation
// share within one run.
#pragma once

#include <vector>

#include "input/input_model.h"
#include "input/segment_profile.h"

namespace vantu {

// A value at the top and at the bottom of one segment.
struct Pair {
    double top = 0;
    double bottom = 0;
};

// The soil column along the pile: effective vertical stress and the stress limited at
// the critical depth (bottom entries), per segment.
struct SoilColumn {
    std::vector<Pair> stress;
    std::vector<double> limitedBottom;
    double criticalDepth = 0;  // option 1: found here (0 when never reached); option 2: the user's
    // Per segment: the critical depth that limits the stress at its bottom (NaN where
    // none does).
    std::vector<double> limitingDepth;
};

// Plug state of a penetration point.
enum PlugState { kPlugNone = 0, kPlugged = 1, kUnplugged = 2 };

// Method index of the capacity accumulation (not the method code of the files).
enum MethodIndex {
    kIndexFhwa = 1, kIndexUsace = 2, kIndexLambda = 3, kIndexApi = 4, kIndexNgi = 5,
    kIndexIcp = 6, kIndexFugro = 7, kIndexUwa = 8, kIndexUser = 9
};

// One method's data for the run. The method step fills the side-friction pairs; the
// accumulation fills the rest. The plug state survives from one accumulation to the
// next, so that a method step can read the state of the previous one.
struct MethodData {
    std::vector<Pair> outside;        // unit side friction on the outside, per segment
    std::vector<Pair> inside;         // unit side friction inside an open pile, per segment
    bool hasInsidePair = false;       // the method supplies the inside pair itself
    std::vector<Pair> endBearing;     // unit end bearing, per segment
    std::vector<int> plugState;       // per penetration point
    std::vector<double> unitFriction; // per point, as used in the integration
    std::vector<double> skin;         // per point: cumulative side friction (the method's result)
    std::vector<double> tip;          // per point: tip capacity, or the pile's weight in tension
};

struct RunTrace;

// What the method steps and the accumulation read.
struct CapacityContext {
    const ProjectInput& project;
    const std::vector<Segment>& segments;
    const SoilColumn& soil;
    const PenetrationList& penetrations;
    // Where the rules record the values they used (methods/method_trace.h); null in a
    // run that keeps no results data.
    RunTrace* trace = nullptr;

    bool english() const { return project.english(); }
    // Diameter unit to length unit (in to ft, mm to m).
    double perLength() const { return english() ? 12 : 1000; }
    // Outside diameter in ft or m.
    double diameter() const { return project.pile.outsideDiameter / perLength(); }
    // The segment beginning at penetration point p (1-based); below the profile the
    // last segment stands.
    const Segment& segmentAtPoint(size_t p) const { return segments[std::min(p, segments.size()) - 1]; }
};

inline bool isClay(double soilType) { return !isSand(soilType); }

}  // namespace vantu
