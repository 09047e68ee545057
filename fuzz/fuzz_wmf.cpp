// Metafiles come from outside: any bytes must give a picture or an error code, never a crash.
#include "platform/picture/codecs/WmfCodec.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    platform::LooksLikeWmf(bytes);
    platform::ImageHeader header;
    static_cast<void>(platform::ReadWmfHeader(bytes, header)); // only a crash counts here
    platform::Picture picture;
    static_cast<void>(platform::DecodeWmf(bytes, picture)); // only a crash counts here
    return 0;
}
