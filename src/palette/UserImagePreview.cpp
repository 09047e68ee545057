/*
 * Fits a picture into a control by trying the full height first and falling back to the full width
 * when the result would be too wide.
 */
#include "palette/UserImagePreview.h"

#include "platform/system/Rounding.h"

namespace palette {

QRect PreviewRect(double scaleWidth, double scaleHeight, int bitmapWidth, int bitmapHeight) {
    using platform::RoundHalfEven;
    const double h = static_cast<double>(RoundHalfEven(scaleHeight));
    const double w = static_cast<double>(RoundHalfEven(scaleWidth));
    const double bw = bitmapWidth;
    const double bh = bitmapHeight;
    if (bw * h / bh <= w) {
        const int width = static_cast<int>(RoundHalfEven(bw * h / bh));
        return QRect(static_cast<int>(RoundHalfEven((scaleWidth - width) / 2)), 0, width,
                     static_cast<int>(h));
    }
    // A 400 x 200 picture in a 200 x 150 control would need width 300, so it gets height 100 and
    // top 25.
    const int height = static_cast<int>(RoundHalfEven(bh * w / bw));
    return QRect(0, static_cast<int>(RoundHalfEven((scaleHeight - height) / 2)), static_cast<int>(w), height);
}

} // namespace palette
