// One analysis run: the files it uses, the order of its work, and all its state.
#pragma once

#include <array>
#include <ctime>
#include <iosfwd>
#include <optional>
#include <sstream>

#include "report/capacity_result.h"
#include "input/input_model.h"
#include "input/names_file.h"
#include "report/output_file.h"
#include "report/report.h"
#include "input/segment_profile.h"
#include "loadtransfer/load_settlement.h"
#include "loadtransfer/tz_curves.h"
#include "loadtransfer/verification_curves.h"
#include "methods/capacity_types.h"
#include "methods/method_states.h"
#include "run/run_results.h"

namespace vantu {

// Where a run sends its console messages and takes console answers.
struct Console {
    std::istream& in;
    std::ostream& out;
};

// What a run writes besides its results: the report and the plot data, each when it is
// wanted (a null stream: not made at all, none of its lines formatted).
struct RunOutputs {
    std::ostream* report = nullptr;
    std::ostream* plot = nullptr;
    // With the results kept: the load-settlement curve between the nine levels too.
    bool loadSettlementCurve = true;
};

class RunDriver {
public:
    // A run from files: the project and CPT files read, the report and the plot file
    // written, as the entry point does it.
    RunDriver(const RunFiles& files, Console console, std::tm clock);
    // A run of a project already read (its CPT data included): nothing is read, and
    // only the outputs asked for are written. `files` name the project in messages and
    // in the report's header.
    RunDriver(ProjectInput project, RunOutputs outputs, const RunFiles& files, std::ostream& console, std::tm clock);
    int execute();
    // Runs as execute() does and fills `results` with what the run kept for its results
    // data: the methods' per-segment values are recorded while they are computed, and
    // the segment profiles, soil columns, project, penetrations, capacities and load
    // transfer are handed over when they are done with (the accessors below no longer
    // hold them).
    int execute(RunResults& results);

    // Results of a run by execute() (the tests and the summary of vantu-run read them).
    const ProjectInput& project() const { return project_; }
    const SegmentProfile& profile() const { return profile_; }
    const PenetrationList& penetrations() const { return penetrations_; }
    long long segmentCount() const { return segmentCount_; }
    const SoilColumn& soil() const { return soil_; }
    // The capacities of a method (by method code), when it ran.
    const std::optional<CapacityResult>& result(int methodCode) const { return results_[methodCode]; }
    const LoadTransferResults& loadTransfer() const { return loadTransfer_; }

private:
    int runFromFiles();
    void readInput();
    int analyse();
    void runPass(int pass, int steps);
    // The capacities of a method whose tip takes the LRFD bearing factor.
    CapacityResult collect(int methodCode, const MethodData& method) const;
    void runGeneralMethod(const CapacityContext& ctx);
    void writeMethod(int methodCode);
    void runLoadTransfer();
    void keepMethod(int methodCode);
    void handOverPass();

    RunFiles files_;
    bool fromFiles_ = true;
    OutputFile reportFile_;
    OutputFile plotFile_;
    RunOutputs outputs_;
    std::optional<Lines> report_;  // the report, when it is written
    std::optional<Lines> plot_;    // the plot data, when it is written
    std::istringstream noAnswers_;  // a run in memory asks nothing
    Console console_;
    std::tm clock_;
    ProjectInput project_;
    UnitLabels labels_;
    SegmentProfile profile_;
    PenetrationList penetrations_;
    long long segmentCount_ = 0;
    SoilColumn soil_;
    std::array<MethodData, 10> methods_;                 // by method index 1 .. 9
    std::array<std::optional<CapacityResult>, 10> results_;  // by method code 1 .. 9
    MethodStates states_;
    LoadTransferResults loadTransfer_;
    RunResults* kept_ = nullptr;  // where the run keeps its results data, when asked
    RunTrace trace_;               // what the methods' rules record for it
    // The segment profile and soil column of the pass, as the methods kept read them.
    // The segment profile and soil column of the methods kept in this pass, filled when
    // the pass is over.
    std::shared_ptr<std::vector<Segment>> keptSegments_;
    std::shared_ptr<SoilColumn> keptSoil_;
    bool lastPass_ = false;  // no later pass computes a kept method's pairs anew
    std::array<bool, 10> pairsLeft_{};  // by method code: pairs to hand over when the run ends
};

// Request 4 of the entry point: a run from "names.dat" in the current directory; with
// `results`, the run also keeps its results data there.
int runFromNamesFile(Console console, RunResults* results = nullptr);

}  // namespace vantu
