/*
 * Sorts a picture's width and height into acceptable, empty or too large.
 */
#include "platform/picture/codecs/PictureLimits.h"

#include "platform/picture/ImagingError.h"

namespace platform {

ImagingError CheckPictureSize(qint64 width, qint64 height) {
    if (width <= 0 || height <= 0) {
        return kImagingBadSize;
    }
    // Each side is bounded first, so the product is at most 2^52 and cannot overflow qint64.
    if (width > kMaxPicturePixels || height > kMaxPicturePixels || width * height > kMaxPicturePixels) {
        return kImagingOutOfMemory;
    }
    return kImagingOk;
}

} // namespace platform
