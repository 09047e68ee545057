#pragma once

#include "platform/picture/Picture.h"
#include "platform/picture/codecs/ImageHeader.h"

#include <QByteArray>

namespace platform {

// Every other format that Qt's image plug-ins read (PNG, GIF, TGA, WebP, ICO, ...). Transparent
// parts are put on white, the background of our windows.
ImagingError ReadQtImageHeader(const QByteArray& file, int page, ImageHeader& header);
ImagingError DecodeQtImage(const QByteArray& file, int page, Picture& picture);

} // namespace platform
