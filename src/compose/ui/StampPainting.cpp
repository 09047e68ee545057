#include "compose/ui/StampPainting.h"

#include "frame/document/StampText.h"

#include "platform/system/Rounding.h"
#include "platform/ui/CanvasText.h"
#include "platform/ui/ImageControl.h"

namespace compose {

namespace {

int16_t PulledBack(int16_t place, int size, int canvasSize) {
    if (size > canvasSize) {
        return 0;
    }
    if (place > canvasSize - size) {
        return platform::ToInt16(canvasSize - size);
    }
    return place;
}

} // namespace

QSize StampBoxSize(double width, double height, int length, int depthX, int depthY) {
    const double overhang = length > 0 ? width / length / 2 : 0;
    const float below = static_cast<float>(height) / 10.0f;
    return {platform::RoundToInt16(width + depthX + overhang),
            platform::RoundToInt16(static_cast<float>(height) + static_cast<float>(depthY) + below)};
}

void KeepStampInCanvas(frame::StampRecord& stamp, int canvasWidth, int canvasHeight) {
    stamp.TextLeft = PulledBack(stamp.TextLeft, stamp.TextWidth, canvasWidth);
    stamp.TextTop = PulledBack(stamp.TextTop, stamp.TextHeight, canvasHeight);
}

frame::StampTable DrawStamps(frame::StampTable stamps, platform::ImageControl& canvas,
                             const StampDrawing& drawing) {
    platform::ClearCanvasText(canvas);
    for (int slot = 1; slot <= frame::kStampCount; ++slot) {
        frame::StampRecord& stamp = stamps[slot];
        if (stamp.Shown != -1) {
            continue;
        }
        const QFont font = frame::TakeStampFont(stamp);
        if (slot == drawing.currentSlot) {
            const QSize box =
                StampBoxSize(platform::MeasureTextWidth(font, drawing.currentText),
                             platform::MeasureTextHeight(font, drawing.currentText),
                             static_cast<int>(drawing.currentText.size()), stamp.DepthX, stamp.DepthY);
            stamp.TextWidth = platform::ToInt16(box.width());
            stamp.TextHeight = platform::ToInt16(box.height());
        }
        KeepStampInCanvas(stamp, drawing.canvasWidth, drawing.canvasHeight);
        const QRect box(stamp.TextLeft, stamp.TextTop, stamp.TextWidth, stamp.TextHeight);
        platform::DrawCanvasText(canvas, drawing.intoBitmap, box, stamp.Text, font,
                                 frame::StampEffect(stamp));
    }
    return stamps;
}

} // namespace compose
