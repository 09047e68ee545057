// The median filter. Small neighbourhoods go through a selection network that works on many
// bytes at once; large ones count their values in histograms.
#include "platform/picture/Filters.h"
#include "platform/picture/ImagingError.h"
#include "platform/picture/MedianHistogram.h"
#include "platform/picture/PixelBuffers.h"
#include "platform/picture/PixelMap.h"
#include "platform/picture/PixelRows.h"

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

// One output row by the network, from the neighbourhood's source pixels at `taps` (row after row,
// each row's columns four bytes apart). Every byte of a pixel is a channel of its own, and alpha
// bytes, all 255, stay 255.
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
// A row of `bytes` bytes from `result(v, i)`, which makes the vector of bytes i..i+kBytes-1: whole
// vectors straight into the row, and its last bytes through a vector of their own.
template <class Result> [[gnu::always_inline]] inline void WriteRow(uint8_t* out, int bytes, Result result) {
    Bytes v;
    int i = 0;
    for (; i + kBytes <= bytes; i += kBytes) {
        result(v, i);
        Store(out + i, v);
    }
    if (i < bytes) {
        uint8_t last[kBytes];
        result(v, i);
        Store(last, v);
        std::copy_n(last, bytes - i, out + i);
    }
}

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

// The middle of three, byte by byte.
[[gnu::always_inline]] inline void MiddleOfThree(Bytes& out, const Bytes& a, const Bytes& b, const Bytes& c) {
    Bytes lo, hi;
    Min(lo, a, b);
    Max(hi, a, b);
    Min(hi, hi, c);
    Max(out, lo, hi);
}

// The 3 x 3 median from the sorted columns: the middle of the largest of the smallest values, the
// middle of the middles and the smallest of the largest is the median of all nine. Columns are 4
// bytes (a pixel) apart.
[[gnu::always_inline]] inline void ThreeByThreeRow(const uint8_t* const* taps, int paddedBytes,
                                                   uint8_t* sorted, uint8_t* out, int bytes) {
    uint8_t* lo = sorted;
    uint8_t* mid = lo + paddedBytes + kBytes;
    uint8_t* hi = mid + paddedBytes + kBytes;
    Bytes a, b, c, low, high, t;
    for (int j = 0; j < paddedBytes; j += kBytes) {
        Load(a, taps[0] + j);
        Load(b, taps[3] + j);
        Load(c, taps[6] + j);
        Min(low, a, b);
        Max(high, a, b);
        Min(t, low, c);
        Store(lo + j, t);
        Max(t, high, c);
        Store(hi + j, t);
        MiddleOfThree(t, low, high, c);
        Store(mid + j, t);
    }
    RowWriter row{out, bytes, {}};
    for (int i = 0; i < bytes; i += kBytes) {
        Bytes smallest, largest, middle, median;
        Load(a, lo + i);
        Load(b, lo + i + 4);
        Load(c, lo + i + 8);
        Max(t, a, b);
        Max(smallest, t, c);
        Load(a, hi + i);
        Load(b, hi + i + 4);
        Load(c, hi + i + 8);
        Min(t, a, b);
        Min(largest, t, c);
        Load(a, mid + i);
        Load(b, mid + i + 4);
        Load(c, mid + i + 8);
        MiddleOfThree(middle, a, b, c);
        MiddleOfThree(median, smallest, middle, largest);
        Store(row.At(i), median);
    }
}

// The clones' resolver runs while the program is being loaded, before ThreadSanitizer's runtime
// is up, which crashes a sanitized build; that build keeps the plain version only.
#if defined(__SANITIZE_THREAD__)
#define MEDIAN_ROW_CLONES
#else
#define MEDIAN_ROW_CLONES __attribute__((target_clones("avx2", "default")))
#endif

// One output row of a size x size median, `bytes` long. Built twice,
// for AVX2 and for plain x86-64, and chosen when the program starts.
MEDIAN_ROW_CLONES void MedianRow(int size, const uint8_t* const* taps, int paddedBytes, uint8_t* sorted,
                                 uint8_t* out, int bytes) {
    switch (size) {
    case 2:
        NetworkRow<2>(taps, out, bytes);
        break;
    case 3:
        ThreeByThreeRow(taps, paddedBytes, sorted, out, bytes);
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

// Rows y0..y1-1 by the network. The padded source rows of the neighbourhood live in a ring; row
// r (outside the picture too) is in slot r mod size.
void NetworkBand(const PixelRows& src, const PixelRowsOut& dst, const Neighbourhood& n, int y0, int y1) {
    const int width = src.Width();
    const int padded = width + n.size - 1;
    const int stride = (padded * 4 + kBytes + 3) / 4; // room for a whole last block
    std::vector<uint32_t> ring(static_cast<size_t>(stride) * n.size, 0);
    std::vector<int> held(n.size, INT32_MIN);
    std::vector<uint8_t> sorted(n.size == 3 ? 3 * (static_cast<size_t>(padded) * 4 + kBytes) + kBytes : 0);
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
        MedianRow(n.size, taps.data(), padded * 4, sorted.data(), reinterpret_cast<uint8_t*>(dst.Row(y)),
                  width * 4);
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
            if (size <= kLargestNetwork) {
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
