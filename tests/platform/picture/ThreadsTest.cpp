/*
 * Checks that splitting work over threads changes nothing but speed. A table of picture operations
 * runs on one scene, first on one thread and then on several or on the shared pool, and the
 * results must be equal. The remaining tests call ForEachBand directly and count visits per row or
 * log which thread ran each band. They cover nesting, failing bands, a pool with no free thread,
 * costly preparation and two callers at once.
 */
#include "platform/picture/ColorOps.h"
#include "platform/picture/ColorRes.h"
#include "platform/picture/Filters.h"
#include "platform/picture/Mirror.h"
#include "platform/picture/Palettes.h"
#include "platform/picture/Resample.h"
#include "platform/picture/Rotate.h"
#include "platform/picture/RowBands.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>

using namespace platform;

namespace {

// Rows enough for several bands, with noise and flat patches so no operation takes a shortcut.
Picture Scene() {
    // The generator has a fixed seed, so each call of Scene builds the same picture and a failure
    // can be repeated.
    QImage image(701, 467, QImage::Format_RGB32);
    std::mt19937 random(7);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Cells of 50 x 40 pixels whose column and row numbers add up to a multiple of three
            // get a gradient, the rest noise. At (0,0) the sum is 0, a gradient; at (50,0) it is
            // 1, noise. The alpha byte is set in both branches.
            row[x] = (x / 50 + y / 40) % 3 == 0 ? qRgb(x & 255, y & 255, 90) : (random() | 0xFF000000u);
        }
    }
    return Picture(image, 24);
}

// One operation with its arguments already fixed, leaving only the picture and the threads to the
// test. It returns the error so that a refused call is told apart from a differing picture.
struct Case {
    const char* name;
    std::function<platform::ImagingError(Picture&, Threads)> op;
};

// Much smaller than the scene's 701 x 467, so tiling has to repeat it across band borders and
// stretching has to enlarge it.
const Picture kUnder = [] {
    QImage image(33, 17, QImage::Format_RGB32);
    image.fill(qRgb(200, 120, 40));
    return Picture(image, 24);
}();

// Both tests that compare operations walk this table, so an operation added here is checked on
// fixed thread counts and on the pool alike.
const std::vector<Case> kCases = {
    {"Intensity", [](Picture& p, Threads t) { return Intensity(p, -300, t); }},
    {"Contrast", [](Picture& p, Threads t) { return Contrast(p, 400, t); }},
    {"GammaCorrect", [](Picture& p, Threads t) { return GammaCorrect(p, 250, t); }},
    {"Saturation", [](Picture& p, Threads t) { return Saturation(p, 500, t); }},
    {"Hue", [](Picture& p, Threads t) { return Hue(p, 45, t); }},
    {"Invert", [](Picture& p, Threads t) { return Invert(p, t); }},
    {"Grayscale", [](Picture& p, Threads t) { return Grayscale(p, 8, t); }},
    {"Posterize", [](Picture& p, Threads t) { return Posterize(p, 5, t); }},
    {"GrayscaleGammaTimes", [](Picture& p, Threads t) { return GrayscaleGammaTimes(p, 20, 31, t); }},
    {"Average3", [](Picture& p, Threads t) { return Average(p, 3, t); }},
    {"Average8", [](Picture& p, Threads t) { return Average(p, 8, t); }},
    {"Median3", [](Picture& p, Threads t) { return Median(p, 3, t); }},
    {"Median4", [](Picture& p, Threads t) { return Median(p, 4, t); }},
    {"Median9", [](Picture& p, Threads t) { return Median(p, 9, t); }},
    {"Mosaic", [](Picture& p, Threads t) { return Mosaic(p, 7, t); }},
    {"AddNoise", [](Picture& p, Threads t) { return AddNoise(p, 400, kNoiseAll, t); }},
    {"AddNoiseGreen", [](Picture& p, Threads t) { return AddNoise(p, 700, kNoiseGreen, t); }},
    {"Sharpen", [](Picture& p, Threads t) { return Sharpen(p, 600, t); }},
    {"Emboss", [](Picture& p, Threads t) { return Emboss(p, 3, 700, t); }},
    {"EdgeFilter", [](Picture& p, Threads t) { return EdgeFilter(p, kEdgeLaplacian, t); }},
    {"Halftone", [](Picture& p, Threads t) { return Halftone(p, kHalftoneView, 3000, t); }},
    {"HistoEqualize", [](Picture& p, Threads t) { return HistoEqualize(p, t); }},
    {"HistoContrast", [](Picture& p, Threads t) { return HistoContrast(p, 300, t); }},
    {"StretchIntensity", [](Picture& p, Threads t) { return StretchIntensity(p, t); }},
    {"IntensityDetect", [](Picture& p, Threads t) { return IntensityDetect(p, 50, 150, t); }},
    {"ColorCount",
     [](Picture& p, Threads t) {
         int count = 0;
         // Counting yields a number and no new pixels, so comparing pictures alone would not
         // notice a wrong count. The scene has 327,367 pixels, so the count fits in the 24 bits of
         // a colour.
         const auto error = GetColorCount(p, count, t);
         return error ? error : p.Fill(static_cast<QRgb>(count)); // the count becomes the compared result
     }},
    {"UnderlayTile", [](Picture& p, Threads t) { return Underlay(p, kUnder, kUnderlayTile, t); }},
    {"UnderlayStretch", [](Picture& p, Threads t) { return Underlay(p, kUnder, kUnderlayStretch, t); }},
    {"ColorResOrdered",
     [](Picture& p, Threads t) { return ColorRes(p, 8, kPaletteFixed, kDitherOrdered, 0, t); }},
    {"ColorResPlain",
     [](Picture& p, Threads t) { return ColorRes(p, 4, kPaletteOptimized, kDitherNone, 0, t); }},
    {"ColorRes16", [](Picture& p, Threads t) { return ColorRes(p, 16, 0, kDitherNone, 0, t); }},
    {"Flip", [](Picture& p, Threads t) { return Flip(p, t); }},
    {"Reverse", [](Picture& p, Threads t) { return Reverse(p, t); }},
    {"Rotate90", [](Picture& p, Threads t) { return Rotate(p, 9000, true, 0xFFFFFF, t); }},
    {"Rotate180", [](Picture& p, Threads t) { return Rotate(p, 18000, true, 0xFFFFFF, t); }},
    {"Rotate33", [](Picture& p, Threads t) { return Rotate(p, 3300, true, 0x123456, t); }},
    {"SizeGrow", [](Picture& p, Threads t) { return Size(p, 1000, 600, kSizeResample, t); }},
    {"SizeShrink", [](Picture& p, Threads t) { return Size(p, 300, 400, kSizeResample, t); }},
    {"SizeNearest", [](Picture& p, Threads t) { return Size(p, 900, 300, 0, t); }},
};

