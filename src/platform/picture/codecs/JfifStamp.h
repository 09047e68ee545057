#pragma once

#include "platform/picture/Picture.h"

#include <QByteArray>

namespace platform {

// The JFIF extension segment (APP0 "JFXX") that carries a stamp: the picture scaled to
// width x height, one palette index per pixel with a 256-colour palette at 8 bits, or three
// bytes per pixel at 24 bits. Returns kImagingOk or the imaging error (a size or depth the segment
// cannot hold).
ImagingError MakeJfifStampSegment(const Picture& picture, int width, int height, int bits,
                                  QByteArray& segment);

} // namespace platform
