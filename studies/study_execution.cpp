#include "studies/study_execution.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <unistd.h>
#include <exception>
#include <mutex>
#include <thread>

namespace vantu {

std::vector<long long> PartRealizations(long long realizations, long long part, long long parts) {
    std::vector<long long> indices;
    if (parts < 1 || part < 1 || part > parts) return indices;
    for (long long i = part - 1; i < realizations; i += parts) indices.push_back(i);
    return indices;
}

long long RealizationBytes(StudyRunner& runner) {
    const Realization project = runner.projectRun();
    long long bytes = static_cast<long long>(sizeof(Realization) + runner.study().parameters.size() * sizeof(double));
    for (const MethodOutcome& m : project.methods)
        bytes += static_cast<long long>(sizeof(MethodOutcome) + 4 * m.penetration.size() * sizeof(double));
    return bytes;
}

void CheckStudyMemory(StudyRunner& runner, long long realizations) {
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return;
    const double memory = static_cast<double>(pages) * static_cast<double>(pageSize);
    // Room for the realizations and, beside them, the summary's copy of one method's values.
    const double needed = 1.5 * static_cast<double>(RealizationBytes(runner)) * static_cast<double>(realizations);
    if (needed <= 0.75 * memory) return;
    auto gigabytes = [](double bytes) { return std::to_string(static_cast<long long>(std::ceil(bytes / 1e9))); };
    throw StudyError("realizations: " + std::to_string(realizations) + " realizations of this project would need about " +
                     gigabytes(needed) + " GB of memory for their capacities at every step; this machine has " +
                     gigabytes(memory) + " GB. Run fewer realizations.");
}

std::vector<Realization> RunRealizations(const StudySetup& setup, const std::vector<long long>& indices,
                                         const RunControl& control) {
    std::vector<Realization> out(indices.size());
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex told;
    long long finished = 0;
    std::exception_ptr failure;
    auto stopped = [&] { return failed.load() || (control.cancel && control.cancel->load()); };

    auto work = [&](StudyRunner* given) {
        try {
            std::unique_ptr<StudyRunner> own;
            StudyRunner& runner = given ? *given : *(own = std::make_unique<StudyRunner>(setup));
            for (size_t k = next++; k < indices.size() && !stopped(); k = next++) {
                out[k] = runner.run(indices[k]);
                if (control.progress) {
                    std::lock_guard lock(told);
                    control.progress(++finished, static_cast<long long>(indices.size()));
                }
            }
        } catch (...) {
            std::lock_guard lock(told);
            if (!failure) failure = std::current_exception();
            failed = true;
        }
    };

    // The first runner is made here, so that a study that does not fit its project, or
    // whose realizations would not fit in memory, is refused before any thread starts.
    StudyRunner first(setup);
    CheckStudyMemory(first, static_cast<long long>(indices.size()));
    const size_t threads = std::clamp<size_t>(static_cast<size_t>(std::max(control.threads, 1)), 1,
                                              std::max<size_t>(indices.size(), 1));
    {
        std::vector<std::jthread> others;
        for (size_t t = 1; t < threads; ++t) others.emplace_back(work, nullptr);
        work(&first);
    }
    if (failure) std::rethrow_exception(failure);
    if (control.cancel && control.cancel->load()) throw StudyCancelled();
    return out;
}

}  // namespace vantu
