#include "platform/picture/ColorRes.h"

#include "platform/picture/ImagingError.h"
#include "platform/picture/Palettes.h"
#include "platform/picture/PixelMap.h"
#include "platform/picture/PixelRows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <span>
#include <vector>

namespace platform {

namespace {

struct Tap {
    int dx, dy, weight;
};

constexpr Tap kFloydSteinberg[] = {{1, 0, 7}, {-1, 1, 3}, {0, 1, 5}, {1, 1, 1}};
constexpr Tap kStucki[] = {{1, 0, 8}, {2, 0, 4},  {-2, 1, 2}, {-1, 1, 4}, {0, 1, 8}, {1, 1, 4},
                           {2, 1, 2}, {-2, 2, 1}, {-1, 2, 2}, {0, 2, 4},  {1, 2, 2}, {2, 2, 1}};
constexpr Tap kBurkes[] = {{1, 0, 8}, {2, 0, 4}, {-2, 1, 2}, {-1, 1, 4}, {0, 1, 8}, {1, 1, 4}, {2, 1, 2}};
constexpr Tap kSierra[] = {{1, 0, 5}, {2, 0, 3}, {-2, 1, 2}, {-1, 1, 4}, {0, 1, 5},
                           {1, 1, 4}, {2, 1, 2}, {-1, 2, 2}, {0, 2, 3},  {1, 2, 2}};
constexpr Tap kStevensonArce[] = {{2, 0, 32}, {-3, 1, 12}, {-1, 1, 26}, {1, 1, 30},  {3, 1, 16}, {-2, 2, 12},
                                  {0, 2, 26}, {2, 2, 12},  {-3, 3, 5},  {-1, 3, 12}, {1, 3, 12}, {3, 3, 5}};
constexpr Tap kJarvis[] = {{1, 0, 7}, {2, 0, 5},  {-2, 1, 3}, {-1, 1, 5}, {0, 1, 7}, {1, 1, 5},
                           {2, 1, 3}, {-2, 2, 1}, {-1, 2, 3}, {0, 2, 5},  {1, 2, 3}, {2, 2, 1}};

// The palette entry nearest to each colour (least squared distance, the lower index on a tie).
// Colours are grouped in cells of 8 x 8 x 8; each cell keeps the few entries that can be nearest
// to any colour in it, so a pixel compares only with those. The lists are made on demand, or all
// at once (on every core) before threads share them, since they only read them then.
class NearestColor {
public:
    explicit NearestColor(const QVector<QRgb>& palette) : palette_(palette), cells_(1 << 15) {
        every_.resize(static_cast<size_t>(palette_.size()));
        std::iota(every_.begin(), every_.end(), 0);
    }

    void FillAll(Threads threads) {
        ForEachBand(threads, 32, int64_t{1024} * palette_.size(), [this](int first, int end) {
            for (int key = first << 10; key < end << 10; ++key) {
                Fill(key);
            }
        });
    }

