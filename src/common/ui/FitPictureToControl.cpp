/*
 * Scales a picture to its control by comparing proportions, then gives display and clip the same
 * centred rectangle.
 */
#include "common/ui/FitPictureToControl.h"

#include "platform/ui/ImageControl.h"

namespace common {

void FitPictureToControl(platform::ImageControl& control) {
    if (!control.HasBitmap()) {
        return;
    }
    // Single precision, unrounded, in the control's own scale units.
    const float w = static_cast<float>(control.ScaleWidth());
    const float h = static_cast<float>(control.ScaleHeight());
    const float bw = static_cast<float>(control.BitmapWidth());
    const float bh = static_cast<float>(control.BitmapHeight());
    float left = 0, top = 0, width = 0, height = 0;
    // Full height is tried first and kept if the resulting width fits. A 200 by 100 bitmap in a
    // 300 by 300 control would need a width of 600, so the other branch makes it 300 by 150 with
    // top 75.
    if (bw * h / bh <= w) {
        width = bw * h / bh;
        height = h;
        left = (w - width) / 2;
    } else {
        width = w;
        height = bh * w / bw;
        top = (h - height) / 2;
    }
    control.SetDisplayRect(left, top, width, height);
    control.SetDisplayClipRect(left, top, width, height);
    control.ForceRepaint();
}

} // namespace common
