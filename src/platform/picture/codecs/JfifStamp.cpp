/*
 * Builds the data of a JFIF extension segment that holds a small copy of the picture. The checks
 * come first, then the scaling, then the bytes in file order: identifier, pixel layout code,
 * width, height, and either a palette with indices or RGB triples. The marker and its length are
 * not included; libjpeg adds them when EncodeJpeg writes the segment. A refused request leaves the
 * caller's segment untouched.
 */
#include "platform/picture/codecs/JfifStamp.h"

#include "platform/picture/ImagingError.h"
#include "platform/picture/codecs/DepthReduction.h"

namespace platform {

namespace {

constexpr char kIdentifier[] = "JFXX"; // written with its terminating zero
constexpr uint8_t kOneBytePerPixel = 0x11;
constexpr uint8_t kThreeBytesPerPixel = 0x13;
constexpr qsizetype kMaxSegmentData = 65533; // a marker segment's length field counts itself

} // namespace

ImagingError MakeJfifStampSegment(const Picture& picture, int width, int height, int bits,
                                  QByteArray& segment) {
    if (bits != 8 && bits != 24) {
        return kImagingBadBits;
    }
    // Each side is stored in a single byte.
    if (width < 1 || height < 1 || width > 255 || height > 255) {
        return kImagingBadSize;
    }
    const qsizetype pixels = qsizetype(width) * height;
    // Identifier 5 bytes, layout code and sides 3, then the pixels. At 24 bits 147 x 147 comes to
    // 64,835 and fits, while 148 x 148 comes to 65,720 and does not.
    const qsizetype size = 5 + 3 + (bits == 8 ? 768 + pixels : 3 * pixels);
    if (size > kMaxSegmentData) {
        return kImagingBadSize;
    }
    const QImage scaled = picture.pixels()
                              .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    segment.clear();
    segment.reserve(size);
    segment.append(kIdentifier, sizeof(kIdentifier));
    segment.append(static_cast<char>(bits == 8 ? kOneBytePerPixel : kThreeBytesPerPixel));
    segment.append(static_cast<char>(width));
    segment.append(static_cast<char>(height));
    if (bits == 8) {
        Picture small(scaled, picture.Bits());
        if (picture.Bits() <= 8) {
            small.SetPalette(picture.palette());
        }
        const QImage indexed = IndexedForDepth(small, 8);
        QVector<QRgb> palette = indexed.colorTable();
        // The palette takes 768 bytes however few colours are used, as counted in size; a
        // 16-colour table gets 240 black entries.
        palette.resize(256, qRgb(0, 0, 0));
        for (QRgb c : palette) {
            segment.append(static_cast<char>(qRed(c)));
            segment.append(static_cast<char>(qGreen(c)));
            segment.append(static_cast<char>(qBlue(c)));
        }
        for (int y = 0; y < height; ++y) {
            // Only width bytes are taken, since QImage pads scan lines to a multiple of four: 50
            // indices occupy 52 bytes in memory.
            segment.append(reinterpret_cast<const char*>(indexed.constScanLine(y)), width);
        }
        return kImagingOk;
    }
    for (int y = 0; y < height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(scaled.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            segment.append(static_cast<char>(qRed(row[x])));
            segment.append(static_cast<char>(qGreen(row[x])));
            segment.append(static_cast<char>(qBlue(row[x])));
        }
    }
    return kImagingOk;
}

} // namespace platform
