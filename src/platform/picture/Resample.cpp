#include "platform/picture/Resample.h"

#include "platform/picture/ImagingError.h"
#include "platform/picture/PixelBuffers.h"
#include "platform/picture/PixelRows.h"
#include "platform/picture/Simd.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace platform {

namespace {

constexpr int kWeightBits = 14;
constexpr int kWeightOne = 1 << kWeightBits;
constexpr uint32_t kHalf = kWeightOne / 2;

// The source pixels and fixed-point weights that make each output pixel along one axis: `taps`
// neighbouring source pixels from `first`, all inside the source (slots not needed weigh 0), so
// the loops that use them run a fixed count and test no bounds.
struct Taps {
    std::vector<int> first;
    std::vector<uint16_t> weights; // `taps` slots per output pixel
    int taps = 0;
};

// Bilinear taps when growing (or keeping) an axis, box-area taps when shrinking it; the weights of
// each output pixel add up to exactly kWeightOne so flat areas stay flat.
Taps MakeTaps(int from, int to) {
    const double scale = static_cast<double>(from) / to;
    const int most = std::min(from, to >= from ? 2 : static_cast<int>(std::ceil(scale)) + 1);
    std::vector<int> first(to), count(to), weights(static_cast<size_t>(to) * most, 0);
    std::vector<double> raw(most);
    for (int i = 0; i < to; ++i) {
        int n = 0;
        if (to >= from) {
            const double centre = std::clamp((i + 0.5) * scale - 0.5, 0.0, from - 1.0);
            first[i] = std::min(static_cast<int>(centre), from - 1);
            const double f = centre - first[i];
            n = first[i] + 1 < from ? 2 : 1;
            raw[0] = 1.0 - f;
            if (n == 2) {
                raw[1] = f;
            }
        } else {
            const double lo = i * scale, hi = (i + 1) * scale;
            first[i] = static_cast<int>(lo);
            const int last = std::min(from - 1, static_cast<int>(std::ceil(hi)) - 1);
            n = last - first[i] + 1;
            for (int k = 0; k < n; ++k) {
                raw[k] =
                    (std::min(hi, first[i] + k + 1.0) - std::max(lo, static_cast<double>(first[i] + k))) /
                    scale;
            }
        }
        int sum = 0, largest = 0;
        int* w = &weights[static_cast<size_t>(i) * most];
        for (int k = 0; k < n; ++k) {
            w[k] = static_cast<int>(std::lround(raw[k] * kWeightOne));
            sum += w[k];
            largest = w[k] > w[largest] ? k : largest;
        }
        w[largest] += kWeightOne - sum;
        count[i] = n;
    }
    // Every output pixel gets the same number of slots; near the far edge the run starts earlier
    // and its weights move right, so no slot reaches past the source.
    Taps t;
    t.taps = *std::max_element(count.begin(), count.end());
    t.first.resize(to);
    t.weights.assign(static_cast<size_t>(to) * t.taps, 0);
    for (int i = 0; i < to; ++i) {
        t.first[i] = std::min(first[i], from - t.taps);
        const int shift = first[i] - t.first[i];
        for (int k = 0; k < count[i]; ++k) {
            t.weights[static_cast<size_t>(i) * t.taps + shift + k] =
                static_cast<uint16_t>(weights[static_cast<size_t>(i) * most + k]);
        }
    }
    return t;
}

// The SIMD code below sums pairs of taps with one multiply-add of 16-bit values (pmaddwd): values
// below 2^8 and weights up to 2^14 keep every product and sum exact, so it gives the same bytes
// as plain integer sums.

inline simde__m128i PairWeights(uint16_t a, uint16_t b) {
    return simde_mm_set1_epi32(static_cast<int>(a | (uint32_t{b} << 16)));
}

// The channel sums of output pixel x, shifted down: four 32-bit lanes. `Fixed` is the number of
// taps when known at compile time (the commonest, 2, then runs without a loop), else 0.
template <int Fixed> inline simde__m128i ChannelSums(const uint32_t* in, const Taps& t, int x) {
    const simde__m128i zero = simde_mm_setzero_si128();
    const int taps = Fixed > 0 ? Fixed : t.taps;
    const uint32_t* p = in + t.first[x];
    const uint16_t* w = &t.weights[static_cast<size_t>(x) * taps];
    simde__m128i acc = simde_mm_set1_epi32(kHalf);
    int k = 0;
    for (; k + 1 < taps; k += 2) {
        const simde__m128i two =
            simde_mm_unpacklo_epi8(simde_mm_loadl_epi64(reinterpret_cast<const simde__m128i*>(p + k)), zero);
        const simde__m128i byChannel = simde_mm_unpacklo_epi16(two, simde_mm_srli_si128(two, 8));
        uint32_t pair;
        std::memcpy(&pair, w + k, sizeof pair); // weights k and k + 1, low and high half
        acc = simde_mm_add_epi32(acc,
                                 simde_mm_madd_epi16(byChannel, simde_mm_set1_epi32(static_cast<int>(pair))));
    }
    if (k < taps) {
        const simde__m128i one = simde_mm_unpacklo_epi8(simde_mm_cvtsi32_si128(static_cast<int>(p[k])), zero);
        acc = simde_mm_add_epi32(
            acc, simde_mm_madd_epi16(simde_mm_unpacklo_epi16(one, zero), PairWeights(w[k], 0)));
    }
    return simde_mm_srli_epi32(acc, kWeightBits);
}

// One row along x into `width` pixels, two at a time.
template <int Fixed> void ResampleRowOf(const uint32_t* in, const Taps& t, uint32_t* out, int width) {
    const simde__m128i alpha = simde_mm_set1_epi32(static_cast<int>(0xFF000000u));
    int x = 0;
    for (; x + 1 < width; x += 2) {
        const simde__m128i both =
            simde_mm_packs_epi32(ChannelSums<Fixed>(in, t, x), ChannelSums<Fixed>(in, t, x + 1));
        simde_mm_storel_epi64(reinterpret_cast<simde__m128i*>(out + x),
                              simde_mm_or_si128(simde_mm_packus_epi16(both, both), alpha));
    }
    if (x < width) {
        const simde__m128i v = ChannelSums<Fixed>(in, t, x);
        out[x] = static_cast<uint32_t>(
                     simde_mm_cvtsi128_si32(simde_mm_packus_epi16(simde_mm_packs_epi32(v, v), v))) |
                 0xFF000000u;
    }
}

void ResampleRow(const uint32_t* in, const Taps& t, uint32_t* out, int width) {
    if (t.taps == 2) {
        ResampleRowOf<2>(in, t, out, width);
    } else {
        ResampleRowOf<0>(in, t, out, width);
    }
}

// Bytes [0, n) of the weighted sum of `taps` rows, n the largest multiple of 16 within `bytes`;
// returns n.
int BlendWholeVectors(const uint8_t* const* rows, const uint16_t* weights, int taps, uint8_t* out,
                      int bytes) {
    const simde__m128i zero = simde_mm_setzero_si128();
    int i = 0;
    for (; i + 16 <= bytes; i += 16) {
        simde__m128i acc[4];
        for (simde__m128i& a : acc) {
            a = simde_mm_set1_epi32(kHalf);
        }
        for (int k = 0; k < taps; k += 2) {
            const bool pair = k + 1 < taps;
            const simde__m128i a = simde_mm_loadu_si128(reinterpret_cast<const simde__m128i*>(rows[k] + i));
            const simde__m128i b =
                pair ? simde_mm_loadu_si128(reinterpret_cast<const simde__m128i*>(rows[k + 1] + i)) : zero;
            const simde__m128i w = PairWeights(weights[k], pair ? weights[k + 1] : 0);
            const simde__m128i alo = simde_mm_unpacklo_epi8(a, zero), ahi = simde_mm_unpackhi_epi8(a, zero);
            const simde__m128i blo = simde_mm_unpacklo_epi8(b, zero), bhi = simde_mm_unpackhi_epi8(b, zero);
            acc[0] = simde_mm_add_epi32(acc[0], simde_mm_madd_epi16(simde_mm_unpacklo_epi16(alo, blo), w));
            acc[1] = simde_mm_add_epi32(acc[1], simde_mm_madd_epi16(simde_mm_unpackhi_epi16(alo, blo), w));
            acc[2] = simde_mm_add_epi32(acc[2], simde_mm_madd_epi16(simde_mm_unpacklo_epi16(ahi, bhi), w));
            acc[3] = simde_mm_add_epi32(acc[3], simde_mm_madd_epi16(simde_mm_unpackhi_epi16(ahi, bhi), w));
        }
        const simde__m128i lo = simde_mm_packs_epi32(simde_mm_srli_epi32(acc[0], kWeightBits),
                                                     simde_mm_srli_epi32(acc[1], kWeightBits));
        const simde__m128i hi = simde_mm_packs_epi32(simde_mm_srli_epi32(acc[2], kWeightBits),
                                                     simde_mm_srli_epi32(acc[3], kWeightBits));
        simde_mm_storeu_si128(reinterpret_cast<simde__m128i*>(out + i), simde_mm_packus_epi16(lo, hi));
    }
    return i;
}

// Byte i of the weighted sum of `taps` rows.
inline uint8_t BlendByte(const uint8_t* const* rows, const uint16_t* weights, int taps, int i) {
    uint32_t acc = kHalf;
    for (int k = 0; k < taps; ++k) {
        acc += static_cast<uint32_t>(rows[k][i] * weights[k]);
    }
    return static_cast<uint8_t>(acc >> kWeightBits);
}

// One row along y: every byte of `width` pixels blended from `taps` rows. The alpha byte blends
// 255s into 255, so packed pixels go through whole.
void BlendRows(const std::vector<const uint8_t*>& rows, const uint16_t* weights, uint32_t* out, int width) {
    const int bytes = width * 4, taps = static_cast<int>(rows.size());
    auto* target = reinterpret_cast<uint8_t*>(out);
    for (int i = BlendWholeVectors(rows.data(), weights, taps, target, bytes); i < bytes; ++i) {
        target[i] = BlendByte(rows.data(), weights, taps, i);
    }
}

// Per byte (a + b + 1) / 2, the average that rounds halves up, without carries between bytes.
inline uint32_t AverageBytes(uint32_t a, uint32_t b) {
    return (a | b) - (((a ^ b) & 0xFEFEFEFEu) >> 1);
}

// Exact halving by area. The general path gives each output pixel equal weights on two pixels
// along x, rounded to whole values, then equal weights on two such rows, rounded again: both are
// averages with halves rounded up, which is what this computes directly.
QImage Halve(const QImage& src, Threads threads) {
    const int width = src.width() / 2, height = src.height() / 2;
    QImage dst = NewPixels(width, height);
    if (dst.isNull()) {
        return dst;
    }
    const PixelRows in(src);
    const PixelRowsOut out(dst);
    ForEachBand(threads, height, int64_t{width} * 4, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const uint32_t* top = in.Row(2 * y);
            const uint32_t* bottom = in.Row(2 * y + 1);
            uint32_t* to = out.Row(y);
            int x = 0;
            // Four output pixels from eight of each row: even and odd pixels apart, then averaged.
            auto across = [](const uint32_t* row) {
                const simde__m128 a =
                    simde_mm_castsi128_ps(simde_mm_loadu_si128(reinterpret_cast<const simde__m128i*>(row)));
                const simde__m128 b = simde_mm_castsi128_ps(
                    simde_mm_loadu_si128(reinterpret_cast<const simde__m128i*>(row + 4)));
                return simde_mm_avg_epu8(
                    simde_mm_castps_si128(simde_mm_shuffle_ps(a, b, SIMDE_MM_SHUFFLE(2, 0, 2, 0))),
                    simde_mm_castps_si128(simde_mm_shuffle_ps(a, b, SIMDE_MM_SHUFFLE(3, 1, 3, 1))));
            };
            const simde__m128i alpha = simde_mm_set1_epi32(static_cast<int>(0xFF000000u));
            for (; x + 4 <= width; x += 4) {
                const simde__m128i v = simde_mm_avg_epu8(across(top + 2 * x), across(bottom + 2 * x));
                simde_mm_storeu_si128(reinterpret_cast<simde__m128i*>(to + x), simde_mm_or_si128(v, alpha));
            }
            for (; x < width; ++x) {
                to[x] = AverageBytes(AverageBytes(top[2 * x], top[2 * x + 1]),
                                     AverageBytes(bottom[2 * x], bottom[2 * x + 1])) |
                        0xFF000000u;
            }
        }
    });
    return dst;
}

