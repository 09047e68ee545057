#pragma once

// Pixels to and from the rows of bytes that picture files store.

#include "platform/picture/PixelRows.h"
#include "platform/picture/RowBands.h"
#include "platform/picture/codecs/MappedFile.h"

#include <QImage>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace platform {

// Fills every row of `image` from rows of stored bytes, on every core: `rowAt(y)` gives the
// `rowBytes` bytes of picture row y and `decodeRow(in, out, width)` turns them into that row's
// pixels. The way a row is decoded is chosen once, by the caller, for the whole picture.
// Rows of a mapped file already turned into pixels leave memory as the bands go on, the last
// of each band included, so that a picture and its file are never held whole side by side.
template <class RowAt, class DecodeRow>
void DecodeByteRows(QImage& image, const RowAt& rowAt, std::size_t rowBytes, const DecodeRow& decodeRow) {
    constexpr int kRowsReleasedAtOnce = 32;
    const PixelRowsOut rows(image);
    const int width = image.width();
    ForEachBand(Threads::All(), image.height(), width, [&](int first, int end) {
        int kept = first; // the first decoded row still in memory
        for (int y = first; y < end; ++y) {
            decodeRow(rowAt(y), rows.Row(y), width);
            if (y + 1 - kept == kRowsReleasedAtOnce || y + 1 == end) {
                // rows are stored top down or bottom up: rows kept to y lie between these two
                const uint8_t* a = rowAt(kept);
                const uint8_t* b = rowAt(y);
                ReleaseReadBytes(std::min(a, b),
                                 static_cast<std::size_t>(std::max(a, b) - std::min(a, b)) + rowBytes);
                kept = y + 1;
            }
        }
    });
}

// Rows of three 8-bit samples a pixel, the red one at `kRedAt` (0) or last (2) and the blue one
// at the other end, as TIFF and bitmap files store them.
template <int kRedAt> void DecodeThreeSampleRow(const uint8_t* in, QRgb* out, int width) {
    static_assert(kRedAt == 0 || kRedAt == 2);
    for (int x = 0; x < width; ++x) {
        out[x] = qRgb(in[3 * x + kRedAt], in[3 * x + 1], in[3 * x + 2 - kRedAt]);
    }
}

inline void DecodeRgbRow(const uint8_t* in, QRgb* out, int width) {
    DecodeThreeSampleRow<0>(in, out, width);
}

inline void DecodeBgrRow(const uint8_t* in, QRgb* out, int width) {
    DecodeThreeSampleRow<2>(in, out, width);
}

// The other way: pixels into three 8-bit samples each, red at `kRedAt`.
template <int kRedAt> void EncodeThreeSampleRow(const QRgb* in, uint8_t* out, int width) {
    static_assert(kRedAt == 0 || kRedAt == 2);
    for (int x = 0; x < width; ++x) {
        out[3 * x + kRedAt] = static_cast<uint8_t>(qRed(in[x]));
        out[3 * x + 1] = static_cast<uint8_t>(qGreen(in[x]));
        out[3 * x + 2 - kRedAt] = static_cast<uint8_t>(qBlue(in[x]));
    }
}

// Palette indices packed at 1, 4 or 8 bits a pixel, the leftmost pixel in the high bits, into a
// row that starts out zeroed.
inline void PackIndexRow(const uchar* in, int width, int bits, uint8_t* out) {
    switch (bits) {
    case 8:
        std::copy_n(in, width, out);
        break;
    case 4:
        for (int x = 0; x < width; ++x) {
            out[x >> 1] |= (x & 1) ? in[x] : in[x] << 4;
        }
        break;
    default:
        for (int x = 0; x < width; ++x) {
            out[x >> 3] |= (in[x] & 1) << (7 - (x & 7));
        }
        break;
    }
}

} // namespace platform
