// A picture is saved back as a page of a TIFF that the user opened, which may be crafted:
// following its chain of pages and linking the new page in must never crash.
#include "platform/picture/Picture.h"
#include "platform/picture/codecs/TiffPageReplace.h"

#include <QBuffer>
#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QImage pixels(5, 3, QImage::Format_RGB32);
    pixels.fill(qRgb(200, 40, 10));
    const platform::Picture picture(pixels, 24);
    for (int page : {1, 2}) {
        QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
        QBuffer file(&bytes);
        file.open(QIODevice::ReadWrite);
        static_cast<void>(platform::ReplaceTiffPage(picture, platform::TiffEncoding{}, page,
                                                    file)); // only a crash counts here
    }
    return 0;
}