TEST(ThreadsTest, EveryOperationGivesTheSamePictureOnOneThreadAndOnMany) {
    const Picture scene = Scene();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Picture one = scene, many = scene;
        // QImage copies share their pixels until one is written. Detaching first gives each run a
        // buffer of its own before any band starts writing.
        one.pixels().detach();
        many.pixels().detach();
        ASSERT_EQ(c.op(one, Threads{.count = 1}), platform::kImagingOk);
        // The 467 rows do not divide evenly by 7, so uneven shares are tried as well.
        ASSERT_EQ(c.op(many, Threads{.count = 7, .workPerThread = 4096}), platform::kImagingOk);
        EXPECT_EQ(one.pixels(), many.pixels());
        EXPECT_EQ(one.Bits(), many.Bits());
        EXPECT_EQ(one.palette(), many.palette());
    }
}

TEST(ThreadsTest, BandsCoverEveryRowOnceAndPassOnAFailure) {
    // The counters are atomic because a row wrongly given to two bands could be counted from two
    // threads at once, and a plain int might lose one of the visits.
    std::vector<std::atomic<int>> visits(1000);
    ForEachBand(Threads{.count = 5}, 1000, 1 << 20, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            ++visits[y];
        }
    });
    for (const auto& v : visits) {
        EXPECT_EQ(v.load(), 1);
    }
    EXPECT_THROW(ForEachBand(Threads{.count = 4}, 100, 1 << 20,
                             [](int first, int) {
                                 // Only bands after the first throw, so the call must really have
                                 // been split: a single band would start at row 0 and throw
                                 // nothing.
                                 if (first > 0) {
                                     throw std::runtime_error("band failed");
                                 }
                             }),
                 std::runtime_error);
}

} // namespace

namespace {

TEST(ThreadsTest, TheRunsPoolGivesTheSamePicturesAsOneThread) {
    const Picture scene = Scene();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Both copies start from the scene again for each case, so an operation must not write
        // through to the scene itself or later cases would begin with altered pixels.
        Picture one = scene, pooled = scene;
        ASSERT_EQ(c.op(one, Threads{.count = 1}), platform::kImagingOk);
        ASSERT_EQ(c.op(pooled, Threads::All()), platform::kImagingOk);
        EXPECT_EQ(one.pixels(), pooled.pixels());
        EXPECT_EQ(one.Bits(), pooled.Bits());
    }
}

