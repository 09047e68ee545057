#pragma once

#include "platform/picture/Picture.h"

#include <QImage>
#include <functional>

namespace platform::test {

// A 24-bit picture filled with one colour.
inline Picture Solid(int w, int h, QRgb colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return Picture(image, 24);
}

// A 24-bit picture whose every pixel is given by `colourAt`.
inline Picture Painted(int w, int h, const std::function<QRgb(int, int)>& colourAt) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            image.setPixel(x, y, colourAt(x, y));
        }
    }
    return Picture(image, 24);
}

// Distinct colours everywhere, so any permutation of pixels can be traced.
inline Picture Numbered(int w, int h) {
    return Painted(w, h,
                   [w](int x, int y) { return qRgb((x + y * w) & 0xFF, ((x + y * w) >> 8) & 0xFF, 7); });
}

inline QRgb At(const Picture& p, int x, int y) {
    return p.pixels().pixel(x, y) & 0x00FFFFFFu;
}

inline int Lum(QRgb c) {
    return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000;
}

} // namespace platform::test
