#pragma once

#include "platform/picture/ImagingError.h"

#include <QImage>
#include <tiffio.h>

namespace platform {

// Whether the current page is stored turned by a quarter (orientations 5 to 8): shown upright,
// its width and height swap.
bool StoredTransposed(TIFF* tif);

// The current page's pixels through libtiff's colour reader, upright whatever the page's
// orientation, transparency laid on white. Lab pages and signed grey samples are converted here,
// since libtiff's own conversions of them are off. Returns kImagingOk or the imaging error.
ImagingError ReadUprightTiffPage(TIFF* tif, QImage& image);

} // namespace platform
