// The fixed capacities of one analysis, in one place for both sides of the files: the
// engine refuses input beyond them, and the front end keeps its tables within them,
// refuses project files beyond them, and accepts every plot file the engine can write.
// Header only (constants, no code): the front end includes it without linking the engine.
#pragma once

namespace vantu {

// Segments along the profile, each an increment long.
inline constexpr int kMaxSegments = 500;
// Penetration steps 0, increment, ..., 500 increments: depth 0 makes one more step than
// segments, and a plot file as many rows (print interval 1).
inline constexpr int kMaxPenetrationSteps = kMaxSegments + 1;
// Soil data points, two (top and bottom) per layer.
inline constexpr int kMaxSoilPoints = 80;
inline constexpr int kMaxLayers = kMaxSoilPoints / 2;
inline constexpr int kMaxAreaRows = 100;
inline constexpr int kMaxVerificationDepths = 100;
inline constexpr int kMaxCptPoints = 1000;
// Capacity methods, and so method blocks of a plot file.
inline constexpr int kMaxCapacityMethods = 9;
// Load-transfer t-z nodes: three in the stick-up and three per pair of soil points.
inline constexpr int kMaxTzNodes = 3 + 3 * (kMaxSoilPoints - 1);

}  // namespace vantu
