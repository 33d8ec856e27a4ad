// The rules on the values of the project and CPT files that the engine and the front
// end both apply while they read, so that the two accept and refuse the same files:
// coded values within their codes, counts within the program's capacities, one soil type
// per layer, whole blow counts, and the area option of a count line that lacks it. Each
// reads its item from the ListReader and refuses it there, naming the file, line and item.
#pragma once

#include <type_traits>

#include "input/list_reader.h"

namespace vantu {

inline constexpr int kEnglishUnits = 1;
inline constexpr int kSiUnits = 2;
inline constexpr int kSandSoil = 1;
inline constexpr int kClaySoil = 2;

// 1 English or 2 S.I.
int readUnitSystem(ListReader& in);

// The number of soil data points (layer rows), two per layer: even, 2 to the capacity.
int readSoilPointCount(ListReader& in);
int readVerificationDepthCount(ListReader& in);
int readAreaRowCount(ListReader& in);
int readCptPointCount(ListReader& in);

// 1 to 7.
int readPileType(ListReader& in);
// 1 to 9.
int readLoadTransferMethod(ListReader& in);

// The soil type of soil point `point` (1-based): 1 sand or 2 clay, written as an integer;
// the bottom point of a layer (an even point) has the type of the layer's top point.
int readSoilType(ListReader& in, int point, int topPointType);

// The fourth item of a sand point's second record: the blow count, a whole number.
int readBlowCount(ListReader& in, int point);

// The area option after the area-table row count: read when the count's line holds
// another item, otherwise 2 for a table of two rows or more, else 1 when a constant area
// is given, else 0.
int readAreaOption(ListReader& in, int rows, bool constantAreaGiven);

// The CPT file: one record with the unit system (not used: the points are in the
// project's units) and the number of points, then one record of depth and cone
// resistance per point, handed to `add(depth, qc)` in order.
template <typename Real, typename Add>
void readCptPoints(ListReader& in, Add&& add) {
    in.beginRecord();
    in.integer("unit system of the CPT data");
    const int n = readCptPointCount(in);
    for (int i = 1; i <= n; ++i) {
        in.beginRecord();
        if constexpr (std::is_same_v<Real, double>) {
            const double depth = in.real({"CPT point", i, "depth"});
            add(depth, in.real({"CPT point", i, "cone resistance"}));
        } else {
            const long double depth = in.extended({"CPT point", i, "depth"});
            add(depth, in.extended({"CPT point", i, "cone resistance"}));
        }
    }
}

}  // namespace vantu
