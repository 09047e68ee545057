#pragma once

#include "frame/state/StampRecord.h"
#include "platform/picture/EffectText.h"

#include <QFont>

namespace frame {

// An empty font name stands for the design font and a size of 0 for 12 points: the record
// takes those defaults.
void TakeStampFontDefaults(StampRecord& stamp);

// The font of a stamp, whose record takes the font defaults first.
QFont TakeStampFont(StampRecord& stamp);

// The effect a stamp is drawn with: its style, three colours, depths and effect value.
platform::TextEffect StampEffect(const StampRecord& stamp);

} // namespace frame
