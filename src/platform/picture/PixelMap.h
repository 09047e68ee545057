#pragma once

#include "platform/picture/Picture.h"

#include <array>
#include <cstdint>

namespace platform {

using ChannelTable = std::array<uint8_t, 256>;

// Runs `map` (packed 0xRRGGBB in, packed 0xRRGGBB out) over every pixel and every palette entry,
// so a palette picture keeps its depth. The map is inlined into the scanline loop.
template <class Map> void MapColors(Picture& picture, Map map) {
    QImage& image = picture.pixels();
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            row[x] = map(row[x] & 0x00FFFFFFu) | 0xFF000000u;
        }
    }
    if (!picture.palette().isEmpty()) {
        QVector<QRgb> palette = picture.palette();
        for (QRgb& entry : palette) {
            entry = map(entry & 0x00FFFFFFu) | 0xFF000000u;
        }
        picture.SetPalette(std::move(palette));
    }
}

// The same table applied to red, green and blue alike.
inline void MapChannels(Picture& picture, const ChannelTable& table) {
    MapColors(picture, [&table](uint32_t c) {
        return (uint32_t{table[(c >> 16) & 0xFF]} << 16) | (uint32_t{table[(c >> 8) & 0xFF]} << 8) |
               table[c & 0xFF];
    });
}

inline uint8_t ClampByte(int v) {
    return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// Luminance with the weights of broadcast video, in whole steps.
inline int Luma(uint32_t c) {
    return static_cast<int>((((c >> 16) & 0xFF) * 77 + ((c >> 8) & 0xFF) * 150 + (c & 0xFF) * 29 + 128) >> 8);
}

} // namespace platform
