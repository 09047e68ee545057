#include "platform/picture/Resample.h"

#include "platform/picture/ImagingError.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace platform {

namespace {

constexpr int kWeightBits = 14;
constexpr int kWeightOne = 1 << kWeightBits;

// The source pixels and fixed-point weights that make one output pixel along one axis.
struct Taps {
    std::vector<int> first;   // first source index per output pixel
    std::vector<int> count;   // number of taps per output pixel
    std::vector<int> weights; // `maxTaps` slots per output pixel
    int maxTaps = 0;
};

// Bilinear taps when growing (or keeping) an axis, box-area taps when shrinking it; the weights of
// each output pixel add up to exactly kWeightOne so flat areas stay flat.
Taps MakeTaps(int from, int to) {
    Taps t;
    const double scale = static_cast<double>(from) / to;
    t.maxTaps = to >= from ? 2 : static_cast<int>(std::ceil(scale)) + 1;
    t.first.resize(to);
    t.count.resize(to);
    t.weights.assign(static_cast<size_t>(to) * t.maxTaps, 0);
    std::vector<double> raw(t.maxTaps);
    for (int i = 0; i < to; ++i) {
        int first = 0, n = 0;
        if (to >= from) {
            const double centre = std::clamp((i + 0.5) * scale - 0.5, 0.0, from - 1.0);
            first = std::min(static_cast<int>(centre), from - 1);
            const double f = centre - first;
            n = first + 1 < from ? 2 : 1;
            raw[0] = 1.0 - f;
            raw[1] = f;
        } else {
            const double lo = i * scale, hi = (i + 1) * scale;
            first = static_cast<int>(lo);
            const int last = std::min(from - 1, static_cast<int>(std::ceil(hi)) - 1);
            n = last - first + 1;
            for (int k = 0; k < n; ++k) {
                raw[k] =
                    (std::min(hi, first + k + 1.0) - std::max(lo, static_cast<double>(first + k))) / scale;
            }
        }
        int sum = 0, largest = 0;
        int* w = &t.weights[static_cast<size_t>(i) * t.maxTaps];
        for (int k = 0; k < n; ++k) {
            w[k] = static_cast<int>(std::lround(raw[k] * kWeightOne));
            sum += w[k];
            largest = w[k] > w[largest] ? k : largest;
        }
        w[largest] += kWeightOne - sum;
        t.first[i] = first;
        t.count[i] = n;
    }
    return t;
}

inline uint32_t Pack(const int (&acc)[3]) {
    auto channel = [](int v) {
        return static_cast<uint32_t>(std::clamp((v + kWeightOne / 2) >> kWeightBits, 0, 255));
    };
    return 0xFF000000u | (channel(acc[0]) << 16) | (channel(acc[1]) << 8) | channel(acc[2]);
}

// Horizontal pass: every source row to the new width.
QImage ResampleRows(const QImage& src, int width) {
    QImage dst(width, src.height(), QImage::Format_RGB32);
    if (dst.isNull()) {
        return dst;
    }
    const Taps t = MakeTaps(src.width(), width);
    for (int y = 0; y < src.height(); ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(src.constScanLine(y));
        auto* out = reinterpret_cast<uint32_t*>(dst.scanLine(y));
        for (int x = 0; x < width; ++x) {
            int acc[3] = {0, 0, 0};
            const int* w = &t.weights[static_cast<size_t>(x) * t.maxTaps];
            const uint32_t* p = in + t.first[x];
            for (int k = 0; k < t.count[x]; ++k) {
                acc[0] += static_cast<int>((p[k] >> 16) & 0xFF) * w[k];
                acc[1] += static_cast<int>((p[k] >> 8) & 0xFF) * w[k];
                acc[2] += static_cast<int>(p[k] & 0xFF) * w[k];
            }
            out[x] = Pack(acc);
        }
    }
    return dst;
}

// Vertical pass: rows blended whole, so the inner loop runs along scanlines.
QImage ResampleColumns(const QImage& src, int height) {
    QImage dst(src.width(), height, QImage::Format_RGB32);
    if (dst.isNull()) {
        return dst;
    }
    const Taps t = MakeTaps(src.height(), height);
    const int width = src.width();
    std::vector<int> acc(static_cast<size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        std::fill(acc.begin(), acc.end(), 0);
        const int* w = &t.weights[static_cast<size_t>(y) * t.maxTaps];
        for (int k = 0; k < t.count[y]; ++k) {
            const auto* in = reinterpret_cast<const uint32_t*>(src.constScanLine(t.first[y] + k));
            const int wk = w[k];
            for (int x = 0; x < width; ++x) {
                acc[3 * x] += static_cast<int>((in[x] >> 16) & 0xFF) * wk;
                acc[3 * x + 1] += static_cast<int>((in[x] >> 8) & 0xFF) * wk;
                acc[3 * x + 2] += static_cast<int>(in[x] & 0xFF) * wk;
            }
        }
        auto* out = reinterpret_cast<uint32_t*>(dst.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int px[3] = {acc[3 * x], acc[3 * x + 1], acc[3 * x + 2]};
            out[x] = Pack(px);
        }
    }
    return dst;
}

// Whole pixels repeated or dropped, each output pixel taking the source pixel under its centre.
QImage ResampleNearest(const QImage& src, int width, int height) {
    QImage dst(width, height, QImage::Format_RGB32);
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

int Size(Picture& picture, int width, int height, int flags) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    if (const int error = ValidatePictureSize(width, height)) {
        return error;
    }
    if (width == picture.Width() && height == picture.Height()) {
        return kImagingOk;
    }
    const bool resample = (flags & kSizeResample) != 0;
    QImage result;
    if (!resample) {
        result = ResampleNearest(picture.pixels(), width, height);
    } else if (width * static_cast<long long>(picture.Height()) <=
               height * static_cast<long long>(picture.Width())) {
        // Shrink (or grow least) first, so the second pass works on the smaller picture.
        const QImage rows = ResampleRows(picture.pixels(), width);
        result = rows.isNull() ? rows : ResampleColumns(rows, height);
    } else {
        const QImage columns = ResampleColumns(picture.pixels(), height);
        result = columns.isNull() ? columns : ResampleRows(columns, width);
    }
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
