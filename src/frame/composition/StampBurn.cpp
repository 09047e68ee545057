/*
 * Draws the shown stamps onto one transparent layer and lays such a layer into a picture.
 * BurnStamps asks StampLayer for a layer of the picture's own size, so stamp boxes count in
 * picture pixels.
 */
#include "frame/composition/StampBurn.h"

#include "frame/document/StampText.h"
#include "platform/picture/EffectText.h"

#include <QPainter>

namespace frame {

QImage StampLayer(const StampTable& stamps, QSize size) {
    QImage layer;
    if (size.isEmpty()) {
        return layer;
    }
    for (int slot = 1; slot <= kStampCount; ++slot) {
        // A copy, as taking the font fills its defaults into the record.
        StampRecord stamp = stamps[slot];
        if (stamp.Shown != -1) {
            continue;
        }
        // Made only at the first shown stamp, which keeps the result null when there is none;
        // later slots are painted over earlier ones.
        if (layer.isNull()) {
            layer = QImage(size, QImage::Format_ARGB32_Premultiplied);
            layer.fill(Qt::transparent);
        }
        QPainter painter(&layer);
        const QRect box(stamp.TextLeft, stamp.TextTop, stamp.TextWidth, stamp.TextHeight);
        platform::DrawEffectText(painter, box, stamp.Text, TakeStampFont(stamp), StampEffect(stamp));
    }
    return layer;
}

void BurnStamps(platform::Picture& picture, const StampTable& stamps) {
    platform::LayTextLayer(picture, StampLayer(stamps, QSize(picture.Width(), picture.Height())));
}

} // namespace frame
