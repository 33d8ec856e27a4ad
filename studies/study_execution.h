// Running a study's realizations on threads. Each thread has a runner of its own and takes
// the next realization not yet taken; each realization's outcome goes into its own place,
// so that the outcomes are the same, in the same order, on one thread or on many.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "studies/study_runner.h"
#include "studies/study_setup.h"

namespace vantu {

// The realizations of part `part` of `parts` (1 <= part <= parts): those with
// i mod parts = part - 1, in order.
std::vector<long long> PartRealizations(long long realizations, long long part, long long parts);

struct RunControl {
    int threads = 1;
    // Told, from the threads (one at a time), how many realizations have finished.
    std::function<void(long long finished, long long total)> progress;
    // Set from elsewhere to stop: the realizations not yet begun are not run, and
    // RunRealizations throws StudyCancelled.
    const std::atomic<bool>* cancel = nullptr;
};

class StudyCancelled : public std::runtime_error {
public:
    StudyCancelled() : std::runtime_error("The study was cancelled.") {}
};

// What one realization of the runner's study keeps (its sample and every method's
// capacities at every step), from the project's own run; and a refusal (StudyError)
// when `realizations` of them would not fit in three quarters of the machine's memory.
long long RealizationBytes(StudyRunner& runner);
void CheckStudyMemory(StudyRunner& runner, long long realizations);

// The realizations `indices` of the setup's study, in the order given. A setup whose
// study does not fit its project, or whose realizations would not fit in memory, throws
// StudyError.
std::vector<Realization> RunRealizations(const StudySetup& setup, const std::vector<long long>& indices,
                                         const RunControl& control);

}  // namespace vantu
