#include "compose/ui/StampPainting.h"

#include "frame/composition/StampBurn.h"
#include "platform/ui/CanvasText.h"
#include "platform/ui/ImageControl.h"

namespace compose {

void PaintStamps(const frame::StampTable& stamps, platform::ImageControl& canvas, bool intoBitmap) {
    if (!intoBitmap) {
        platform::ShowCanvasText(
            canvas, frame::StampLayer(stamps, QSize(canvas.BitmapWidth(), canvas.BitmapHeight())));
        return;
    }
    platform::ClearCanvasText(canvas);
    // Laying text cannot fail, so there is no error to pass on.
    static_cast<void>(canvas.Modify([&](platform::Picture& picture) {
        frame::BurnStamps(picture, stamps);
        return platform::kImagingOk;
    }));
}

} // namespace compose
