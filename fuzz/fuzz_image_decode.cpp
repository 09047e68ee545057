// Any file may be opened as a picture: loading a page of it, whatever its format (GIF frames, TIFF
// pages of every colour model, four-ink JPEG, ...), must give a picture or an error code.
#include "platform/picture/codecs/ImageDecoding.h"

#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Some of Qt's image plug-ins need an application object; the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (int page : {0, 2}) {
        platform::Picture picture;
        platform::DecodeImage(bytes, page, picture);
    }
    return 0;
}
