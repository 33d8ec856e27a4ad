// The realizations of a study, one at a time: realization i takes its sample, puts it into
// the study's project as the data dialogs would, and analyses the varied project in memory
// (the project's text as the desktop program would save it, read by the engine's reader:
// exactly what a separate run of the saved project gives). A runner holds the project
// and its state; each thread that runs realizations has its own runner.
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "components/grid_table.h"
#include "project/program_data.h"
#include "project/project_snapshot.h"
#include "studies/sampling.h"
#include "studies/study_file.h"
#include "studies/study_setup.h"

namespace vantu {

// One method's capacities per penetration step, in the engine's units.
struct MethodOutcome {
    int code = 0;
    std::vector<double> penetration, skin, endBearing, ultimate;
};

struct Realization {
    long long index = 0;         // 0-based; realization number index + 1
    std::vector<double> sample;  // one number per parameter
    std::string reason;          // why it did not run; empty when it ran
    std::vector<MethodOutcome> methods;  // the methods the report shows, in its order
    // The pile head's movement at the largest load of the load-settlement analysis;
    // NaN when none ran.
    double settlement = std::numeric_limits<double>::quiet_NaN();
    bool ran() const { return reason.empty(); }
};

class StudyRunner {
public:
    // Reads the setup's study and project; a study that does not fit its project (a
    // layer it lacks, a value its soil type lacks) or a project that cannot be read
    // throws StudyError naming the item.
    explicit StudyRunner(const StudySetup& setup);
    StudyRunner(const StudyRunner&) = delete;
    StudyRunner& operator=(const StudyRunner&) = delete;

    const Study& study() const { return study_; }
    int unitSystem() const { return project_->UnitSystem; }
    // The captions of the project's unit system for the parameters' values, as words for
    // names ("ft", "ksf", "deg"; "" for a number without a unit).
    std::string valueUnit(const StudyParameter& parameter) const;

    // Realization i (0 <= i < study().realizations).
    Realization run(long long i);
    // The project as it stands, unvaried (index -1, no sample).
    Realization projectRun();

private:
    Realization analysed(long long index, std::vector<double> sample);

    TableRegistry registry_;
    Study study_;
    std::unique_ptr<TProgramData> project_;
    ProjectSnapshot unvaried_;
    std::unique_ptr<Sampler> sampler_;
};

}  // namespace vantu
