#pragma once

#include "platform/picture/Picture.h"

#include <QIODevice>
#include <vector>

namespace platform {

// Formats that we read through Qt's image plug-ins and write back through Qt's writers (PNG,
// the portable any-maps, XPM, XBM, WBMP, WebP). The depths each is written at, ascending; empty
// for a format Qt does not write here.
std::vector<int> QtWrittenDepths(int format);

// Writes the picture in such a format at `bits` (one of its depths) into `file`. WebP is
// written losslessly. Returns kImagingOk or the imaging error.
ImagingError EncodeQtImage(const Picture& picture, int format, int bits, QIODevice& file);

} // namespace platform
