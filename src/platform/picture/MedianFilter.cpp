// The median filter. Small neighbourhoods go through a selection network that works on many
// bytes at once, the 3 x 3 one through sorted columns that neighbouring pixels share; large ones
// count their values in histograms.
#include "platform/picture/Filters.h"
#include "platform/picture/ImagingError.h"
#include "platform/picture/MedianHistogram.h"
#include "platform/picture/PixelBuffers.h"
#include "platform/picture/PixelMap.h"
#include "platform/picture/PixelRows.h"
#include "platform/picture/ThreadSanitizer.h"

#include <array>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace platform {

namespace {

// Neighbourhoods up to this size use the network.
constexpr int kLargestNetwork = 8;
constexpr int kMostInputs = kLargestNetwork * kLargestNetwork;

// One step of a network: `min` keeps the smaller of two wires in a, `max` the larger in b.
struct Step {
    int a, b;
    bool min, max;
};

struct Network {
    std::array<Step, 1024> steps{}; // Batcher sorts 64 wires in 543 comparisons
    int count = 0;
};

// A network whose wire `rank` ends up holding the value of that rank among `n` inputs: Batcher's
// odd-even merge sort, with every comparison that cannot reach the wanted wire left out.
constexpr Network SelectionNetwork(int n, int rank) {
    int wires = 1;
    while (wires < n) {
        wires *= 2;
    }
    Network sorter;
    for (int p = 1; p < wires; p *= 2) {
        for (int k = p; k >= 1; k /= 2) {
            for (int j = k % p; j + k < wires; j += 2 * k) {
                for (int i = 0; i < std::min(k, wires - j - k); ++i) {
                    // Wires from n on hold "larger than anything": comparing with them changes nothing.
                    if ((i + j) / (2 * p) == (i + j + k) / (2 * p) && i + j + k < n) {
                        sorter.steps[sorter.count++] = {i + j, i + j + k, true, true};
                    }
                }
            }
        }
    }
    std::array<bool, 64> needed{};
    needed[rank] = true;
    Network backwards;
    for (int i = sorter.count - 1; i >= 0; --i) {
        const auto [a, b, min, max] = sorter.steps[i];
        if (needed[a] || needed[b]) {
            backwards.steps[backwards.count++] = {a, b, needed[a], needed[b]};
            needed[a] = needed[b] = true;
        }
    }
    Network network;
    network.count = backwards.count;
    for (int i = 0; i < network.count; ++i) {
        network.steps[i] = backwards.steps[network.count - 1 - i];
    }
    return network;
}

template <int Size> constexpr Network kNetwork = SelectionNetwork(Size* Size, Size* Size / 2);

// Thirty-two bytes side by side, each compared with its own partner only: one register where the
// processor has AVX2, two SSE2 registers otherwise. Passed by reference, as a function built for
// plain x86-64 may not take such a vector by value.
constexpr int kBytes = 32;
using Bytes = uint8_t __attribute__((vector_size(kBytes)));

[[gnu::always_inline]] inline void Load(Bytes& v, const uint8_t* p) {
    std::memcpy(&v, p, kBytes);
}
[[gnu::always_inline]] inline void Store(uint8_t* p, const Bytes& v) {
    std::memcpy(p, &v, kBytes);
}
[[gnu::always_inline]] inline void Min(Bytes& out, const Bytes& a, const Bytes& b) {
    out = a < b ? a : b;
}
[[gnu::always_inline]] inline void Max(Bytes& out, const Bytes& a, const Bytes& b) {
    out = a < b ? b : a;
}

template <int A, int B, bool KeepMin, bool KeepMax> [[gnu::always_inline]] inline void Compare(Bytes* v) {
    Bytes lo;
    Min(lo, v[A], v[B]);
    if constexpr (KeepMax) {
        Max(v[B], v[A], v[B]);
    }
    if constexpr (KeepMin) {
        v[A] = lo;
    }
}

// The whole network written out, so every wire's place is known when compiling. The steps are
// expanded in a braced list, which runs them in order and, unlike a fold over the comma, sets no
// limit to their number.
template <int Size, size_t... I>
[[gnu::always_inline]] inline void RunNetwork(Bytes* v, std::index_sequence<I...>) {
    constexpr const Network& n = kNetwork<Size>;
    (void)std::initializer_list<int>{
        (Compare<n.steps[I].a, n.steps[I].b, n.steps[I].min, n.steps[I].max>(v), 0)...};
}

// A row is written a whole vector at a time: the last, partial one goes to a scratch vector first,
// and from there only its bytes that belong to the row are copied.
struct RowWriter {
    uint8_t* out;
    int bytes;
    uint8_t last[kBytes];

