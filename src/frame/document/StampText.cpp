/*
 * Turns a stamp record into the font and the effect it is drawn with. Asking for the font also
 * writes the defaults into the record, so the caller's stamp keeps them afterwards, while the
 * effect only copies values out.
 */
#include "frame/document/StampText.h"

namespace frame {

void TakeStampFontDefaults(StampRecord& stamp) {
    if (stamp.FontName.isEmpty()) {
        stamp.FontName = QStringLiteral("ＭＳ Ｐゴシック");
    }
    if (stamp.FontSize == 0) {
        stamp.FontSize = 12;
    }
}

QFont TakeStampFont(StampRecord& stamp) {
    TakeStampFontDefaults(stamp);
    return platform::MakeTextFont({stamp.FontName, static_cast<double>(stamp.FontSize), stamp.FontBold != 0,
                                   stamp.FontItalic != 0, stamp.FontUnderline != 0,
                                   stamp.FontStrikethrough != 0});
}

platform::TextEffect StampEffect(const StampRecord& stamp) {
    return {stamp.EffectStyle, stamp.Color1, stamp.Color2,     stamp.Color3,
            stamp.DepthX,      stamp.DepthY, stamp.EffectValue};
}

} // namespace frame
