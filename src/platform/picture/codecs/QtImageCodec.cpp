#include "platform/picture/codecs/QtImageCodec.h"

#include "platform/picture/ImagingError.h"
#include "platform/picture/PixelBuffers.h"
#include "platform/picture/codecs/AlphaOnWhite.h"
#include "platform/picture/codecs/DepthReduction.h"
#include "platform/picture/codecs/ImageFileFormat.h"
#include "platform/picture/codecs/PictureLimits.h"
#include "platform/picture/codecs/PngText.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace platform {

namespace {

int FormatOfName(const QByteArray& name) {
    static const QHash<QByteArray, int> formats = {
        {"png", kFormatPng},  {"gif", kFormatGif},   {"tga", kFormatTga}, {"ico", kFormatIco},
        {"cur", kFormatIco},  {"icns", kFormatIcns}, {"mng", kFormatMng}, {"svg", kFormatSvg},
        {"svgz", kFormatSvg}, {"wbmp", kFormatWbmp}, {"pbm", kFormatPnm}, {"pgm", kFormatPnm},
        {"ppm", kFormatPnm},  {"xpm", kFormatXpm},   {"xbm", kFormatXbm}, {"webp", kFormatWebp},
    };
    return formats.value(name, 0);
}

int DepthOfFormat(QImage::Format format) {
    switch (format) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        return 1;
    case QImage::Format_Indexed8:
    case QImage::Format_Grayscale8:
    case QImage::Format_Alpha8:
        return 8;
    case QImage::Format_RGB16:
    case QImage::Format_RGB555:
    case QImage::Format_RGB444:
    case QImage::Format_Grayscale16:
        return 16;
    case QImage::Format_Invalid:
        return 0;
    default:
        return QImage::toPixelFormat(format).alphaUsage() == QPixelFormat::UsesAlpha ? 32 : 24;
    }
}

// Qt's reader on the bytes of a file, at one of its pages.
class PageReader {
public:
    explicit PageReader(const QByteArray& file) : bytes_(WithoutCompressedPngText(file)), buffer_(&bytes_) {}

    // Opens the page when Qt knows the format; returns 0 or an error.
    ImagingError Open(int page) {
        buffer_.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer_);
        reader.setAutoTransform(false);
        reader.setAllocationLimit(static_cast<int>(kMaxPicturePixels * 4 >> 20));
        format = FormatOfName(reader.format());
        if (format == 0) {
            return kImagingBadFormat;
        }
        const int index = std::max(page, 1) - 1;
        if (index > 0 && reader.imageCount() <= index) {
            return kImagingBadParameter;
        }
        // Readers that cannot jump (GIF's) reach a later frame by reading the ones before it.
        if (index > 0 && !reader.jumpToImage(index)) {
            for (int i = 0; i < index; ++i) {
                if (reader.read().isNull()) {
                    return kImagingReadError;
                }
            }
        }
        const QSize size = reader.size();
        return size.isValid() ? CheckPictureSize(size.width(), size.height()) : kImagingOk;
    }

    QImageReader reader;
    int format = 0;

private:
    QByteArray bytes_;
    QBuffer buffer_;
};

QImage OnWhite(const QImage& image) {
    if (!image.hasAlphaChannel()) {
        return image.convertToFormat(QImage::Format_RGB32);
    }
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        std::transform(row, row + result.width(), row, [](QRgb c) { return LaidOnWhite(c); });
    }
    result.reinterpretAsFormat(QImage::Format_RGB32); // every pixel is opaque now
    return result;
}

QVector<QRgb> PaletteOnWhite(QVector<QRgb> palette) {
    for (QRgb& c : palette) {
        c = LaidOnWhite(c);
    }
    return palette;
}

} // namespace

ImagingError ReadQtImageHeader(const QByteArray& file, int page, ImageHeader& header) {
    PageReader opened(file);
    if (const ImagingError error = opened.Open(page)) {
        return error;
    }
    QImageReader& reader = opened.reader;
    const int format = opened.format;
    QSize size = reader.size();
    int bits = DepthOfFormat(reader.imageFormat());
    // An icon's directory may name another depth than its picture has; the picture counts.
    if (!size.isValid() || bits == 0 || format == kFormatIco) {
        const QImage image = reader.read();
        if (image.isNull()) {
            return kImagingReadError;
        }
        size = image.size();
        bits = DepthOfFormat(image.format());
    }
    header.format = format;
    header.width = size.width();
    header.height = size.height();
    header.bits = bits;
    header.pages = std::max(reader.imageCount(), 1);
    return kImagingOk;
}

ImagingError DecodeQtImage(const QByteArray& file, int page, Picture& picture) {
    PageReader opened(file);
    if (const ImagingError error = opened.Open(page)) {
        return error;
    }
    QImageReader& reader = opened.reader;
    const int format = opened.format;
    // A picture of the picture layer's own pixels is filled in place by Qt's readers that keep a
    // picture of the right size and kind (PNG's): its pages come cheaper than the heap's.
    QImage image;
    const QSize size = reader.size();
    if (reader.imageFormat() == QImage::Format_RGB32 && size.isValid()) {
        image = NewPixels(size.width(), size.height());
    }
    if (!reader.read(&image)) {
        return reader.error() == QImageReader::InvalidDataError ? kImagingBadFormat : kImagingReadError;
    }
    // Qt's bitmap reader fills in what a file cut short lacks; a whole one closes its array.
    if (format == kFormatXbm && !file.contains('}')) {
        return kImagingReadError;
    }
    if (const ImagingError error = CheckPictureSize(image.width(), image.height())) {
        return error;
    }
    const int bits = DepthOfFormat(image.format());
    picture = Picture(OnWhite(image), bits);
    if (image.format() == QImage::Format_Grayscale8) {
        picture.SetPalette(GrayPalette(256));
    } else if (bits <= 8) {
        picture.SetPalette(PaletteOnWhite(image.colorTable()));
    }
    return kImagingOk;
}

} // namespace platform
