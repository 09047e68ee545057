// The median filter. Small neighbourhoods go through a selection network that works on many
// bytes at once; large ones slide a histogram along each row and follow the median as it moves.
#include "platform/picture/Filters.h"
#include "platform/picture/ImagingError.h"
#include "platform/picture/PixelBuffers.h"
#include "platform/picture/PixelMap.h"
#include "platform/picture/PixelRows.h"

#include <array>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <utility>

namespace platform {

namespace {

// Neighbourhoods up to this size use the network.
constexpr int kLargestNetwork = 5;

// One step of a network: `min` keeps the smaller of two wires in a, `max` the larger in b.
struct Step {
    uint8_t a, b;
    bool min, max;
};

// A network whose wire `rank` ends up holding the value of that rank among `n` inputs: Batcher's
// odd-even merge sort, with every comparison that cannot reach the wanted wire left out.
std::vector<Step> SelectionNetwork(int n, int rank) {
    int wires = 1;
    while (wires < n) {
        wires *= 2;
    }
    std::vector<std::pair<int, int>> sorter;
    for (int p = 1; p < wires; p *= 2) {
        for (int k = p; k >= 1; k /= 2) {
            for (int j = k % p; j + k < wires; j += 2 * k) {
                for (int i = 0; i < std::min(k, wires - j - k); ++i) {
                    // Wires from n on hold "larger than anything": comparing with them changes nothing.
                    if ((i + j) / (2 * p) == (i + j + k) / (2 * p) && i + j + k < n) {
                        sorter.emplace_back(i + j, i + j + k);
                    }
                }
            }
        }
    }
    std::vector<bool> needed(n, false);
    needed[rank] = true;
    std::vector<Step> steps;
    for (auto it = sorter.rbegin(); it != sorter.rend(); ++it) {
        const auto [a, b] = *it;
        if (needed[a] || needed[b]) {
            steps.push_back({static_cast<uint8_t>(a), static_cast<uint8_t>(b), needed[a], needed[b]});
            needed[a] = needed[b] = true;
        }
    }
    return {steps.rbegin(), steps.rend()};
}

// Sixteen bytes side by side, each compared with its own partner only.
#if defined(__SSE2__)
struct Lanes {
    __m128i v;
};
inline Lanes Load(const uint8_t* p) {
    return {_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))};
}
inline void Store(uint8_t* p, Lanes v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v.v);
}
inline Lanes Min(Lanes a, Lanes b) {
    return {_mm_min_epu8(a.v, b.v)};
}
inline Lanes Max(Lanes a, Lanes b) {
    return {_mm_max_epu8(a.v, b.v)};
}
#else
struct Lanes {
    std::array<uint8_t, 16> b;
};
inline Lanes Load(const uint8_t* p) {
    Lanes v;
    std::copy_n(p, 16, v.b.data());
    return v;
}
inline void Store(uint8_t* p, Lanes v) {
    std::copy_n(v.b.data(), 16, p);
}
inline Lanes Min(Lanes a, Lanes b) {
    for (int i = 0; i < 16; ++i) {
        a.b[i] = std::min(a.b[i], b.b[i]);
    }
    return a;
}
inline Lanes Max(Lanes a, Lanes b) {
    for (int i = 0; i < 16; ++i) {
        a.b[i] = std::max(a.b[i], b.b[i]);
    }
    return a;
}
#endif

constexpr int kGroups = 2;           // of sixteen bytes, run through the network together
constexpr int kBytes = 16 * kGroups; // bytes of a row the network sorts side by side
using Wires = std::array<std::array<Lanes, kGroups>, 25>;

// The network on kBytes columns of bytes at once: every byte of a pixel is a channel of its own,
// and alpha bytes, all 255, stay 255.
void RunNetwork(const std::vector<Step>& steps, Wires& v) {
    for (const Step& s : steps) {
        auto& a = v[s.a];
        auto& b = v[s.b];
        for (int g = 0; g < kGroups; ++g) {
            const Lanes lo = Min(a[g], b[g]);
            if (s.max) {
                b[g] = Max(a[g], b[g]);
            }
            if (s.min) {
                a[g] = lo;
            }
        }
    }
}

// The 3 x 3 median of sixteen bytes from the sorted columns: the middle of the largest of the
// smallest values, the middle of the middles and the smallest of the largest is the median of all
// nine. Columns are 4 bytes (a pixel) apart.
inline Lanes MiddleOfThree(Lanes a, Lanes b, Lanes c) {
    return Max(Min(a, b), Min(Max(a, b), c));
}
void ThreeByThreeRow(const uint8_t* const* rows, int paddedBytes, std::vector<uint8_t>& sorted, uint8_t* out,
                     int bytes) {
    uint8_t* lo = sorted.data();
    uint8_t* mid = lo + paddedBytes + 16;
    uint8_t* hi = mid + paddedBytes + 16;
    for (int j = 0; j < paddedBytes; j += 16) {
        const Lanes a = Load(rows[0] + j), b = Load(rows[1] + j), c = Load(rows[2] + j);
        const Lanes low = Min(a, b), high = Max(a, b);
        Store(lo + j, Min(low, c));
        Store(hi + j, Max(high, c));
        Store(mid + j, Max(low, Min(high, c)));
    }
    for (int i = 0; i < bytes; i += 16) {
        const Lanes smallest = Max(Max(Load(lo + i), Load(lo + i + 4)), Load(lo + i + 8));
        const Lanes largest = Min(Min(Load(hi + i), Load(hi + i + 4)), Load(hi + i + 8));
        const Lanes middle = MiddleOfThree(Load(mid + i), Load(mid + i + 4), Load(mid + i + 8));
        Store(out + i, MiddleOfThree(smallest, middle, largest));
    }
}

