// The pile's axial rigidity as the load-settlement analysis takes it (modulus times the
// cross-section area from the area table, the constant area, the tip area or the section,
// in that order), and what a static load test's interpretation needs of it: the elastic
// compression of the whole pile under a load at its head. Plain C++ on the input model,
// shared by the engine and the front end.
#pragma once

#include <vector>

#include "input/depth_reach.h"
#include "input/input_model.h"

namespace vantu {

// Axial rigidity (AE) against depth from the pile top, in working units: depth in in and
// AE in lb (psi times in2), or depth in m and AE in kN (kPa times m2).
struct RigidityPoint {
    double depth = 0;
    double rigidity = 0;
};
std::vector<RigidityPoint> rigidityTable(const ProjectInput& project);

// The rows of the table from the second on, for the interval search of rigidityAtDepth.
DepthReach rigidityRows(const std::vector<RigidityPoint>& table);
// The rigidity at depth y: straight between the rows of the table, the end rows' values
// beyond them.
double rigidityAtDepth(const std::vector<RigidityPoint>& table, const DepthReach& rows, double y);

// The pile as a load test's elastic line sees it.
struct PileElasticity {
    int unitSystem = kEnglish;
    double totalLength = 0;   // stick-up included: ft or m
    double diameter = 0;      // outside diameter (perimeter / 3.1416 for a noncircular section): in or mm
    // The elastic compression of the whole pile per unit head load, the integral of
    // dz / AE(z) over the total length with AE as the load-settlement analysis takes it:
    // in/kip or mm/kN. 0 when the rigidity is zero or not a number somewhere.
    double compression = 0;
    bool rigidityMissing = false;
};
PileElasticity pileElasticity(const ProjectInput& project);

}  // namespace vantu
