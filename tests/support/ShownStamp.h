#pragma once

#include "frame/state/StampRecord.h"

// A shown 24-point stamp of `text` in `colour` with a 100 x 40 box at (left, top).
inline frame::StampRecord ShownStamp(const QString& text, int32_t colour, int left, int top) {
    frame::StampRecord stamp;
    stamp.Text = text;
    stamp.FontSize = 24;
    stamp.Color1 = colour;
    stamp.TextLeft = static_cast<int16_t>(left);
    stamp.TextTop = static_cast<int16_t>(top);
    stamp.TextWidth = 100;
    stamp.TextHeight = 40;
    stamp.Shown = -1;
    return stamp;
}
