#pragma once

#include <cstdint>

namespace platform {

// The imaging layer's number of a file format: what `GetFileInfo` reports as `InfoFormat` and what
// `Save` takes. The numbers of the formats the programs name are fixed; formats that only Qt's
// plug-ins read got numbers of their own from 100 up.
enum ImageFileFormat : int16_t {
    kFormatPcx = 1,
    kFormatGif = 2,
    kFormatTiff = 3,
    kFormatTga = 4,
    kFormatWindowsBitmap = 6,
    kFormatJfif444 = 10,
    kFormatJpegTiff444 = 11,
    kFormatOs2Bitmap = 14,
    kFormatWindowsMetafile = 15,
    kFormatJfif411 = 21,
    kFormatJpegTiff411 = 22,
    kFormatJfif422 = 23,
    kFormatJpegTiff422 = 24,
    kFormatPhotoCd = 57,
    kFormatPng = 75,
    kFormatPsd = 76,
    kFormatIco = 100,
    kFormatIcns = 101,
    kFormatMng = 102,
    kFormatSvg = 103,
    kFormatWbmp = 104,
    kFormatPnm = 105,
    kFormatXpm = 106,
    kFormatXbm = 107,
    kFormatWebp = 108,
};

// Chroma sampling of a JPEG stream: horizontal and vertical factor of the luminance component.
struct ChromaSampling {
    int horizontal = 1;
    int vertical = 1;
};

inline bool IsJfifFormat(int format) {
    return format == kFormatJfif444 || format == kFormatJfif422 || format == kFormatJfif411;
}

inline bool IsJpegTiffFormat(int format) {
    return format == kFormatJpegTiff444 || format == kFormatJpegTiff422 || format == kFormatJpegTiff411;
}

inline bool IsTiffFormat(int format) {
    return format == kFormatTiff || IsJpegTiffFormat(format);
}

// 4:4:4 keeps every chroma sample, 4:2:2 halves them across, 4:1:1 halves them both ways.
inline ChromaSampling SamplingOfFormat(int format) {
    switch (format) {
    case kFormatJfif422:
    case kFormatJpegTiff422:
        return {2, 1};
    case kFormatJfif411:
    case kFormatJpegTiff411:
        return {2, 2};
    default:
        return {1, 1};
    }
}

// The format number of a JPEG stream (inside JFIF or inside TIFF) with the given sampling.
inline int JpegFormatOfSampling(ChromaSampling sampling, bool insideTiff) {
    if (sampling.horizontal == 1 && sampling.vertical == 1) {
        return insideTiff ? kFormatJpegTiff444 : kFormatJfif444;
    }
    if (sampling.vertical == 1) {
        return insideTiff ? kFormatJpegTiff422 : kFormatJfif422;
    }
    return insideTiff ? kFormatJpegTiff411 : kFormatJfif411;
}

} // namespace platform