// Bilinear or area-averaging resampling, one output row at a time, the rows split among the
// threads. The axis that shrinks more goes first, so the second pass works on the smaller picture;
// its intermediate rows are kept only while an output row still needs them.
QImage ResampleSmooth(const QImage& src, int width, int height, Threads threads) {
    if (src.width() == 2 * width && src.height() == 2 * height) {
        return Halve(src, threads);
    }
    QImage dst = NewPixels(width, height);
    if (dst.isNull()) {
        return dst;
    }
    const Taps across = MakeTaps(src.width(), width), down = MakeTaps(src.height(), height);
    const PixelRows in(src);
    const PixelRowsOut out(dst);
    const int64_t work = int64_t{std::max(width, src.width())} * (across.taps + down.taps);
    if (width * static_cast<long long>(src.height()) <= height * static_cast<long long>(src.width())) {
        // Source rows narrowed into a ring of `down.taps` rows: row r lives in slot r % taps, and
        // a slot is reused only once every output row that needs its row is done.
        ForEachBand(threads, height, work, [&](int first, int end) {
            std::vector<uint32_t> ring(static_cast<size_t>(down.taps) * width);
            std::vector<int> held(down.taps, -1);
            std::vector<const uint8_t*> rows(down.taps);
            for (int y = first; y < end; ++y) {
                for (int k = 0; k < down.taps; ++k) {
                    const int sy = down.first[y] + k, slot = sy % down.taps;
                    uint32_t* narrowed = &ring[static_cast<size_t>(slot) * width];
                    if (held[slot] != sy) {
                        ResampleRow(in.Row(sy), across, narrowed, width);
                        held[slot] = sy;
                    }
                    rows[k] = reinterpret_cast<const uint8_t*>(narrowed);
                }
                BlendRows(rows, &down.weights[static_cast<size_t>(y) * down.taps], out.Row(y), width);
            }
        });
    } else {
        ForEachBand(threads, height, work, [&](int first, int end) {
            std::vector<uint32_t> blended(src.width());
            std::vector<const uint8_t*> rows(down.taps);
            for (int y = first; y < end; ++y) {
                for (int k = 0; k < down.taps; ++k) {
                    rows[k] = reinterpret_cast<const uint8_t*>(in.Row(down.first[y] + k));
                }
                BlendRows(rows, &down.weights[static_cast<size_t>(y) * down.taps], blended.data(),
                          src.width());
                ResampleRow(blended.data(), across, out.Row(y), width);
            }
        });
    }
    return dst;
}

