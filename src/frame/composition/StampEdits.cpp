/*
 * Carries user input into a stamp record: text and look to and from the dialog's values, and
 * single arrow steps. StampLook and TakeStampLook are the two directions of one conversion, so a
 * field added to one belongs in the other too. The box is neither measured nor pulled back here;
 * that is left to the layout.
 */
#include "frame/composition/StampEdits.h"

#include "frame/document/StampText.h"
#include "platform/system/Rounding.h"

namespace frame {

namespace {

constexpr int kArrowStepPixels = 5;

// True is stored as -1, while StampLook reads back any nonzero flag as true.
int16_t Truth(bool value) {
    return value ? -1 : 0;
}

} // namespace

void TakeStampText(StampRecord& stamp, const QString& text) {
    stamp.Text = text;
    if (text.isEmpty()) {
        // Works one way only: a text that is not empty does not show a hidden stamp again.
        stamp.Shown = 0;
    }
}

TextEffectValues StampLook(const StampRecord& stamp) {
    // The defaults go into a copy; the record itself gets them only if the look comes back through
    // TakeStampLook.
    StampRecord look = stamp;
    TakeStampFontDefaults(look);
    return {look.Text,
            look.EffectStyle,
            look.FontName,
            static_cast<double>(look.FontSize),
            look.FontBold != 0,
            look.FontItalic != 0,
            look.FontUnderline != 0,
            look.FontStrikethrough != 0,
            look.Color1,
            look.Color2,
            look.Color3,
            look.DepthX,
            look.DepthY,
            look.EffectValue};
}

void TakeStampLook(StampRecord& stamp, const TextEffectValues& look) {
    TakeStampText(stamp, look.text);
    stamp.EffectStyle = platform::ToInt16(look.style);
    stamp.FontName = look.fontName;
    // The record holds whole sizes, so 10.7 points from the dialog become 11.
    stamp.FontSize = platform::RoundToInt16(look.fontSize);
    stamp.FontBold = Truth(look.bold);
    stamp.FontItalic = Truth(look.italic);
    stamp.FontUnderline = Truth(look.underline);
    stamp.FontStrikethrough = Truth(look.strikethrough);
    stamp.Color1 = look.colorA;
    stamp.Color2 = look.colorB;
    stamp.Color3 = look.colorC;
    stamp.DepthX = platform::ToInt16(look.depthX);
    stamp.DepthY = platform::ToInt16(look.depthY);
    stamp.EffectValue = platform::ToInt16(look.param);
}

bool StepStamp(StampRecord& stamp, StampArrow arrow, int canvasWidth, int canvasHeight) {
    int left = stamp.TextLeft;
    int top = stamp.TextTop;
    switch (arrow) {
    case StampArrow::Left:
        // From 3 the step leads to -2, and the next one is refused.
        if (left < 0) {
            return false;
        }
        left -= kArrowStepPixels;
        break;
    case StampArrow::Up:
        if (top < 0) {
            return false;
        }
        top -= kArrowStepPixels;
        break;
    case StampArrow::Down:
        // On a canvas 480 high a box of 50 has its limit at 430: from 429 it still steps to 434,
        // then stops.
        if (top >= canvasHeight - stamp.TextHeight) {
            return false;
        }
        top += kArrowStepPixels;
        break;
    case StampArrow::Right:
        if (left >= canvasWidth - stamp.TextWidth) {
            return false;
        }
        left += kArrowStepPixels;
        break;
    }
    stamp.TextLeft = platform::ToInt16(left);
    stamp.TextTop = platform::ToInt16(top);
    return true;
}

} // namespace frame
