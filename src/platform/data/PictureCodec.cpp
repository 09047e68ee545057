/*
 * Turns pictures into PNG or JPEG bytes for a database field and back. On the PNG path the pixels
 * are first brought into a format that reflects the logical bit depth, and decoding derives the
 * depth from the format it reads.
 */
#include "platform/data/PictureCodec.h"

#include <QBuffer>
#include <QImageReader>

namespace platform {

namespace {

int BitsOf(const QImage& image) {
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        return 1;
    case QImage::Format_Indexed8:
        // Qt has no 4-bit format, so the size of the colour table decides: 16 colours give 4 bits,
        // 17 give 8.
        return image.colorCount() <= 16 ? 4 : 8;
    case QImage::Format_Grayscale8:
        return 8;
    default:
        return 24;
    }
}

// The pixels in the layout that keeps the picture's logical bit depth through PNG.
QImage StoredPixels(const Picture& picture) {
    if (picture.Bits() == 1) {
        return picture.pixels().convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    }
    if (picture.Bits() <= 8 && !picture.palette().isEmpty()) {
        // Threshold dithering picks the closest palette colour for each pixel and spreads no error
        // to its neighbours.
        return picture.pixels().convertToFormat(QImage::Format_Indexed8, picture.palette(),
                                                Qt::ThresholdDither);
    }
    return picture.pixels();
}

} // namespace

QByteArray EncodePicture(const Picture& picture, const PictureStorage& storage) {
    if (picture.IsNull()) {
        return QByteArray();
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool jpeg = storage.format == PictureStorage::Format::Jpeg;
    // JPEG holds no palette, so the pixels go in unconverted; for PNG, -1 selects Qt's default
    // compression.
    const QImage pixels = jpeg ? picture.pixels() : StoredPixels(picture);
    pixels.save(&buffer, jpeg ? "JPG" : "PNG", jpeg ? storage.quality : -1);
    return bytes;
}

Picture DecodePicture(const QByteArray& bytes) {
    if (bytes.isEmpty()) {
        return Picture();
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QImage image = reader.read();
    if (image.isNull()) {
        return Picture();
    }
    Picture picture(image, BitsOf(image));
    if (image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Mono) {
        picture.SetPalette(image.colorTable());
    }
    return picture;
}

} // namespace platform
