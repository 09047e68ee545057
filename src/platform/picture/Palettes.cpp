#include "platform/picture/Palettes.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace platform {

QVector<QRgb> FixedPalette(int bits) {
    if (bits == 1) {
        return {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    }
    if (bits == 4) {
        return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
                qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
                qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
                qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    }
    QVector<QRgb> cube;
    for (int r = 0; r < 8; ++r) {
        for (int g = 0; g < 8; ++g) {
            for (int b = 0; b < 4; ++b) {
                cube.append(qRgb((r * 255 + 3) / 7, (g * 255 + 3) / 7, b * 85)); // levels rounded
            }
        }
    }
    return cube;
}

QVector<QRgb> NetscapePalette() {
    QVector<QRgb> cube;
    for (int r = 0; r < 6; ++r) {
        for (int g = 0; g < 6; ++g) {
            for (int b = 0; b < 6; ++b) {
                cube.append(qRgb(r * 51, g * 51, b * 51));
            }
        }
    }
    return cube;
}

namespace {

// The colours of one histogram cell (5 bits per channel): how many pixels and their channel sums.
struct Cell {
    std::array<uint8_t, 3> key;
    uint32_t count;
    std::array<uint64_t, 3> sum;
};

struct Box {
    std::vector<Cell>::iterator begin, end;
    int Spread(int channel) const {
        const auto [lo, hi] = std::minmax_element(
            begin, end, [channel](const Cell& a, const Cell& b) { return a.key[channel] < b.key[channel]; });
        return hi->key[channel] - lo->key[channel];
    }
};

QRgb Average(const Box& box) {
    uint64_t sum[3] = {0, 0, 0}, total = 0;
    for (auto it = box.begin; it != box.end; ++it) {
        for (int c = 0; c < 3; ++c) {
            sum[c] += it->sum[c];
        }
        total += it->count;
    }
    auto level = [&](int c) { return static_cast<int>((sum[c] + total / 2) / total); };
    return qRgb(level(0), level(1), level(2));
}

// The picture's own colours when there are no more than `limit` of them, else nothing.
QVector<QRgb> FewColors(const QImage& image, int limit) {
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            seen.insert(row[x] | 0xFF000000u);
            if (seen.size() > limit) {
                return {};
            }
        }
    }
    QVector<QRgb> colors(seen.begin(), seen.end());
    std::sort(colors.begin(), colors.end());
    return colors;
}

} // namespace

QVector<QRgb> OptimizedPalette(const Picture& picture, int colours) {
    const QImage& image = picture.pixels();
    if (QVector<QRgb> own = FewColors(image, colours); !own.isEmpty()) {
        return own;
    }
    std::vector<Cell> histogram(1 << 15, Cell{{0, 0, 0}, 0, {0, 0, 0}});
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const uint32_t c = row[x];
            Cell& cell = histogram[((c >> 9) & 0x7C00) | ((c >> 6) & 0x03E0) | ((c >> 3) & 0x001F)];
            ++cell.count;
            cell.sum[0] += (c >> 16) & 0xFF;
            cell.sum[1] += (c >> 8) & 0xFF;
            cell.sum[2] += c & 0xFF;
        }
    }
    std::vector<Cell> cells;
    for (uint32_t i = 0; i < histogram.size(); ++i) {
        if (histogram[i].count != 0) {
            Cell cell = histogram[i];
            cell.key = {static_cast<uint8_t>(i >> 10), static_cast<uint8_t>((i >> 5) & 31),
                        static_cast<uint8_t>(i & 31)};
            cells.push_back(cell);
        }
    }
    if (cells.empty()) {
        return {};
    }
    // Split the box with the widest channel spread at the pixel median of that channel.
    std::vector<Box> boxes{{cells.begin(), cells.end()}};
    while (static_cast<int>(boxes.size()) < colours) {
        int best = -1, bestSpread = 0, bestChannel = 0;
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
            for (int c = 0; c < 3; ++c) {
                const int spread = boxes[i].end - boxes[i].begin > 1 ? boxes[i].Spread(c) : 0;
                if (spread > bestSpread) {
                    best = i, bestSpread = spread, bestChannel = c;
                }
            }
        }
        if (best < 0) {
            break; // every box holds one colour
        }
        Box& box = boxes[best];
        std::sort(box.begin, box.end, [bestChannel](const Cell& a, const Cell& b) {
            return a.key[bestChannel] < b.key[bestChannel];
        });
        uint64_t total = 0, half = 0;
        for (auto it = box.begin; it != box.end; ++it) {
            total += it->count;
        }
        auto split = box.begin;
        while (split + 1 != box.end && (half + split->count) * 2 <= total) {
            half += split->count;
            ++split;
        }
        if (split == box.begin) {
            ++split;
        }
        const Box upper{split, box.end};
        box.end = split;
        boxes.push_back(upper);
    }
    QVector<QRgb> palette;
    for (const Box& box : boxes) {
        palette.append(Average(box));
    }
    return palette;
}

} // namespace platform
