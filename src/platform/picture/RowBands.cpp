#include "platform/picture/RowBands.h"

#include <sched.h>

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {

namespace {

int CoresAvailable() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof(set), &set) == 0) {
        return std::max(1, CPU_COUNT(&set));
    }
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace

Threads Threads::All() {
    static const int cores = CoresAvailable();
    return {.count = cores};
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
    auto run = [&](int i) {
        try {
            band(static_cast<int>(int64_t{rows} * i / bands),
                 static_cast<int>(int64_t{rows} * (i + 1) / bands));
        } catch (...) {
            failures[i] = std::current_exception();
        }
    };
    {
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
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

} // namespace platform
