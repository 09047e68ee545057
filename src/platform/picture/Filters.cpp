#include "platform/picture/Filters.h"

#include "platform/picture/ImagingError.h"
#include "platform/picture/LevelRange.h"
#include "platform/picture/PixelMap.h"
#include "platform/picture/PixelRows.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

namespace platform {

namespace {

constexpr int kShifts[3] = {16, 8, 0}; // red, green, blue in a packed pixel

// A well-mixed 64-bit value for a pixel's place (a fixed seed through the splitmix64 finaliser):
// the same picture always receives the same noise, whatever the number of threads.
inline uint64_t NoiseDraw(uint64_t place) {
    uint64_t z = place + 0x5EED'0000'9E37'79B9u;
    z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9u;
    z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EBu;
    return z ^ (z >> 31);
}

// Four pixels' bytes side by side.
using FourPixels = uint8_t __attribute__((vector_size(16)));
constexpr int kNoiseBlock = 64; // pixels whose offsets are drawn before they are added

// The offsets of a block of pixels, each spelt out in the bytes it moves as a rise or a fall, so
// that four pixels take their offsets at once. Neither the offsets nor the sums are sorted by
// sign with a branch: the sign is as random as the noise, and a branch on it is mispredicted on
// every other pixel.
struct NoiseBlock {
    alignas(16) uint32_t rise[kNoiseBlock];
    alignas(16) uint32_t fall[kNoiseBlock];

    void Set(int i, int offset, uint32_t moved) {
        const uint32_t negative = static_cast<uint32_t>(offset >> 31); // all ones below zero
        const uint32_t size = (static_cast<uint32_t>(offset) ^ negative) - negative;
        const uint32_t bytes = 0x0101'0101u * size & moved;
        rise[i] = bytes & ~negative;
        fall[i] = bytes & negative;
    }

    // Moves `count` pixels' bytes by their offsets, stopping at 0 and 255, and makes them opaque.
    void MoveBytes(uint32_t* pixels, int count) const {
        int i = 0;
        for (; i + 4 <= count; i += 4) {
            MoveFour(pixels + i, i);
        }
        if (i < count) { // the last pixels of a row, less than four, are moved in a copy
            uint32_t last[4] = {};
            std::copy(pixels + i, pixels + count, last);
            MoveFour(last, i);
            std::copy(last, last + (count - i), pixels + i);
        }
    }

