// One run of a study on a worker thread: its realizations on threads of their own, then
// the results. Progress and the end come to the user-interface thread as queued signals;
// cancel() stops the realizations not yet begun.
#pragma once

#include <QObject>
#include <QThread>
#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "studies/study_results.h"
#include "studies/study_setup.h"

namespace vantu {

class TStudyRun : public QObject {
    Q_OBJECT
public:
    explicit TStudyRun(QObject* parent = nullptr);
    // Cancels a run still going and waits for it.
    ~TStudyRun() override;

    // Starts the run of `setup` on `threads` threads (false when one is going).
    bool start(StudySetup setup, int threads);
    void cancel();
    bool running() const;

    // After finished(true): the results.
    const StudyResults& results() const { return results_; }
    // After finished(false): why (empty when cancelled).
    const std::string& failure() const { return failure_; }

signals:
    void progress(long long finished, long long total);
    // true: the results are ready; false: cancelled or failed.
    void finished(bool completed);

private:
    std::unique_ptr<QThread> thread_;
    std::atomic<bool> cancel_{false};
    StudyResults results_;
    std::string failure_;
};

}  // namespace vantu
