// A small valid English project (one sand layer) as lines of the project file, for
// tests that change one item and look at what the engine makes of it.
#pragma once

#include <string>
#include <vector>

namespace vantu::test {

struct MinimalProject {
    enum Line {
        kTitle = 0, kUnits = 3, kPile = 4, kEndSection = 5, kOptions = 6, kFlags = 7, kBottom = 8,
        kTop1 = 9, kTop2 = 10, kBottom1 = 11, kBottom2 = 12, kTz = 13, kLoad = 14, kPlug = 15,
        kArea = 16, kAreaRow1 = 17, kAreaRow2 = 18, kCritical = 19
    };
    std::vector<std::string> lines = {
        "Minimal project",
        "Designer",
        "Job",
        "1 1 2",
        "0 0 12 11 29000000 30 0",   // OD 12 in, ID 11 in, 30 ft long, no stick-up
        "0 0",
        "0 1 1 0 1 0 0",             // increment 1 ft, steel pipe, FHWA for load transfer
        "1 0 0 0 0 0 0 0 0 ",
        "40 0",
        "0.0 1 1 60 30 20 ",
        "0 0 0.0 10 0.0 0.0 0 0 0 1 1 ",
        "40 1 1 60 32 25 ",
        "0 0 0.0 20 0.0 0.0 0 0 0 1 1 ",
        "0",
        "0 1",
        "0 0",
        "2 0",
        "0 0",
        "30 0",
        "0 0",
    };

    std::string text() const {
        std::string out;
        for (const std::string& l : lines) out += l + "\r\n";
        return out;
    }
};

}  // namespace vantu::test