// Whole pixels repeated or dropped, each output pixel taking the source pixel under its centre.
QImage ResampleNearest(const QImage& src, int width, int height, Threads threads) {
    QImage dst = NewPixels(width, height);
    if (dst.isNull()) {
        return dst;
    }
    std::vector<int> column(width);
    for (int x = 0; x < width; ++x) {
        column[x] = static_cast<int>((static_cast<long long>(2 * x + 1) * src.width()) / (2LL * width));
    }
    const PixelRows in(src);
    const PixelRowsOut out(dst);
    ForEachBand(threads, height, width, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const int sy =
                static_cast<int>((static_cast<long long>(2 * y + 1) * src.height()) / (2LL * height));
            const uint32_t* from = in.Row(sy);
            uint32_t* to = out.Row(y);
            for (int x = 0; x < width; ++x) {
                to[x] = from[column[x]];
            }
        }
    });
    return dst;
}

} // namespace

ImagingError Size(Picture& picture, int width, int height, int flags, Threads threads) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    if (const ImagingError error = ValidatePictureSize(width, height)) {
        return error;
    }
    if (width == picture.Width() && height == picture.Height()) {
        return kImagingOk;
    }
    const bool resample = (flags & kSizeResample) != 0;
    QImage result = resample ? ResampleSmooth(picture.pixels(), width, height, threads)
                             : ResampleNearest(picture.pixels(), width, height, threads);
    if (result.isNull()) {
        return kImagingOutOfMemory;
    }
    picture.ReplacePixels(std::move(result));
    if (resample) {
        picture.KeepDepthHonest(true); // blends of grey pixels are grey
    }
    return kImagingOk;
}

} // namespace platform
