#include "ui/study_run.h"

#include <algorithm>

#include "studies/study_execution.h"

namespace vantu {

TStudyRun::TStudyRun(QObject* parent) : QObject(parent) {}

TStudyRun::~TStudyRun() {
    cancel();
    if (thread_) thread_->wait();
}

bool TStudyRun::running() const { return thread_ && thread_->isRunning(); }

void TStudyRun::cancel() { cancel_ = true; }

bool TStudyRun::start(StudySetup setup, int threads) {
    if (running()) return false;
    if (thread_) thread_->wait();
    cancel_ = false;
    results_ = {};
    failure_.clear();
    // The thread's outcome, handed over when it ends (on this object's thread).
    auto outcome = std::make_shared<std::pair<std::optional<StudyResults>, std::string>>();
    thread_.reset(QThread::create([this, setup = std::move(setup), threads, outcome] {
        try {
            StudyRunner runner(setup);
            const long long count = runner.study().realizations;
            std::vector<long long> all(static_cast<size_t>(count));
            for (long long i = 0; i < count; ++i) all[static_cast<size_t>(i)] = i;
            RunControl control;
            control.threads = std::max(1, threads);
            control.cancel = &cancel_;
            // Told once a per cent (the threads call it one at a time): a large study does
            // not flood the window's event queue.
            control.progress = [this, shown = -1LL](long long finished, long long total) mutable {
                const long long percent = finished * 100 / std::max(total, 1LL);
                if (percent == shown && finished < total) return;
                shown = percent;
                emit progress(finished, total);
            };
            const std::vector<Realization> realizations = RunRealizations(setup, all, control);
            outcome->first = SummarizeStudy(setup, runner, realizations, control.threads);
        } catch (const StudyCancelled&) {
        } catch (const std::exception& e) {
            outcome->second = e.what();
        }
    }));
    connect(thread_.get(), &QThread::finished, this, [this, outcome] {
        const bool completed = outcome->first.has_value();
        if (completed) results_ = std::move(*outcome->first);
        failure_ = outcome->second;
        emit finished(completed);
    });
    thread_->start();
    return true;
}

}  // namespace vantu
