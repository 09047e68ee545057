#pragma once

#include <QRgb>

namespace platform {

// Every format shows transparency the same way: a colour is mixed with white by its alpha
// (0 transparent, 255 opaque), so a transparent pixel becomes white.
inline QRgb LaidOnWhite(int red, int green, int blue, int alpha) {
    const auto mix = [alpha](int v) { return (v * alpha + 255 * (255 - alpha) + 127) / 255; };
    return qRgb(mix(red), mix(green), mix(blue));
}

inline QRgb LaidOnWhite(QRgb colour) {
    return LaidOnWhite(qRed(colour), qGreen(colour), qBlue(colour), qAlpha(colour));
}

} // namespace platform
