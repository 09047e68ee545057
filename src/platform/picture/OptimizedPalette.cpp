// The optimised palette: the picture's colours are cut into boxes, each time the box whose best cut
// lowers the squared error the most, at the point along the channel that lowers it the most; each
// box gives its mean colour. The colours are the picture's own when there are not too many of them,
// else cells of 4 x 4 x 4 colours, fine enough that a smooth picture fills every entry.
#include "platform/picture/Palettes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

namespace {

// A colour of the picture, or a cell of colours: how many pixels, their channel sums, and where
// it lies along each channel (the level itself, or the cell's place).
struct Colour {
    std::array<uint8_t, 3> at;
    uint32_t count;
    std::array<uint64_t, 3> sum;
};

struct Colours {
    std::vector<Colour> list;
    int places = 256; // along a channel: 256 levels, or 64 cells
};

constexpr int kExactBits = 15;
constexpr size_t kMostExactColours = size_t{1} << kExactBits;

// The picture's distinct colours, in the order of their values; nothing when it has more than
// kMostExactColours. Colours are counted in an open hash table; a run of one colour, common in
// smooth pictures, costs one comparison a pixel.
std::optional<std::vector<Colour>> ExactColours(const QImage& image) {
    constexpr int kSlotBits = kExactBits + 1; // the table is never more than half full
    constexpr uint32_t kSlots = uint32_t{1} << kSlotBits, kEmpty = 0; // keys are opaque colours, never 0
    std::vector<uint32_t> keys(kSlots, kEmpty), counts(kSlots, 0);
    size_t distinct = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < image.width();) {
            const uint32_t key = row[x] | 0xFF000000u;
            int run = 1;
            while (x + run < image.width() && (row[x + run] | 0xFF000000u) == key) {
                ++run;
            }
            x += run;
            uint32_t slot = (key * 0x9E3779B1u) >> (32 - kSlotBits);
            while (keys[slot] != key && keys[slot] != kEmpty) {
                slot = (slot + 1) & (kSlots - 1);
            }
            if (keys[slot] == kEmpty) {
                if (++distinct > kMostExactColours) {
                    return std::nullopt;
                }
                keys[slot] = key;
            }
            counts[slot] += static_cast<uint32_t>(run);
        }
    }
    std::vector<Colour> colours;
    colours.reserve(distinct);
    for (uint32_t slot = 0; slot < kSlots; ++slot) {
        if (keys[slot] != kEmpty) {
            const uint32_t c = keys[slot];
            const std::array<uint8_t, 3> at{static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                                            static_cast<uint8_t>(c)};
            const uint64_t n = counts[slot];
            colours.push_back({at, counts[slot], {at[0] * n, at[1] * n, at[2] * n}});
        }
    }
    std::sort(colours.begin(), colours.end(), [](const Colour& a, const Colour& b) { return a.at < b.at; });
    return colours;
}

// The picture's colours gathered in cells of 4 x 4 x 4: each cell counts its pixels and the sums
// of the two low bits of their channels, the rest being the cell's place.
std::vector<Colour> CellColours(const QImage& image) {
    struct Cell {
        uint32_t count = 0;
        std::array<uint32_t, 3> low{};
    };
    std::vector<Cell> cells(size_t{1} << 18);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const uint32_t c = row[x];
            Cell& cell = cells[((c >> 6) & 0x3F000) | ((c >> 4) & 0xFC0) | ((c >> 2) & 0x3F)];
            ++cell.count;
            cell.low[0] += (c >> 16) & 3;
            cell.low[1] += (c >> 8) & 3;
            cell.low[2] += c & 3;
        }
    }
    std::vector<Colour> colours;
    for (uint32_t key = 0; key < cells.size(); ++key) {
        const Cell& cell = cells[key];
        if (cell.count != 0) {
            const std::array<uint8_t, 3> at{static_cast<uint8_t>(key >> 12),
                                            static_cast<uint8_t>((key >> 6) & 63),
                                            static_cast<uint8_t>(key & 63)};
            Colour colour{at, cell.count, {}};
            for (int c = 0; c < 3; ++c) {
                colour.sum[c] = uint64_t{at[c]} * 4 * cell.count + cell.low[c];
            }
            colours.push_back(colour);
        }
    }
    return colours;
}

