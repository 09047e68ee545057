#include "printing/StampBurn.h"

#include "frame/document/StampText.h"
#include "platform/picture/EffectText.h"

namespace printing {

void BurnStamps(platform::Picture& picture, const frame::StampTable& stamps) {
    for (int slot = 1; slot <= frame::kStampCount; ++slot) {
        // A copy, as taking the font fills its defaults into the record.
        frame::StampRecord stamp = stamps[slot];
        if (stamp.Shown != -1) {
            continue;
        }
        const QRect box(stamp.TextLeft, stamp.TextTop, stamp.TextWidth, stamp.TextHeight);
        platform::DrawEffectText(picture, box, stamp.Text, frame::TakeStampFont(stamp),
                                 frame::StampEffect(stamp));
    }
}

} // namespace printing
