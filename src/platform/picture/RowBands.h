#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class BandPool;

// How many threads a pixel operation may use. Operations take it as their last argument and
// default to every core this process may run on; one thread gives the very same pixels.
struct Threads {
    int count = 1;
    // The least work (about pixels touched) worth a thread of its own: starting one costs about
    // as much as touching this many pixels.
    int64_t workPerThread = int64_t{1} << 18;
    // Threads kept waiting, which take bands for far less than starting threads; none starts
    // threads for each operation.
    BandPool* pool = nullptr;

    static Threads All();
    // Every thread of `pool`, worth waking for much less work than a new thread.
    static Threads Of(BandPool& pool);
};

// Runs `band(first, end)` over consecutive, disjoint bands of the rows 0..rows-1, each band on a
// thread of its own, and returns when every band is done (an exception of a band is passed on).
// `workPerRow` (about the pixels a row touches) keeps small jobs on the calling thread. A band that writes
// only its own rows and reads only what no band writes gives the same result however the rows are split.
void ForEachBand(Threads threads, int rows, int64_t workPerRow, const std::function<void(int, int)>& band);

// Helper threads that wait for bands, for owners that run many short operations (composing a
// portrait many times a second). The calling thread takes bands too. A pool runs the bands of one
// operation at a time: another caller meanwhile (a band itself, or another thread) runs its bands
// on its own thread. Destroying the pool ends its threads; no operation may be using it then.
class BandPool {
public:
    // A pool of `threads` threads in all, the caller's included.
    explicit BandPool(int threads);
    ~BandPool();
    BandPool(const BandPool&) = delete;
    BandPool& operator=(const BandPool&) = delete;

    int Count() const { return static_cast<int>(helpers_.size()) + 1; }

    // job(0) .. job(count - 1), spread over the pool; returns when all are done. `job` must not throw.
    void Run(int count, const std::function<void(int)>& job);

private:
    void Serve();
    void TakeJobs(std::unique_lock<std::mutex>& lock);

    std::mutex running_; // held by the one operation the pool serves
    std::mutex mutex_;   // guards what follows
    std::condition_variable wake_, done_;
    const std::function<void(int)>* job_ = nullptr;
    int next_ = 0, end_ = 0, unfinished_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> helpers_;
};

} // namespace platform
