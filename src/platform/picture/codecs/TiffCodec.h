#pragma once

#include "platform/picture/Picture.h"
#include "platform/picture/codecs/ImageFileFormat.h"
#include "platform/picture/codecs/ImageHeader.h"

#include <QByteArray>
#include <QIODevice>

namespace platform {

// TIFF files through libtiff: any page (1 is the first; 0 also means the first), every layout
// libtiff can turn into colour, plus 16-bit palette pages, which earlier versions of ours wrote.
ImagingError ReadTiffHeader(const QByteArray& file, int page, ImageHeader& header);
ImagingError DecodeTiff(const QByteArray& file, int page, Picture& picture);

struct TiffEncoding {
    int bits = 24; // uncompressed: 1, 4, 8, 16 (16 bits a sample, grey or colour), 24; JPEG: 8 (grey) or 24
    bool jpeg = false;
    ChromaSampling sampling;
    int quality = 75; // libjpeg's scale
};

// Writes a new file into `file`, or with `append` adds a page to the TIFF that `file` holds.
// Returns kImagingOk or the imaging error.
ImagingError EncodeTiff(const Picture& picture, const TiffEncoding& encoding, bool append, QIODevice& file);

} // namespace platform
