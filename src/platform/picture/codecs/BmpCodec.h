#pragma once

#include "platform/picture/Picture.h"
#include "platform/picture/codecs/ImageHeader.h"

#include <QByteArray>
#include <QIODevice>

namespace platform {

// Windows and OS/2 bitmap files: every depth, uncompressed, RLE4, RLE8 and bit fields, rows bottom
// up or top down. Reading returns kImagingOk or the imaging error and never trusts a size the header
// claims beyond what the file holds.
ImagingError ReadBmpHeader(const QByteArray& file, ImageHeader& header);
ImagingError DecodeBmp(const QByteArray& file, Picture& picture);

// A Windows bitmap at 1, 4, 8, 16, 24 or 32 bits, or an OS/2 bitmap at 1, 4, 8 or 24 bits (whose
// header holds sizes up to 65535). Returns kImagingOk or the imaging error.
ImagingError EncodeBmp(const Picture& picture, int bits, bool os2, QIODevice& file);

// The device-independent bitmap inside a bitmap file or a metafile record: its header, palette
// and pixels in bytes [begin, end). `pixelsAt` is where the pixels start, or -1 right after the
// palette.
ImagingError ReadDibHeader(const QByteArray& bytes, qsizetype begin, qsizetype end, ImageHeader& header);
ImagingError DecodeDib(const QByteArray& bytes, qsizetype begin, qsizetype end, qsizetype pixelsAt,
                       Picture& picture);
// A Windows DIB (info header, palette, pixels bottom up) at 1, 4, 8, 16, 24 or 32 bits.
QByteArray EncodeDib(const Picture& picture, int bits);

} // namespace platform
