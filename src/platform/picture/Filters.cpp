#include "platform/picture/Filters.h"

#include "platform/picture/ImagingError.h"
#include "platform/picture/PixelMap.h"

#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace platform {

namespace {

constexpr int kShifts[3] = {16, 8, 0}; // red, green, blue in a packed pixel

inline int Channel(uint32_t c, int ch) {
    return static_cast<int>((c >> kShifts[ch]) & 0xFF);
}

inline uint32_t Pack(int r, int g, int b) {
    return 0xFF000000u | (uint32_t{ClampByte(r)} << 16) | (uint32_t{ClampByte(g)} << 8) | ClampByte(b);
}

inline const uint32_t* Row(const QImage& image, int y) {
    return reinterpret_cast<const uint32_t*>(image.constScanLine(y));
}

inline uint32_t* Row(QImage& image, int y) {
    return reinterpret_cast<uint32_t*>(image.scanLine(y));
}

// Positions lo..hi around every index 0..n-1, clamped into the picture: entry i + k - lo is the
// index that offset k of position i reads; one spare entry at the end lets a window slide past the end.
std::vector<int> ClampedIndices(int n, int lo, int hi) {
    std::vector<int> index;
    index.reserve(static_cast<size_t>(n) + hi - lo + 1);
    for (int i = lo; i <= n + hi; ++i) {
        index.push_back(std::clamp(i, 0, n - 1));
    }
    return index;
}

// The first and last offset of a neighbourhood of `size` pixels; an even size reaches further back.
int LowOffset(int size) {
    return -(size / 2);
}

// Sums of every channel over the size x size neighbourhood of each pixel, three ints a pixel.
std::vector<int> BoxSums(const QImage& image, int size) {
    const int width = image.width(), height = image.height();
    const int lo = LowOffset(size), hi = lo + size - 1;
    const std::vector<int> xs = ClampedIndices(width, lo, hi), ys = ClampedIndices(height, lo, hi);
    std::vector<int> across(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = Row(image, y);
        int* out = &across[static_cast<size_t>(y) * width * 3];
        int sum[3] = {0, 0, 0};
        for (int k = 0; k < size; ++k) {
            for (int ch = 0; ch < 3; ++ch) {
                sum[ch] += Channel(row[xs[k]], ch);
            }
        }
        for (int x = 0; x < width; ++x) {
            for (int ch = 0; ch < 3; ++ch) {
                out[x * 3 + ch] = sum[ch];
                sum[ch] += Channel(row[xs[x + size]], ch) - Channel(row[xs[x]], ch);
            }
        }
    }
    std::vector<int> sums(across.size());
    std::vector<int> column(static_cast<size_t>(width) * 3, 0);
    const size_t stride = static_cast<size_t>(width) * 3;
    for (int k = 0; k < size; ++k) {
        const int* src = &across[ys[k] * stride];
        for (size_t i = 0; i < stride; ++i) {
            column[i] += src[i];
        }
    }
    for (int y = 0; y < height; ++y) {
        std::copy(column.begin(), column.end(), sums.begin() + static_cast<std::ptrdiff_t>(y * stride));
        if (y + 1 < height) {
            const int* add = &across[ys[y + size] * stride];
            const int* sub = &across[ys[y] * stride];
            for (size_t i = 0; i < stride; ++i) {
                column[i] += add[i] - sub[i];
            }
        }
    }
    return sums;
}

// A copy of the pixels for operations that read neighbours while they write.
QImage Snapshot(const Picture& picture) {
    return picture.pixels().copy();
}

// After an operation that leaves channel-equal pixels channel-equal.
void AfterChannelwiseOp(Picture& picture) {
    picture.KeepDepthHonest(true);
}

std::array<int, 256> LumaHistogram(const QImage& image) {
    std::array<int, 256> histogram{};
    for (int y = 0; y < image.height(); ++y) {
        const uint32_t* row = Row(image, y);
        for (int x = 0; x < image.width(); ++x) {
            ++histogram[Luma(row[x])];
        }
    }
    return histogram;
}

// The smallest value with more than `rank` counts at or below it.
int ValueAtRank(const std::array<int, 256>& histogram, long long rank) {
    long long seen = 0;
    for (int v = 0; v < 256; ++v) {
        seen += histogram[v];
        if (seen > rank) {
            return v;
        }
    }
    return 255;
}

// Linear map of lo..hi onto 0..255, for one table on all channels.
ChannelTable StretchTable(double lo, double hi) {
    ChannelTable table{};
    for (int v = 0; v < 256; ++v) {
        table[v] = ClampByte(static_cast<int>(std::lround((v - lo) * 255.0 / (hi - lo))));
    }
    return table;
}

bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

} // namespace

