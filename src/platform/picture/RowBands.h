#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// How many threads a pixel operation may use. Operations take it as their last argument and
// default to every thread of the run's pool; one thread gives the very same pixels.
struct Threads {
    int count = 1;
    // The least work (about pixels touched) worth a band of its own: handing a band to a waiting
    // thread costs about as much as touching this many pixels.
    int64_t workPerThread = int64_t{1} << 14;

    // The calling thread and every thread of the run's pool (Qt's global thread pool, which is
    // sized to the cores this process may run on).
    static Threads All();
};

// Keeps the pool's threads waiting for the whole run (Qt ends a thread idle for half a minute), so
// that a command after a pause starts none. Each program calls it once at its start.
void KeepThreadsForTheRun();

// Runs `band(first, end)` over consecutive, disjoint bands of the rows 0..rows-1 and returns when
// every band is done (an exception of a band is passed on once all are done). The calling thread
// takes bands too, and so do up to count - 1 threads of the pool as they become free; a thread
// that is late finds the bands taken, so nobody waits for a thread that has not started.
// `workPerRow` (about the pixels a row touches) keeps small jobs on the calling thread, and a call
// from inside a band runs on its own thread. A band that writes only its own rows and reads only
// what no band writes gives the same result however the rows are split.
void ForEachBand(Threads threads, int rows, int64_t workPerRow, const std::function<void(int, int)>& band);

// As above, for bands that each prepare about `workPerBand` before their first row (a set of their
// own to clear and join, say): the bands are then few enough that this stays a small part of the work.
void ForEachBand(Threads threads, int rows, int64_t workPerRow, int64_t workPerBand,
                 const std::function<void(int, int)>& band);

} // namespace platform
