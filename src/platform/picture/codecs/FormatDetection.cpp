#include "platform/picture/codecs/FormatDetection.h"

#include "platform/picture/codecs/TgaCodec.h"
#include "platform/picture/codecs/WmfCodec.h"

#include <QBuffer>
#include <QImageReader>

namespace platform {

ImageCodec DetectImageCodec(const QByteArray& file) {
    if (file.startsWith("BM")) {
        return ImageCodec::Bmp;
    }
    if (file.startsWith("\xFF\xD8\xFF")) {
        return ImageCodec::Jpeg;
    }
    if (file.startsWith(QByteArray("II*\0", 4)) || file.startsWith(QByteArray("MM\0*", 4)) ||
        file.startsWith(QByteArray("II+\0", 4)) || file.startsWith(QByteArray("MM\0+", 4))) {
        return ImageCodec::Tiff;
    }
    if (file.startsWith("GIF87a") || file.startsWith("GIF89a")) {
        return ImageCodec::Gif;
    }
    if (LooksLikeWmf(file)) {
        return ImageCodec::Wmf;
    }
    // Before Qt's guess, which takes a Targa header for a cursor or a wireless bitmap; no format
    // with a signature has a header that passes as a Targa header.
    if (LooksLikeTga(file)) {
        return ImageCodec::Tga;
    }
    QByteArray bytes = file;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader::imageFormat(&buffer).isEmpty() ? ImageCodec::Unknown : ImageCodec::Qt;
}

} // namespace platform
