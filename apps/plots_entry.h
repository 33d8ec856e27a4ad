// vantu-run --plots: the result graphs of a run drawn offscreen into picture files with
// the graphs' one painting routine (the desktop program's graph windows use it too).
// The drawing lives in a module of its own, vantu_run_plots.so beside vantu-run, loaded
// only when --plots is given: it needs Qt (QtGui and QtSvg, no widgets, no display),
// whose loading would otherwise slow every run several times over.
#pragma once

#include <cstddef>

// The module's entry point. Draws into `folder`: each graph that the Graphics menu
// offers for the run (no tip resistance and no Q-w curve under tension; the extra t-z
// curves when the project asks for them) and the soil-pile profile, as NN_name.svg and
// NN_name.png of width x height pixels at 96 pixels per inch, and all of them, one per
// page, in PROJECT.pdf. The project and its plot data file are read back as the desktop
// program reads them (`offshore` 1: as the offshore edition), so the pictures show what
// its Graphics menu would. Returns 1 when every picture was written, else 0 with the
// reason in `error` (cut to errorSize - 1 characters).
// With a `loadTest` file (empty for none; else as vantu-run --load-test reads it) or a
// load-test file beside the project, also 12_load_test: the Axial Load vs Settlement
// graph with the measured points, the Davisson offset line and the Chin-Kondner curve.
extern "C" int vantu_write_plots(const char* project, const char* plot, const char* folder, int width, int height,
                                 int offshore, const char* loadTest, char* error, std::size_t errorSize);

// A study's graphs, from its results file (STUDY.results.json): per method a fan chart
// (the capacity against depth: the 5 to 95 % band, the median and the project's own
// run), a histogram of the capacity at the pile's penetration with the 5 % value marked,
// and a tornado chart of the rank correlations, as NN_name.svg and NN_name.png in
// `folder` and all of them in STUDY.pdf. Returns 1 when every picture was written, else
// 0 with the reason in `error`.
extern "C" int vantu_write_study_plots(const char* resultsJson, const char* folder, int width, int height, char* error,
                                       std::size_t errorSize);
