/*
 * Routes an image file held in memory to the code for its format, for either the header or the
 * pixels of a page. Both entry points go through PickCodec, which turns away unusable input, and
 * then switch on the codec it found. The codec's result is returned unchanged. Nothing is kept
 * between calls, so reading a header and then decoding detects the format twice.
 */
#include "platform/picture/codecs/ImageDecoding.h"

#include "platform/picture/ImagingError.h"
#include "platform/picture/codecs/BmpCodec.h"
#include "platform/picture/codecs/FormatDetection.h"
#include "platform/picture/codecs/GifCodec.h"
#include "platform/picture/codecs/JpegCodec.h"
#include "platform/picture/codecs/PngText.h"
#include "platform/picture/codecs/QtImageCodec.h"
#include "platform/picture/codecs/TgaCodec.h"
#include "platform/picture/codecs/TiffCodec.h"
#include "platform/picture/codecs/WmfCodec.h"

namespace platform {

namespace {

// The codec of the file, or an error: a file cut short (as far as a PNG's chunks tell), unknown
// content, or a later page of a one-page format.
ImagingError PickCodec(const QByteArray& file, int page, ImageCodec& codec) {
    // Runs ahead of detection, so a PNG found to be cut short ends as a read error and reaches no
    // codec.
    if (IsPngCutShort(file)) {
        return kImagingReadError;
    }
    codec = DetectImageCodec(file);
    if (codec == ImageCodec::Unknown) {
        // An empty file has nothing to recognise, so it counts as a failed read and not as a bad
        // format.
        return file.isEmpty() ? kImagingReadError : kImagingBadFormat;
    }
    const bool hasPages = codec == ImageCodec::Tiff || codec == ImageCodec::Gif || codec == ImageCodec::Qt;
    // Page 0 or 1 passes for a one-page format and page 2 does not; where the format has pages, a
    // number past the last is left to its codec.
    return !hasPages && page > 1 ? kImagingBadParameter : kImagingOk;
}

} // namespace

ImagingError ReadImageHeader(const QByteArray& file, int page, ImageHeader& header) {
    ImageCodec codec = ImageCodec::Unknown;
    if (const ImagingError error = PickCodec(file, page, codec)) {
        return error;
    }
    switch (codec) {
    case ImageCodec::Bmp:
        return ReadBmpHeader(file, header);
    case ImageCodec::Jpeg:
        return ReadJpegHeader(file, header);
    case ImageCodec::Wmf:
        return ReadWmfHeader(file, header);
    case ImageCodec::Tiff:
        return ReadTiffHeader(file, page, header);
    case ImageCodec::Tga:
        return ReadTgaHeader(file, header);
    case ImageCodec::Gif:
        return ReadGifHeader(file, page, header);
    // Unknown cannot arrive here, because PickCodec has already turned it into an error.
    default:
        return ReadQtImageHeader(file, page, header);
    }
}

ImagingError DecodeImage(const QByteArray& file, int page, Picture& picture) {
    ImageCodec codec = ImageCodec::Unknown;
    if (const ImagingError error = PickCodec(file, page, codec)) {
        return error;
    }
    switch (codec) {
    case ImageCodec::Bmp:
        return DecodeBmp(file, picture);
    case ImageCodec::Jpeg:
        return DecodeJpeg(file, picture);
    case ImageCodec::Wmf:
        return DecodeWmf(file, picture);
    case ImageCodec::Tiff:
        return DecodeTiff(file, page, picture);
    case ImageCodec::Tga:
        return DecodeTga(file, picture);
    case ImageCodec::Gif:
        return DecodeGif(file, page, picture);
    default:
        return DecodeQtImage(file, page, picture);
    }
}

} // namespace platform
