#include "platform/picture/RowBands.h"

#include <sched.h>

#include <algorithm>
#include <exception>
#include <system_error>

namespace platform {

namespace {

int CoresAvailable() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof(set), &set) == 0) {
        return std::max(1, CPU_COUNT(&set));
    }
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// Waking a waiting thread costs about as much as touching this many pixels.
constexpr int64_t kWorkPerPooledThread = int64_t{1} << 14;

// Runs `run(i)` for every band i, on fresh threads or on the pool.
void RunBands(Threads threads, int bands, const std::function<void(int)>& run) {
    if (threads.pool != nullptr) {
        threads.pool->Run(bands, run);
        return;
    }
    std::vector<std::jthread> helpers;
    helpers.reserve(bands - 1);
    for (int i = 1; i < bands; ++i) {
        try {
            helpers.emplace_back(run, i);
        } catch (const std::system_error&) {
            run(i); // no thread to be had: the band still gets done
        }
    }
    run(0);
}

} // namespace

Threads Threads::All() {
    static const int cores = CoresAvailable();
    return {.count = cores};
}

Threads Threads::Of(BandPool& pool) {
    return {.count = pool.Count(), .workPerThread = kWorkPerPooledThread, .pool = &pool};
}

void ForEachBand(Threads threads, int rows, int64_t workPerRow, const std::function<void(int, int)>& band) {
    if (rows <= 0) {
        return;
    }
    const int64_t byWork =
        rows * std::max<int64_t>(workPerRow, 1) / std::max<int64_t>(threads.workPerThread, 1);
    const int bands =
        static_cast<int>(std::clamp<int64_t>(std::min<int64_t>(byWork, threads.count), 1, rows));
    if (bands == 1) {
        band(0, rows);
        return;
    }
    std::vector<std::exception_ptr> failures(bands);
    RunBands(threads, bands, [&](int i) {
        try {
            band(static_cast<int>(int64_t{rows} * i / bands),
                 static_cast<int>(int64_t{rows} * (i + 1) / bands));
        } catch (...) {
            failures[i] = std::current_exception();
        }
    });
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

BandPool::BandPool(int threads) {
    helpers_.reserve(std::max(0, threads - 1));
    for (int i = 1; i < threads; ++i) {
        try {
            helpers_.emplace_back([this] { Serve(); });
        } catch (const std::system_error&) {
            break; // fewer helpers: the caller takes more of the bands
        }
    }
}

BandPool::~BandPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& helper : helpers_) {
        helper.join();
    }
}

void BandPool::TakeJobs(std::unique_lock<std::mutex>& lock) {
    while (next_ < end_) {
        const int i = next_++;
        lock.unlock();
        (*job_)(i);
        lock.lock();
        if (--unfinished_ == 0) {
            done_.notify_all();
        }
    }
}

void BandPool::Serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || next_ < end_; });
        if (stopping_) {
            return;
        }
        TakeJobs(lock);
    }
}

void BandPool::Run(int count, const std::function<void(int)>& job) {
    const std::unique_lock running(running_, std::try_to_lock);
    if (!running.owns_lock() || helpers_.empty()) {
        for (int i = 0; i < count; ++i) {
            job(i);
        }
        return;
    }
    std::unique_lock lock(mutex_);
    job_ = &job;
    next_ = 0;
    end_ = count;
    unfinished_ = count;
    lock.unlock();
    wake_.notify_all();
    lock.lock();
    TakeJobs(lock);
    done_.wait(lock, [this] { return unfinished_ == 0; });
    job_ = nullptr;
    end_ = 0;
}

} // namespace platform
