/*
 * Fits the boxes of shown stamps to a canvas, working on its own copy of the table. Each stamp
 * first takes its font, then the edited one is measured with it, and last the box is pulled back,
 * which needs the final size.
 */
#include "frame/composition/StampLayout.h"

#include "frame/document/StampText.h"
#include "platform/picture/EffectText.h"
#include "platform/system/Rounding.h"

namespace frame {

namespace {

int16_t PulledBack(int16_t place, int size, int canvasSize) {
    // Tested first, as the limit below would be negative for such a box. A negative place of a box
    // that fits passes through unchanged.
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
    // Half an average character: 120 pixels over 10 characters add 6, so with a depth of 4 the box
    // is 130 wide. The length test avoids dividing by zero.
    const double overhang = length > 0 ? width / length / 2 : 0;
    // A tenth of the text height: 40 pixels add 4, and a depth of 3 makes the box 47 high.
    const float below = static_cast<float>(height) / 10.0f;
    return {platform::RoundToInt16(width + depthX + overhang),
            platform::RoundToInt16(static_cast<float>(height) + static_cast<float>(depthY) + below)};
}

void KeepStampInCanvas(StampRecord& stamp, int canvasWidth, int canvasHeight) {
    stamp.TextLeft = PulledBack(stamp.TextLeft, stamp.TextWidth, canvasWidth);
    stamp.TextTop = PulledBack(stamp.TextTop, stamp.TextHeight, canvasHeight);
}

StampTable LaidOutStamps(StampTable stamps, int canvasWidth, int canvasHeight, int editedSlot) {
    for (int slot = 1; slot <= kStampCount; ++slot) {
        StampRecord& stamp = stamps[slot];
        if (stamp.Shown != -1) {
            continue;
        }
        const QFont font = TakeStampFont(stamp);
        if (slot == editedSlot) {
            const QSize box = StampBoxSize(platform::MeasureTextWidth(font, stamp.Text),
                                           platform::MeasureTextHeight(font, stamp.Text),
                                           static_cast<int>(stamp.Text.size()), stamp.DepthX, stamp.DepthY);
            stamp.TextWidth = platform::ToInt16(box.width());
            stamp.TextHeight = platform::ToInt16(box.height());
        }
        KeepStampInCanvas(stamp, canvasWidth, canvasHeight);
    }
    return stamps;
}

} // namespace frame
