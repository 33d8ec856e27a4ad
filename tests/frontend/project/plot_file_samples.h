// Plot data files for the result-loading tests, written by hand in the engine's layout:
// a small English run with FHWA and API, and a generator of files with chosen counts
// whose numbers follow a pattern the tests can name.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "project/program_data.h"

namespace vantu::test {

// A t-z point line: 40 blanks, t (E17.4), z (E16.4).
inline std::string tzPoint(const char* t, const char* z) {
    return std::string(40, ' ') + "       " + t + "      " + z + "\n";
}

// FHWA and API, 3 rows (0, 5, 10 ft), 2 t-z curves (0 and 4.5 ft), load transfer by API.
//  FHWA: skin 0, 10.2, 40.4; tip 1.5, 20.3, 35.6; total 1.5, 30.5, 76.0; unit 0, 0.65, 1.29
//  API:  skin 0, 12.1, 48.8; tip 2.5, 22.2, 44.4; total 2.5, 34.3, 93.2; unit 0, 0.77, 1.56
//  t-z curve 1: t = 2 x (0, .3, .5, .75, .9, 1, .9, .9, .9, .9), curve 2: 3 x the same;
//     z = 0, .0384, .0744, .1368, .192, .24, .48, .72, 1.2, 4.8 for both
//  load distribution level L = 1..9: depths 8.33, 5, 1.67; loads 10L, 10L + 5, 10L + 8
//  load-settlement k = 1..9: top load 12.5k, top movement 0.02k, tip load 4k, tip movement 0.01k
//  extra t-z (when asked): one curve at 7.25 ft, t = 0 .. 0.9 in steps of 0.1, z = t / 10
inline std::string handPlotFile(bool withExtraTz) {
    std::string f =
        "     2     3     1     4\n"
        "     0.00       0.0       1.5        1.5      0.000\n"
        "     5.00      10.2      20.3       30.5      0.650\n"
        "    10.00      40.4      35.6       76.0      1.290\n"
        "     0.00       0.0       2.5        2.5      0.000\n"
        "     5.00      12.1      22.2       34.3      0.770\n"
        "    10.00      48.8      44.4       93.2      1.560\n"
        "     2\n"
        "            1         10      0.0000E+00\n";
    f += tzPoint("0.0000E+00", "0.0000E+00");
    f += tzPoint("0.6000E+00", "0.3840E-01");
    f += tzPoint("0.1000E+01", "0.7440E-01");
    f += tzPoint("0.1500E+01", "0.1368E+00");
    f += tzPoint("0.1800E+01", "0.1920E+00");
    f += tzPoint("0.2000E+01", "0.2400E+00");
    f += tzPoint("0.1800E+01", "0.4800E+00");
    f += tzPoint("0.1800E+01", "0.7200E+00");
    f += tzPoint("0.1800E+01", "0.1200E+01");
    f += tzPoint("0.1800E+01", "0.4800E+01");
    f += "            2         10      0.4500E+01\n";
    f += tzPoint("0.0000E+00", "0.0000E+00");
    f += tzPoint("0.9000E+00", "0.3840E-01");
    f += tzPoint("0.1500E+01", "0.7440E-01");
    f += tzPoint("0.2250E+01", "0.1368E+00");
    f += tzPoint("0.2700E+01", "0.1920E+00");
    f += tzPoint("0.3000E+01", "0.2400E+00");
    f += tzPoint("0.2700E+01", "0.4800E+00");
    f += tzPoint("0.2700E+01", "0.7200E+00");
    f += tzPoint("0.2700E+01", "0.1200E+01");
    f += tzPoint("0.2700E+01", "0.4800E+01");
    f +=
        "   0.833E+01   0.100E+02   0.100E-01\n"
        "   0.500E+01   0.150E+02   0.100E-01\n"
        "   0.167E+01   0.180E+02   0.100E-01\n"
        "   0.833E+01   0.200E+02   0.200E-01\n"
        "   0.500E+01   0.250E+02   0.200E-01\n"
        "   0.167E+01   0.280E+02   0.200E-01\n"
        "   0.833E+01   0.300E+02   0.300E-01\n"
        "   0.500E+01   0.350E+02   0.300E-01\n"
        "   0.167E+01   0.380E+02   0.300E-01\n"
        "   0.833E+01   0.400E+02   0.400E-01\n"
        "   0.500E+01   0.450E+02   0.400E-01\n"
        "   0.167E+01   0.480E+02   0.400E-01\n"
        "   0.833E+01   0.500E+02   0.500E-01\n"
        "   0.500E+01   0.550E+02   0.500E-01\n"
        "   0.167E+01   0.580E+02   0.500E-01\n"
        "   0.833E+01   0.600E+02   0.600E-01\n"
        "   0.500E+01   0.650E+02   0.600E-01\n"
        "   0.167E+01   0.680E+02   0.600E-01\n"
        "   0.833E+01   0.700E+02   0.700E-01\n"
        "   0.500E+01   0.750E+02   0.700E-01\n"
        "   0.167E+01   0.780E+02   0.700E-01\n"
        "   0.833E+01   0.800E+02   0.800E-01\n"
        "   0.500E+01   0.850E+02   0.800E-01\n"
        "   0.167E+01   0.880E+02   0.800E-01\n"
        "   0.833E+01   0.900E+02   0.900E-01\n"
        "   0.500E+01   0.950E+02   0.900E-01\n"
        "   0.167E+01   0.980E+02   0.900E-01\n"
        "       0.1250E+02      0.2000E-01      0.4000E+01      0.1000E-01\n"
        "       0.2500E+02      0.4000E-01      0.8000E+01      0.2000E-01\n"
        "       0.3750E+02      0.6000E-01      0.1200E+02      0.3000E-01\n"
        "       0.5000E+02      0.8000E-01      0.1600E+02      0.4000E-01\n"
        "       0.6250E+02      0.1000E+00      0.2000E+02      0.5000E-01\n"
        "       0.7500E+02      0.1200E+00      0.2400E+02      0.6000E-01\n"
        "       0.8750E+02      0.1400E+00      0.2800E+02      0.7000E-01\n"
        "       0.1000E+03      0.1600E+00      0.3200E+02      0.8000E-01\n"
        "       0.1125E+03      0.1800E+00      0.3600E+02      0.9000E-01\n";
    if (withExtraTz) {
        f += "     1\n";
        f += "            1         10      0.7250E+01\n";
        f += tzPoint("0.0000E+00", "0.0000E+00");
        f += tzPoint("0.1000E+00", "0.1000E-01");
        f += tzPoint("0.2000E+00", "0.2000E-01");
        f += tzPoint("0.3000E+00", "0.3000E-01");
        f += tzPoint("0.4000E+00", "0.4000E-01");
        f += tzPoint("0.5000E+00", "0.5000E-01");
        f += tzPoint("0.6000E+00", "0.6000E-01");
        f += tzPoint("0.7000E+00", "0.7000E-01");
        f += tzPoint("0.8000E+00", "0.8000E-01");
        f += tzPoint("0.9000E+00", "0.9000E-01");
    }
    return f;
}

// The project of handPlotFile: English, FHWA and API, load transfer by API, OD 24 in with
// no perimeter entered, a sand layer to 6 ft over a clay layer to 20 ft.
inline void setUpHandProject(TProgramData& p) {
    p.CapacityMethods.fill(0);
    p.CapacityMethods[1] = 1;
    p.CapacityMethods[4] = 1;
    p.SettlementMethod = 4;
    p.OuterDiameter = 24;
    p.Perimeter = 0;
    p.D.setRowCount(2);
    p.D.cell(layer::kSoilType, 0).setInteger(1);
    p.D.cell(layer::kBottomDepth, 0).setReal(6);
    p.D.cell(layer::kSoilType, 1).setInteger(2);
    p.D.cell(layer::kBottomDepth, 1).setReal(20);
}

// A file with chosen counts. Capacity curve i, row j: depth 5j, skin 100i + j + 0.1,
// tip 100i + j + 0.2, total 100i + j + 0.3, unit skin friction 100i + j + 0.4.
// t-z curve c (from 0) at depth c + 0.5 with points (t, z) = (c + p/10, p/100);
// load level L row j: depth j, load 10L + j; settlement row k: k, k/100, k/2, k/1000.
struct PlotShape {
    int curves = 1, rows = 2, units = 1, method = 4, tzCurves = 1;
    int extraTzCurves = -1;  // -1: no verification tail
};

inline std::string syntheticPlotFile(const PlotShape& s) {
    auto num = [](long double v) {
        char b[64];
        std::snprintf(b, sizeof b, " %.6Lf", v);
        return std::string(b);
    };
    // A count after a blank (appended piece by piece: GCC 12 at -O2 warns falsely about
    // " " + std::to_string(...)).
    auto count = [](long long v) {
        std::string w(1, ' ');
        w += std::to_string(v);
        return w;
    };
    std::string f = count(s.curves) + count(s.rows) + count(s.units) + count(s.method) + "\n";
    for (int i = 0; i < s.curves; ++i)
        for (int j = 0; j < s.rows; ++j)
            f += num(5 * j) + num(100 * i + j + 0.1L) + num(100 * i + j + 0.2L) + num(100 * i + j + 0.3L) +
                 num(100 * i + j + 0.4L) + "\n";
    auto tz = [&](int n) {
        f += count(n) + "\n";
        for (int c = 0; c < n; ++c) {
            f += count(c + 1) + " 10" + num(c + 0.5L) + "\n";
            for (int p = 0; p < 10; ++p) f += num(c + p / 10.0L) + num(p / 100.0L) + "\n";
        }
    };
    tz(s.tzCurves);
    for (int level = 1; level <= 9; ++level)
        for (int j = 0; j < s.rows; ++j) f += num(j) + num(10 * level + j) + num(0) + "\n";
    for (int k = 1; k <= 9; ++k) f += num(k) + num(k / 100.0L) + num(k / 2.0L) + num(k / 1000.0L) + "\n";
    if (s.extraTzCurves >= 0) tz(s.extraTzCurves);
    return f;
}

}  // namespace vantu::test
