#pragma once

#include "platform/picture/Picture.h"
#include "platform/picture/codecs/ImageHeader.h"

#include <QByteArray>

namespace platform {

// Targa files: true colour (15, 16, 24, 32 bits), grey and colour-mapped pictures, raw or
// run-length coded, stored from the top or from the bottom, with or without alpha. A Targa file
// has no signature; `LooksLikeTga` judges the header's fields.
bool LooksLikeTga(const QByteArray& file);
ImagingError ReadTgaHeader(const QByteArray& file, ImageHeader& header);
ImagingError DecodeTga(const QByteArray& file, Picture& picture);

} // namespace platform
