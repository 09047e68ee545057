#pragma once

#include "platform/system/Twips.h"

#include <QRect>

namespace partsmgr {

// A control's place and size given in twips, as a widget geometry in pixels.
inline QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(platform::TwipsToPixels(left), platform::TwipsToPixels(top), platform::TwipsToPixels(width),
                 platform::TwipsToPixels(height));
}

} // namespace partsmgr
