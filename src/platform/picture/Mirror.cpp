#include "platform/picture/Mirror.h"

#include "platform/picture/ImagingError.h"

#include <algorithm>
#include <cstdint>

namespace platform {

ImagingError Flip(Picture& picture) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    QImage& image = picture.pixels();
    const qsizetype bytes = image.width() * qsizetype{4};
    for (int top = 0, bottom = image.height() - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(image.scanLine(top), image.scanLine(top) + bytes, image.scanLine(bottom));
    }
    return kImagingOk;
}

ImagingError Reverse(Picture& picture) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    QImage& image = picture.pixels();
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y));
        std::reverse(row, row + image.width());
    }
    return kImagingOk;
}

} // namespace platform
