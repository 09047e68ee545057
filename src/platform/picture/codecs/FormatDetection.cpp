#include "platform/picture/codecs/FormatDetection.h"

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
    if (LooksLikeWmf(file)) {
        return ImageCodec::Wmf;
    }
    QByteArray bytes = file;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader::imageFormat(&buffer).isEmpty() ? ImageCodec::Unknown : ImageCodec::Qt;
}

} // namespace platform
