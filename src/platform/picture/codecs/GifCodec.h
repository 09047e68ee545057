#pragma once

#include "platform/picture/Picture.h"
#include "platform/picture/codecs/ImageHeader.h"

#include <QByteArray>

namespace platform {

// GIF files: Qt's reader draws the frames; the file's own structure gives the number of frames,
// each frame's colour table and depth (1, 4 or 8 bits), and whether the frame is complete.
ImagingError ReadGifHeader(const QByteArray& file, int page, ImageHeader& header);
ImagingError DecodeGif(const QByteArray& file, int page, Picture& picture);

} // namespace platform
