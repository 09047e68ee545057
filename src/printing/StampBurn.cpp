#include "printing/StampBurn.h"

#include "platform/picture/EffectText.h"

namespace printing {

void BurnStamps(platform::Picture& picture, frame::StampTable& stamps) {
    for (int slot = 1; slot <= frame::kStampCount; ++slot) {
        frame::StampRecord& stamp = stamps[slot];
        if (stamp.Shown != -1) {
            continue;
        }
        if (stamp.FontName.isEmpty()) {
            stamp.FontName = QStringLiteral("ＭＳ Ｐゴシック");
        }
        if (stamp.FontSize == 0) {
            stamp.FontSize = 12;
        }
        const QFont font = platform::MakeTextFont({stamp.FontName, static_cast<double>(stamp.FontSize),
                                                   stamp.FontBold != 0, stamp.FontItalic != 0,
                                                   stamp.FontUnderline != 0, stamp.FontStrikethrough != 0});
        const platform::TextEffect effect{stamp.EffectStyle, stamp.Color1, stamp.Color2,     stamp.Color3,
                                          stamp.DepthX,      stamp.DepthY, stamp.EffectValue};
        const QRect box(stamp.TextLeft, stamp.TextTop, stamp.TextWidth, stamp.TextHeight);
        platform::DrawEffectText(picture, box, stamp.Text, font, effect);
    }
}

} // namespace printing
