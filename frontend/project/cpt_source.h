// Field readings of a cone penetration test from a text file: the import settings the
// project keeps while the program runs, reading depth and cone resistance, and the three
// views of the readings (Qc, converted SPT blow counts, converted undrained strength).
#pragma once

#include <string>
#include <vector>

#include "graphs/graph_plot.h"
#include "project/program_data.h"
#include "project/word_reader.h"

namespace vantu {

enum class CptView { Qc, Spt, Su };

// Reads `settings.dataLines` points after `settings.headerLines` header lines; on every
// data line the first `settings.columns` numbers are read (depth, Qc, then columns that
// are not used) and the rest of the line is skipped. The cone resistance is scaled by
// `stressFactor`. Input errors are EInputError; nothing is returned then.
std::vector<CptSample> ReadCptSource(TWordReader& in, const CptSourceSettings& settings, long double stressFactor);

// The value shown for a cone resistance (already scaled) in a view: Qc itself, SPT N =
// Qc / 280 with Qc in kPa (ksf taken to kPa with 47.875 in English units), or Su = Qc / 15.
long double CptViewValue(CptView view, long double qc, int unitSystem);

// Fills a graph with the points in a view: one curve, x = the view's value, y = depth,
// with the view's captions for the unit system.
void FillCptGraph(TGraphPlot& graph, const std::vector<CptSample>& points, CptView view, int unitSystem);

}  // namespace vantu
