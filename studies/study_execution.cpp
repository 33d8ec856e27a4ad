#include "studies/study_execution.h"

#include <algorithm>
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

    // The first runner is made here, so that a study that does not fit its project is
    // refused before any thread starts.
    StudyRunner first(setup);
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
