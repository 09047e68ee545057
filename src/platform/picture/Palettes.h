#pragma once

#include "platform/picture/Picture.h"

#include <QVector>

namespace platform {

// Palette kinds of ColorRes.
enum PaletteKind : int {
    kPaletteFixed = 1,
    kPaletteOptimized = 2,
    kPaletteSystem = 8,
    kPaletteNetscape = 64,
};

// The fixed palette of a depth: black and white at 1 bit, the 16 standard colours at 4, the
// 3-3-2 RGB cube at 8. The system palette is the same.
QVector<QRgb> FixedPalette(int bits);

// The 216 colours of the 6 x 6 x 6 cube used by web browsers.
QVector<QRgb> NetscapePalette();

// At most `colours` colours chosen by median cut to represent the picture's colours.
QVector<QRgb> OptimizedPalette(const Picture& picture, int colours);

} // namespace platform