ImagingError AddNoise(Picture& picture, int range, int channel) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    if (!InRange(range, 0, 1000) || !InRange(channel, 0, 3)) {
        return kImagingBadParameter;
    }
    const int amplitude = range * 255 / 1000;
    std::mt19937 random(0x5EED);
    std::uniform_int_distribution<int> offset(-amplitude, amplitude);
    QImage& image = picture.pixels();
    for (int y = 0; y < image.height(); ++y) {
        uint32_t* row = Row(image, y);
        for (int x = 0; x < image.width(); ++x) {
            int rgb[3] = {Channel(row[x], 0), Channel(row[x], 1), Channel(row[x], 2)};
            if (channel == kNoiseAll) {
                const int d = offset(random);
                for (int& v : rgb) {
                    v += d;
                }
            } else {
                rgb[channel - 1] += offset(random);
            }
            row[x] = Pack(rgb[0], rgb[1], rgb[2]);
        }
    }
    picture.KeepDepthHonest(channel == kNoiseAll);
    return kImagingOk;
}

ImagingError Average(Picture& picture, int size) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    if (!InRange(size, 1, 64)) {
        return kImagingBadParameter;
    }
    const std::vector<int> sums = BoxSums(picture.pixels(), size);
    const int area = size * size;
    QImage& image = picture.pixels();
    for (int y = 0; y < image.height(); ++y) {
        uint32_t* row = Row(image, y);
        const int* s = &sums[static_cast<size_t>(y) * image.width() * 3];
        for (int x = 0; x < image.width(); ++x, s += 3) {
            row[x] = Pack((s[0] + area / 2) / area, (s[1] + area / 2) / area, (s[2] + area / 2) / area);
        }
    }
    AfterChannelwiseOp(picture);
    return kImagingOk;
}

ImagingError Median(Picture& picture, int size) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    if (!InRange(size, 1, 64)) {
        return kImagingBadParameter;
    }
    const QImage source = Snapshot(picture);
    QImage& image = picture.pixels();
    const int width = image.width(), height = image.height();
    const int lo = LowOffset(size), hi = lo + size - 1;
    const std::vector<int> xs = ClampedIndices(width, lo, hi), ys = ClampedIndices(height, lo, hi);
    const int half = size * size / 2;
    // One histogram a channel slides along each row: a step adds one column and drops another.
    for (int y = 0; y < height; ++y) {
        std::array<std::array<int, 256>, 3> histogram{};
        auto addColumn = [&](int sx, int delta) {
            for (int k = 0; k < size; ++k) {
                const uint32_t c = Row(source, ys[y + k])[sx];
                for (int ch = 0; ch < 3; ++ch) {
                    histogram[ch][Channel(c, ch)] += delta;
                }
            }
        };
        for (int k = 0; k < size; ++k) {
            addColumn(xs[k], 1);
        }
        uint32_t* row = Row(image, y);
        for (int x = 0; x < width; ++x) {
            int median[3];
            for (int ch = 0; ch < 3; ++ch) {
                median[ch] = ValueAtRank(histogram[ch], half);
            }
            row[x] = Pack(median[0], median[1], median[2]);
            if (x + 1 < width) {
                addColumn(xs[x + size], 1);
                addColumn(xs[x], -1);
            }
        }
    }
    AfterChannelwiseOp(picture);
    return kImagingOk;
}

ImagingError Mosaic(Picture& picture, int size) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    if (!InRange(size, 1, 256)) {
        return kImagingBadParameter;
    }
    QImage& image = picture.pixels();
    for (int top = 0; top < image.height(); top += size) {
        const int bottom = std::min(top + size, image.height());
        for (int left = 0; left < image.width(); left += size) {
            const int right = std::min(left + size, image.width());
            long long sum[3] = {0, 0, 0};
            for (int y = top; y < bottom; ++y) {
                const uint32_t* row = Row(image, y);
                for (int x = left; x < right; ++x) {
                    for (int ch = 0; ch < 3; ++ch) {
                        sum[ch] += Channel(row[x], ch);
                    }
                }
            }
            const long long area = static_cast<long long>(bottom - top) * (right - left);
            const uint32_t mean = Pack(static_cast<int>((sum[0] + area / 2) / area),
                                       static_cast<int>((sum[1] + area / 2) / area),
                                       static_cast<int>((sum[2] + area / 2) / area));
            for (int y = top; y < bottom; ++y) {
                std::fill(Row(image, y) + left, Row(image, y) + right, mean);
            }
        }
    }
    AfterChannelwiseOp(picture);
    return kImagingOk;
}