// Bands that run bands of their own, and a failing band, on the pool used over and over.
TEST(ThreadsTest, ThePoolCoversEveryRowOnceNestedOrNotAndPassesOnAFailure) {
    const Threads threads{.count = 3, .workPerThread = 1};
    // Many rounds reuse the same pool threads, giving faults that depend on timing or on what an
    // earlier round left behind a chance to show.
    for (int round = 0; round < 50; ++round) {
        std::vector<std::atomic<int>> visits(300);
        ForEachBand(threads, 30, 1, [&](int first, int end) {
            for (int y = first; y < end; ++y) {
                ForEachBand(threads, 10, 1, [&](int from, int to) {
                    for (int x = from; x < to; ++x) {
                        // Each pair of outer row and inner row has a counter of its own: row 29
                        // with inner row 9 is number 299, the last of the 300.
                        ++visits[y * 10 + x];
                    }
                });
            }
        });
        for (const auto& v : visits) {
            ASSERT_EQ(v.load(), 1);
        }
    }
    // This comes after the fifty rounds, so the exception has to find its way back from a pool
    // that has already served many calls.
    EXPECT_THROW(ForEachBand(threads, 100, 1,
                             [](int first, int) {
                                 if (first > 0) {
                                     throw std::runtime_error("band failed");
                                 }
                             }),
                 std::runtime_error);
}

} // namespace

namespace {

// Which thread ran each band, by the band's first row.
struct BandLog {
    // Bands on different threads may add at the same time, so Add takes this lock. The tests read
    // the list without it, which is sound only after ForEachBand has returned.
    std::mutex guard;
    std::vector<std::pair<int, std::thread::id>> bands;

