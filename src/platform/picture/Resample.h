#pragma once

#include "platform/picture/Picture.h"
#include "platform/picture/RowBands.h"

namespace platform {

// Flags of Size: 1 resamples (bilinear when growing, area averaging when shrinking), 0 repeats or
// drops whole pixels.
inline constexpr int kSizeResample = 1;

// Gives the whole picture the new size. A call with the present size changes nothing.
// Returns kImagingOk or the imaging error.
ImagingError Size(Picture& picture, int width, int height, int flags, Threads threads = Threads::All());

} // namespace platform
