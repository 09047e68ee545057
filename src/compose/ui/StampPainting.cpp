#include "compose/ui/StampPainting.h"

#include "frame/document/StampText.h"

#include "platform/ui/CanvasText.h"
#include "platform/ui/ImageControl.h"

namespace compose {

void PaintStamps(const frame::StampTable& stamps, platform::ImageControl& canvas, bool intoBitmap) {
    platform::ClearCanvasText(canvas);
    for (int slot = 1; slot <= frame::kStampCount; ++slot) {
        frame::StampRecord stamp = stamps[slot];
        if (stamp.Shown != -1) {
            continue;
        }
        const QRect box(stamp.TextLeft, stamp.TextTop, stamp.TextWidth, stamp.TextHeight);
        platform::DrawCanvasText(canvas, intoBitmap, box, stamp.Text, frame::TakeStampFont(stamp),
                                 frame::StampEffect(stamp));
    }
}

} // namespace compose