    uint8_t* At(int i) { return i + kBytes <= bytes ? out + i : last; }
    ~RowWriter() { std::copy_n(last, bytes % kBytes, out + bytes - bytes % kBytes); }
};

// One output row by the network, from the neighbourhood's source pixels at `taps` (row after row,
// each row's columns four bytes apart). Every byte of a pixel is a channel of its own, and alpha
// bytes, all 255, stay 255.
template <int Size>
[[gnu::always_inline]] inline void NetworkRow(const uint8_t* const* taps, uint8_t* out, int bytes) {
    constexpr int kCount = Size * Size;
    Bytes v[kCount];
    RowWriter row{out, bytes, {}};
    for (int i = 0; i < bytes; i += kBytes) {
        for (int k = 0; k < kCount; ++k) {
            Load(v[k], taps[k] + i);
        }
        RunNetwork<Size>(v, std::make_index_sequence<kNetwork<Size>.count>());
        Store(row.At(i), v[kCount / 2]);
    }
}

// Clones for x86's vector widths. Their resolver runs while the program is being loaded, before
// ThreadSanitizer's runtime is up, which crashes a sanitized build; that build keeps the plain
// version only, as other processors do, and so does the build of the kernels in plain C++.
#if defined(__x86_64__) && !PELMORA_TSAN && !defined(PELMORA_PORTABLE_SIMD)
#define MEDIAN_ROW_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define MEDIAN_ROW_CLONES
#endif

// One output row of a size x size median, `bytes` long; on x86 the clone for the processor is
// chosen when the program starts.
MEDIAN_ROW_CLONES void MedianRow(int size, const uint8_t* const* taps, uint8_t* out, int bytes) {
    switch (size) {
    case 2:
        NetworkRow<2>(taps, out, bytes);
        break;
    case 4:
        NetworkRow<4>(taps, out, bytes);
        break;
    case 5:
        NetworkRow<5>(taps, out, bytes);
        break;
    case 6:
        NetworkRow<6>(taps, out, bytes);
        break;
    case 7:
        NetworkRow<7>(taps, out, bytes);
        break;
    default:
        NetworkRow<8>(taps, out, bytes);
        break;
    }
}

// The 3 x 3 median sorts each column of three once for the three outputs that share it: the
// middle of the largest of the columns' smallest values, the middle of their middles and the
// smallest of their largest is the median of all nine. Two output rows at a time share the sort of
// their two common source rows as well. The columns of a stretch of the row are sorted into
// buffers small enough to stay in the first-level cache, read straight from the picture.
constexpr int kStretch = 256; // output pixels of one stretch
// A stretch's columns and the one either side, in whole vectors.
constexpr int kSortedBytes = kStretch * 4 + 2 * kBytes;

// The middle of three, byte by byte.
[[gnu::always_inline]] inline void MiddleOfThree(Bytes& out, const Bytes& a, const Bytes& b, const Bytes& c) {
    Bytes lo, hi;
    Min(lo, a, b);
    Max(hi, a, b);
    Min(hi, hi, c);
    Max(out, lo, hi);
}

// A column's values sorted: smallest, middle and largest, each a row of bytes.
struct SortedColumns {
    uint8_t lo[kSortedBytes], mid[kSortedBytes], hi[kSortedBytes];

    // Column `at` (a byte offset) from the sorted pair p <= q and a third value c.
    [[gnu::always_inline]] void Put(int at, const Bytes& p, const Bytes& q, const Bytes& c) {
        Bytes t;
        Min(t, p, c);
        Store(lo + at, t);
        Max(t, q, c);
        Store(hi + at, t);
        Min(t, q, c);
        Max(t, p, t);
        Store(mid + at, t);
    }

