#pragma once

#include "platform/picture/Picture.h"
#include "platform/picture/codecs/ImageHeader.h"

#include <QByteArray>

namespace platform {

// The header and the pixels of a page of an image file held in memory, whatever its format;
// 0 or an imaging error code. Page 0 and page 1 both mean the first page.
ImagingError ReadImageHeader(const QByteArray& file, int page, ImageHeader& header);
ImagingError DecodeImage(const QByteArray& file, int page, Picture& picture);

} // namespace platform
