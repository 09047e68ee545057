#pragma once

#include "platform/picture/ImagingError.h"

#include <QtGlobal>

namespace platform {

// No file may make us allocate more than this: 64 Mi pixels (256 MiB of 32-bit pixels), which
// holds every picture the programs make many times over.
inline constexpr qint64 kMaxPicturePixels = qint64(1) << 26;
// The largest file we read into memory.
inline constexpr qint64 kMaxImageFileBytes = qint64(512) << 20;

// 0 when a picture of this size may be allocated; the error code otherwise.
ImagingError CheckPictureSize(qint64 width, qint64 height);

} // namespace platform
