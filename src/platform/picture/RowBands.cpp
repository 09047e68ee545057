#include "platform/picture/RowBands.h"
#include "platform/picture/ThreadSanitizer.h"

#include <QRunnable>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#if PELMORA_TSAN
#include <sanitizer/tsan_interface.h>
#endif

namespace platform {

namespace {

// Bands per thread: enough that a thread which starts late or is held up by the system leaves its
// share to the others, few enough that what each band prepares before its first row (the rows
// above it for a neighbourhood filter) stays a small part of the work.
constexpr int kBandsPerThread = 4;

// What bands prepare before their first rows may take this share of the work at most.
constexpr int64_t kPreparedShare = 4;

// Set on a thread while it runs bands, so that bands asked for inside a band stay on that thread
// rather than queue behind the very bands the pool is busy with.
thread_local bool tInBands = false;

// The bands of one call, shared by the calling thread and the pool threads it asked for. A pool
// thread that starts once every band is taken only lets go of its share of this.
class Job {
public:
    Job(int rows, int bands, const std::function<void(int, int)>& band)
        : rows_(rows), bands_(bands), band_(band), failures_(bands) {}

    // Takes bands in turn until none is left.
    void Work() {
        const bool outer = std::exchange(tInBands, true);
        for (int i = next_.fetch_add(1, std::memory_order_relaxed); i < bands_;
             i = next_.fetch_add(1, std::memory_order_relaxed)) {
            try {
                band_(First(i), First(i + 1));
            } catch (...) {
                failures_[i] = std::current_exception();
            }
            // The last band wakes the caller; release passes on everything the band wrote.
            if (finished_.fetch_add(1, std::memory_order_acq_rel) + 1 == bands_) {
                finished_.notify_all();
            }
        }
        tInBands = outer;
    }

    // Waits until every band taken by another thread is done, then passes on the first failure.
    void Finish() {
        for (int done = finished_.load(std::memory_order_acquire); done < bands_;
             done = finished_.load(std::memory_order_acquire)) {
            finished_.wait(done, std::memory_order_acquire);
        }
        for (const std::exception_ptr& failure : failures_) {
            if (failure) {
                std::rethrow_exception(failure);
            }
        }
    }

private:
    int First(int i) const { return static_cast<int>(int64_t{rows_} * i / bands_); }

    const int rows_, bands_;
    const std::function<void(int, int)>& band_; // used only while a band is unfinished
    std::atomic<int> next_{0}, finished_{0};
    std::vector<std::exception_ptr> failures_; // each written only by the thread that ran its band
};

// Qt's pool hands a task to its thread under a lock that ThreadSanitizer does not see (Qt's own
// futex), so a sanitized build is told of the hand-over; elsewhere these are nothing.
#if PELMORA_TSAN
void HandOver(void* task) {
    __tsan_release(task);
}
void TakeOver(void* task) {
    __tsan_acquire(task);
}
#else
void HandOver(void*) {}
void TakeOver(void*) {}
#endif

// A pool thread's part in a job; Qt deletes it once it has run.
class Helper final : public QRunnable {
public:
    explicit Helper(std::shared_ptr<Job> job) : job_(std::move(job)) { HandOver(this); }

    void run() override {
        TakeOver(this);
        job_->Work();
    }

private:
    const std::shared_ptr<Job> job_;
};

} // namespace

Threads Threads::All() {
    return {.count = std::max(1, QThreadPool::globalInstance()->maxThreadCount())};
}

void KeepThreadsForTheRun() {
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
}

void ForEachBand(Threads threads, int rows, int64_t workPerRow, const std::function<void(int, int)>& band) {
    ForEachBand(threads, rows, workPerRow, 0, band);
}

void ForEachBand(Threads threads, int rows, int64_t workPerRow, int64_t workPerBand,
                 const std::function<void(int, int)>& band) {
    if (rows <= 0) {
        return;
    }
    const int64_t work = rows * std::max<int64_t>(workPerRow, 1);
    const int64_t byWork = std::min(work / std::max<int64_t>(threads.workPerThread, 1),
                                    workPerBand > 0 ? work / (kPreparedShare * workPerBand) : work);
    const int64_t most = tInBands || threads.count <= 1 ? 1 : int64_t{threads.count} * kBandsPerThread;
    const int bands = static_cast<int>(std::clamp<int64_t>(std::min(byWork, most), 1, rows));
    if (bands == 1) {
        band(0, rows);
        return;
    }
    const auto job = std::make_shared<Job>(rows, bands, band);
    QThreadPool* pool = QThreadPool::globalInstance();
    for (int i = std::min(threads.count, bands) - 1; i > 0; --i) {
        pool->start(new Helper(job));
    }
    job->Work();
    job->Finish();
}

} // namespace platform
