#include "platform/picture/codecs/QtImageEncoding.h"

#include "platform/picture/GreyPixels.h"
#include "platform/picture/ImagingError.h"
#include "platform/picture/codecs/DepthReduction.h"
#include "platform/picture/codecs/ImageFileFormat.h"

#include <QImageWriter>

namespace platform {

namespace {

constexpr int kLosslessQuality = 100; // Qt's WebP writer is lossless at this quality

// The writer of the format for a picture of `bits`; empty when Qt has none.
QByteArray WriterName(int format, int bits) {
    QByteArray name;
    switch (format) {
    case kFormatPng:
        name = "png";
        break;
    case kFormatPnm:
        name = bits == 1 ? "pbm" : bits == 8 ? "pgm" : "ppm";
        break;
    case kFormatXpm:
        name = "xpm";
        break;
    case kFormatXbm:
        name = "xbm";
        break;
    case kFormatWbmp:
        name = "wbmp";
        break;
    case kFormatWebp:
        name = "webp";
        break;
    default:
        return {};
    }
    return QImageWriter::supportedImageFormats().contains(name) ? name : QByteArray();
}

QImage MonoOf(const Picture& picture) {
    const QImage indexed = IndexedForDepth(picture, 1);
    QImage mono(indexed.size(), QImage::Format_Mono);
    mono.fill(0); // the bits after a row's last pixel go into the file too
    QVector<QRgb> colours = indexed.colorTable();
    colours.resize(2, qRgb(255, 255, 255));
    mono.setColorTable(colours);
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar* in = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width(); ++x) {
            mono.setPixel(x, y, in[x] & 1);
        }
    }
    return mono;
}

// The picture as the QImage layout that a writer stores at that depth.
QImage ImageAtDepth(const Picture& picture, int format, int bits) {
    const QImage& rgb = picture.pixels();
    switch (bits) {
    case 1:
        return MonoOf(picture);
    case 4:
    case 8:
        return format == kFormatPnm ? GreyLevels(rgb) : IndexedForDepth(picture, bits);
    case 16:
        return IsGreyImage(rgb) ? rgb.convertToFormat(QImage::Format_Grayscale16)
                                : rgb.convertToFormat(QImage::Format_RGB888);
    case 32:
        return rgb.convertToFormat(QImage::Format_ARGB32);
    default:
        return rgb.convertToFormat(QImage::Format_RGB888);
    }
}

} // namespace

std::vector<int> QtWrittenDepths(int format) {
    if (WriterName(format, 24).isEmpty()) {
        return {};
    }
    switch (format) {
    case kFormatPng:
        return {1, 4, 8, 16, 24, 32};
    case kFormatPnm:
        return {1, 8, 24};
    case kFormatXpm:
        return {1, 4, 8, 24};
    case kFormatWebp:
        return {24, 32};
    default:
        return {1}; // XBM, WBMP
    }
}

ImagingError EncodeQtImage(const Picture& picture, int format, int bits, QIODevice& file) {
    const QByteArray name = WriterName(format, bits);
    if (name.isEmpty()) {
        return kImagingBadFormat;
    }
    const QImage image = ImageAtDepth(picture, format, bits);
    if (image.isNull()) {
        return kImagingOutOfMemory;
    }
    QImageWriter writer(&file, name);
    if (format == kFormatWebp) {
        writer.setQuality(kLosslessQuality); // for PNG the quality would only lower the compression
    }
    return writer.write(image) ? kImagingOk : kImagingWriteError;
}

} // namespace platform
