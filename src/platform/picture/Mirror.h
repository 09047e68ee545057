#pragma once

#include "platform/picture/Picture.h"
#include "platform/picture/RowBands.h"

namespace platform {

// Turns the picture upside down (top row to bottom). Returns kImagingOk or the imaging error.
ImagingError Flip(Picture& picture, Threads threads = Threads::All());

// Mirrors the picture left to right. Returns kImagingOk or the imaging error.
ImagingError Reverse(Picture& picture, Threads threads = Threads::All());

} // namespace platform
