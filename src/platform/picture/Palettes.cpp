/*
 * Builds the colour tables entry by entry, the cubes with red in the outermost loop and blue in
 * the innermost, so a cube colour's index follows from its levels.
 */
#include "platform/picture/Palettes.h"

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
    // Any depth other than 1 and 4 gets these 256 entries, at index r * 32 + g * 4 + b: red 7,
    // green 0, blue 3 is entry 227.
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

} // namespace platform
