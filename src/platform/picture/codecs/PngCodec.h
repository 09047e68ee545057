#pragma once

#include "platform/picture/Picture.h"
#include "platform/picture/RowBands.h"

#include <QIODevice>

namespace platform {

// The widest and highest PNG that libpng reads unless its reader raises the limit, which Qt's does
// not: a larger picture is not written as PNG, as it could not be opened again.
inline constexpr int kMaxPngSide = 1'000'000;

// True for the depths that EncodePng writes: 24 (8-bit RGB) and 32 (8-bit RGB with alpha).
bool IsOwnPngDepth(int bits);

// Writes the picture as a PNG of `bits` (24 or 32) into `file` as it is encoded: every row
// filter tried, as libpng does, and zlib's level 6. Bands of rows are deflated on `threads`, each
// starting from the bytes before it, so the file is the same on any number of threads. The
// picture's resolution goes into a pHYs chunk. Returns kImagingOk or the imaging error.
ImagingError EncodePng(const Picture& picture, int bits, QIODevice& file, Threads threads = Threads::All());

} // namespace platform
