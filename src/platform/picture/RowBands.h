#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// How many threads a pixel operation may use. Operations take it as their last argument and
// default to every core this process may run on; one thread gives the very same pixels.
struct Threads {
    int count = 1;
    // The least work (about pixels touched) worth a thread of its own: starting one costs about
    // as much as touching this many pixels.
    int64_t workPerThread = int64_t{1} << 18;
    static Threads All();
};

// Runs `band(first, end)` over consecutive, disjoint bands of the rows 0..rows-1, each band on a
// thread of its own, and returns when every band is done (an exception of a band is passed on).
// `workPerRow` (about the pixels a row touches) keeps small jobs on the calling thread. A band that writes
// only its own rows and reads only what no band writes gives the same result however the rows are split.
void ForEachBand(Threads threads, int rows, int64_t workPerRow, const std::function<void(int, int)>& band);

} // namespace platform
