#pragma once

#include "platform/picture/Picture.h"
#include "platform/picture/PixelRows.h"
#include "platform/picture/RowBands.h"

#include <array>
#include <cstdint>

namespace platform {

using ChannelTable = std::array<uint8_t, 256>;

// Runs `mapRow(pixels, count)` over every row, the rows split among the threads, and over the
// palette, so a palette picture keeps its depth.
template <class MapRow> void MapRows(Picture& picture, MapRow mapRow, Threads threads) {
    const PixelRowsOut rows(picture.pixels()); // detached once, before the bands share it
    const int width = picture.Width();
    ForEachBand(threads, picture.Height(), width, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            mapRow(rows.Row(y), width);
        }
    });
    if (!picture.palette().isEmpty()) {
        QVector<QRgb> palette = picture.palette();
        mapRow(palette.data(), static_cast<int>(palette.size()));
        picture.SetPalette(std::move(palette));
    }
}

// Runs `map` (packed 0xRRGGBB in, packed 0xRRGGBB out) over every pixel and every palette entry.
// The map is inlined into the scanline loop, which walks each row in blocks of a fixed length: at
// -O2 the compiler vectorises only loops whose trip count needs no leftover iterations, so a map
// of plain arithmetic becomes SIMD code. A map should capture what it reads by value, or the
// compiler must assume the row may overwrite it.
template <class Map> void MapColors(Picture& picture, Map map, Threads threads) {
    MapRows(
        picture,
        [map](uint32_t* row, int width) {
            constexpr int kBlock = 16;
            auto apply = [map](uint32_t& pixel) { pixel = map(pixel & 0x00FFFFFFu) | 0xFF000000u; };
            int x = 0;
            for (; x + kBlock <= width; x += kBlock) {
                uint32_t* block = row + x;
                for (int i = 0; i < kBlock; ++i) {
                    apply(block[i]);
                }
            }
            for (; x < width; ++x) {
                apply(row[x]);
            }
        },
        threads);
}

// The same table applied to red, green and blue alike.
inline void MapChannels(Picture& picture, const ChannelTable& table, Threads threads) {
    MapColors(
        picture,
        [table](uint32_t c) {
            return (uint32_t{table[(c >> 16) & 0xFF]} << 16) | (uint32_t{table[(c >> 8) & 0xFF]} << 8) |
                   table[c & 0xFF];
        },
        threads);
}

// A parameter inside its range, ends included.
inline bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// What every operation checks first: a picture to work on, then its parameters.
inline ImagingError CheckOperation(const Picture& picture, bool parametersInRange) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    return parametersInRange ? kImagingOk : kImagingBadParameter;
}

inline uint8_t ClampByte(int v) {
    return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// Luminance with the weights of broadcast video, in whole steps.
inline int Luma(uint32_t c) {
    return static_cast<int>((((c >> 16) & 0xFF) * 77 + ((c >> 8) & 0xFF) * 150 + (c & 0xFF) * 29 + 128) >> 8);
}

} // namespace platform
