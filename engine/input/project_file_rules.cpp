#include "input/project_file_rules.h"

#include <string>

#include "input/capacity_limits.h"

namespace vantu {
namespace {

int readCount(ListReader& in, const char* item, int minimum, int capacity) {
    const int n = in.integer(item);
    if (n < minimum || n > capacity) {
        in.refuse(item, std::to_string(n) + " is outside the range " + std::to_string(minimum) + " to " +
                            std::to_string(capacity) + " that the program accepts");
    }
    return n;
}

int readCode(ListReader& in, const ItemName& item, int first, int last, const char* rule) {
    const int code = in.integer(item);
    if (code < first || code > last) in.refuse(item, rule);
    return code;
}

}  // namespace

int readUnitSystem(ListReader& in) {
    return readCode(in, "unit system", kEnglishUnits, kSiUnits, "must be 1 (English) or 2 (S.I.)");
}

int readSoilPointCount(ListReader& in) {
    const char* const item = "number of soil data points";
    const int n = readCount(in, item, 2, kMaxSoilPoints);
    if (n % 2 != 0) in.refuse(item, "must be even: each soil layer has two points, top and bottom");
    return n;
}

int readVerificationDepthCount(ListReader& in) {
    return readCount(in, "number of verification t-z depths", 0, kMaxVerificationDepths);
}

int readAreaRowCount(ListReader& in) { return readCount(in, "number of area-table rows", 0, kMaxAreaRows); }

int readCptPointCount(ListReader& in) { return readCount(in, "number of CPT points", 0, kMaxCptPoints); }

int readPileType(ListReader& in) { return readCode(in, "pile type", 1, 7, "must be from 1 to 7"); }

int readLoadTransferMethod(ListReader& in) {
    return readCode(in, "load-transfer method", 1, 9, "must be from 1 to 9");
}

int readSoilType(ListReader& in, int point, int topPointType) {
    const ItemName item("soil point", point, "soil type");
    const int type = readCode(in, item, kSandSoil, kClaySoil, "must be 1 (sand) or 2 (clay)");
    if (point % 2 == 0 && type != topPointType) {
        in.refuse(item, "must be that of the layer's top point (" + std::to_string(topPointType) +
                            "): a layer holds one soil");
    }
    return type;
}

int readBlowCount(ListReader& in, int point) { return in.integer({"soil point", point, "blow count"}); }

int readAreaOption(ListReader& in, int rows, bool constantAreaGiven) {
    if (in.moreOnLine()) return in.integer("area option");
    return rows >= 2 ? 2 : (constantAreaGiven ? 1 : 0);
}

}  // namespace vantu