    void Add(int first) {
        const std::lock_guard lock(guard);
        bands.emplace_back(first, std::this_thread::get_id());
    }
};

TEST(ThreadsTest, SmallWorkAndOneThreadStayOnTheCallingThreadAsOneBand) {
    struct Case {
        Threads threads;
        int rows;
        int64_t workPerRow;
    };
    // The first case may use all threads but has only 100 units of work; the second has plenty of
    // work but one thread. The work per row is 64 bits wide because 5000 rows of 2^20 exceed 32
    // bits.
    for (const Case& c : {Case{Threads::All(), 10, 10}, Case{Threads{.count = 1}, 5000, int64_t{1} << 20}}) {
        BandLog log;
        ForEachBand(c.threads, c.rows, c.workPerRow, [&](int first, int end) {
            EXPECT_EQ(first, 0);
            EXPECT_EQ(end, c.rows);
            log.Add(first);
        });
        ASSERT_EQ(log.bands.size(), 1u);
        EXPECT_EQ(log.bands[0].second, std::this_thread::get_id());
    }
}

TEST(ThreadsTest, BandsAskedForInsideABandRunOnThatBandsThread) {
    const Threads threads{.count = 4, .workPerThread = 1};
    std::atomic<int> inner{0};
    ForEachBand(threads, 16, 1, [&](int, int) {
        const std::thread::id outer = std::this_thread::get_id();
        BandLog log;
        ForEachBand(threads, 40, 1, [&](int first, int end) {
            // The same Threads value splits the outer call, yet the inner one must get its 40 rows
            // in one piece.
            EXPECT_EQ(end - first, 40);
            log.Add(first);
        });
        // A failed ASSERT returns from this lambda only, not from the test. The band is then
        // missing from inner, so the final count fails too.
        ASSERT_EQ(log.bands.size(), 1u);
        EXPECT_EQ(log.bands[0].second, outer);
        ++inner;
    });
    // The 16 outer rows are expected as 16 bands of one row each, four for each of the four
    // threads asked for.
    EXPECT_EQ(inner.load(), 16);
}

// Every pool thread is held up by the bands of another caller; the caller must not wait for them but
// take every band itself.
TEST(ThreadsTest, TheCallerTakesEveryBandWhenNoPoolThreadIsFree) {
    const int poolThreads = Threads::All().count;
    std::atomic<int> holding{0};
    std::atomic<bool> released{false};
    // The holder needs a thread of its own because ForEachBand also works on its calling thread,
    // which will be stuck in a band until released is set.
    std::thread holder([&] {
        ForEachBand(Threads{.count = poolThreads + 1, .workPerThread = 1}, 4 * (poolThreads + 1), 1,
                    [&](int, int) {
                        ++holding;
                        holding.notify_all();
                        // The wait returns once the value is no longer false, so bands that start
                        // after the release pass straight through.
                        released.wait(false);
                    });
    });
    // Each counted band blocks its thread, so reaching poolThreads + 1 means the holder and that
    // many pool threads are all occupied. Waiting on the value last seen cannot miss an increment
    // made between the load and the wait, because the wait returns at once if the value has
    // already changed.
    for (int seen = holding.load(); seen < poolThreads + 1; seen = holding.load()) {
        holding.wait(seen);
    }
    BandLog log;
    // The release comes only after this call returns, so if it waited for a pool thread the test
    // would hang here.
    ForEachBand(Threads{.count = 8, .workPerThread = 1}, 64, 1, [&](int first, int) { log.Add(first); });
    // The flag must be set before the notification, and both must precede the join, or the
    // holder's bands would never end.
    released = true;
    released.notify_all();
    holder.join();
    // A single band would run on the caller anyway and prove nothing; several bands show that the
    // work was split and still stayed here.
    EXPECT_GT(log.bands.size(), 1u);
    for (const auto& [first, thread] : log.bands) {
        EXPECT_EQ(thread, std::this_thread::get_id()) << "band from row " << first;
    }
}

TEST(ThreadsTest, AFailingBandLeavesEveryOtherBandDoneAndIsPassedOn) {
    std::vector<std::atomic<int>> visits(600);
    EXPECT_THROW(ForEachBand(Threads{.count = 6, .workPerThread = 1}, 600, 1,
                             [&](int first, int end) {
                                 // The first band throws before marking a row, so its rows stay at
                                 // 0 and can be told from those of the bands that finished.
                                 if (first == 0) {
                                     throw std::runtime_error("first band failed");
                                 }
                                 for (int y = first; y < end; ++y) {
                                     ++visits[y];
                                 }
                             }),
                 std::runtime_error);
    int untouched = 0;
    for (const auto& v : visits) {
        EXPECT_LE(v.load(), 1);
        // The comparison adds 1 for each row not visited. If the rows were split into 24 bands of
        // 25, the total would be 25.
        untouched += v.load() == 0;
    }
    EXPECT_GT(untouched, 0);       // the failed band's rows
    EXPECT_LT(untouched, 600 / 2); // and no more than one band of several
}

// Bands that each clear a set of their own as large as a tenth of all the rows' work are kept to
// a few, however many threads there are.
TEST(ThreadsTest, BandsThatPrepareMuchAreFewAndCoverEveryRowOnce) {
    std::vector<std::atomic<int>> visits(1000);
    std::atomic<int> bands{0};
    // The fourth argument is what each band spends on preparation, here 10,000 against 1000 x 100
    // = 100,000 for all rows. Eight bands would add 80,000 to that, three only 30,000.
    ForEachBand(Threads{.count = 8, .workPerThread = 1}, 1000, 100, 10000, [&](int first, int end) {
        ++bands;
        for (int y = first; y < end; ++y) {
            ++visits[y];
        }
    });
    // At least two bands are required too, so giving up on splitting altogether does not pass.
    EXPECT_GE(bands.load(), 2);
    EXPECT_LE(bands.load(), 3);
    for (const auto& v : visits) {
        EXPECT_EQ(v.load(), 1);
    }
}

// Two threads splitting their own rows at once, as a window and a codec may.
TEST(ThreadsTest, TwoCallersAtOnceEachCoverTheirRowsOnce) {
    std::vector<std::vector<int>> counts(2, std::vector<int>(2000, 0));
    auto caller = [&](std::vector<int>& own) {
        for (int round = 0; round < 20; ++round) {
            ForEachBand(Threads{.count = 4, .workPerThread = 1}, 2000, 1, [&](int first, int end) {
                for (int y = first; y < end; ++y) {
                    // Plain ints suffice here: each caller has its own vector, a row belongs to
                    // one band per call, and a round starts only after the previous call has
                    // returned.
                    ++own[y];
                }
            });
        }
    };
    // std::thread copies its arguments, and the copy could not bind to the lambda's reference
    // parameter; std::ref passes the vector itself.
    std::thread other(caller, std::ref(counts[1]));
    caller(counts[0]);
    other.join();
    for (const auto& own : counts) {
        // Twenty rounds must leave exactly 20 in each of the 2000 rows; rows mixed up between the
        // callers would make one count too high or too low.
        EXPECT_EQ(std::count(own.begin(), own.end(), 20), 2000);
    }
}

} // namespace