ImagingError Sharpen(Picture& picture, int change) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    if (!InRange(change, -1000, 1000)) {
        return kImagingBadParameter;
    }
    // Unsharp masking against the 3 x 3 mean; a negative amount blends towards the mean instead.
    const int amount = change > 0 ? change * 2 : change; // thousandths
    const std::vector<int> sums = BoxSums(picture.pixels(), 3);
    QImage& image = picture.pixels();
    for (int y = 0; y < image.height(); ++y) {
        uint32_t* row = Row(image, y);
        const int* s = &sums[static_cast<size_t>(y) * image.width() * 3];
        for (int x = 0; x < image.width(); ++x, s += 3) {
            int rgb[3];
            for (int ch = 0; ch < 3; ++ch) {
                const int v = Channel(row[x], ch);
                // v + amount * (v - mean), with the mean kept as nine times its value.
                rgb[ch] = v + static_cast<int>(std::lround(amount * (9.0 * v - s[ch]) / 9000.0));
            }
            row[x] = Pack(rgb[0], rgb[1], rgb[2]);
        }
    }
    AfterChannelwiseOp(picture);
    return kImagingOk;
}

ImagingError Emboss(Picture& picture, int direction, int depth) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    if (!InRange(direction, 0, 7) || !InRange(depth, 0, 1000)) {
        return kImagingBadParameter;
    }
    // Where the light comes from, as the neighbour each pixel is compared with.
    static constexpr int kDx[8] = {0, -1, -1, -1, 0, 1, 1, 1};
    static constexpr int kDy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
    const QImage source = Snapshot(picture);
    QImage& image = picture.pixels();
    const int width = image.width(), height = image.height();
    for (int y = 0; y < height; ++y) {
        const uint32_t* lit = Row(source, std::clamp(y + kDy[direction], 0, height - 1));
        const uint32_t* own = Row(source, y);
        uint32_t* row = Row(image, y);
        for (int x = 0; x < width; ++x) {
            const uint32_t n = lit[std::clamp(x + kDx[direction], 0, width - 1)];
            int rgb[3];
            for (int ch = 0; ch < 3; ++ch) {
                rgb[ch] = 128 + (Channel(n, ch) - Channel(own[x], ch)) * depth / 250;
            }
            row[x] = Pack(rgb[0], rgb[1], rgb[2]);
        }
    }
    AfterChannelwiseOp(picture);
    return kImagingOk;
}

ImagingError EdgeFilter(Picture& picture, int kind) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    if (kind != kEdgeLaplacian) {
        return kImagingBadParameter;
    }
    // Eight times the pixel less its eight neighbours, as a magnitude: flat areas become black.
    const std::vector<int> sums = BoxSums(picture.pixels(), 3);
    QImage& image = picture.pixels();
    for (int y = 0; y < image.height(); ++y) {
        uint32_t* row = Row(image, y);
        const int* s = &sums[static_cast<size_t>(y) * image.width() * 3];
        for (int x = 0; x < image.width(); ++x, s += 3) {
            int rgb[3];
            for (int ch = 0; ch < 3; ++ch) {
                rgb[ch] = std::abs(9 * Channel(row[x], ch) - s[ch]);
            }
            row[x] = Pack(rgb[0], rgb[1], rgb[2]);
        }
    }
    AfterChannelwiseOp(picture);
    return kImagingOk;
}

ImagingError Halftone(Picture& picture, int kind, int angle) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    if (kind != kHalftonePrint && kind != kHalftoneView) {
        return kImagingBadParameter;
    }
    const double cell = kind == kHalftonePrint ? 8.0 : 6.0;
    const double a = angle / 100.0 * std::numbers::pi / 180.0;
    const double c = std::cos(a) * 2 * std::numbers::pi / cell, s = std::sin(a) * 2 * std::numbers::pi / cell;
    QImage& image = picture.pixels();
    for (int y = 0; y < image.height(); ++y) {
        uint32_t* row = Row(image, y);
        for (int x = 0; x < image.width(); ++x) {
            // The dot function rises from the centre of each cell; dark pixels ink more of it.
            const double px = x + 0.5, py = y + 0.5;
            const double u = px * c + py * s, v = -px * s + py * c;
            // Kept inside 0..1 so full black and full white stay solid.
            const double spot = 0.002 + 0.996 * (std::cos(u) + std::cos(v) + 2.0) / 4.0;
            const double ink = 1.0 - Luma(row[x]) / 255.0;
            row[x] = ink > spot ? 0xFF000000u : 0xFFFFFFFFu;
        }
    }
    picture.SetBits(1);
    picture.SetPalette({0xFF000000u, 0xFFFFFFFFu});
    return kImagingOk;
}

