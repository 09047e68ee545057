/*
 * Mirrors a picture in place, top to bottom or left to right, with the rows shared out in bands.
 * Pixels only change places, so no new colour appears and depth and palette need no update.
 */
#include "platform/picture/Mirror.h"

#include "platform/picture/ImagingError.h"
#include "platform/picture/PixelRows.h"

#include <algorithm>
#include <cstdint>

namespace platform {

ImagingError Flip(Picture& picture, Threads threads) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    QImage& image = picture.pixels();
    const PixelRowsOut rows(image);
    const int width = image.width(), height = image.height();
    // Each band swaps pairs of rows: top row t with bottom row height - 1 - t.
    ForEachBand(threads, height / 2, width * 2, [&](int first, int end) {
        for (int top = first; top < end; ++top) {
            // With 5 rows, height / 2 is 2: rows 0 and 4 swap, then 1 and 3, and the middle row 2
            // stays put.
            std::swap_ranges(rows.Row(top), rows.Row(top) + width, rows.Row(height - 1 - top));
        }
    });
    return kImagingOk;
}

ImagingError Reverse(Picture& picture, Threads threads) {
    if (picture.IsNull()) {
        return kImagingNoBitmap;
    }
    QImage& image = picture.pixels();
    const PixelRowsOut rows(image);
    const int width = image.width();
    ForEachBand(threads, image.height(), width, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            std::reverse(rows.Row(y), rows.Row(y) + width);
        }
    });
    return kImagingOk;
}

} // namespace platform
