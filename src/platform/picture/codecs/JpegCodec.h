#pragma once

#include "platform/picture/Picture.h"
#include "platform/picture/codecs/ImageFileFormat.h"
#include "platform/picture/codecs/ImageHeader.h"

#include <QByteArray>
#include <QIODevice>

namespace platform {

// JFIF files through libjpeg: 24-bit colour or 8-bit grey. A truncated or corrupt stream gives an
// error code, never a picture padded with grey.
ImagingError ReadJpegHeader(const QByteArray& file, ImageHeader& header);
ImagingError DecodeJpeg(const QByteArray& file, Picture& picture);

// Whether a JPEG line or column may have this many pixels (libjpeg's limit, 65,500).
bool IsJpegSide(int pixels);

// Our quality factor runs from 2 (best) to 255 (worst); libjpeg's quality from 100 down to 1.
bool IsValidQualityFactor(int qualityFactor);
int JpegQualityOfFactor(int qualityFactor);

struct JpegEncoding {
    int bits = 24; // 24 colour, 8 grey
    ChromaSampling sampling;
    int quality = 75;         // libjpeg's scale
    QByteArray app0Extension; // written right after the JFIF header when not empty
};

// Returns kImagingOk or the imaging error.
ImagingError EncodeJpeg(const Picture& picture, const JpegEncoding& encoding, QIODevice& file);

} // namespace platform