// Pixels and channel sums of a run of colours.
struct Moments {
    uint64_t count = 0;
    std::array<uint64_t, 3> sum{};

    void Add(uint64_t n, const std::array<uint64_t, 3>& s) {
        count += n;
        for (int c = 0; c < 3; ++c) {
            sum[c] += s[c];
        }
    }
    double Mean(int c) const { return static_cast<double>(sum[c]) / static_cast<double>(count); }
};

// How much splitting `whole` into `part` and the rest lowers the sum of squared distances of
// the pixels to their box's mean: n1 n2 / n |mean1 - mean2|^2.
double SplitGain(const Moments& whole, const Moments& part) {
    Moments rest;
    rest.count = whole.count - part.count;
    for (int c = 0; c < 3; ++c) {
        rest.sum[c] = whole.sum[c] - part.sum[c];
    }
    double distance = 0;
    for (int c = 0; c < 3; ++c) {
        const double d = part.Mean(c) - rest.Mean(c);
        distance += d * d;
    }
    return static_cast<double>(part.count) * static_cast<double>(rest.count) /
           static_cast<double>(whole.count) * distance;
}

// A run [begin, end) of the colours, with its best cut: the colours up to place `cut` along
// `channel` go first. `gain` is 0 when the box holds one colour.
struct Box {
    size_t begin, end;
    Moments moments;
    int channel = 0, cut = 0;
    double gain = 0;
};

Box PlannedBox(const Colours& colours, size_t begin, size_t end) {
    Box box{begin, end, {}};
    std::vector<std::array<Moments, 3>> places(static_cast<size_t>(colours.places));
    for (size_t i = begin; i < end; ++i) {
        const Colour& colour = colours.list[i];
        box.moments.Add(colour.count, colour.sum);
        for (int c = 0; c < 3; ++c) {
            places[colour.at[c]][c].Add(colour.count, colour.sum);
        }
    }
    for (int c = 0; c < 3; ++c) {
        Moments below;
        for (int cut = 0; cut + 1 < colours.places; ++cut) {
            below.Add(places[cut][c].count, places[cut][c].sum);
            if (below.count == 0 || below.count == box.moments.count) {
                continue;
            }
            const double gain = SplitGain(box.moments, below);
            if (gain > box.gain) {
                box.channel = c, box.cut = cut, box.gain = gain;
            }
        }
    }
    return box;
}

QRgb Mean(const Moments& m) {
    auto level = [&](int c) { return static_cast<int>((m.sum[c] + m.count / 2) / m.count); };
    return qRgb(level(0), level(1), level(2));
}

} // namespace

QVector<QRgb> OptimizedPalette(const Picture& picture, int colours) {
    const QImage& image = picture.pixels();
    Colours found;
    if (auto exact = ExactColours(image)) {
        if (exact->size() <= static_cast<size_t>(colours)) {
            QVector<QRgb> own;
            for (const Colour& c : *exact) {
                own.append(qRgb(c.at[0], c.at[1], c.at[2]));
            }
            return own;
        }
        found.list = std::move(*exact);
    } else {
        found = {CellColours(image), 64};
    }
    if (found.list.empty()) {
        return {};
    }
    std::vector<Box> boxes{PlannedBox(found, 0, found.list.size())};
    while (static_cast<int>(boxes.size()) < colours) {
        const auto best = std::max_element(boxes.begin(), boxes.end(),
                                           [](const Box& a, const Box& b) { return a.gain < b.gain; });
        if (best->gain <= 0) {
            break; // every box holds one colour
        }
        const auto first = found.list.begin();
        const auto middle = std::partition(first + best->begin, first + best->end,
                                           [&](const Colour& c) { return c.at[best->channel] <= best->cut; });
        const auto split = static_cast<size_t>(middle - first);
        const size_t begin = best->begin, end = best->end;
        *best = PlannedBox(found, begin, split);
        boxes.push_back(PlannedBox(found, split, end));
    }
    QVector<QRgb> palette;
    for (const Box& box : boxes) {
        palette.append(Mean(box.moments));
    }
    return palette;
}

} // namespace platform
