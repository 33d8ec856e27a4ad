// One analysis run: the files it uses, the order of its work, and all its state.
#pragma once

#include <ctime>
#include <fstream>
#include <iosfwd>
#include <optional>

#include "driver/input_model.h"
#include "driver/names_file.h"
#include "driver/report.h"
#include "driver/segment_profile.h"

namespace vantu {

// Run status returned by the entry point.
constexpr int kStatusRan = 0;
constexpr int kStatusStopped = 1;      // stopped by a check; the report says why
constexpr int kStatusInputError = 2;   // input the engine could not use

// Where a run sends its console messages and takes console answers.
struct Console {
    std::istream& in;
    std::ostream& out;
};

class RunDriver {
public:
    RunDriver(const RunFiles& files, Console console, std::tm clock);
    int execute();

    // Results of the run, for the tests.
    const ProjectInput& project() const { return project_; }
    const SegmentProfile& profile() const { return profile_; }
    const PenetrationList& penetrations() const { return penetrations_; }
    long long segmentCount() const { return segmentCount_; }

private:
    int analyse(Lines& report);

    RunFiles files_;
    std::ofstream plot_;
    Console console_;
    std::tm clock_;
    ProjectInput project_;
    UnitLabels labels_;
    SegmentProfile profile_;
    PenetrationList penetrations_;
    long long segmentCount_ = 0;
};

// Request 4 of the entry point: a run from "names.dat" in the current directory.
int runFromNamesFile(Console console);

}  // namespace vantu
