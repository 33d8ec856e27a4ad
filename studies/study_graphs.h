// The graphs of a study's results, per method, in the graph model that the graph windows
// and the picture files draw:
//  - the fan chart: the ultimate capacity against depth (depth downward, as the capacity
//    graphs draw it): the 5 % and 95 % curves that bound the band, the median and the
//    project's own run;
//  - the histogram of the ultimate capacity at the pile's penetration over the
//    realizations that ran, with the 5 % value marked by a vertical line;
//  - the tornado chart: the rank correlation of each parameter with that capacity, one
//    bar per parameter, the largest in magnitude at the top.
#pragma once

#include <string>
#include <vector>

#include "graphs/graph_plot.h"
#include "studies/study_results.h"

namespace vantu {

struct StudyMethod {
    int code = 0;
    std::string name;
};
// The methods of the results, in their order.
std::vector<StudyMethod> StudyGraphMethods(const StudyResults& results);

// Histogram bins of equal width: bin k is [lower + k width, lower + (k + 1) width), the
// last one closed. The width is Freedman and Diaconis's, 2 IQR / n^(1/3); where the
// interquartile range is 0 it is the range over ceil(sqrt(n)) bins; at most kMaxBins bins;
// values all alike give one bin of width 1 (or 2 % of the value) centred on them.
struct HistogramBins {
    double lower = 0, width = 1;
    std::vector<long long> counts;
};
inline constexpr int kMaxBins = 200;
HistogramBins FreedmanDiaconisBins(std::vector<double> values);

// The capacities at the pile's penetration of the realizations that ran (NaN left out).
std::vector<double> StudyTipCapacities(const StudyResults& results, int methodCode);

TGraphPlot StudyFanChart(const StudyResults& results, int methodCode);
TGraphPlot StudyHistogram(const StudyResults& results, int methodCode);
TGraphPlot StudyTornado(const StudyResults& results, int methodCode);

struct StudyGraphs {
    TGraphPlot fan, histogram, tornado;
};
StudyGraphs MakeStudyGraphs(const StudyResults& results, int methodCode);

}  // namespace vantu
