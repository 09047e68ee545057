#include "platform/picture/Rotate.h"

#include "platform/picture/ImagingError.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace platform {

namespace {

constexpr int kQuarter = 9000;
constexpr int kFullTurn = 36000;

// Exact quarter turns (1, 2 or 3 times 90 degrees clockwise), walked in tiles so that both
// pictures are read and written in cache-sized pieces.
QImage TurnQuarters(const QImage& src, int quarters) {
    const int w = src.width(), h = src.height();
    const bool swap = quarters != 2;
    QImage dst(swap ? h : w, swap ? w : h, QImage::Format_RGB32);
    if (dst.isNull()) {
        return dst;
    }
    constexpr int kTile = 32;
    const qsizetype dstStride = dst.bytesPerLine() / 4;
    auto* out = reinterpret_cast<uint32_t*>(dst.bits());
    for (int ty = 0; ty < h; ty += kTile) {
        for (int tx = 0; tx < w; tx += kTile) {
            const int yEnd = std::min(ty + kTile, h), xEnd = std::min(tx + kTile, w);
            for (int y = ty; y < yEnd; ++y) {
                const auto* row = reinterpret_cast<const uint32_t*>(src.constScanLine(y));
                for (int x = tx; x < xEnd; ++x) {
                    int ox, oy;
                    if (quarters == 1) {
                        ox = h - 1 - y, oy = x;
                    } else if (quarters == 2) {
                        ox = w - 1 - x, oy = h - 1 - y;
                    } else {
                        ox = y, oy = w - 1 - x;
                    }
                    out[oy * dstStride + ox] = row[x];
                }
            }
        }
    }
    return dst;
}

// Blends two packed pixels, weight f/256 on b.
inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t f) {
    const uint32_t g = 256 - f;
    const uint32_t rb = (((a & 0x00FF00FFu) * g + (b & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
    const uint32_t ag = ((((a >> 8) & 0x00FF00FFu) * g + ((b >> 8) & 0x00FF00FFu) * f)) & 0xFF00FF00u;
    return rb | ag;
}

// Bilinear turn by any angle into a width x height picture, both centres on each other.
QImage TurnBilinear(const QImage& src, double radians, int width, int height, uint32_t fill) {
    QImage dst(width, height, QImage::Format_RGB32);
    if (dst.isNull()) {
        return dst;
    }
    const int w = src.width(), h = src.height();
    const double c = std::cos(radians), s = std::sin(radians);
    constexpr double kOne = 65536.0;
    const auto stepU = static_cast<int64_t>(std::llround(c * kOne));
    const auto stepV = static_cast<int64_t>(std::llround(-s * kOne));
    const qsizetype srcStride = src.bytesPerLine() / 4;
    const auto* in = reinterpret_cast<const uint32_t*>(src.constBits());
    auto at = [&](int64_t x, int64_t y) {
        return (x < 0 || y < 0 || x >= w || y >= h) ? fill : in[y * srcStride + x];
    };
    for (int y = 0; y < height; ++y) {
        // Source point of this row's first pixel centre, in pixel-index coordinates.
        const double dx = 0.5 - width / 2.0, dy = y + 0.5 - height / 2.0;
        auto u = static_cast<int64_t>(std::llround((c * dx + s * dy + w / 2.0 - 0.5) * kOne));
        auto v = static_cast<int64_t>(std::llround((-s * dx + c * dy + h / 2.0 - 0.5) * kOne));
        auto* out = reinterpret_cast<uint32_t*>(dst.scanLine(y));
        for (int x = 0; x < width; ++x, u += stepU, v += stepV) {
            const int64_t iu = u >> 16, iv = v >> 16;
            const auto fu = static_cast<uint32_t>((u >> 8) & 0xFF),
                       fv = static_cast<uint32_t>((v >> 8) & 0xFF);
            if (iu >= 0 && iv >= 0 && iu < w - 1 && iv < h - 1) {
                const uint32_t* p = in + iv * srcStride + iu;
                out[x] = Lerp(Lerp(p[0], p[1], fu), Lerp(p[srcStride], p[srcStride + 1], fu), fv);
            } else if (iu < -1 || iv < -1 || iu >= w || iv >= h) {
                out[x] = fill;
            } else {
                out[x] = Lerp(Lerp(at(iu, iv), at(iu + 1, iv), fu),
                              Lerp(at(iu, iv + 1), at(iu + 1, iv + 1), fu), fv);
            }
        }
    }
    return dst;
}

// The turned picture centred on a canvas of the original size, the rest in the fill colour.
QImage CentreOnCanvas(const QImage& turned, int width, int height, uint32_t fill) {
    QImage canvas(width, height, QImage::Format_RGB32);
    if (canvas.isNull()) {
        return canvas;
    }
    canvas.fill(fill);
    const int ox = static_cast<int>(std::floor((width - turned.width()) / 2.0));
    const int oy = static_cast<int>(std::floor((height - turned.height()) / 2.0));
    for (int y = std::max(0, oy); y < std::min(height, oy + turned.height()); ++y) {
        const int x0 = std::max(0, ox), x1 = std::min(width, ox + turned.width());
        std::copy_n(reinterpret_cast<const uint32_t*>(turned.constScanLine(y - oy)) + (x0 - ox), x1 - x0,
                    reinterpret_cast<uint32_t*>(canvas.scanLine(y)) + x0);
    }
    return canvas;
}

} // namespace

int Rotate(Picture& picture, int angle, bool resize, QRgb fill) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    const int turn = ((angle % kFullTurn) + kFullTurn) % kFullTurn;
    if (turn == 0) {
        return kImagingOk;
    }
    const uint32_t fillPixel = fill | 0xFF000000u;
    const QImage& src = picture.pixels();
    const int w = src.width(), h = src.height();
    QImage result;
    bool uncovered = true;
    if (turn % kQuarter == 0) {
        result = TurnQuarters(src, turn / kQuarter);
        uncovered = false;
        if (!resize && !result.isNull() && result.size() != src.size()) {
            result = CentreOnCanvas(result, w, h, fillPixel);
            uncovered = true;
        }
    } else {
        const double radians = turn / 100.0 * std::numbers::pi / 180.0;
        int width = w, height = h;
        if (resize) {
            const double c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
            width = std::max(1, static_cast<int>(std::ceil(w * c + h * s - 1e-6)));
            height = std::max(1, static_cast<int>(std::ceil(w * s + h * c - 1e-6)));
            if (const int error = ValidatePictureSize(width, height)) {
                return error;
            }
        }
        result = TurnBilinear(src, radians, width, height, fillPixel);
    }
    if (result.isNull()) {
        return kImagingOutOfMemory;
    }
    const int bits = picture.Bits();
    const QVector<QRgb> palette = picture.palette();
    picture.SetPixels(std::move(result), bits);
    picture.SetPalette(palette);
    if (turn % kQuarter != 0) {
        picture.KeepDepthHonest(IsGrayRgb(fill)); // blending makes colours between the old ones
    } else if (uncovered) {
        picture.NoteColourAdded(fill);
    }
    return kImagingOk;
}

} // namespace platform
