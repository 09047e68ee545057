#pragma once

#include "platform/picture/Picture.h"
#include "platform/picture/codecs/TiffCodec.h"

#include <QIODevice>

namespace platform {

// Puts the picture in place of page `page` (1 the first) of the TIFF that `file` holds. The new
// page is written after the end of the file and linked into the chain of pages where the old
// one was; apart from the links, every byte of the file stays as it was, so the other pages
// are kept exactly. Returns kImagingOk or the imaging error (`file` may then be half changed).
ImagingError ReplaceTiffPage(const Picture& picture, const TiffEncoding& encoding, int page, QIODevice& file);

} // namespace platform