// Rows y0..y1-1 by the network. The padded source rows of the neighbourhood live in a ring; row
// r (outside the picture too) is in slot r mod size.
void NetworkBand(const PixelRows& src, const PixelRowsOut& dst, const Neighbourhood& n,
                 const std::vector<Step>& steps, int rank, int y0, int y1) {
    const int width = src.Width();
    const int padded = width + n.size - 1;
    const int stride = (padded * 4 + kBytes + 3) / 4; // room for a whole last block
    std::vector<uint32_t> ring(static_cast<size_t>(stride) * n.size, 0);
    std::vector<int> held(n.size, INT32_MIN);
    std::vector<uint8_t> line(static_cast<size_t>(width) * 4 + kBytes);
    std::vector<uint8_t> sorted(n.size == 3 ? 3 * (static_cast<size_t>(padded) * 4 + 16) + 16 : 0);
    std::array<const uint8_t*, 25> taps{};
    Wires v{};
    const int count = n.size * n.size;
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
        if (n.size == 3) {
            const uint8_t* rows[3] = {taps[0], taps[3], taps[6]};
            ThreeByThreeRow(rows, padded * 4, sorted, line.data(), width * 4);
            std::copy_n(line.data(), width * 4, reinterpret_cast<uint8_t*>(dst.Row(y)));
            continue;
        }
        for (int i = 0; i < width * 4; i += kBytes) {
            for (int k = 0; k < count; ++k) {
                for (int g = 0; g < kGroups; ++g) {
                    v[k][g] = Load(taps[k] + i + 16 * g);
                }
            }
            RunNetwork(steps, v);
            for (int g = 0; g < kGroups; ++g) {
                Store(&line[i + 16 * g], v[rank][g]);
            }
        }
        std::copy_n(line.data(), width * 4, reinterpret_cast<uint8_t*>(dst.Row(y)));
    }
}

// Rows y0..y1-1 by a histogram of each channel that slides along the row. The median is followed,
// not searched for: `below` counts the neighbourhood's values under it, and it moves only as far
// as the values entering and leaving make it.
void HistogramBand(const PixelRows& src, const PixelRowsOut& dst, const Neighbourhood& n, int rank, int y0,
                   int y1) {
    const int width = src.Width();
    std::vector<const uint32_t*> rows(n.size);
    for (int y = y0; y < y1; ++y) {
        for (int r = 0; r < n.size; ++r) {
            rows[r] = src.ClampedRow(y + n.lo + r);
        }
        std::array<std::array<int, 256>, 3> histogram{};
        std::array<int, 3> median{}, below{};
        auto column = [&](int x, int delta) {
            const int sx = std::clamp(x, 0, width - 1);
            for (int r = 0; r < n.size; ++r) {
                const uint32_t c = rows[r][sx];
                for (int ch = 0; ch < 3; ++ch) {
                    const int v = static_cast<int>((c >> (8 * ch)) & 0xFF);
                    histogram[ch][v] += delta;
                    below[ch] += v < median[ch] ? delta : 0;
                }
            }
        };
        for (int x = n.lo; x <= n.hi; ++x) {
            column(x, 1);
        }
        uint32_t* out = dst.Row(y);
        for (int x = 0; x < width; ++x) {
            uint32_t pixel = 0xFF000000u;
            for (int ch = 0; ch < 3; ++ch) {
                int& m = median[ch];
                int& under = below[ch];
                const auto& h = histogram[ch];
                while (under > rank) {
                    under -= h[--m];
                }
                while (under + h[m] <= rank) {
                    under += h[m++];
                }
                pixel |= static_cast<uint32_t>(m) << (8 * ch);
            }
            out[x] = pixel;
            if (x + 1 < width) {
                column(x + 1 + n.hi, 1);
                column(x + n.lo, -1);
            }
        }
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
        const std::vector<Step> steps =
            size <= kLargestNetwork ? SelectionNetwork(size * size, rank) : std::vector<Step>{};
        ForEachBand(threads, image.height(), int64_t{image.width()} * size, [&](int first, int end) {
            if (size <= kLargestNetwork) {
                NetworkBand(src, dst, n, steps, rank, first, end);
            } else {
                HistogramBand(src, dst, n, rank, first, end);
            }
        });
        picture.pixels() = std::move(out);
    }
    picture.KeepDepthHonest(true);
    return kImagingOk;
}

} // namespace platform
