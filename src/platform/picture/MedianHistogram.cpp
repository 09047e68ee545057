// The median of large neighbourhoods from histograms: one for every column, kept up to date as the
// rows move down, and the neighbourhood's as the sum of its columns', which moves along the row
// by adding the column that enters and taking away the one that leaves. Each histogram has coarse
// buckets of 16 levels besides the levels themselves: the median's bucket is found among the
// coarse counts, and only that bucket's levels are brought up to the present pixel.
#include "platform/picture/MedianHistogram.h"
#include "platform/picture/Simd.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace platform {

namespace {

constexpr int kChannels = 3; // blue, green, red; alpha stays opaque
constexpr int kBuckets = 16, kLevelsPerBucket = 16;
constexpr int kStripe = 192; // columns whose histograms (816 bytes each) fit the L2 cache with room

// A column's values over the neighbourhood's rows: at most 64, so a byte holds any count.
struct ColumnCounts {
    std::array<std::array<uint8_t, 256>, kChannels> levels{};
    std::array<std::array<uint8_t, kBuckets>, kChannels> buckets{};

    void Change(uint32_t pixel, int delta) {
        for (int ch = 0; ch < kChannels; ++ch) {
            const int v = static_cast<int>((pixel >> (8 * ch)) & 0xFF);
            levels[ch][v] = static_cast<uint8_t>(levels[ch][v] + delta);
            buckets[ch][v / kLevelsPerBucket] =
                static_cast<uint8_t>(buckets[ch][v / kLevelsPerBucket] + delta);
        }
    }
};

// Sixteen 16-bit counts plus or minus sixteen byte counts.
inline void AddCounts(uint16_t* to, const uint8_t* counts) {
    const simde__m128i c = simde_mm_loadu_si128(reinterpret_cast<const simde__m128i*>(counts));
    auto* t = reinterpret_cast<simde__m128i*>(to);
    simde_mm_storeu_si128(
        t, simde_mm_add_epi16(simde_mm_loadu_si128(t), simde_mm_unpacklo_epi8(c, simde_mm_setzero_si128())));
    simde_mm_storeu_si128(t + 1, simde_mm_add_epi16(simde_mm_loadu_si128(t + 1),
                                                    simde_mm_unpackhi_epi8(c, simde_mm_setzero_si128())));
}
inline void SubtractCounts(uint16_t* to, const uint8_t* counts) {
    const simde__m128i c = simde_mm_loadu_si128(reinterpret_cast<const simde__m128i*>(counts));
    auto* t = reinterpret_cast<simde__m128i*>(to);
    simde_mm_storeu_si128(
        t, simde_mm_sub_epi16(simde_mm_loadu_si128(t), simde_mm_unpacklo_epi8(c, simde_mm_setzero_si128())));
    simde_mm_storeu_si128(t + 1, simde_mm_sub_epi16(simde_mm_loadu_si128(t + 1),
                                                    simde_mm_unpackhi_epi8(c, simde_mm_setzero_si128())));
}

// Where among sixteen counts the running total first exceeds `rank`: the index, with the total of
// the counts before it added to `seen`. Prefix sums in two vectors, compared all at once, so no
// branch depends on the counts. The totals (at most 64 x 64) fit signed 16 bits.
inline int FirstAbove(const uint16_t* counts, int rank, int& seen) {
    auto prefix = [](simde__m128i v) {
        v = simde_mm_add_epi16(v, simde_mm_slli_si128(v, 2));
        v = simde_mm_add_epi16(v, simde_mm_slli_si128(v, 4));
        return simde_mm_add_epi16(v, simde_mm_slli_si128(v, 8));
    };
    const simde__m128i lo = prefix(simde_mm_loadu_si128(reinterpret_cast<const simde__m128i*>(counts)));
    const simde__m128i loTotal =
        simde_mm_unpackhi_epi64(simde_mm_shufflehi_epi16(lo, 0xFF), simde_mm_shufflehi_epi16(lo, 0xFF));
    const simde__m128i hi = simde_mm_add_epi16(
        prefix(simde_mm_loadu_si128(reinterpret_cast<const simde__m128i*>(counts + 8))), loTotal);
    const simde__m128i limit = simde_mm_set1_epi16(static_cast<short>(rank - seen));
    const int above = simde_mm_movemask_epi8(
        simde_mm_packs_epi16(simde_mm_cmpgt_epi16(lo, limit), simde_mm_cmpgt_epi16(hi, limit)));
    alignas(16) uint16_t sums[16];
    simde_mm_store_si128(reinterpret_cast<simde__m128i*>(sums), lo);
    simde_mm_store_si128(reinterpret_cast<simde__m128i*>(sums + 8), hi);
    const int i = std::countr_zero(static_cast<unsigned>(above));
    seen += sums[i] - counts[i];
    return i;
}

// The neighbourhood's counts of one channel (at most 64 x 64, so 16 bits), and for each bucket the
// pixel whose neighbourhood its levels count.
struct WindowCounts {
    std::array<uint16_t, 256> levels;
    std::array<uint16_t, kBuckets> buckets;
    std::array<int, kBuckets> levelsAt;
};

} // namespace

