/*
 * Decides at which depths a format can be written and sends a picture to the encoder for its
 * format. The depth functions all rest on the list from DepthsOf, where an empty list means that
 * the format is not written. EncodeImage does not consult that list but passes bits on as given,
 * so the depth has to be settled beforehand, which is what SaveDepth does. It refuses stamps and
 * quality factors that do not fit, then branches to bitmap, metafile, TIFF, JFIF, and last PNG and
 * whatever else Qt writes.
 */
#include "platform/picture/codecs/ImageEncoding.h"

#include "platform/picture/ImagingError.h"
#include "platform/picture/codecs/BmpCodec.h"
#include "platform/picture/codecs/DepthReduction.h"
#include "platform/picture/codecs/ImageFileFormat.h"
#include "platform/picture/codecs/JfifStamp.h"
#include "platform/picture/codecs/JpegCodec.h"
#include "platform/picture/codecs/PngCodec.h"
#include "platform/picture/codecs/QtImageEncoding.h"
#include "platform/picture/codecs/TiffCodec.h"
#include "platform/picture/codecs/TiffPageReplace.h"
#include "platform/picture/codecs/WmfCodec.h"

#include <QColorSpace>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

bool IsJpegFormat(int format) {
    return IsJfifFormat(format) || IsJpegTiffFormat(format);
}

// The depths each format is written at, ascending.
std::vector<int> DepthsOf(int format) {
    switch (format) {
    case kFormatWindowsBitmap:
        return {1, 4, 8, 16, 24, 32};
    case kFormatOs2Bitmap:
        return {1, 4, 8, 24};
    case kFormatTiff:
        return {1, 4, 8, 16, 24};
    case kFormatWindowsMetafile:
        return {8, 24};
    default:
        return IsJpegFormat(format) ? std::vector<int>{8, 24} : QtWrittenDepths(format);
    }
}

} // namespace

bool CanWriteFormat(int format) {
    return !DepthsOf(format).empty();
}

// Relies on the ascending order of DepthsOf: the first depth not below bits is the nearest above
// it. For an OS/2 bitmap 16 gives 24, while 32 runs off the end of the list and gives the deepest,
// 24.
int NearestWrittenDepth(int format, int bits) {
    const std::vector<int> depths = DepthsOf(format);
    for (int depth : depths) {
        if (depth >= bits) {
            return depth;
        }
    }
    return depths.empty() ? -1 : depths.back();
}

int SaveDepth(int format, int requested, const Picture& picture) {
    const std::vector<int> depths = DepthsOf(format);
    if (requested != 0) {
        // An explicit depth is taken exactly or refused, never rounded: 16 for a JPEG format gives
        // -1.
        return std::find(depths.begin(), depths.end(), requested) != depths.end() ? requested : -1;
    }
    const int own = picture.Bits();
    // Without this branch NearestWrittenDepth would put a 4-bit or 8-bit colour picture at 8 bits,
    // which in a JPEG would lose its colours.
    if (IsJpegFormat(format)) {
        // 8-bit JPEG is grey: only a grey picture goes there unasked.
        return own <= 8 && IsGreyImage(picture.pixels()) ? 8 : 24;
    }
    return NearestWrittenDepth(format, own);
}

ImagingError EncodeImage(const Picture& picture, int format, int bits, int qualityFactor,
                         const StampRequest* stamp, TiffPlacement placement, QIODevice& file) {
    if (stamp && !IsJfifFormat(format)) {
        return kImagingUnsupportedSubtype;
    }
    // Checked before an encoder runs, because JpegQualityOfFactor maps only 2 to 255 onto
    // libjpeg's scale; the other formats ignore the factor.
    if (IsJpegFormat(format) && !IsValidQualityFactor(qualityFactor)) {
        return kImagingBadQFactor;
    }
    switch (format) {
    case kFormatWindowsBitmap:
    case kFormatOs2Bitmap:
        return EncodeBmp(picture, bits, format == kFormatOs2Bitmap, file);
    case kFormatWindowsMetafile:
        return EncodeWmf(picture, bits, file);
    default:
        break;
    }
    if (IsTiffFormat(format)) {
        const bool jpeg = IsJpegTiffFormat(format);
        // JPEG strips are a few rows high, but as wide as the picture.
        if (jpeg && !IsJpegSide(picture.Width())) {
            return kImagingBadSize;
        }
        const TiffEncoding encoding{bits, jpeg, SamplingOfFormat(format),
                                    jpeg ? JpegQualityOfFactor(qualityFactor) : 0};
        if (placement.kind == TiffPlacement::Replace) {
            return ReplaceTiffPage(picture, encoding, placement.page, file);
        }
        return EncodeTiff(picture, encoding, placement.kind == TiffPlacement::Append, file);
    }
    if (IsJfifFormat(format)) {
        JpegEncoding encoding{bits, SamplingOfFormat(format), JpegQualityOfFactor(qualityFactor), {}};
        if (stamp) {
            // The stamp is built before EncodeJpeg starts, so one that cannot be made leaves the
            // file unwritten.
            if (const ImagingError error = MakeJfifStampSegment(picture, stamp->width, stamp->height,
                                                                stamp->bits, encoding.app0Extension)) {
                return error;
            }
        }
        return EncodeJpeg(picture, encoding, file);
    }
    // Stands ahead of both PNG routes below, so the limit holds whichever of them writes the file.
    if (format == kFormatPng && (picture.Width() > kMaxPngSide || picture.Height() > kMaxPngSide)) {
        return kImagingBadSize;
    }
    // Text and a colour profile that a picture read from a PNG carries are written back by Qt.
    const QImage& pixels = picture.pixels();
    if (format == kFormatPng && IsOwnPngDepth(bits) && pixels.textKeys().isEmpty() &&
        !pixels.colorSpace().isValid()) {
        return EncodePng(picture, bits, file);
    }
    return EncodeQtImage(picture, format, bits, file);
}

} // namespace platform
