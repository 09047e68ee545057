/*
 * Brings 32-bit pixels down to a palette or to five bits a channel, and builds pictures from the
 * result. IndexedForDepth tries palettes that hold each colour exactly, checking them with
 * MapExactly, and turns to the dithering Approximate only when those fail. PictureAtDepth sends
 * depths up to 8 through it and PictureFromIndexed, so the result shows the colours an indexed
 * file would keep. Rows are read as QRgb values, so source images must have four bytes a pixel.
 */
#include "platform/picture/codecs/DepthReduction.h"

#include <QHash>

namespace platform {

namespace {

constexpr QRgb kOpaque = 0xFF000000u;

// Maps every pixel onto the palette by exact colour; false when a pixel is not in it.
bool MapExactly(const QImage& src, const QVector<QRgb>& palette, QImage& out) {
    QHash<QRgb, int> index;
    // Runs backwards because a later insert replaces an earlier one: a colour listed at 3 and 7
    // ends up with index 3.
    for (int i = palette.size() - 1; i >= 0; --i) {
        index.insert(palette[i] | kOpaque, i);
    }
    out = QImage(src.size(), QImage::Format_Indexed8);
    if (out.isNull()) {
        return false;
    }
    QVector<QRgb> table;
    for (QRgb c : palette) {
        table.append(c | kOpaque);
    }
    out.setColorTable(table);
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        uchar* dst = out.scanLine(y);
        // Neighbouring pixels are often equal, so the hash is searched again only when the colour
        // changes.
        QRgb last = in[0] | kOpaque;
        auto found = index.constFind(last);
        for (int x = 0; x < src.width(); ++x) {
            const QRgb c = in[x] | kOpaque;
            if (c != last) {
                last = c;
                found = index.constFind(c);
            }
            if (found == index.constEnd()) {
                return false;
            }
            dst[x] = static_cast<uchar>(*found);
        }
    }
    return true;
}

// The picture's distinct colours, or an empty list when there are more than `limit`.
QVector<QRgb> FewColours(const QImage& src, int limit) {
    QHash<QRgb, bool> seen;
    QVector<QRgb> colours;
    QRgb last = 0;
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const QRgb c = in[x] | kOpaque;
            if ((x > 0 || y > 0) && c == last) {
                continue;
            }
            last = c;
            if (!seen.contains(c)) {
                // Checked before adding, so exactly `limit` colours still pass and the next new
                // one gives up.
                if (colours.size() == limit) {
                    return {};
                }
                seen.insert(c, true);
                colours.append(c);
            }
        }
    }
    return colours;
}

// The sixteen colours of the standard 4-bit palette.
QVector<QRgb> SixteenColours() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

QImage Approximate(const QImage& src, int bits) {
    const Qt::ImageConversionFlags flags = Qt::DiffuseDither | Qt::PreferDither;
    if (bits == 1) {
        // The mono image packs eight pixels to a byte; the second conversion gives each its own
        // index byte, as callers expect.
        return src.convertToFormat(QImage::Format_Mono, flags).convertToFormat(QImage::Format_Indexed8);
    }
    if (bits == 4) {
        return src.convertToFormat(QImage::Format_Indexed8,
                                   IsGreyImage(src) ? GrayPalette(16) : SixteenColours(), flags);
    }
    return src.convertToFormat(QImage::Format_Indexed8, flags);
}

} // namespace

int GreyLevel(QRgb c) {
    // The weights add up to 1000 and 500 rounds to nearest, so grey 90 gives 90500 / 1000 = 90 and
    // pure red gives 76.
    return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c) + 500) / 1000;
}

bool IsGreyImage(const QImage& src) {
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            if (qRed(in[x]) != qGreen(in[x]) || qGreen(in[x]) != qBlue(in[x])) {
                return false;
            }
        }
    }
    return true;
}

QImage IndexedForDepth(const Picture& picture, int bits) {
    const QImage& src = picture.pixels();
    const int limit = 1 << bits;
    QImage out;
    // A failed match can leave `out` partly filled; every later attempt assigns it afresh.
    if (!picture.palette().isEmpty() && picture.palette().size() <= limit &&
        MapExactly(src, picture.palette(), out)) {
        return out;
    }
    if (bits == 8 && IsGreyImage(src) && MapExactly(src, GrayPalette(256), out)) {
        return out;
    }
    const QVector<QRgb> colours = FewColours(src, limit);
    if (!colours.isEmpty() && MapExactly(src, colours, out)) {
        return out;
    }
    out = Approximate(src, bits);
    QVector<QRgb> table = out.colorTable();
    for (QRgb& c : table) {
        c |= kOpaque;
    }
    out.setColorTable(table);
    return out;
}

uint16_t ToRgb555(QRgb c) {
    // Red lands in bits 10 to 14 and the top bit stays 0: (255, 128, 7) becomes 31, 16, 0, which
    // is 0x7E00.
    return static_cast<uint16_t>((qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | (qBlue(c) >> 3));
}

QRgb FromRgb555(uint16_t v) {
    // Scales 0..31 to 0..255 with rounding, so 31 gives 255 and 16 gives 4095 / 31 = 132. Reducing
    // 132 again gives 16, so a repeated round trip changes nothing further.
    const auto expand = [](int five) { return (five * 255 + 15) / 31; };
    return qRgb(expand(v >> 10 & 31), expand(v >> 5 & 31), expand(v & 31));
}

Picture PictureFromIndexed(const QImage& indexed, int bits) {
    Picture result(indexed.convertToFormat(QImage::Format_RGB32), bits);
    result.SetPalette(indexed.colorTable());
    return result;
}

Picture PictureAtDepth(const Picture& picture, int bits) {
    if (bits <= 8) {
        return PictureFromIndexed(IndexedForDepth(picture, bits), bits);
    }
    // A shared copy: the first scanLine call below detaches it, so the source picture keeps its
    // pixels.
    QImage pixels = picture.pixels();
    if (bits == 16) {
        for (int y = 0; y < pixels.height(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(pixels.scanLine(y));
            for (int x = 0; x < pixels.width(); ++x) {
                row[x] = FromRgb555(ToRgb555(row[x]));
            }
        }
    }
    return Picture(pixels, bits);
}

} // namespace platform
