// Targa files come from outside and carry no signature: any bytes must give a picture or an error
// code, never a crash, whether they are taken for a Targa header or not.
#include "platform/picture/codecs/TgaCodec.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    platform::LooksLikeTga(bytes);
    platform::ImageHeader header;
    static_cast<void>(platform::ReadTgaHeader(bytes, header)); // only a crash counts here
    platform::Picture picture;
    static_cast<void>(platform::DecodeTga(bytes, picture)); // only a crash counts here
    return 0;
}