void HistogramMedianRows(const PixelRows& src, const PixelRowsOut& dst, const Neighbourhood& n, int rank,
                         int y0, int y1) {
    const int width = src.Width();
    std::vector<ColumnCounts> columns;
    std::vector<int> sources;
    std::array<WindowCounts, kChannels> window{};
    // A stripe of columns at a time, so their histograms stay in the processor's cache.
    for (int left = 0; left < width; left += kStripe) {
        const int right = std::min(width, left + kStripe);
        // Histograms from one column before the first neighbourhood's left edge to one after the
        // last one's right edge; those outside the picture repeat its edge columns.
        const int first = left + n.lo - 1;
        const int count = right + n.hi - first + 1;
        columns.assign(count, ColumnCounts{});
        sources.resize(count);
        for (int i = 0; i < count; ++i) {
            sources[i] = std::clamp(first + i, 0, width - 1);
        }
        auto change = [&](const uint32_t* row, int delta) {
            for (int i = 0; i < count; ++i) {
                columns[i].Change(row[sources[i]], delta);
            }
        };
        auto column = [&](int x) -> const ColumnCounts& { return columns[x - first]; };
        for (int r = n.lo; r <= n.hi; ++r) {
            change(src.ClampedRow(y0 + r), 1);
        }
        for (int y = y0; y < y1; ++y) {
            if (y > y0) {
                change(src.ClampedRow(y - 1 + n.lo), -1);
                change(src.ClampedRow(y + n.hi), 1);
            }
            for (int ch = 0; ch < kChannels; ++ch) {
                WindowCounts& w = window[ch];
                w.levels.fill(0);
                w.buckets.fill(0);
                w.levelsAt.fill(left);
                for (int x = left + n.lo; x <= left + n.hi; ++x) {
                    for (int b = 0; b < kBuckets; ++b) {
                        AddCounts(&w.levels[b * kLevelsPerBucket],
                                  &column(x).levels[ch][b * kLevelsPerBucket]);
                    }
                    AddCounts(w.buckets.data(), column(x).buckets[ch].data());
                }
            }
            uint32_t* out = dst.Row(y);
            for (int x = left; x < right; ++x) {
                uint32_t pixel = 0xFF000000u;
                for (int ch = 0; ch < kChannels; ++ch) {
                    WindowCounts& w = window[ch];
                    int seen = 0;
                    const int b = FirstAbove(w.buckets.data(), rank, seen);
                    // The bucket's levels follow the window from where they were last brought up.
                    uint16_t* levels = &w.levels[b * kLevelsPerBucket];
                    for (int t = w.levelsAt[b] + 1; t <= x; ++t) {
                        AddCounts(levels, &column(t + n.hi).levels[ch][b * kLevelsPerBucket]);
                        SubtractCounts(levels, &column(t - 1 + n.lo).levels[ch][b * kLevelsPerBucket]);
                    }
                    w.levelsAt[b] = x;
                    const int v = FirstAbove(levels, rank, seen);
                    pixel |= static_cast<uint32_t>(b * kLevelsPerBucket + v) << (8 * ch);
                }
                out[x] = pixel;
                for (int ch = 0; ch < kChannels; ++ch) {
                    AddCounts(window[ch].buckets.data(), column(x + 1 + n.hi).buckets[ch].data());
                    SubtractCounts(window[ch].buckets.data(), column(x + n.lo).buckets[ch].data());
                }
            }
        }
    }
}

} // namespace platform
