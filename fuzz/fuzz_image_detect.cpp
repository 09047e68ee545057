// Any file may be opened as a picture: recognising its format, reading its header (what the image
// window asks before it loads) and loading a page of it (GIF frames, TIFF pages of every colour
// model, four-ink JPEG, ...) must give a result or an error code, never a crash, whatever the format.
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
        platform::ImageHeader header;
        static_cast<void>(platform::ReadImageHeader(bytes, page, header)); // only a crash counts here
        platform::Picture picture;
        static_cast<void>(platform::DecodeImage(bytes, page, picture)); // only a crash counts here
    }
    return 0;
}