ImagingError HistoEqualize(Picture& picture) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    const std::array<int, 256> histogram = LumaHistogram(picture.pixels());
    const long long total = static_cast<long long>(picture.Width()) * picture.Height();
    long long below = 0;
    const long long first = histogram[ValueAtRank(histogram, 0)];
    ChannelTable table{};
    for (int v = 0; v < 256; ++v) {
        below += histogram[v];
        table[v] = total == first
                       ? static_cast<uint8_t>(v)
                       : ClampByte(static_cast<int>(std::max(0LL, below - first) * 255 / (total - first)));
    }
    MapChannels(picture, table);
    return kImagingOk;
}

ImagingError HistoContrast(Picture& picture, int change) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    if (!InRange(change, -1000, 1000)) {
        return kImagingBadParameter;
    }
    const std::array<int, 256> histogram = LumaHistogram(picture.pixels());
    const long long total = static_cast<long long>(picture.Width()) * picture.Height();
    if (change >= 0) {
        // At each end change / 4000 of the pixels are clipped to black or white.
        const long long clip = total * change / 4000;
        const int lo = ValueAtRank(histogram, clip);
        const int hi = ValueAtRank(histogram, total - 1 - clip);
        if (hi > lo) {
            MapChannels(picture, StretchTable(lo, hi));
        } else {
            MapChannels(picture, StretchTable(lo - 0.5, lo + 0.5));
        }
        return kImagingOk;
    }
    const double median = ValueAtRank(histogram, total / 2);
    const double keep = 1.0 + change / 1000.0;
    ChannelTable table{};
    for (int v = 0; v < 256; ++v) {
        table[v] = ClampByte(static_cast<int>(std::lround(median + (v - median) * keep)));
    }
    MapChannels(picture, table);
    return kImagingOk;
}

ImagingError StretchIntensity(Picture& picture) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    const std::array<int, 256> histogram = LumaHistogram(picture.pixels());
    const long long total = static_cast<long long>(picture.Width()) * picture.Height();
    const int lo = ValueAtRank(histogram, 0), hi = ValueAtRank(histogram, total - 1);
    if (hi > lo) {
        MapChannels(picture, StretchTable(lo, hi));
    }
    return kImagingOk;
}

ImagingError IntensityDetect(Picture& picture, int low, int high) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    if (!InRange(low, 0, 255) || !InRange(high, 0, 255)) {
        return kImagingBadParameter;
    }
    MapColors(picture, [low, high](uint32_t c) {
        const int l = Luma(c);
        return l >= low && l <= high ? c : 0u;
    });
    return kImagingOk;
}

ImagingError GetColorCount(const Picture& picture, int& count) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    QSet<uint32_t> colours;
    const QImage& image = picture.pixels();
    for (int y = 0; y < image.height(); ++y) {
        const uint32_t* row = Row(image, y);
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(row[x] & 0x00FFFFFFu);
        }
    }
    count = static_cast<int>(colours.size());
    return kImagingOk;
}

ImagingError Underlay(Picture& picture, const Picture& underlay, int mode) {
    if (picture.IsNull() || underlay.IsNull()) {
        return kImagingNoBitmap;
    }
    if (mode != kUnderlayTile && mode != kUnderlayStretch) {
        return kImagingBadParameter;
    }
    QImage& image = picture.pixels();
    const QImage texture =
        mode == kUnderlayStretch
            ? underlay.pixels().scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            : underlay.pixels();
    if (texture.isNull()) {
        return kImagingOutOfMemory;
    }
    for (int y = 0; y < image.height(); ++y) {
        uint32_t* row = Row(image, y);
        const uint32_t* under = Row(texture, y % texture.height());
        for (int x = 0; x < image.width(); ++x) {
            const uint32_t u = under[x % texture.width()];
            int rgb[3];
            for (int ch = 0; ch < 3; ++ch) {
                rgb[ch] = (Channel(row[x], ch) * Channel(u, ch) + 127) / 255;
            }
            row[x] = Pack(rgb[0], rgb[1], rgb[2]);
        }
    }
    picture.KeepDepthHonest(underlay.IsGray());
    return kImagingOk;
}

} // namespace platform