    void MoveFour(uint32_t* four, int i) const {
        static constexpr uint32_t kOpaque[4] = {0xFF00'0000u, 0xFF00'0000u, 0xFF00'0000u, 0xFF00'0000u};
        FourPixels v;
        FourPixels up;
        FourPixels down;
        FourPixels opaque;
        std::memcpy(&v, four, sizeof v);
        std::memcpy(&up, rise + i, sizeof up);
        std::memcpy(&down, fall + i, sizeof down);
        std::memcpy(&opaque, kOpaque, sizeof opaque);
        const FourPixels room = ~v;
        v += up < room ? up : room;
        v -= down < v ? down : v;
        v |= opaque;
        std::memcpy(four, &v, sizeof v);
    }
};

// Counts of each brightness, every band counting its own rows; sums of counts do not depend on
// the order in which the bands finish.
std::array<int, 256> LumaHistogram(const QImage& image, Threads threads) {
    std::array<int, 256> histogram{};
    std::mutex adding;
    const PixelRows src(image);
    ForEachBand(threads, image.height(), image.width(), [&](int first, int end) {
        // Neighbouring pixels go to different counts: in smooth areas they are often equally bright,
        // and counting both in the same place would make each count wait for the one before.
        std::array<std::array<int, 256>, 4> own{};
        for (int y = first; y < end; ++y) {
            const uint32_t* row = src.Row(y);
            for (int x = 0; x < src.Width(); ++x) {
                ++own[x & 3][Luma(row[x])];
            }
        }
        const std::lock_guard lock(adding);
        for (const auto& counts : own) {
            for (int v = 0; v < 256; ++v) {
                histogram[v] += counts[v];
            }
        }
    });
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

} // namespace

ImagingError AddNoise(Picture& picture, int range, NoiseChannel channel, Threads threads) {
    if (const ImagingError error =
            CheckOperation(picture, InRange(range, 0, 1000) && InRange(channel, 0, 3))) {
        return error;
    }
    const int amplitude = range * 255 / 1000;
    const uint64_t span = 2 * static_cast<uint64_t>(amplitude) + 1;
    // The bytes of a pixel that its offset moves.
    const uint32_t moved = channel == kNoiseAll ? 0x00FF'FFFFu : 0xFFu << kShifts[channel - 1];
    QImage& image = picture.pixels();
    const PixelRowsOut rows(image);
    const int width = image.width();
    ForEachBand(threads, image.height(), width, [&](int first, int end) {
        NoiseBlock block;
        for (int y = first; y < end; ++y) {
            uint32_t* row = rows.Row(y);
            const uint64_t place = static_cast<uint64_t>(y) * width;
            for (int x = 0; x < width; x += kNoiseBlock) {
                const int count = std::min(kNoiseBlock, width - x);
                for (int i = 0; i < count; ++i) {
                    // Each pixel's offset comes from its own place, so the bands need no shared
                    // generator and every split of the rows gives the same noise.
                    const uint64_t draw = NoiseDraw(place + x + i);
                    const int d = static_cast<int>(((draw >> 32) * span) >> 32) - amplitude;
                    block.Set(i, d, moved);
                }
                block.MoveBytes(row + x, count);
            }
        }
    });
    picture.KeepDepthHonest(channel == kNoiseAll);
    return kImagingOk;
}

ImagingError HistoEqualize(Picture& picture, Threads threads) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    const std::array<int, 256> histogram = LumaHistogram(picture.pixels(), threads);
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
    MapChannels(picture, table, threads);
    return kImagingOk;
}

ImagingError HistoContrast(Picture& picture, int change, Threads threads) {
    if (const ImagingError error = CheckOperation(picture, InRange(change, -1000, 1000))) {
        return error;
    }
    const std::array<int, 256> histogram = LumaHistogram(picture.pixels(), threads);
    const long long total = static_cast<long long>(picture.Width()) * picture.Height();
    if (change >= 0) {
        // At each end change / 4000 of the pixels are clipped to black or white.
        const long long clip = total * change / 4000;
        const int lo = ValueAtRank(histogram, clip);
        const int hi = ValueAtRank(histogram, total - 1 - clip);
        if (hi > lo) {
            MapChannels(picture, StretchTable(lo, hi), threads);
        } else {
            MapChannels(picture, StretchTable(lo - 0.5, lo + 0.5), threads);
        }
        return kImagingOk;
    }
    const double median = ValueAtRank(histogram, total / 2);
    const double keep = 1.0 + change / 1000.0;
    ChannelTable table{};
    for (int v = 0; v < 256; ++v) {
        table[v] = ClampByte(static_cast<int>(std::lround(median + (v - median) * keep)));
    }
    MapChannels(picture, table, threads);
    return kImagingOk;
}

ImagingError StretchIntensity(Picture& picture, Threads threads) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    // One map for all three channels, from the smallest channel level present to the largest, so
    // the colours keep their order and balance; a map from the brightness range would clip them.
    int lo = 255, hi = 0;
    std::mutex joining;
    const PixelRows src(picture.pixels());
    ForEachBand(threads, src.Height(), src.Width(), [&](int first, int end) {
        int ownLo = 255, ownHi = 0;
        for (int y = first; y < end; ++y) {
            WidenLevelRange(src.Row(y), src.Width(), ownLo, ownHi);
        }
        const std::lock_guard lock(joining);
        lo = std::min(lo, ownLo);
        hi = std::max(hi, ownHi);
    });
    if (hi > lo) {
        MapChannels(picture, StretchTable(lo, hi), threads);
    }
    return kImagingOk;
}

ImagingError IntensityDetect(Picture& picture, int low, int high, Threads threads) {
    if (const ImagingError error = CheckOperation(picture, InRange(low, 0, 255) && InRange(high, 0, 255))) {
        return error;
    }
    MapColors(
        picture,
        [low, high](uint32_t c) {
            const int l = Luma(c);
            return l >= low && l <= high ? c : 0u;
        },
        threads);
    return kImagingOk;
}

ImagingError GetColorCount(const Picture& picture, int& count, Threads threads) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    // One bit for every 24-bit colour: each band marks the colours of its rows in a set of its own,
    // and the sets are joined at the end.
    constexpr size_t kWords = (size_t{1} << 24) / 64;
    std::vector<uint64_t> seen(kWords, 0);
    std::mutex joining;
    const PixelRows src(picture.pixels());
    constexpr int64_t kOwnSetWork = int64_t{kWords} * 4; // clearing a band's set and joining it
    ForEachBand(threads, src.Height(), int64_t{src.Width()} * 4, kOwnSetWork, [&](int first, int end) {
        std::vector<uint64_t> own(kWords, 0);
        for (int y = first; y < end; ++y) {
            const uint32_t* row = src.Row(y);
            for (int x = 0; x < src.Width(); ++x) {
                const uint32_t c = row[x] & 0x00FFFFFFu;
                own[c >> 6] |= uint64_t{1} << (c & 63);
            }
        }
        const std::lock_guard lock(joining);
        for (size_t i = 0; i < kWords; ++i) {
            seen[i] |= own[i];
        }
    });
    long long total = 0;
    for (const uint64_t word : seen) {
        total += std::popcount(word);
    }
    count = static_cast<int>(total);
    return kImagingOk;
}

} // namespace platform
