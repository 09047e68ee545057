#pragma once

#include "frame/state/StampRecord.h"
#include "frame/state/TextEffectValues.h"

#include <QString>

namespace frame {

// The arrow buttons of the text-stamp window, in their order.
enum class StampArrow { Left, Up, Down, Right };

// The stamp's text; a stamp without text is not drawn.
void TakeStampText(StampRecord& stamp, const QString& text);

// What the effect-text dialog starts from for `stamp`: its text and look, with the design font
// and 12 points for an empty font name and a size of 0.
TextEffectValues StampLook(const StampRecord& stamp);

// The stamp takes the text and the look of `look` (as TakeStampText takes the text); its place,
// its box and whether it is drawn otherwise stay.
void TakeStampLook(StampRecord& stamp, const TextEffectValues& look);

// One step of 5 pixels toward `arrow` on a canvas of `canvasWidth` x `canvasHeight`. The edge
// is tested before the step: false, with nothing changed, once the stamp's left or top is below
// 0 or its box reaches the canvas's right or bottom edge. So a stamp goes on to -5..-1 at the
// left and the top, and up to 4 pixels past the right and the bottom, which its layout pulls back.
bool StepStamp(StampRecord& stamp, StampArrow arrow, int canvasWidth, int canvasHeight);

} // namespace frame