    // The median of the three columns from byte `at` on, four bytes (a pixel) apart.
    [[gnu::always_inline]] void MedianAt(Bytes& out, int at) const {
        Bytes a, b, c, t, smallest, middle, largest;
        Load(a, lo + at);
        Load(b, lo + at + 4);
        Load(c, lo + at + 8);
        Max(t, a, b);
        Max(smallest, t, c);
        Load(a, hi + at);
        Load(b, hi + at + 4);
        Load(c, hi + at + 8);
        Min(t, a, b);
        Min(largest, t, c);
        Load(a, mid + at);
        Load(b, mid + at + 4);
        Load(c, mid + at + 8);
        MiddleOfThree(middle, a, b, c);
        MiddleOfThree(out, smallest, middle, largest);
    }
};

// Pixels x..x+kBytes/4-1 of `row`, those beyond its edges repeating the edge pixels.
[[gnu::always_inline]] inline void LoadPixels(Bytes& v, const uint32_t* row, int x, int width) {
    if (x >= 0 && x + kBytes / 4 <= width) {
        Load(v, reinterpret_cast<const uint8_t*>(row + x));
    } else {
        uint32_t pixels[kBytes / 4];
        for (int i = 0; i < kBytes / 4; ++i) {
            pixels[i] = row[std::clamp(x + i, 0, width - 1)];
        }
        Load(v, reinterpret_cast<const uint8_t*>(pixels));
    }
}

// Output row `out` from the sorted columns of pixels x-1..x+count, `count` pixels at x.
[[gnu::always_inline]] inline void WriteStretch(const SortedColumns& sorted, uint32_t* out, int x, int count,
                                                int width) {
    Bytes median;
    for (int i = 0; i < count * 4; i += kBytes) {
        sorted.MedianAt(median, i);
        uint8_t* to = reinterpret_cast<uint8_t*>(out + x) + i;
        if (x * 4 + i + kBytes <= width * 4) {
            Store(to, median);
        } else {
            uint8_t last[kBytes];
            Store(last, median);
            std::copy_n(last, count * 4 - i, to);
        }
    }
}

// Output row `out0` from the source rows above, at and below it, `rows[0..2]`, and, unless null,
// row `out1` from `rows[1..3]`. Cloned as the rows above.
MEDIAN_ROW_CLONES void ThreeByThreeRows(const uint32_t* const* rows, int width, uint32_t* out0,
                                        uint32_t* out1) {
    SortedColumns first, second;
    for (int x = 0; x < width; x += kStretch) {
        const int count = std::min(kStretch, width - x);
        // Sorted columns of pixels x-1 on, up to the last byte the medians of the last vector read.
        const int columns = ((count * 4 + kBytes - 1) / kBytes * kBytes + 8) / 4;
        for (int c = 0; c < columns; c += kBytes / 4) {
            Bytes a, b, d, p, q;
            LoadPixels(a, rows[1], x - 1 + c, width);
            LoadPixels(b, rows[2], x - 1 + c, width);
            Min(p, a, b);
            Max(q, a, b);
            LoadPixels(d, rows[0], x - 1 + c, width);
            first.Put(c * 4, p, q, d);
            if (out1 != nullptr) {
                LoadPixels(d, rows[3], x - 1 + c, width);
                second.Put(c * 4, p, q, d);
            }
        }
        WriteStretch(first, out0, x, count, width);
        if (out1 != nullptr) {
            WriteStretch(second, out1, x, count, width);
        }
    }
}

// Rows y0..y1-1 of the 3 x 3 median, two at a time.
void ThreeByThreeBand(const PixelRows& src, const PixelRowsOut& dst, int y0, int y1) {
    for (int y = y0; y < y1; y += 2) {
        const uint32_t* rows[4] = {src.ClampedRow(y - 1), src.ClampedRow(y), src.ClampedRow(y + 1),
                                   src.ClampedRow(y + 2)};
        ThreeByThreeRows(rows, src.Width(), dst.Row(y), y + 1 < y1 ? dst.Row(y + 1) : nullptr);
    }
}

// Rows y0..y1-1 by the network. The padded source rows of the neighbourhood live in a ring; row
// r (outside the picture too) is in slot r mod size.
void NetworkBand(const PixelRows& src, const PixelRowsOut& dst, const Neighbourhood& n, int y0, int y1) {
    const int width = src.Width();
    const int padded = width + n.size - 1;
    const int stride = (padded * 4 + kBytes + 3) / 4; // room for a whole last block
    std::vector<uint32_t> ring(static_cast<size_t>(stride) * n.size, 0);
    std::vector<int> held(n.size, INT32_MIN);
    std::array<const uint8_t*, kMostInputs> taps{};
    for (int y = y0; y < y1; ++y) {
        for (int r = 0; r < n.size; ++r) {
            const int sy = y + n.lo + r;
            const int slot = ((sy % n.size) + n.size) % n.size;
            uint32_t* row = &ring[static_cast<size_t>(slot) * stride];
            if (held[slot] != sy) {
                src.PaddedRow(sy, n, row);
                held[slot] = sy;
            }
            for (int c = 0; c < n.size; ++c) {
                taps[r * n.size + c] = reinterpret_cast<const uint8_t*>(row + c);
            }
        }
        MedianRow(n.size, taps.data(), reinterpret_cast<uint8_t*>(dst.Row(y)), width * 4);
    }
}

} // namespace

ImagingError Median(Picture& picture, int size, Threads threads) {
    if (const ImagingError error = CheckOperation(picture, InRange(size, 1, 64))) {
        return error;
    }
    if (size > 1) {
        const QImage& image = picture.pixels();
        QImage out = NewPixels(image.width(), image.height());
        if (out.isNull()) {
            return kImagingOutOfMemory;
        }
        const PixelRows src(image);
        const PixelRowsOut dst(out);
        const Neighbourhood n(size);
        const int rank = size * size / 2; // of an even count, the upper of the two middle values
        ForEachBand(threads, image.height(), int64_t{image.width()} * size, [&](int first, int end) {
            if (size == 3) {
                ThreeByThreeBand(src, dst, first, end);
            } else if (size <= kLargestNetwork) {
                NetworkBand(src, dst, n, first, end);
            } else {
                HistogramMedianRows(src, dst, n, rank, first, end);
            }
        });
        picture.pixels() = std::move(out);
    }
    picture.KeepDepthHonest(true);
    return kImagingOk;
}

} // namespace platform
