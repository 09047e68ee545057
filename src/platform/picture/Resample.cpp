#include "platform/picture/Resample.h"

#include "platform/picture/ImagingError.h"
#include "platform/picture/PixelBuffers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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

// One row along x into `width` pixels. Red and blue are summed side by side in the two halves of
// a 64-bit word: each sum stays below 2^22, so neither carries into the other.
void ResampleRow(const uint32_t* in, const Taps& t, uint32_t* out, int width) {
    const int taps = t.taps;
    const uint16_t* w = t.weights.data();
    for (int x = 0; x < width; ++x, w += taps) {
        const uint32_t* p = in + t.first[x];
        uint64_t rb = (uint64_t{kHalf} << 32) | kHalf;
        uint32_t g = kHalf;
        for (int k = 0; k < taps; ++k) {
            const uint64_t c = p[k];
            rb += (((c & 0xFF0000u) << 16) | (c & 0xFFu)) * w[k];
            g += ((p[k] >> 8) & 0xFFu) * w[k];
        }
        out[x] = 0xFF000000u | static_cast<uint32_t>(rb >> (32 + kWeightBits)) << 16 |
                 (g >> kWeightBits) << 8 | static_cast<uint32_t>((rb & 0xFFFFFFFFu) >> kWeightBits);
    }
}

// Bytes [begin, begin + N) of the weighted sum of `taps` rows. N is fixed so that the compiler
// turns the loops into SIMD code.
template <int N>
inline void BlendBytes(const uint8_t* const* rows, const uint16_t* weights, int taps, uint8_t* out,
                       int begin) {
    uint32_t acc[N];
    for (int i = 0; i < N; ++i) {
        acc[i] = kHalf;
    }
    for (int k = 0; k < taps; ++k) {
        const uint8_t* row = rows[k] + begin;
        const uint16_t wk = weights[k];
        for (int i = 0; i < N; ++i) {
            acc[i] += static_cast<uint32_t>(row[i] * wk);
        }
    }
    for (int i = 0; i < N; ++i) {
        out[begin + i] = static_cast<uint8_t>(acc[i] >> kWeightBits);
    }
}

// One row along y: every byte of `width` pixels blended from `taps` rows. The alpha byte blends
// 255s into 255, so packed pixels go through whole.
void BlendRows(const std::vector<const uint8_t*>& rows, const uint16_t* weights, uint32_t* out, int width) {
    constexpr int kBlock = 64;
    const int bytes = width * 4, taps = static_cast<int>(rows.size());
    auto* target = reinterpret_cast<uint8_t*>(out);
    int i = 0;
    for (; i + kBlock <= bytes; i += kBlock) {
        BlendBytes<kBlock>(rows.data(), weights, taps, target, i);
    }
    for (; i < bytes; ++i) {
        BlendBytes<1>(rows.data(), weights, taps, target, i);
    }
}

// Bilinear or area-averaging resampling, one output row at a time. The axis that shrinks more
// goes first, so the second pass works on the smaller picture; its intermediate rows are kept
// only while an output row still needs them.
QImage ResampleSmooth(const QImage& src, int width, int height) {
    QImage dst = NewPixels(width, height);
    if (dst.isNull()) {
        return dst;
    }
    const Taps across = MakeTaps(src.width(), width), down = MakeTaps(src.height(), height);
    std::vector<const uint8_t*> rows(down.taps);
    auto sourceRow = [&src](int y) { return reinterpret_cast<const uint32_t*>(src.constScanLine(y)); };
    if (width * static_cast<long long>(src.height()) <= height * static_cast<long long>(src.width())) {
        // Source rows narrowed into a ring of `down.taps` rows: row r lives in slot r % taps, and
        // a slot is reused only once every output row that needs its row is done.
        std::vector<uint32_t> ring(static_cast<size_t>(down.taps) * width);
        std::vector<int> held(down.taps, -1);
        for (int y = 0; y < height; ++y) {
            for (int k = 0; k < down.taps; ++k) {
                const int sy = down.first[y] + k, slot = sy % down.taps;
                uint32_t* narrowed = &ring[static_cast<size_t>(slot) * width];
                if (held[slot] != sy) {
                    ResampleRow(sourceRow(sy), across, narrowed, width);
                    held[slot] = sy;
                }
                rows[k] = reinterpret_cast<const uint8_t*>(narrowed);
            }
            BlendRows(rows, &down.weights[static_cast<size_t>(y) * down.taps],
                      reinterpret_cast<uint32_t*>(dst.scanLine(y)), width);
        }
    } else {
        std::vector<uint32_t> blended(src.width());
        for (int y = 0; y < height; ++y) {
            for (int k = 0; k < down.taps; ++k) {
                rows[k] = reinterpret_cast<const uint8_t*>(sourceRow(down.first[y] + k));
            }
            BlendRows(rows, &down.weights[static_cast<size_t>(y) * down.taps], blended.data(), src.width());
            ResampleRow(blended.data(), across, reinterpret_cast<uint32_t*>(dst.scanLine(y)), width);
        }
    }
    return dst;
}

// Whole pixels repeated or dropped, each output pixel taking the source pixel under its centre.
QImage ResampleNearest(const QImage& src, int width, int height) {
    QImage dst = NewPixels(width, height);
    if (dst.isNull()) {
        return dst;
    }
    std::vector<int> column(width);
    for (int x = 0; x < width; ++x) {
        column[x] = static_cast<int>((static_cast<long long>(2 * x + 1) * src.width()) / (2LL * width));
    }
    for (int y = 0; y < height; ++y) {
        const int sy = static_cast<int>((static_cast<long long>(2 * y + 1) * src.height()) / (2LL * height));
        const auto* in = reinterpret_cast<const uint32_t*>(src.constScanLine(sy));
        auto* out = reinterpret_cast<uint32_t*>(dst.scanLine(y));
        for (int x = 0; x < width; ++x) {
            out[x] = in[column[x]];
        }
    }
    return dst;
}

} // namespace

ImagingError Size(Picture& picture, int width, int height, int flags) {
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
    QImage result = resample ? ResampleSmooth(picture.pixels(), width, height)
                             : ResampleNearest(picture.pixels(), width, height);
    if (result.isNull()) {
        return kImagingOutOfMemory;
    }
    const int bits = picture.Bits();
    const QVector<QRgb> palette = picture.palette();
    picture.SetPixels(std::move(result), bits);
    picture.SetPalette(palette);
    if (resample) {
        picture.KeepDepthHonest(true); // blends of grey pixels are grey
    }
    return kImagingOk;
}

} // namespace platform