    int operator()(int r, int g, int b) {
        Cell& cell = cells_[((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3)];
        if (cell.count == 0) {
            Fill(static_cast<int>(&cell - cells_.data()));
        }
        if (cell.count == kCrowded) {
            return Search(r, g, b, std::span<const uint8_t>(every_));
        }
        return Search(r, g, b, std::span<const uint8_t>(cell.entries.data(), cell.count));
    }
    QRgb Color(int index) const { return palette_[index]; }

private:
    static constexpr int kCapacity = 15;
    static constexpr uint8_t kCrowded = 0xFF; // more candidates than a cell holds: search them all
    struct Cell {
        uint8_t count = 0; // 0 until the cell is filled
        std::array<uint8_t, kCapacity> entries{};
    };

    static int Squared(int d) { return d * d; }

    int Search(int r, int g, int b, std::span<const uint8_t> indices) const {
        int best = 0, bestDistance = INT32_MAX;
        for (const int i : indices) {
            const int d = Squared(qRed(palette_[i]) - r) + Squared(qGreen(palette_[i]) - g) +
                          Squared(qBlue(palette_[i]) - b);
            if (d < bestDistance) {
                best = i, bestDistance = d;
            }
        }
        return best;
    }

    // The entries whose nearest point of the cell is no farther than the farthest point of the
    // cell is from some entry: no other entry can be nearest anywhere in the cell.
    void Fill(int key) {
        const int low[3] = {(key >> 7) & 0xF8, (key >> 2) & 0xF8, (key << 3) & 0xF8};
        auto along = [&](int c, int v, bool farthest) {
            const int lo = low[c], hi = low[c] + 7;
            if (farthest) {
                return Squared(std::max(v - lo, hi - v));
            }
            return v < lo ? Squared(lo - v) : v > hi ? Squared(v - hi) : 0;
        };
        auto distance = [&](QRgb e, bool farthest) {
            return along(0, qRed(e), farthest) + along(1, qGreen(e), farthest) + along(2, qBlue(e), farthest);
        };
        int bound = INT32_MAX;
        for (const QRgb e : palette_) {
            bound = std::min(bound, distance(e, true));
        }
        Cell cell;
        for (int i = 0; i < palette_.size(); ++i) {
            if (distance(palette_[i], false) <= bound) {
                if (cell.count == kCapacity) {
                    cell.count = kCrowded;
                    break;
                }
                cell.entries[cell.count++] = static_cast<uint8_t>(i);
            }
        }
        cells_[key] = cell;
    }

    const QVector<QRgb>& palette_;
    std::vector<Cell> cells_;
    std::vector<uint8_t> every_; // every entry, for a crowded cell
};

// Error diffusion with any kernel: each pixel's rounding error is spread onto the pixels after it.
// The divisor is a constant of each instance, so dividing costs a multiplication.
template <int Divisor> void Diffuse(QImage& image, NearestColor& nearest, std::span<const Tap> taps) {
    const int w = image.width(), h = image.height();
    constexpr int kRows = 4, kPad = 3;
    const int stride = w + 2 * kPad;
    std::vector<int> error(static_cast<size_t>(kRows) * stride * 3, 0);
    auto at = [&](int row, int x) {
        return &error[(static_cast<size_t>(row % kRows) * stride + x + kPad) * 3];
    };
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<uint32_t*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int* e = at(y, x);
            const int r = ClampByte(static_cast<int>((line[x] >> 16) & 0xFF) + e[0] / Divisor);
            const int g = ClampByte(static_cast<int>((line[x] >> 8) & 0xFF) + e[1] / Divisor);
            const int b = ClampByte(static_cast<int>(line[x] & 0xFF) + e[2] / Divisor);
            const QRgb chosen = nearest.Color(nearest(r, g, b));
            line[x] = chosen | 0xFF000000u;
            const int diff[3] = {r - qRed(chosen), g - qGreen(chosen), b - qBlue(chosen)};
            for (const Tap& t : taps) {
                if (x + t.dx < -kPad || x + t.dx >= w + kPad) {
                    continue;
                }
                int* target = at(y + t.dy, x + t.dx);
                for (int c = 0; c < 3; ++c) {
                    target[c] += diff[c] * t.weight;
                }
            }
        }
        std::fill_n(at(y, -kPad), static_cast<size_t>(stride) * 3, 0); // this row becomes row y + kRows
    }
}

void Diffuse(QImage& image, NearestColor& nearest, int dither) {
    switch (dither) {
    case kDitherStucki:
        return Diffuse<42>(image, nearest, kStucki);
    case kDitherBurkes:
        return Diffuse<32>(image, nearest, kBurkes);
    case kDitherSierra:
        return Diffuse<32>(image, nearest, kSierra);
    case kDitherStevensonArce:
        return Diffuse<200>(image, nearest, kStevensonArce);
    case kDitherJarvis:
        return Diffuse<48>(image, nearest, kJarvis);
    default:
        return Diffuse<16>(image, nearest, kFloydSteinberg);
    }
}

// Every pixel to `pick(x, y, pixel)`, the rows split among the threads once every colour's
// nearest entry is known; a small picture fills only the entries it meets, on one thread.
template <class Pick> void MapPixels(QImage& image, NearestColor& nearest, Threads threads, Pick pick) {
    if (int64_t{image.width()} * image.height() >= int64_t{1} << 17) {
        nearest.FillAll(threads);
    } else {
        threads = Threads{1};
    }
    const PixelRowsOut rows(image);
    ForEachBand(threads, image.height(), image.width(), [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            uint32_t* line = rows.Row(y);
            for (int x = 0; x < image.width(); ++x) {
                line[x] = pick(x, y, line[x]) | 0xFF000000u;
            }
        }
    });
}

