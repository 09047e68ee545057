#include "compose/ui/StampPainting.h"

#include "platform/ui/CanvasText.h"
#include "platform/ui/ImageControl.h"
#include "printing/StampBurn.h"

namespace compose {

void PaintStamps(const frame::StampTable& stamps, platform::ImageControl& canvas, bool intoBitmap) {
    if (!intoBitmap) {
        platform::ShowCanvasText(
            canvas, printing::StampLayer(stamps, QSize(canvas.BitmapWidth(), canvas.BitmapHeight())));
        return;
    }
    platform::ClearCanvasText(canvas);
    // Laying text cannot fail, so there is no error to pass on.
    static_cast<void>(canvas.Modify([&](platform::Picture& picture) {
        printing::BurnStamps(picture, stamps);
        return platform::kImagingOk;
    }));
}

} // namespace compose
