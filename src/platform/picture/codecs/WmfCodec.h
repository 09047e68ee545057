#pragma once

#include "platform/picture/Picture.h"
#include "platform/picture/codecs/ImageHeader.h"

#include <QByteArray>
#include <QIODevice>

namespace platform {

// Windows metafiles that hold one device-independent bitmap. A metafile that draws anything else
// is reported as an unsupported sub-type; its drawing is not rendered.
ImagingError ReadWmfHeader(const QByteArray& file, ImageHeader& header);
ImagingError DecodeWmf(const QByteArray& file, Picture& picture);

// Writes a placeable metafile holding the picture as one stretched DIB at 8 or 24 bits into
// `file` (the DIB is made whole in memory first); returns 0 or an imaging error code (sizes
// beyond the metafile's 16-bit fields are refused).
ImagingError EncodeWmf(const Picture& picture, int bits, QIODevice& file);

// True when the bytes start like a metafile (placeable or plain).
bool LooksLikeWmf(const QByteArray& file);

} // namespace platform