// Ordered dither: an 8 x 8 Bayer threshold pattern added before the nearest colour is taken.
void Ordered(QImage& image, NearestColor& nearest, int colours, Threads threads) {
    static constexpr int kBayer[8][8] = {{0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
                                         {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
                                         {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
                                         {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21}};
    // The spread of the pattern matches the distance between neighbouring levels of the palette.
    const int levels = std::max(2, static_cast<int>(std::lround(std::cbrt(colours))));
    const int amplitude = 255 / (levels - 1);
    MapPixels(image, nearest, threads, [&](int x, int y, uint32_t c) {
        const int offset = (2 * kBayer[y & 7][x & 7] + 1 - 64) * amplitude / 128;
        const int r = ClampByte(static_cast<int>((c >> 16) & 0xFF) + offset);
        const int g = ClampByte(static_cast<int>((c >> 8) & 0xFF) + offset);
        const int b = ClampByte(static_cast<int>(c & 0xFF) + offset);
        return nearest.Color(nearest(r, g, b));
    });
}

void Plain(QImage& image, NearestColor& nearest, Threads threads) {
    MapPixels(image, nearest, threads, [&](int, int, uint32_t c) {
        return nearest.Color(nearest((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF));
    });
}

QVector<QRgb> PaletteFor(const Picture& picture, int bits, int kind, int colours) {
    switch (kind) {
    case kPaletteOptimized:
        return OptimizedPalette(picture, colours);
    case kPaletteNetscape:
        return NetscapePalette();
    default:
        return FixedPalette(bits);
    }
}

} // namespace

ImagingError ColorRes(Picture& picture, int bits, int palette, DitherMethod dither, int colours,
                      Threads threads) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
        return kImagingBadBits;
    }
    if (bits > 8) {
        if (bits == 16) {
            MapChannels(
                picture,
                [] {
                    ChannelTable five{};
                    for (int i = 0; i < 256; ++i) {
                        five[i] = static_cast<uint8_t>(((i >> 3) << 3) | (i >> 5));
                    }
                    return five;
                }(),
                threads);
        }
        picture.SetBits(bits);
        picture.SetPalette({});
        return kImagingOk;
    }
    const int most = 1 << bits;
    const bool knownKind = palette == kPaletteFixed || palette == kPaletteOptimized ||
                           palette == kPaletteSystem || (palette == kPaletteNetscape && bits == 8);
    if (!knownKind || dither < kDitherNone || dither > kDitherOrdered || colours < 0 || colours > most) {
        return kImagingBadParameter;
    }
    const QVector<QRgb> entries = PaletteFor(picture, bits, palette, colours == 0 ? most : colours);
    NearestColor nearest(entries);
    QImage& image = picture.pixels();
    if (dither == kDitherNone) {
        Plain(image, nearest, threads);
    } else if (dither == kDitherOrdered) {
        Ordered(image, nearest, static_cast<int>(entries.size()), threads);
    } else {
        Diffuse(image, nearest, dither);
    }
    picture.SetBits(bits);
    picture.SetPalette(entries);
    return kImagingOk;
}

} // namespace platform
